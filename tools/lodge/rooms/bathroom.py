"""The bathroom, behind the door beside the living room's TV: tiled walls, the bath, a sink
under its mirror and a toilet. Two puzzles: the bath's three filling buttons (the numbers on
the shoe box under the bedroom's bed) and the bolted board at the bath's end, which the
spanner takes off to show the scoop behind it.
"""
from kit import (CLICK, SUCCESS, bind, box, comp, cylinder, obj, pickup, tap_to, use_place, wedge,
                 zoom_target)

from rooms.campsite import local_to
from rooms.kitchen import (camera, cabinet, fit, grouped, look, overview, press_key, push_clip,
                           shade, shell, solid, tray, veil)

ROOT = "Bathroom"
HERE = f"/{ROOT}"
PRESS = f"{ROOT}KeyPress"
EYE = [-0.25, 1.62, -2.3]  # the overview camera
BATH_EYE, BATH_TO = [-0.55, 1.75, 0.55], [-2.0, 0.7, 2.0]  # the bath's close-up
VEIL = f"{HERE}/BathCloseUp/HatchVeil"
HATCH_AT = [-2.44, 1.02, 2.0]  # the middle of the bolted board's face

# The bath's buttons Six 0, Eight 1, Ten 2, and the order the shoe box's tiles give.
BUTTONS = [6, 8, 10]
FILL = [8, 8, 6, 10, 10, 6]
TUB_X0, TUB_X1, TUB_Z0 = -2.45, -0.75, 1.62
TUB_H = 0.56
TUB_X = (TUB_X0 + TUB_X1) / 2
TUB_Z = (TUB_Z0 + 2.4) / 2
SINK_X, TOILET_X = 0.45, 1.35


def bath():
    """The tub with its filling buttons on the wall above it, the water that rises when they
    are pressed in order, and the round charm that comes up with it."""
    path = f"{HERE}/Bath"
    panel = f"{path}/Buttons"
    cam = f"{panel}/CloseUp"
    prize = f"{path}/TalismanCircleRight"
    w, d = TUB_X1 - TUB_X0, 2.4 - TUB_Z0
    enamel = dict(color="#f4f2ec")
    reach = fit(0.36, 0.14)
    keys = []
    # Each key over its button painted on the panel (0.11 apart, the row 0.005 right of and
    # above its middle; the close-up stands 0.012 above that middle), scaled for the keys
    # standing nearer.
    near = (reach - 0.022) / (reach - 0.0075)
    for v, n in enumerate(BUTTONS):
        keys.append(press_key(cam, ["Six", "Eight", "Ten"][v],
                              [((v - 1) * 0.11 + 0.005) * near, (0.005 - 0.012) * near,
                               reach - 0.016],
                              [0.09, 0.09, 0.02],
                              box([0.084, 0.084, 0.012], color="#e8f0f4",
                                  picture=f"{ROOT}Fill{n}"),
                              [bind(panel, "BathLodgePanel.OnContinuosInputButton", v)],
                              PRESS, [0, 0.052, -0.008], lamp_size=(0.05, 0.008),
                              lamp_color="#8ad0ff"))
    buttons = obj("Buttons", [-0.3, 0.98 - TUB_H / 2, d / 2 - 0.012], [
        comp("MeshRenderer", size=[0.38, 0.14, 0.015], color="#c8ccd0",
             picture=f"{ROOT}Panel"),
        comp("BoxCollider", size=[0.38, 0.15, 0.03]),
        comp("AudioSource"),
        comp("BathLodgePanel", pushButton=CLICK, openBox=SUCCESS, water=f"{path}/Water",
             item=prize, ClearedAction=[bind(path, "Animation.Play"),
                                        bind(path, "AudioSource.Play")]),
        comp("ZoomCameraSetter", zoomCamera=cam),
        tap_to(panel, "ZoomCameraSetter.OnClickObj"),
    ], [camera("CloseUp", [0, 0.012, -reach], rotation=[0, 0, 0], fov=50, children=keys)])
    return obj("Bath", [TUB_X, TUB_H / 2, TUB_Z], [
        comp("AudioSource", clip="chime"),
        comp("Animation", clip=f"{ROOT}Fill"),
    ], [
        tray("Tub", [0, 0, 0], [w, TUB_H, d], wall=0.08, **enamel),
        solid("RimFront", [0, TUB_H / 2 + 0.015, -d / 2 + 0.04], [w + 0.04, 0.03, 0.12],
              color="#ecebe4"),
        solid("RimBack", [0, TUB_H / 2 + 0.015, d / 2 - 0.04], [w + 0.04, 0.03, 0.12],
              color="#ecebe4"),
        solid("RimL", [-w / 2 + 0.04, TUB_H / 2 + 0.015, 0], [0.12, 0.03, d - 0.1],
              color="#ecebe4"),
        solid("RimR", [w / 2 - 0.04, TUB_H / 2 + 0.015, 0], [0.12, 0.03, d - 0.1],
              color="#ecebe4"),
        solid("Inside", [0, -TUB_H / 2 + 0.09, 0], [w - 0.18, 0.02, d - 0.18],
              color="#dfe6ea"),
        solid("Apron", [0, -0.02, -d / 2 - 0.012], [w, TUB_H - 0.04, 0.02],
              surface="BathTiles", tint="#e8f0f4", shade=shade(0.5, 0.1)),
        solid("Drain", [-w / 2 + 0.25, -TUB_H / 2 + 0.1, 0], [0.06, 0.01, 0.06],
              shape=cylinder, surface="BrushedSteel"),
        solid("Spout", [-w / 2 + 0.12, TUB_H / 2 + 0.15, d / 2 - 0.06], [0.05, 0.05, 0.16],
              surface="BrushedSteel"),
        solid("SpoutPost", [-w / 2 + 0.12, TUB_H / 2 + 0.08, d / 2 - 0.02], [0.04, 0.14, 0.04],
              shape=cylinder, surface="BrushedSteel"),
        solid("Stream", [-w / 2 + 0.12, 0.2, d / 2 - 0.13], [0.03, 0.42, 0.03], shape=cylinder,
              color="#8ac8f0", glow=0.5, active=False),
        solid("Water", [0, -0.12, 0], [w - 0.18, 0.03, d - 0.18], color="#6aaed8",
              glow=0.35),
        pickup(prize, "TalismanCircleRight", [-0.2, -0.04, 0.0], size=[0.2, 0.2, 0.012],
               rotation=[45, -45, 0], color="#f4efe4"),
        solid("Soap", [w / 2 - 0.12, TUB_H / 2 + 0.045, d / 2 - 0.1], [0.1, 0.04, 0.06],
              color="#e8a0b0"),
        solid("BottleA", [w / 2 - 0.28, TUB_H / 2 + 0.12, d / 2 - 0.08], [0.06, 0.2, 0.06],
              shape=cylinder, color="#3f8f9a"),
        solid("BottleB", [w / 2 - 0.38, TUB_H / 2 + 0.1, d / 2 - 0.08], [0.07, 0.16, 0.07],
              shape=cylinder, color="#f0c850"),
        # A rubber duck on the rim: round body, round head, orange beak, dark eye.
        grouped("Duck", [-0.3, TUB_H / 2 + 0.055, -d / 2 + 0.04], [
            solid("Body", [0, 0, 0], [0.1, 0.06, 0.12], shape=cylinder, color="#f0c830",
                  segments=20),
            solid("Tail", [0.055, 0.03, 0], [0.03, 0.03, 0.05], shape=wedge,
                  rotation=[0, 90, 0], color="#f0c830"),
            solid("Head", [-0.035, 0.06, 0], [0.06, 0.06, 0.06], shape=cylinder,
                  rotation=[90, 0, 0], color="#f4d040", segments=20),
            solid("Beak", [-0.075, 0.055, 0], [0.03, 0.014, 0.03], shape=wedge,
                  rotation=[0, 90, 0], color="#e8782c"),
            solid("Eye", [-0.05, 0.072, -0.031], [0.01, 0.01, 0.004], color="#1a1a1a"),
        ]),
        buttons,
    ])


def bolted_board():
    """At the bath's end, low on the left wall: a board held by four bolts. The spanner takes
    them out; the board comes down and the scoop lies in the hollow behind it. The spanner is
    used from the board's own close-up, which closes as the bolts come out: the bath's close-up
    below it then shows the open hollow and the scoop, and the veil that opened the board's
    close-up is gone, so that the scoop takes the next tap."""
    path = f"{HERE}/Hatch"
    veil = VEIL
    scoop = f"{path}/Scoop"
    board = f"{path}/Board"
    bolt = dict(shape=cylinder, surface="BrushedSteel", tint="#8a8884", segments=6)
    bolts = [solid(f"Bolt{i}", [bx, by, -0.03], [0.05, 0.025, 0.05], rotation=[90, 0, 0],
                   **bolt) for i, (bx, by) in enumerate([(-0.2, 0.15), (0.2, 0.15),
                                                         (-0.2, -0.15), (0.2, -0.15)])]
    bolts += [solid(f"Slot{i}", [bx, by, -0.044], [0.022, 0.004, 0.022], rotation=[90, 0, 0],
                    shape=cylinder, color="#3a3834", segments=6)
              for i, (bx, by) in enumerate([(-0.2, 0.15), (0.2, 0.15), (-0.2, -0.15),
                                            (0.2, -0.15)])]
    return obj("Hatch", [-2.47, 1.02, 2.0], [
        comp("BoxCollider", size=[0.56, 0.44, 0.06], center=[0, 0, -0.02]),
        comp("AudioSource"),
        comp("Animation", clip=f"{ROOT}BoardDown"),
        comp("BoardBoltPanel", onTV=SUCCESS, futa=board, item=scoop,
             ClearedAction=[bind(path, "Animation.Play"),
                            bind(veil, "GameObject.SetActive", False)]),
        *use_place(path, "BoardBoltPanel.OnClick", "That won't turn these bolts."),
    ], [
        solid("Hollow", [0, 0, 0.02], [0.46, 0.34, 0.04], color="#2a221c"),
        solid("Sill", [0, -0.17, -0.01], [0.46, 0.02, 0.06], color="#3a3028"),
        pickup(scoop, "Scoop", [0, -0.02, -0.01], size=[0.26, 0.2, 0.02], color="#f4efe4"),
        grouped("Board", None, [
            solid("Plank", [0, 0, -0.015], [0.52, 0.42, 0.025], surface="PineBoards",
                  tint="#c8a078"),
            solid("Sign", [0, 0, -0.029], [0.22, 0.08, 0.002], color="#f2e8d5",
                  picture=f"{ROOT}Pipes"),
        ] + bolts),
        solid("Fallen", [-0.86, -0.8, -0.08], [0.52, 0.42, 0.025], surface="PineBoards",
              tint="#c8a078", rotation=[-6, 0, 0], active=False),
    ], rotation=[0, -90, 0])


def hatch_veil():
    """The board's close-up target, riding with the bath's close-up (so that only there can it
    be tapped): a slab facing that camera halfway along its line of sight to the board,
    covering the board as it sees it."""
    pose = (BATH_EYE, look(BATH_EYE, BATH_TO))
    centre = [e + (h - e) * 0.5 for e, h in zip(BATH_EYE, HATCH_AT)]
    return obj("HatchVeil", [round(v, 4) for v in local_to(pose, centre)],
               [comp("BoxCollider", size=[0.26, 0.24, 0.01])] +
               zoom_target(f"{VEIL}", f"{HERE}/HatchCloseUp"))


def sink():
    """The vanity with its basin, tap, mirror and a shelf of things."""
    x = SINK_X
    wood = dict(surface="WalnutBoard", tint="#d8b890")
    return grouped("Sink", [x, 0, 2.15], [
        cabinet("Vanity", [0, 0.4, 0], [0.72, 0.8, 0.48], **wood),
        solid("DoorL", [-0.175, 0.42, -0.245], [0.34, 0.66, 0.02], surface="WalnutBoard",
              tint="#e8cca8", shade=shade(0.55, 0.12)),
        solid("DoorR", [0.175, 0.42, -0.245], [0.34, 0.66, 0.02], surface="WalnutBoard",
              tint="#e8cca8"),
        solid("KnobL", [-0.04, 0.6, -0.26], [0.03, 0.03, 0.03], shape=cylinder,
              rotation=[90, 0, 0], surface="BrushedSteel"),
        solid("KnobR", [0.04, 0.6, -0.26], [0.03, 0.03, 0.03], shape=cylinder,
              rotation=[90, 0, 0], surface="BrushedSteel"),
        solid("Top", [0, 0.815, -0.01], [0.76, 0.03, 0.5], color="#e8e4dc"),
        solid("Basin", [0, 0.86, -0.04], [0.46, 0.08, 0.34], shape=cylinder, color="#f4f2ec",
              segments=28),
        solid("BasinHole", [0, 0.902, -0.04], [0.38, 0.004, 0.27], shape=cylinder,
              color="#cfd8dc", segments=28),
        solid("Tap", [0, 0.95, 0.14], [0.03, 0.2, 0.03], shape=cylinder,
              surface="BrushedSteel"),
        solid("TapSpout", [0, 1.04, 0.08], [0.025, 0.025, 0.13], surface="BrushedSteel"),
        solid("Mirror", [0, 1.55, 0.23], [0.56, 0.7, 0.01], color="#9ab4c4", glow=0.25),
        solid("MirrorFrame", [0, 1.55, 0.235], [0.64, 0.78, 0.01], **wood),
        solid("Shelf", [0, 1.14, 0.18], [0.6, 0.025, 0.12], color="#e8e4dc"),
        solid("Cup", [-0.2, 1.2, 0.18], [0.07, 0.1, 0.07], shape=cylinder, color="#6a9fd0"),
        solid("Brush", [-0.19, 1.28, 0.18], [0.012, 0.14, 0.012], color="#e0503a",
              rotation=[0, 0, 12]),
        solid("Jar", [0.18, 1.2, 0.18], [0.08, 0.09, 0.08], shape=cylinder, color="#f2ead8"),
        solid("SoapDish", [0.26, 0.84, 0.12], [0.12, 0.02, 0.08], color="#d8c8a0"),
    ])


def toilet():
    white = dict(color="#f4f2ec")
    return grouped("Toilet", [TOILET_X, 0, 2.1], [
        solid("Base", [0, 0.2, -0.05], [0.24, 0.4, 0.34], shape=cylinder, shade=shade(0.5, 0.08),
              **white),
        solid("Bowl", [0, 0.4, -0.12], [0.38, 0.06, 0.48], shape=cylinder, **white),
        solid("Seat", [0, 0.44, -0.12], [0.38, 0.03, 0.48], shape=cylinder, color="#e8e0d0"),
        solid("Tank", [0, 0.66, 0.17], [0.42, 0.4, 0.16], **white),
        solid("Lid", [0, 0.875, 0.17], [0.44, 0.03, 0.18], **white),
        solid("Flush", [0.14, 0.8, 0.085], [0.05, 0.02, 0.02], surface="BrushedSteel"),
        solid("Paper", [0.34, 0.62, 0.26], [0.12, 0.1, 0.1], shape=cylinder,
              rotation=[0, 0, 90], color="#f8f6f0"),
        solid("PaperHolder", [0.34, 0.62, 0.3], [0.02, 0.02, 0.06], surface="BrushedSteel"),
    ])


def dressing():
    return grouped("Dressing", None, [
        solid("BathMat", [TUB_X + 0.4, 0.008, 1.25], [0.8, 0.016, 0.5], surface="WoolRug",
              tint="#8ab0c8"),
        solid("Rail", [1.95, 1.1, 1.4], [0.04, 0.04, 0.6], surface="BrushedSteel"),
        solid("Towel", [1.93, 0.85, 1.4], [0.04, 0.5, 0.5], surface="Linen", tint="#e0a090"),
        solid("Basket", [0.95, 0.16, 2.15], [0.3, 0.32, 0.3], shape=cylinder,
              surface="WoolRug", tint="#c8a060", shade=shade(0.5, 0.06)),
        solid("Laundry", [0.95, 0.34, 2.15], [0.26, 0.06, 0.26], shape=cylinder,
              surface="Linen", tint="#a8c0d8"),
        solid("PlantPot", [1.85, 0.15, 2.2], [0.22, 0.3, 0.22], shape=cylinder,
              color="#b06040", shade=shade(0.5, 0.06)),
        solid("Plant", [1.85, 0.55, 2.2], [0.4, 0.5, 0.4], shape=cylinder, color="#4f7f3a",
              segments=9),
        solid("Hooks", [-0.45, 1.7, 2.385], [0.5, 0.04, 0.02], color="#6b4a2b"),
        solid("Robe", [-0.55, 1.35, 2.34], [0.32, 0.68, 0.08], surface="Linen",
              tint="#c8d8e8"),
        solid("Scale", [0.95, 0.025, 1.4], [0.3, 0.05, 0.3], color="#e8e8e8",
              shade=shade(0.4, 0.05)),
        # A trim along the tiles' top, a shower head over the bath, a stool, slippers.
        solid("TrimBack", [0, 1.31, 2.39], [5.0, 0.04, 0.02], surface="WalnutBoard"),
        solid("TrimLeft", [-2.49, 1.31, 0], [0.02, 0.04, 5.0], surface="WalnutBoard"),
        solid("ShowerPipe", [TUB_X1 - 0.25, 1.5, 2.37], [0.025, 0.9, 0.025], shape=cylinder,
              surface="BrushedSteel"),
        solid("ShowerArm", [TUB_X1 - 0.25, 1.95, 2.3], [0.025, 0.025, 0.16],
              surface="BrushedSteel"),
        solid("ShowerHead", [TUB_X1 - 0.25, 1.92, 2.2], [0.14, 0.03, 0.14], shape=cylinder,
              surface="BrushedSteel", segments=20),
        solid("ShowerTap", [TUB_X1 - 0.25, 1.12, 2.37], [0.08, 0.08, 0.04], shape=cylinder,
              rotation=[90, 0, 0], surface="BrushedSteel"),
        solid("Stool", [TUB_X1 + 0.3, 0.22, 1.0], [0.32, 0.04, 0.32], shape=cylinder,
              surface="WalnutBoard", tint="#d8b890", shade=shade(0.5, 0.1)),
        solid("StoolLegs", [TUB_X1 + 0.3, 0.1, 1.0], [0.26, 0.2, 0.26], shape=cylinder,
              color="#6b4a2b", segments=6),
        solid("Towels", [TUB_X1 + 0.3, 0.28, 1.0], [0.28, 0.08, 0.22], surface="Linen",
              tint="#e0a090"),
        solid("TowelsTop", [TUB_X1 + 0.3, 0.34, 1.0], [0.26, 0.05, 0.2], surface="Linen",
              tint="#a8c0d8"),
        solid("SlipperL", [TUB_X + 0.3, 0.03, 1.15], [0.1, 0.05, 0.24], color="#c84a4a"),
        solid("SlipperR", [TUB_X + 0.45, 0.03, 1.18], [0.1, 0.05, 0.24], color="#c84a4a",
              rotation=[0, 12, 0]),
        solid("Bin", [SINK_X - 0.5, 0.15, 2.2], [0.22, 0.3, 0.22], shape=cylinder,
              surface="BrushedSteel", tint="#c8c4bc", shade=shade(0.5, 0.05)),
        solid("Sconce", [SINK_X + 0.45, 1.6, 2.36], [0.1, 0.16, 0.06], color="#f4e0b0",
              glow=0.8),
        solid("SconceBack", [SINK_X + 0.45, 1.6, 2.39], [0.06, 0.22, 0.02],
              surface="BrushedSteel", tint="#d8b25a"),
        solid("Frame", [-0.1, 1.9, 2.385], [0.34, 0.26, 0.01], color="#e6d6b4",
              picture="DuskView"),
        solid("FrameEdge", [-0.1, 1.9, 2.39], [0.4, 0.32, 0.01], surface="WalnutBoard"),
    ])


def pictures():
    pics = {}
    for n in BUTTONS:
        pics[f"{ROOT}Fill{n}"] = {
            "note": f"a bath button: a drop and {n}", "size": [64, 64],
            "background": "#e8f0f4",
            "shapes": [{"rect": [3, 3, 58, 58], "radius": 8, "stroke": "#3f6f9a", "width": 2.5},
                       {"polygon": [[32, 8], [42, 24], [22, 24]], "fill": "#5a9fd4"},
                       {"circle": [32, 26, 10], "fill": "#5a9fd4"},
                       {"text": str(n), "at": [32, 49], "size": 20, "bold": True,
                        "fill": "#1a3a5a"}]}
    pics[f"{ROOT}Panel"] = {
        "note": "the bath's panel of three filling buttons", "size": [152, 56],
        "background": "#c8ccd0",
        "shapes": [{"rect": [2, 2, 148, 52], "radius": 6, "stroke": "#6a7078", "width": 2}]
        + [{"rect": [18 + 44 * i, 10, 32, 32], "radius": 5, "fill": "#e8f0f4",
            "stroke": "#3f6f9a", "width": 1.5} for i in range(3)]
        + [{"text": str(n), "at": [34 + 44 * i, 27], "size": 14, "bold": True,
            "fill": "#1a3a5a"} for i, n in enumerate(BUTTONS)]}
    pics[f"{ROOT}Pipes"] = {
        "note": "a label on the bolted board: pipes behind, spanner drawn", "size": [88, 32],
        "background": "#f2e8d5",
        "shapes": [{"text": "PIPES", "at": [28, 16], "size": 12, "bold": True,
                    "fill": "#241a12"},
                   {"line": [[56, 24], [74, 8]], "stroke": "#555555", "width": 4},
                   {"ring": [77, 6, 6, 3], "fill": "#555555"}]}
    return pics


def clips():
    return {
        PRESS: push_clip(0.008),
        # The water rises from the bottom of the tub while the tap runs.
        f"{ROOT}Fill": {"tracks": [
            {"path": "Water", "property": "position", "ease": "out",
             "keys": [[0, [0, -0.2, 0]], [1.5, [0, 0.05, 0]]]},
            {"path": "TalismanCircleRight", "property": "position", "ease": "out",
             "keys": [[0, [-0.2, -0.19, 0]], [1.5, [-0.2, 0.07, 0]]]},
            {"path": "Stream", "property": "active", "keys": [[0, True], [1.5, False]]}]},
        # The bolts out, the board slides down the wall and leans at its foot.
        f"{ROOT}BoardDown": {"tracks": [
            {"path": "Fallen", "property": "active", "keys": [[0, True]]},
            # Off its bolts, the board is set down beside the bath, against the wall, clear
            # of the tub's rim and of the hollow.
            {"path": "Fallen", "property": "position", "ease": "inOut",
             "keys": [[0, [0, 0, -0.04]], [0.3, [-0.3, 0.05, -0.12]],
                      [0.8, [-0.86, -0.8, -0.08]]]},
            {"path": "Fallen", "property": "rotation", "ease": "inOut",
             "keys": [[0, [0, 0, 0]], [0.8, [-6, 0, 0]]]}]},
    }


# Where the walkthrough comes in: the bathroom door beside the TV, east wall (view 1).
DOOR = "/LivingRoom/East/BathDoor/Doorway"
EAST = 1

HINTS = {
    41: "A board at the end of the bath is held by four bolts. A spanner would take them "
        "out.",
    45: "The bath has three buttons for filling it. The box under the bedroom's bed shows "
        "how to fill it.",
}


def steps():
    bath = f"{HERE}/Bath"
    keys = [f"tap {bath}/Buttons/CloseUp/{['Six', 'Eight', 'Ten'][BUTTONS.index(n)]}"
            for n in FILL]
    return {
        41: {"view": EAST, "do": [f"tap {DOOR}", f"tap {HERE}/BathVeil", f"tap {VEIL}",
                                  "select SpanaLodge", f"tap {HERE}/Hatch", "wait 1",
                                  f"tap {HERE}/Hatch/Scoop", "back", "back"]},
        45: {"view": EAST, "do": [f"tap {DOOR}", f"tap {HERE}/BathVeil", f"tap {bath}/Buttons"]
             + keys + ["wait 1.6", f"tap {bath}/TalismanCircleRight", "back", "back"]},
    }


def build():
    root = obj(ROOT, [30, 350, 30], None, [
        overview(EYE, [-0.3, 1.0, 2.4]),
        shell(walls="LogWall", floor="BathTiles", floor_tint="#d8e0e4", corners=False,
              lower=("BathTiles", 1.3), window_x=TOILET_X, window_wall="back",
              window_at=(1.85, (0.5, 0.5)), lamp=(-0.3, 0.5), light_color="#fff0d8",
              intensity=1.2, ambient="#5e5650"),
        bath(), bolted_board(), sink(), toilet(), dressing(),
        veil(f"{HERE}/BathVeil", EYE, (-2.05, 0.0, TUB_X1 + 0.05, 1.25, TUB_Z0), 0.3,
             f"{HERE}/BathCloseUp"),
        camera("BathCloseUp", BATH_EYE, BATH_TO, fov=64, children=[hatch_veil()]),
        camera("HatchCloseUp", [HATCH_AT[0] + 1.25, HATCH_AT[1] + 0.12, HATCH_AT[2]], HATCH_AT,
               fov=50),
    ])
    return {"objects": [root], "clips": clips(), "pictures": pictures(), "hints": HINTS,
            "steps": steps()}
