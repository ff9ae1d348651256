"""The bedroom, behind the living room's west door: the bed with its patchwork quilt, the chest
at the wall, the guitar on its hook and the closet. Four puzzles: the chest's six symbols (the
quilt's patches), the closet's three keys (the hide-and-seek drawing on its door), the guitar's
strings (the tab sheet beside it) and the dirt under the bed, which the vacuum cleaner from the
closet sucks away from a box with the bath's numbers on it.
"""
from kit import (CLICK, MANAGERS, SUCCESS, bind, box, comp, cylinder, obj, pickup, tap_to,
                 rise_clip, rising, use_place, zoom_target)

from rooms.kitchen import (camera, clue_closeup, dial_buttons, dial_fields, fit, grouped,
                           overview, press_key, push_clip, shade, shell, solid, swing_clip, tray,
                           veil)

ROOT = "Bedroom"
HERE = f"/{ROOT}"
PRESS = f"{ROOT}KeyPress"
PLUCK = f"{ROOT}StringPluck"
EYE = [0.1, 1.62, -2.3]  # the overview camera

# The chest's dial (Blue 1, Green 2, Red 3) and the quilt's patches, left to right.
PATCHES = ["ColourGreen", "ColourRed", "ColourBlue", "ColourGreen", "ColourBlue", "ColourRed"]
MARKS = ["ColourBlue", "ColourGreen", "ColourRed"]
# The closet's keys Left 0, Center 1, Right 2 wear a moon, a star and a sun; the drawing on
# its door shows where the child hid, row by row.
KEY_SIGNS = ["Moon", "Star", "Sun"]
HIDING = ["Star", "Star", "Sun", "Moon", "Moon", "Sun"]
# The guitar's strings String1 0 .. String6 5 and the tab's five notes.
TAB = [4, 3, 6, 1, 2]
BED_X, BED_Z = -0.9, 1.4  # the bed's middle; its foot faces the overview
CHEST_X, GUITAR_X, CLOSET_X = 0.32, 0.32, 1.28


def bed():
    """The bed, its quilt with six patches (the chest's clue), and the dust under it."""
    x, z = BED_X, BED_Z
    wood = dict(surface="WalnutBoard", tint="#c8a078")
    items = [
        solid("Headboard", [0, 0.55, 0.97], [1.5, 1.1, 0.06], **wood),
        solid("HeadRail", [0, 1.12, 0.97], [0.08, 1.56, 0.08], shape=cylinder,
              rotation=[0, 0, 90], **wood),
        solid("Footboard", [0, 0.42, -0.98], [1.5, 0.24, 0.05], **wood),
        solid("RailL", [-0.72, 0.28, 0], [0.05, 0.12, 1.92], **wood),
        solid("RailR", [0.72, 0.28, 0], [0.05, 0.12, 1.92], **wood),
        solid("Mattress", [0, 0.42, 0], [1.4, 0.16, 1.9], surface="Linen", tint="#f4efe6",
              shade=shade(0.6, 0.25)),
        solid("Quilt", [0, 0.515, -0.12], [1.46, 0.05, 1.6], color="#d8c0a0"),
        solid("QuiltFold", [0, 0.55, 0.6], [1.46, 0.06, 0.22], surface="Linen", tint="#e8dcc8"),
        # The mattress and the quilt stop a tap, so that one on the quilt's patches never
        # reaches the dust and the shoe box under the bed; it opens the quilt's own close-up,
        # which looks down on the patches near enough to read their letters (from under the
        # ceiling, and not so steeply that the rooms far below come into its view).
        obj("Top", [0, 0.445, -0.02], [comp("BoxCollider", size=[1.46, 0.21, 1.94])]
            + zoom_target(f"{HERE}/Bed/Top", f"{HERE}/Bed/Top/CloseUp"),
            [camera("CloseUp", [0, 1.92, -1.58], [0, 0.098, -0.25], fov=52)]),
        solid("PillowL", [-0.34, 0.6, 0.78], [0.56, 0.12, 0.32], surface="Linen",
              rotation=[-12, 0, 0]),
        solid("PillowR", [0.34, 0.6, 0.78], [0.56, 0.12, 0.32], surface="Linen",
              rotation=[-12, 0, 0]),
    ]
    for i, (dx, dz) in enumerate([(-0.7, -0.96), (0.7, -0.96), (-0.7, 0.96), (0.7, 0.96)]):
        items.append(solid(f"Leg{i}", [dx, 0.16, dz], [0.07, 0.32, 0.07], color="#3a2618"))
    # The slats under the mattress, seen from under the bed.
    for i in range(7):
        items.append(solid(f"Slat{i}", [0, 0.325, -0.8 + 0.27 * i], [1.38, 0.02, 0.09],
                           surface="PineBoards", tint="#b08860"))
    # The patches lie on the quilt in a row across it, their shapes to the foot.
    for i, mark in enumerate(PATCHES):
        items.append(solid(f"Patch{i}", [-0.35 + 0.14 * i, 0.543, -0.55], [0.125, 0.125, 0.006],
                           rotation=[90, 0, 0], color="#f2e8d5", picture=mark))
    under = under_bed()
    return grouped("Bed", [x, 0, z], items + [under])


# Dust bunnies under the bed, each a grey ball turned to the eye that looks in under the bed's
# foot: (x, y of its middle, z, across) in the dirt's frame, the front row lowest.
DUST_BALLS = [(-0.16, -0.01, 0.02, 0.11), (-0.05, 0.0, 0.0, 0.14), (0.07, -0.01, 0.01, 0.12),
              (0.17, -0.02, 0.03, 0.09), (-0.11, 0.06, 0.07, 0.13), (0.02, 0.08, 0.08, 0.16),
              (0.13, 0.05, 0.08, 0.12), (-0.04, 0.13, 0.11, 0.1), (0.08, 0.12, 0.12, 0.09)]
DUST_GREYS = ["#8a857c", "#9a958a", "#7f7a71", "#a8a398", "#928d83"]


def dust_ball(i, x, y, z, across):
    """A ball of fluff: a round grey face turned to the eye, with a paler tuft on it."""
    grey = DUST_GREYS[i % len(DUST_GREYS)]
    return solid(f"Ball{i}", [x, y, z], [across, 0.04, across], shape=cylinder, color=grey,
                 rotation=[90, 0, 0], segments=20, children=[
                     solid("Tuft", [across * 0.15, 0.021, -across * 0.18],
                           [across * 0.4, 0.002, across * 0.4], shape=cylinder,
                           color="#b4afa4", segments=14)])


def under_bed():
    """Under the bed: a shoe box with a drawing on its end, buried in dust. The vacuum cleaner
    clears the dust (the dirt panel); the drawing can then be looked at. The close-up looks in
    from just inside the bed's foot, under the slats, at the dust and the box behind it."""
    path = f"{HERE}/Bed/Under"
    dirt = f"{path}/Dirt"
    note = f"{path}/ShoeBox/Note"
    inside = obj("Under", [0, 0, 0], [
        comp("BoxCollider", size=[1.2, 0.19, 0.01], center=[0, 0.115, -1.02]),
    ] + zoom_target(path, f"{path}/CloseUp"), [
        camera("CloseUp", [0.0, 0.24, -0.88], [0.0, 0.06, 0.3], fov=56,
               light=("#f0e8e0", 0.85, "#5e5650")),
        obj("ShoeBox", [0.0, 0.085, 0.35], box([0.44, 0.17, 0.3], color="#8a5a3a"), [
            solid("Lid", [0, 0.095, 0], [0.46, 0.03, 0.32], color="#a06a48"),
            clue_closeup(f"{path}/ShoeBox", "Note", [0, 0, -0.152], (0.36, 0.14),
                         f"{ROOT}TubNote", frame=None, fov=50,
                         distance=fit(0.36, 0.14, margin=0.92)),
        ]),
        obj("Dirt", [0, 0.06, 0.1], [
            comp("BoxCollider", size=[0.9, 0.16, 0.34], center=[0, 0.02, 0.08]),
            comp("AudioSource"),
            comp("DIrtLodgePanel", onTV=SUCCESS, futa=f"{dirt}/Dust", item=note,
                 hint=MANAGERS, ClearedAction=[bind(f"{dirt}/Dust", "GameObject.SetActive",
                                                    False)]),
            *use_place(dirt, "DIrtLodgePanel.OnClick", "That won't shift the dust under the bed."),
        ], [grouped("Dust", None, [
            # A low grey drift the balls sit in, across the box's front.
            solid("Drift", [0, -0.045, 0.06], [0.44, 0.03, 0.22], shape=cylinder,
                  color="#857f75", segments=24),
        ] + [dust_ball(i, *ball) for i, ball in enumerate(DUST_BALLS)])]),
        # At the bed's foot, the edge of the dust shows under the rail, behind the eye of the
        # view under the bed.
        grouped("Peek", [0, 0, -0.95], [
            solid("DustA", [-0.3, 0.02, 0], [0.2, 0.04, 0.12], shape=cylinder, color="#7d776c"),
            solid("DustB", [0.25, 0.015, 0.02], [0.14, 0.03, 0.1], shape=cylinder,
                  color="#6f6a60"),
            solid("SockTip", [0.05, 0.02, 0.0], [0.16, 0.035, 0.07], color="#b84a3a",
                  rotation=[0, -20, 0]),
        ]),
    ])
    return inside


# The bit lies in the chest and lifts onto its rim as the lid opens.
BIT_RISE = ([0, 0.1, 0.02], [0, 0.3, -0.08], [60, 0, 0], [25, 0, 0])


def chest():
    """The chest by the wall: six symbol buttons on its lock; the bit inside."""
    path = f"{HERE}/Chest"
    cam = f"{path}/CloseUp"
    bit = f"{path}/BitLodge"
    w, h, d = 0.62, 0.4, 0.4
    wood = dict(surface="WalnutBoard", tint="#b08860")
    band = dict(surface="BrushedSteel", tint="#6a625a")
    reach = fit(0.5, 0.3)
    body = tray("Body", [0, 0, 0], [w, h, d], wall=0.03, **wood)
    return obj("Chest", [CHEST_X, h / 2 + 0.02, 2.16], [
        comp("BoxCollider", size=[w + 0.04, h + 0.06, d + 0.04], center=[0, 0.02, 0]),
        comp("ContactShade", strength=0.6, spread=0.08),
        comp("AudioSource"),
        comp("ChestBedRoomPanel", **dial_fields(path, cam, 6, MARKS, bit,
                                                 [bind(f"{path}/LidMount", "Animation.Play"),
                                                  bind(bit, "Animation.Play")])),
        comp("ZoomCameraSetter", zoomCamera=cam),
        tap_to(path, "ZoomCameraSetter.OnClickObj"),
    ], [
        body,
        solid("BandL", [-0.2, 0, -d / 2 - 0.004], [0.04, h, 0.008], **band),
        solid("BandR", [0.2, 0, -d / 2 - 0.004], [0.04, h, 0.008], **band),
        solid("Plate", [0, -0.04, -d / 2 - 0.006], [0.4, 0.11, 0.006], color="#c8b078",
              picture=f"{ROOT}ChestPlate"),
        solid("Foot", [0, -h / 2 - 0.01, 0], [w + 0.02, 0.02, d + 0.02], color="#3a2618"),
        # High in the chest; as the lid goes up it lifts onto the rim, in plain view.
        rising(pickup(bit, "BitLodge", BIT_RISE[0], size=[0.16, 0.16, 0.03],
                      rotation=BIT_RISE[2], color="#f4efe4"), f"{ROOT}BitRise"),
        # The lid's clip plays on a mount of its own (the dial replays nothing at a restart).
        grouped("LidMount", None, components=[comp("Animation", clip=f"{ROOT}ChestOpen")],
                children=[grouped("Hinge", [0, h / 2, d / 2], [
                    solid("Lid", [0, 0.03, -d / 2], [w + 0.02, 0.06, d + 0.02], **wood),
                    solid("LidBand", [0, 0.064, -d / 2], [0.64, 0.008, 0.06], **band),
                ])]),
        camera("CloseUp", [0, 0.08 + reach * 0.3, -reach * 0.95], rotation=[17, 0, 0],
               children=[dial_buttons(path, "ChestBedRoomPanel", cam, 6, y=-128,
                                              low=True)]),
    ])


def guitar():
    """The guitar on its hook: six strings, numbered in its close-up; the charm in its sound
    hole once the tune on the sheet beside it is played."""
    path = f"{HERE}/Guitar"
    cam = f"{path}/CloseUp"
    prize = f"{path}/Charm/TalismanSquareRight"
    spacing = 0.016
    hole_y = 0.06
    reach = 0.27
    keys = []
    for v in range(6):
        # Seen from the front the sixth (thickest) string is on the left.
        sx = (2.5 - v) * spacing
        here = f"{cam}/String{v + 1}"
        k = press_key(cam, f"String{v + 1}", [sx, 0.0, reach - 0.05], [spacing, 0.1, 0.012],
                      box([0.003 + 0.0005 * v, 0.1, 0.003 + 0.0005 * v], color="#efe6cc"),
                      [bind(here, "GuitarSound.playGuitar"),
                       bind(path, "GuitarPanel.OnContinuosInputButton", v)],
                      PLUCK, [0, 0.045, -0.004], lamp_size=(0.008, 0.006),
                      extra=[comp("AudioSource"),
                             comp("GuitarSound",
                                  guitar="guitarStringHigh" if v < 3 else "guitarString")])
        # Each string's number, where the finger plays it: in front of the string, which
        # would hide it otherwise.
        k["children"].append(solid("Number", [0, -0.043, -0.004], [0.013, 0.013, 0.001],
                                   color="#fdfaf0", picture=f"Digit{v + 1}"))
        keys.append(k)
    strings = grouped("Strings", [0, 0, -0.045], [
        solid(f"S{v + 1}", [(2.5 - v) * spacing, 0.17, 0], [0.002 + 0.0005 * v, 0.62, 0.002],
              color="#e8e0c8") for v in range(6)])
    # What the tune takes away is the felt strip woven under the strings by the bridge (the
    # panel hides its `strings`): the strings themselves stay on the guitar, ringing free.
    muffle = solid("Muffle", [0, -0.1, -0.047], [0.16, 0.03, 0.004], color="#8a2a2a")
    wood = dict(surface="WalnutBoard", tint="#e0a860")
    return obj("Guitar", [GUITAR_X, 1.25, 2.3], [
        comp("BoxCollider", size=[0.4, 0.9, 0.1], center=[0, 0.15, 0]),
        comp("AudioSource"),
        comp("GuitarPanel", openBox=SUCCESS, strings=f"{path}/Muffle", item=prize,
             ClearedAction=[bind(f"{path}/Charm", "Animation.Play")]),
        comp("ZoomCameraSetter", zoomCamera=cam),
        tap_to(path, "ZoomCameraSetter.OnClickObj"),
    ], [
        solid("Lower", [0, -0.12, 0], [0.4, 0.06, 0.4], shape=cylinder, rotation=[90, 0, 0],
              **wood),
        solid("Upper", [0, 0.12, 0.0], [0.31, 0.06, 0.31], shape=cylinder, rotation=[90, 0, 0],
              **wood),
        solid("Waist", [0, 0.0, 0.0], [0.28, 0.2, 0.06], **wood),
        solid("Hole", [0, hole_y, -0.031], [0.1, 0.004, 0.1], shape=cylinder,
              rotation=[90, 0, 0], color="#1a120c"),
        solid("Rosette", [0, hole_y, -0.0305], [0.12, 0.003, 0.12], shape=cylinder,
              rotation=[90, 0, 0], color="#6b3a1e"),
        solid("Bridge", [0, -0.16, -0.034], [0.12, 0.03, 0.01], color="#3a2010",
              picture=f"{ROOT}Bridge"),
        solid("Neck", [0, 0.46, -0.01], [0.06, 0.5, 0.03], surface="WalnutBoard",
              tint="#6b4a2b"),
        solid("Head", [0, 0.75, -0.01], [0.08, 0.14, 0.025], surface="WalnutBoard",
              tint="#4a3020"),
        solid("Hook", [0, 0.82, 0.03], [0.03, 0.04, 0.06], surface="BrushedSteel"),
        strings, muffle,
        # The charm in the sound hole comes forward, lit, once the tune is played; its clip
        # plays on its own mount, so the guitar's own look is the same after a restart.
        grouped("Charm", [0, hole_y, 0], [
            pickup(prize, "TalismanSquareRight", [0, 0, -0.037], size=[0.07, 0.07, 0.01],
                   color="#f4efe4"),
            solid("Glow", [0, 0, -0.0315], [0.09, 0.002, 0.09], shape=cylinder,
                  rotation=[90, 0, 0], color="#ffd880", glow=0.8, active=False),
        ], components=[comp("Animation", clip=f"{ROOT}CharmOut")]),
        camera("CloseUp", [0, hole_y + 0.005, -reach], rotation=[0, 0, 0], fov=50,
               children=keys, light=("#fff0d8", 0.8, "#6a5646")),
    ])


def closet():
    """The closet: the hide-and-seek drawing on its left door, a plate of three keys on its
    right one, which the keys open; the vacuum cleaner stands behind it. (The left door stays
    shut: open, it would stand in front of the guitar's tab on the wall beside it.)"""
    path = f"{HERE}/Closet"
    plate = f"{path}/HingeR/DoorR/Keys"
    cam = f"{plate}/CloseUp"
    inside = f"{path}/Inside"
    w, h, d = 0.96, 2.0, 0.58
    wood = dict(surface="WalnutBoard", tint="#c8a078")
    door = dict(surface="WalnutBoard", tint="#e0c09a")
    reach = fit(0.32, 0.16)
    keys = [press_key(cam, name, [(v - 1) * 0.09, 0.0, reach - 0.015], [0.075, 0.075, 0.02],
                      box([0.064, 0.064, 0.012], color="#d8b25a",
                          picture=f"{ROOT}{KEY_SIGNS[v]}"),
                      [bind(plate, "ClosetLodgePanel.OnContinuosInputButton", v)], PRESS,
                      [0, 0.045, -0.008], lamp_size=(0.04, 0.008))
            for v, name in enumerate(["Left", "Center", "Right"])]
    key_plate = obj("Keys", [-0.06, 1.15, -0.018], [
        comp("MeshRenderer", size=[0.32, 0.16, 0.012], color="#b8953e",
             picture=f"{ROOT}KeyPlate"),
        # A little taller than the plate, so that it stays 48 dp on the smallest phone.
        comp("BoxCollider", size=[0.32, 0.17, 0.03]),
        comp("AudioSource"),
        comp("ClosetLodgePanel", pushButton=CLICK, openBox=SUCCESS, item=inside,
             ClearedAction=[bind(path, "Animation.Play")]),
        comp("ZoomCameraSetter", zoomCamera=cam),
        tap_to(plate, "ZoomCameraSetter.OnClickObj"),
    ], [camera("CloseUp", [0, 0.01, -reach], rotation=[0, 0, 0], fov=50, children=keys)])
    drawing = clue_closeup(f"{path}/HingeL/DoorL", "Drawing", [0.0, 1.3, -0.03],
                           (0.32, 0.42), f"{ROOT}HideSeek", frame=None, screened=True)
    clothes = [solid("Rod", [0, 1.7, 0.05], [0.02, w - 0.06, 0.02], shape=cylinder,
                     rotation=[0, 0, 90], surface="BrushedSteel")]
    for i, (cx, color) in enumerate([(-0.36, "#3f5f8a"), (-0.22, "#b8402c"), (-0.08, "#4f7f3a"),
                                     (0.36, "#d8c8a0")]):
        clothes.append(solid(f"Coat{i}", [cx, 1.3, 0.05], [0.12, 0.75, 0.36], color=color))
    inner = grouped("Inside", [0, 0, 0], clothes + [
        solid("Shelf", [0, 0.35, 0.0], [w - 0.06, 0.02, d - 0.06], **wood),
        pickup(f"{inside}/VacuumCleaner", "VacuumCleaner", [0.22, 0.75, -0.2],
               size=[0.3, 0.3, 0.04], color="#f4efe4", rotation=[0, 0, 0]),
        solid("Boots", [-0.25, 0.08, -0.05], [0.2, 0.16, 0.26], color="#4a3020"),
    ])
    return obj("Closet", [CLOSET_X, 0, 2.4 - d / 2], [
        comp("AudioSource"),
        comp("Animation", clip=f"{ROOT}ClosetOpen"),
    ], [
        solid("Back", [0, h / 2, d / 2 - 0.01], [w, h, 0.02], **wood),
        solid("SideL", [-w / 2 + 0.01, h / 2, 0], [0.02, h, d], **wood),
        solid("SideR", [w / 2 - 0.01, h / 2, 0], [0.02, h, d], **wood),
        solid("Roof", [0, h - 0.01, 0], [w, 0.02, d], **wood),
        solid("Cornice", [0, h + 0.03, -0.02], [w + 0.06, 0.06, d + 0.04], **wood),
        solid("Floor", [0, 0.06, 0], [w, 0.12, d], **wood),
        solid("Plinth", [0, 0.05, -d / 2 - 0.005], [w, 0.1, 0.01], color="#2e1d12",
              shade=shade(0.6, 0.12)),
        inner,
        grouped("HingeL", [-w / 2, 0, -d / 2], [grouped("DoorL", [w / 4, 0, 0], [
            solid("Leaf", [0, h / 2 + 0.05, -0.01], [w / 2 - 0.01, h - 0.14, 0.025], **door),
            solid("Knob", [w / 4 - 0.05, 1.0, -0.03], [0.035, 0.03, 0.035], shape=cylinder,
                  rotation=[90, 0, 0], surface="BrushedSteel", tint="#d8b25a"),
            solid("PanelB", [0, 0.5, -0.025], [w / 2 - 0.12, 0.6, 0.008], **wood),
            drawing])]),
        grouped("HingeR", [w / 2, 0, -d / 2], [grouped("DoorR", [-w / 4, 0, 0], [
            solid("Leaf", [0, h / 2 + 0.05, -0.01], [w / 2 - 0.01, h - 0.14, 0.025], **door),
            solid("Knob", [-w / 4 + 0.05, 1.0, -0.03], [0.035, 0.03, 0.035], shape=cylinder,
                  rotation=[90, 0, 0], surface="BrushedSteel", tint="#d8b25a"),
            solid("PanelT", [0, 1.6, -0.025], [w / 2 - 0.12, 0.5, 0.008], **wood),
            solid("PanelB", [0, 0.5, -0.025], [w / 2 - 0.12, 0.6, 0.008], **wood),
            key_plate])]),
        camera("CloseUp", [0, 1.25, -d / 2 - fit(1.0, 1.3, fov=55)], [0, 1.15, -d / 2],
               fov=55),
    ])


def tab_sheet():
    return clue_closeup(HERE, "Tab", [GUITAR_X + 0.34, 1.42, 2.385], (0.24, 0.32),
                        f"{ROOT}Tab", frame="WalnutBoard")


def dressing():
    """A rug, a bedside table with a lamp and books, a chair and a framed picture."""
    return grouped("Dressing", None, [
        solid("Rug", [-0.2, 0.006, 0.0], [2.4, 0.012, 1.4], color="#b88868"),
        solid("Nightstand", [-1.97, 0.28, 2.15], [0.4, 0.56, 0.38], surface="WalnutBoard",
              tint="#a07850", shade=shade(0.6, 0.1)),
        solid("Drawer", [-1.97, 0.42, 1.955], [0.34, 0.14, 0.01], surface="WalnutBoard",
              tint="#c8a078"),
        solid("LampFoot", [-1.95, 0.6, 2.2], [0.12, 0.06, 0.12], shape=cylinder,
              surface="BrushedSteel", tint="#d8b25a"),
        solid("LampStem", [-1.95, 0.74, 2.2], [0.025, 0.24, 0.025], shape=cylinder,
              surface="BrushedSteel", tint="#d8b25a"),
        solid("LampShade", [-1.95, 0.92, 2.2], [0.26, 0.18, 0.26], shape=cylinder,
              color="#f4d6a0", glow=0.85, segments=24),
        solid("Book", [-1.8, 0.585, 2.08], [0.14, 0.03, 0.2], color="#2f4a5e"),
        solid("Chair", [1.7, 0.45, 0.3], [0.44, 0.05, 0.44], surface="WalnutBoard",
              tint="#b08860", shade=shade(0.5, 0.15)),
        solid("ChairBack", [1.7, 0.78, 0.5], [0.44, 0.6, 0.04], surface="WalnutBoard",
              tint="#b08860"),
        solid("ChairLegs", [1.7, 0.22, 0.3], [0.4, 0.44, 0.4], color="#3a2618"),
        solid("Sweater", [1.68, 0.5, 0.28], [0.36, 0.06, 0.3], surface="WoolRug",
              tint="#a05040"),
        solid("Basket", [1.95, 0.14, 1.2], [0.3, 0.28, 0.3], shape=cylinder,
              color="#c8a060", shade=shade(0.5, 0.06)),
    ])


def mark_picture(sign, ground="#d8b25a"):
    shapes = {
        "Moon": [{"circle": [32, 32, 22], "fill": "#2a2a2a"},
                 {"circle": [42, 26, 19], "fill": ground}],
        "Star": [{"polygon": [[32, 6], [39, 24], [58, 24], [43, 36], [49, 56], [32, 44],
                              [15, 56], [21, 36], [6, 24], [25, 24]], "fill": "#2a2a2a"}],
        "Sun": [{"circle": [32, 32, 12], "fill": "#2a2a2a"}]
        + [{"line": [[32 + 16 * c, 32 + 16 * s], [32 + 26 * c, 32 + 26 * s]],
            "stroke": "#2a2a2a", "width": 4}
           for c, s in [(1, 0), (0.71, 0.71), (0, 1), (-0.71, 0.71), (-1, 0), (-0.71, -0.71),
                        (0, -1), (0.71, -0.71)]],
    }
    return shapes[sign]


def _moved(shapes, k, dx, dy):
    from rooms.kitchen import _scaled
    return [_scaled(s, k, [dx, dy]) for s in shapes]


def pictures():
    pics = {f"{ROOT}{s}": {"note": f"a {s.lower()} engraved on a closet key", "size": [64, 64],
                           "shapes": mark_picture(s)} for s in KEY_SIGNS}
    # The hide-and-seek drawing: a column per sign, a row per turn, a face where the child hid.
    grid = [{"text": "HIDE AND SEEK", "at": [64, 12], "size": 11, "bold": True,
             "fill": "#6b2e24"}]
    for c, sign in enumerate(KEY_SIGNS):
        grid += _moved(mark_picture(sign, "#fbf4e4"), 0.34, 30 + 28 * c, 20)
    for r, where in enumerate(HIDING):
        y = 50 + r * 18
        grid.append({"text": str(r + 1), "at": [16, y + 7], "size": 11, "bold": True,
                     "fill": "#241a12"})
        for c in range(3):
            grid.append({"rect": [30 + 28 * c, y, 22, 15], "stroke": "#6b4a2b", "width": 1})
        c = KEY_SIGNS.index(where)
        grid += [{"circle": [41 + 28 * c, y + 7.5, 6], "fill": "#f0c850", "stroke": "#2a2a2a",
                  "width": 1.2},
                 {"circle": [39 + 28 * c, y + 6, 0.9], "fill": "#2a2a2a"},
                 {"circle": [43 + 28 * c, y + 6, 0.9], "fill": "#2a2a2a"},
                 {"arc": [41 + 28 * c, y + 7.5, 3.2, 20, 160], "stroke": "#2a2a2a",
                  "width": 1}]
    grid.append({"text": "where I hid, turn by turn", "at": [64, 162], "size": 9,
                 "fill": "#6b4a2b"})
    pics[f"{ROOT}HideSeek"] = {"note": "a child's hide-and-seek chart on the closet door: the "
                               "closet keys' order", "size": [128, 168],
                               "background": "#fbf4e4", "shapes": grid}
    plate = [{"rect": [2, 2, 124, 60], "radius": 5, "fill": "#b8953e", "stroke": "#6b4a1b",
              "width": 2}]
    for c, sign in enumerate(KEY_SIGNS):
        plate.append({"rect": [14 + 36 * c, 16, 28, 28], "radius": 3, "fill": "#d8b25a",
                      "stroke": "#6b4a1b", "width": 1.5})
        plate += _moved(mark_picture(sign), 0.36, 16.5 + 36 * c, 18.5)
    pics[f"{ROOT}KeyPlate"] = {"note": "the closet's plate of three keys: moon, star, sun",
                               "size": [128, 64], "shapes": plate}
    # The guitar tab: six lines, string 1 on top, and the five notes in order.
    tab = [{"text": "MY SONG", "at": [48, 12], "size": 11, "bold": True, "fill": "#241a12"}]
    for s in range(6):
        y = 30 + s * 14
        tab += [{"text": str(s + 1), "at": [8, y], "size": 9, "bold": True, "fill": "#241a12"},
                {"line": [[16, y], [90, y]], "stroke": "#555555", "width": 1}]
    for n, string in enumerate(TAB):
        x, y = 26 + n * 15, 30 + (string - 1) * 14
        tab += [{"circle": [x, y, 5.5], "fill": "#241a12"},
                {"text": str(n + 1), "at": [x, y], "size": 8, "bold": True, "fill": "#fbf4e4"}]
    tab.append({"text": "string 1 = the thinnest", "at": [48, 118], "size": 7,
                "fill": "#6b4a2b"})
    pics[f"{ROOT}Tab"] = {"note": "a guitar tab beside the guitar: which string each note is on",
                          "size": [96, 128], "background": "#fbf4e4", "shapes": tab}
    # The strings' numbers are read in the guitar's close-up, where each stands by its string;
    # the bridge only holds them: a bone saddle and six pins.
    bridge = [{"rect": [0, 0, 96, 24], "fill": "#3a2010"},
              {"rect": [4, 4, 88, 4], "radius": 2, "fill": "#e8dcc0"}]
    bridge += [{"circle": [8 + 16 * i, 16, 3], "fill": "#e8dcc0", "stroke": "#1a0e06",
                "width": 1} for i in range(6)]
    pics[f"{ROOT}Bridge"] = {"note": "the guitar's bridge: a saddle and six string pins",
                             "size": [96, 24], "shapes": bridge}
    plate = [{"rect": [2, 2, 188, 52], "radius": 6, "fill": "#c8b078", "stroke": "#6b4a1b",
              "width": 2}]
    plate += [{"rect": [10 + 30 * i, 12, 26, 30], "radius": 4, "fill": "#fdfaf0",
               "stroke": "#2a2a2a", "width": 1.5} for i in range(6)]
    pics[f"{ROOT}ChestPlate"] = {"note": "the chest's lock: six blank symbol buttons",
                                 "size": [192, 56], "shapes": plate}
    # A small tub and wide tiles, so that the numbers and the line under them read in the
    # note's close-up.
    note = [{"rect": [0, 0, 180, 70], "fill": "#efe2c4"},
            {"ellipse": [22, 36, 16, 10], "fill": "#f2f2f2", "stroke": "#2a2a2a", "width": 1.5},
            {"rect": [6, 27, 32, 10], "fill": "#f2f2f2"},
            {"line": [[6, 27], [38, 27]], "stroke": "#2a2a2a", "width": 1.5},
            {"rect": [8, 28, 28, 4], "fill": "#7ab0d8"}]
    for i, numeral in enumerate(["VIII", "VIII", "VI", "X", "X", "VI"]):
        x = 44 + i * 22.5
        note += [{"rect": [x, 12, 21, 32], "fill": "#e8f0f4", "stroke": "#3f6f9a",
                  "width": 1.5},
                 {"text": numeral, "at": [x + 10.5, 28], "size": 11 if len(numeral) > 2 else 12,
                  "bold": True, "fill": "#1a3a5a"}]
    note.append({"text": "fill the tub this way", "at": [112, 59], "size": 11,
                 "fill": "#6b4a2b"})
    pics[f"{ROOT}TubNote"] = {"note": "the drawing on the shoe box under the bed: a tub and six "
                              "tiles of numbers, the bath's order", "size": [180, 70],
                              "shapes": note}
    return pics


def clips():
    return {
        PRESS: push_clip(0.008),
        PLUCK: {"tracks": [
            {"path": "Cap", "property": "position",
             "keys": [[0, [0, 0, 0]], [0.04, [0.0015, 0, 0]], [0.08, [-0.0015, 0, 0]],
                      [0.12, [0.001, 0, 0]], [0.16, [-0.001, 0, 0]], [0.2, [0, 0, 0]]]},
            {"path": "Lamp", "property": "active", "keys": [[0, True], [0.45, False]]}]},
        f"{ROOT}ChestOpen": swing_clip("Hinge", 100, axis=0),
        f"{ROOT}BitRise": rise_clip(*BIT_RISE),
        f"{ROOT}CharmOut": {"tracks": [
            {"path": "Glow", "property": "active", "keys": [[0, True]]},
            {"path": "TalismanSquareRight", "property": "position", "ease": "out",
             "keys": [[0, [0, 0, -0.037]], [0.8, [0, 0, -0.06]]]}]},
        # Only the right door swings (towards the room's side wall): the left one, with the
        # keys, stays shut, and the open door hides nothing by the guitar.
        f"{ROOT}ClosetOpen": swing_clip("HingeR", 105),
    }


# Where the walkthrough comes in: the bedroom door on the living room's west wall (view 3).
DOOR = "/LivingHearth/Entrance/BedDoor/Doorway"
WEST = 3

HINTS = {
    11: "The chest in the bedroom has six symbol buttons. The patches on the bed's quilt "
        "are in a row too.",
    34: "The closet's keys bear a moon, a star and a sun. A child's drawing on its door "
        "shows a game of hide-and-seek.",
    37: "The guitar on the bedroom wall has a song sheet beside it. Play its notes on the "
        "numbered strings.",
    44: "Something lies under the bed, buried in dust. The vacuum cleaner from the closet "
        "would clear it.",
}


def steps():
    chest_path = f"{HERE}/Chest"
    taps = [MARKS.index(m) + 1 for m in PATCHES]
    dial = [f"tap {chest_path}/CloseUp/Dial/Button{i}" for i, n in enumerate(taps)
            for _ in range(n)]
    plate = f"{HERE}/Closet/HingeR/DoorR/Keys"
    keys = [f"tap {plate}/CloseUp/{['Left', 'Center', 'Right'][KEY_SIGNS.index(w)]}"
            for w in HIDING]
    strings = [f"tap {HERE}/Guitar/CloseUp/String{s}" for s in TAB]
    under = f"{HERE}/Bed/Under"
    return {
        11: {"view": WEST, "do": [f"tap {DOOR}", f"tap {HERE}/ChestVeil", f"tap {chest_path}"]
             + dial + ["wait 1", f"tap {chest_path}/BitLodge", "back", "back"]},
        34: {"view": WEST, "do": [f"tap {DOOR}", f"tap {HERE}/ClosetVeil", f"tap {plate}"]
             + keys + ["wait 1.2", f"tap {HERE}/Closet/Inside/VacuumCleaner", "back", "back"]},
        37: {"view": WEST, "do": [f"tap {DOOR}", f"tap {HERE}/GuitarVeil",
                                  f"tap {HERE}/Guitar"] + strings
             + [f"tap {HERE}/Guitar/Charm/TalismanSquareRight", "back", "back"]},
        44: {"view": WEST, "do": [f"tap {DOOR}", f"tap {HERE}/BedVeil", f"tap {under}",
                                  "select VacuumCleaner", f"tap {under}/Dirt",
                                  f"tap {under}/ShoeBox/Note", "back", "back", "back", "back"]},
    }


def build():
    root = obj(ROOT, [30, 250, 0], None, [
        overview(EYE, [0.1, 1.0, 2.4], fov=84),
        shell(walls="LogWall", floor="OakFloor", window_x=BED_X, window_wall="back",
              window_at=(1.72, (0.8, 0.6)), lamp=(0.6, 0.4), light_color="#ffd4a0",
              intensity=1.1),
        bed(), chest(), guitar(), closet(), tab_sheet(), dressing(),
        # The furniture's close-ups open from these, so that what they hold is reached there.
        veil(f"{HERE}/BedVeil", EYE, (BED_X - 0.75, 0.0, BED_X + 0.75, 1.02, BED_Z - 1.0),
             -1.2, f"{HERE}/Bed/CloseUp"),
        veil(f"{HERE}/ChestVeil", EYE, (CHEST_X - 0.33, 0.0, CHEST_X + 0.33, 0.5, 1.94), 0.4,
             f"{HERE}/ChestCloseUp"),
        veil(f"{HERE}/GuitarVeil", EYE, (GUITAR_X - 0.22, 0.85, GUITAR_X + 0.47, 2.1, 2.25),
             0.55, f"{HERE}/GuitarCloseUp"),
        veil(f"{HERE}/ClosetVeil", EYE, (CLOSET_X - 0.45, 0.1, CLOSET_X + 0.45, 2.0, 2.1),
             -1.0, f"{HERE}/Closet/CloseUp"),
        camera("ChestCloseUp", [CHEST_X, 1.35, 0.75], [CHEST_X, 0.3, 2.1], fov=50),
        camera("GuitarCloseUp", [GUITAR_X + 0.14, 1.4, 0.65], [GUITAR_X + 0.14, 1.33, 2.3],
               fov=50),
    ])
    bed_cam = camera("CloseUp", [0.02, 1.45, -2.35], [0.02, 0.22, -0.5], fov=55)
    root["children"][2]["children"].append(bed_cam)
    return {"objects": [root], "clips": clips(), "pictures": pictures(), "hints": HINTS,
            "steps": steps()}
