"""The living room's south wall (the hearth: the fireplace with its firewood, the painting over
it, the cupboard with a locked left door and a wired right door) and its west wall (the
entrance: the front door, the clog box, the dust bin, the taped carton, the bedroom door).

Each wall is built in a frame of its own, as the ring's camera sees it: x to the right, y up,
z away from the viewer, who stands at (0, EYE, -STAND_BACK), a little behind the middle of the
room; the wall's surface is at z = 4. The frame is turned onto the room's south or west wall.

Finding things: from the ring a tap lands on an invisible plate standing well into the room
(a "Zoom" object, or a door panel itself), which opens that furniture's close-up. Every close-up
camera stands nearer the wall than the plates, so the plates never catch a tap in a close-up.
Keys and knobs that only the panel's own close-up shows are children of its camera, so they
exist only while that close-up is open.
"""
import math

from kit import (BELOW_TOP_ROW, CLICK, MANAGERS, SUCCESS, bind, box, canvas, closeup, comp,
                 cut_out, cylinder, dial_windows, key, label, obj, pickup, plaque, press_clip,
                 refusal, rise_clip, rising, tap_screen, tap_to, ui_rect, use_place, wedge,
                 zoom_target)
from shell import adapt

ROOT = "LivingHearth"
R = f"/{ROOT}"
EYE = 1.55
# The ring looks at these walls from this far behind the middle of the room, so that a phone
# held upright sees the whole hearth or both doors, clear of the turning arrows.
STAND_BACK = 1.5
WALL = 4.0
MIN_DP = 60  # the least side of a ring plate on screen
# Where the ring's tap plates stand, in each wall's frame: out of the other wall's view.
PROXY_Z = 1.5
ENTRY_Z = 2.2
GROUNDS = "/Grounds/Overview"
BEDROOM = "/Bedroom/Overview"

CLOSE_LIGHT = ("#ffe6c0", 0.85, "#6a5646")  # the flat warm light a close-up carries
KEY_CLIP = f"{ROOT}KeyPress"

# The answers the clues below tell, as the panels hold them.
CLOG_ANSWER = [1, 3, 4, 2, 4]  # Left, Right, Bottom, Top, Bottom
COOLER_ANSWER = [1, 2, 1, 3, 2]  # Short, Middle, Short, Long, Middle
CHEST_ANSWER = [2, 1, 3, 2, 3]
BOX_ANSWER = [2, 5, 4, 1, 2]  # eighths of a turn from up, clockwise as seen from above
CUPBOARD_ANSWER = [4, 3, 5]
FIREPLACE_ANSWER = [3, 7, 6, 5]
BED_WORD = "PURE"
LETTERS = "AEINPRSU"
DOOR_ANSWER = [2, 1, 0, 0, 2, 1]  # Right, Center, Left, Left, Right, Center
BACK_DOOR_CODE = "528463"  # the back door's wheels, shown behind the painting


# -- small builders ---------------------------------------------------------------------------

def solid(name, pos, size, rot=None, shape=box, children=None, active=True, **look):
    return obj(name, pos, shape(size, **look), children, rotation=rot, active=active)


def collider(name, pos, size, calls, rot=None, children=None, extra=None, active=True):
    """An invisible tap target."""
    parts = [comp("BoxCollider", size=[round(v, 4) for v in size])] + (extra or [])
    parts.append(comp("Clickable", onClick=calls))
    return obj(name, pos, parts, children, rotation=rot, active=active)


def plate_for(centre, size, z):
    """The ring plate that covers, as the ring's eye sees it, a face at `centre` of `size`,
    and never less than MIN_DP on the screen."""
    ez = -STAND_BACK
    t = (z - ez) / (centre[2] - ez)
    at = [centre[0] * t, EYE + (centre[1] - EYE) * t, z]
    least = MIN_DP / 844 * 2 * (z - ez) * math.tan(math.radians(30))
    return at, [max(size[0] * t, least), max(size[1] * t, least), 0.02]


def ring_zoom(name, here, camera, centre, size, z):
    at, sz = plate_for(centre, size, z)
    return collider(name, at, sz, [bind(f"{here}/{name}", "ZoomCameraSetter.OnClickObj")],
                    extra=[comp("ZoomCameraSetter", zoomCamera=camera)])


def look_at(eye, target):
    """[pitch, yaw, 0] of a camera at `eye` looking at `target` (in the wall's frame)."""
    dx, dy, dz = (target[i] - eye[i] for i in range(3))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
    return [round(pitch, 2), round(yaw, 2), 0]


def camera(name, eye, target, fov=55, children=None):
    """A close-up camera at `eye` looking at `target`."""
    c = closeup(name, eye, look_at(eye, target), fov=fov, light=CLOSE_LIGHT)
    kids = list(children or [])
    if kids:
        c["children"] = kids
    return c


def hinge_clip(path, rotation, seconds=0.9):
    """A door or lid turning on its hinge from shut to `rotation`."""
    return {"tracks": [{"path": path, "property": "rotation", "ease": "inOut",
                        "keys": [[0, [0, 0, 0]], [seconds, rotation]]}]}


def dial_row(panel_path, panel_cls, count, y=168, size=60, gap=10):
    """The symbol buttons of a dial panel along the bottom of its close-up: a tile that takes
    the tap, and on it the mark (the image the panel changes, see dial_marks), so that a set
    button keeps its tile."""
    buttons = []
    for i in range(count):
        x = (i - (count - 1) / 2) * (size + gap)
        buttons.append(obj(f"Button{i}", components=[
            ui_rect([0.5, 0], [0.5, 0], [x, y], [size, size]),
            comp("Image", sprite="Paper"),
            comp("Clickable", onClick=[bind(panel_path, f"{panel_cls}.OnClickButton", i)]),
        ], children=[obj("Mark", components=[
            ui_rect([0.5, 0.5], [0.5, 0.5], [0, 0], [size - 8, size - 8]),
            comp("Image", sprite="MarkBlank")])]))
    return buttons


def dial_marks(parent, count):
    """The mark images of dial_row's buttons under `parent`: the panel's `buttons`."""
    return [f"{parent}/Button{i}/Mark" for i in range(count)]


def wheel_row(here, panel_path, panel_cls, wheel_cls, count, start, y=168, icons=None):
    """Number or letter wheels along the bottom of a lock's close-up; `icons` are drawings
    shown above each wheel."""
    wheels, w, h, gap = [], 62, 78, 12
    for i in range(count):
        x = (i - (count - 1) / 2) * (w + gap)
        path = f"{here}/Wheel{i}"
        if wheel_cls == "DoorBedLodgeStrings":
            behaviour = comp(wheel_cls, alphabetText=f"{path}/Label", pushButton=CLICK)
            turn = bind(path, f"{wheel_cls}.ChangeText", i)
        else:
            behaviour = comp(wheel_cls, numberText=f"{path}/Label", pushButton=CLICK)
            turn = bind(path, f"{wheel_cls}.OnClick")
        wheels.append(obj(f"Wheel{i}", components=[
            ui_rect([0.5, 0], [0.5, 0], [x, y], [w, h]),
            comp("Image", sprite="Button"),
            comp("AudioSource"),
            behaviour,
            comp("Clickable", onClick=[turn, bind(panel_path, f"{panel_cls}.OnClickButton")]),
        ], children=[label(start, 36)]))
        if icons:
            wheels.append(obj(f"Icon{i}", components=[
                ui_rect([0.5, 0], [0.5, 0], [x, y + h + 10], [56, 56]),
                comp("Image", sprite=icons[i])]))
    return wheels


def logs_row(prefix, at, lengths, across=0.055):
    """Logs standing side by side, left to right, each as tall as its length."""
    return [solid(f"{prefix}{i}", [at[0] + (i - (len(lengths) - 1) / 2) * across,
                                   at[1] + length / 2, at[2]],
                  [0.046, length, 0.046], shape=cylinder, surface="PineBark")
            for i, length in enumerate(lengths)]


# -- the south wall: the hearth ---------------------------------------------------------------

H = f"{R}/Hearth"
FIRE_X = -0.29  # middle of the fireplace
OPEN_W, OPEN_LO, OPEN_HI = 0.76, 0.1, 0.76  # the firebox opening
MANTEL_Y = 1.06  # underside of the mantel shelf
BREAST_Z = 3.64  # front of the chimney breast
CUP_X = 0.64  # middle of the cupboard
CUP_W, CUP_H, CUP_FRONT = 0.5, 1.3, 3.58


def fireplace():
    here = f"{H}/Fireplace"
    x0 = FIRE_X
    z_mid = (BREAST_Z + WALL) / 2
    depth = WALL - BREAST_Z
    stone = dict(surface="Fieldstone")
    pier_w = 0.23
    top = MANTEL_Y
    parts = [
        solid("PierL", [x0 - OPEN_W / 2 - pier_w / 2, top / 2, z_mid], [pier_w, top, depth],
              **stone, shade=(0.5, 0.15)),
        solid("PierR", [x0 + OPEN_W / 2 + pier_w / 2, top / 2, z_mid], [pier_w, top, depth],
              **stone, shade=(0.5, 0.15)),
        solid("Lintel", [x0, (OPEN_HI + top) / 2, z_mid], [OPEN_W, top - OPEN_HI, depth], **stone),
        solid("Sill", [x0, OPEN_LO / 2, z_mid], [OPEN_W, OPEN_LO, depth], **stone),
        solid("LintelBeam", [x0, OPEN_HI + 0.05, BREAST_Z - 0.012], [OPEN_W + 0.1, 0.1, 0.03],
              surface="WalnutBoard", tint="#6a4a34"),
        solid("Breast", [x0, (top + 2.9) / 2, 3.85], [1.16, 2.9 - top, 0.3], **stone,
              tint="#d8d0c8"),
        # The firebox: soot-dark inside walls.
        solid("Back", [x0, (OPEN_LO + OPEN_HI) / 2, 3.99], [OPEN_W, OPEN_HI - OPEN_LO, 0.02],
              color="#1e1712"),
        solid("SideL", [x0 - OPEN_W / 2 + 0.01, (OPEN_LO + OPEN_HI) / 2, 3.82],
              [0.02, OPEN_HI - OPEN_LO, 0.36], color="#2a2019"),
        solid("SideR", [x0 + OPEN_W / 2 - 0.01, (OPEN_LO + OPEN_HI) / 2, 3.82],
              [0.02, OPEN_HI - OPEN_LO, 0.36], color="#2a2019"),
        solid("Roof", [x0, OPEN_HI - 0.01, 3.82], [OPEN_W, 0.02, 0.36], color="#15100c"),
        solid("Floor", [x0, OPEN_LO + 0.005, 3.82], [OPEN_W, 0.01, 0.36], color="#3a3330"),
        solid("Ash", [x0, OPEN_LO + 0.012, 3.86], [0.5, 0.01, 0.2], color="#6f6a64"),
        solid("Hearth", [x0 + 0.02, 0.03, 3.44], [1.4, 0.06, 0.42], **stone, tint="#9a9088",
              shade=(0.45, 0.12)),
        # The mantel shelf on two brackets.
        solid("Mantel", [x0, top + 0.035, 3.56], [1.42, 0.07, 0.3], surface="WalnutBoard",
              shade=(0.4, 0.05)),
        solid("BracketL", [x0 - 0.58, top - 0.075, 3.6], [0.07, 0.14, 0.14], rot=[0, 180, 0],
              shape=wedge, surface="WalnutBoard"),
        solid("BracketR", [x0 + 0.58, top - 0.075, 3.6], [0.07, 0.14, 0.14], rot=[0, 180, 0],
              shape=wedge, surface="WalnutBoard"),
        # The fire irons and the andirons.
        solid("Andiron0", [x0 - 0.2, 0.16, 3.78], [0.03, 0.12, 0.2], color="#26231f"),
        solid("Andiron1", [x0 + 0.2, 0.16, 3.78], [0.03, 0.12, 0.2], color="#26231f"),
        solid("IronsStand", [x0 - 0.58, 0.3, 3.4], [0.03, 0.6, 0.03], shape=cylinder,
              color="#2b2824", shade=(0.4, 0.05)),
        solid("Poker", [x0 - 0.62, 0.36, 3.4], [0.015, 0.62, 0.015], rot=[0, 0, 6],
              shape=cylinder, color="#3a3631"),
        solid("Shovel", [x0 - 0.54, 0.34, 3.4], [0.07, 0.1, 0.015], color="#3a3631"),
    ]
    parts += mantel_things(x0)
    parts += [firewood(here), fire_door(here), scorched_note(here), log_rack(here)]
    return obj("Fireplace", children=parts)


def mantel_things(x0):
    """The cupboard's clue: on the mantel, left to right, four pine cones, three candles and
    five books, the counts the cupboard's wheels want under those three drawings."""
    top = MANTEL_Y + 0.07
    out = []
    for i in range(4):
        cx = x0 - 0.35 + i * 0.065
        # A cone of three tiers, widest at the foot.
        for t, (wid, hgt, col) in enumerate([(0.056, 0.035, "#7a5230"), (0.042, 0.03, "#6a4528"),
                                             (0.024, 0.03, "#56381e")]):
            out.append(solid(f"Cone{i}Tier{t}", [cx, top + 0.0175 + 0.032 * t, 3.56],
                             [wid, hgt, wid], shape=cylinder, color=col, segments=6))
    for i in range(3):
        cx = x0 - 0.05 + i * 0.07
        h = 0.12 - 0.02 * i
        out.append(solid(f"Candle{i}", [cx, top + h / 2, 3.56], [0.04, h, 0.04], shape=cylinder,
                         color="#f1e6cf"))
        out.append(solid(f"Flame{i}", [cx, top + h + 0.015, 3.56], [0.018, 0.03, 0.018],
                         shape=cylinder, color="#ffcf6a", glow=1.0))
    colours = ["#6b2e24", "#2f4a5e", "#5d6b33", "#7a5a2a", "#4a3050"]
    for i in range(5):
        cx = x0 + 0.2 + i * 0.042
        out.append(solid(f"Book{i}", [cx, top + 0.09, 3.58], [0.034, 0.18 - 0.01 * (i % 2),
                                                             0.15], color=colours[i]))
    return out


SOOT = "#251910"  # the firebox's back wall behind the fire, as its close-up shows it


def flame_tongue(cx, base, w, h, fill):
    return {"polygon": [[cx - w / 2, base], [cx - w / 3, base - h * 0.45],
                        [cx - w / 8, base - h * 0.7], [cx, base - h],
                        [cx + w / 6, base - h * 0.62], [cx + w / 3, base - h * 0.4],
                        [cx + w / 2, base]], "fill": fill}


def fire_pictures():
    tongues = [(-34, 28, 52, "#e0401a"), (-12, 34, 70, "#f06a1e"), (14, 30, 60, "#e8501c"),
               (34, 26, 44, "#f07a24")]
    back = []
    for dx, w, h, fill in tongues:
        back.append(flame_tongue(60 + dx, 94, w, h, fill))
    for dx, w, h, fill in tongues:
        back.append(flame_tongue(60 + dx, 94, w * 0.6, h * 0.7, "#ffb03a"))
    for dx, w, h, _ in tongues[1:3]:
        back.append(flame_tongue(60 + dx, 94, w * 0.3, h * 0.4, "#fff0a0"))
    low = [flame_tongue(x, 40, 22, 30 - (i % 2) * 10, fill) for i, (x, fill) in
           enumerate([(14, "#f06a1e"), (34, "#ffb03a"), (56, "#e8501c"), (78, "#ffb03a"),
                      (98, "#f07a24")])]
    wisps = [{"line": [[20 + 12 * i, 40], [26 + 12 * i, 28], [18 + 12 * i, 16],
                       [24 + 12 * i, 4]], "stroke": "#8a8580", "width": 5} for i in range(4)]
    return {
        f"{ROOT}Flames": {"note": "the fire's tongues, red to yellow, on the sooty firebox",
                          "size": [120, 96], "background": SOOT, "shapes": back},
        f"{ROOT}FlamesLow": {"note": "low flames licking the front log", "size": [112, 48],
                             "background": SOOT, "shapes": low},
        f"{ROOT}Smoke": {"note": "wisps of smoke over the fire", "size": [72, 44],
                         "background": SOOT, "shapes": wisps},
    }


def firewood(here):
    """FIrewoodPanel: the logs in the firebox; the gas burner lights them."""
    path = f"{here}/Firewood"
    logs = [
        solid("Log0", [-0.12, -0.04, 0], [0.09, 0.4, 0.09], rot=[0, 8, 90], shape=cylinder,
              surface="PineBark"),
        solid("Log1", [0.1, -0.04, 0.02], [0.1, 0.4, 0.1], rot=[0, -6, 90], shape=cylinder,
              surface="PineBark"),
        solid("Log2", [0.0, 0.05, 0.0], [0.09, 0.42, 0.09], rot=[0, 3, 90], shape=cylinder,
              surface="PineBark", tint="#c8b8a0"),
        solid("Kindling", [0.0, 0.11, -0.02], [0.2, 0.02, 0.05], rot=[0, 10, 0],
              color="#c9a36a"),
    ]
    # The flames are drawn tongues on panes the colour of the sooty firebox behind them, one
    # rising behind the logs and a lower one in front; the embers glow under them.
    flames = obj("Flames", active=False, children=[
        # Right of the note pinned at the firebox's back, which stays whole to read.
        solid("Back", [0.02, 0.2, 0.06], [0.42, 0.36, 0.004], color=SOOT,
              picture=f"{ROOT}Flames", glow=1.0),
        solid("Front", [0.02, 0.12, -0.07], [0.36, 0.16, 0.004], color=SOOT,
              picture=f"{ROOT}FlamesLow", glow=1.0),
        solid("Embers", [0, 0.02, 0.0], [0.36, 0.02, 0.14], color="#ff5a1e", glow=0.9),
    ])
    smoke = [solid(f"Smoke{i}", [(-0.06 + 0.06 * i), 0.42 + 0.05 * i, 0.065],
                   [0.12 + 0.03 * i, 0.1, 0.004], color=SOOT, picture=f"{ROOT}Smoke",
                   active=False)
             for i in range(3)]
    names = ["Smoke", "Smoke2", "Smoke3"]
    for s, n in zip(smoke, names):
        s["name"] = n
    return obj("Firewood", [FIRE_X + 0.08, OPEN_LO + 0.1, 3.84], [
        comp("BoxCollider", size=[0.5, 0.26, 0.24]),
        comp("AudioSource"),
        comp("FIrewoodPanel", onTV=SUCCESS, tape=f"{path}/Blaze/Flames", smoke=f"{path}/Smoke",
             smoke2=f"{path}/Smoke2", smoke3=f"{path}/Smoke3", hint=MANAGERS,
             ClearedAction=[bind(f"{path}/Blaze", "Animation.Play")]),
        *use_place(path, "FIrewoodPanel.OnClick", "That won't light the firewood."),
    ], logs + smoke + [
        obj("Blaze", components=[comp("Animation", clip=f"{ROOT}FireBlaze")], children=[flames]),
    ])


def fire_door(here):
    """The firebox's iron door with FireplacePanel's four-wheel lock on its latch; solved, it
    swings open on its left hinge."""
    hinge = f"{here}/DoorHinge"
    lock = f"{hinge}/Lock"
    cam = f"{lock}/CloseUp"
    wheels = wheel_row(f"{cam}/Wheels", lock, "FireplacePanel", "FireplaceNumber", 4, "0")
    leaf = [
        # The leaf's body stops taps from reaching the logs while the door is shut.
        obj("Leaf", [OPEN_W / 2, 0, 0], box([OPEN_W, OPEN_HI - OPEN_LO, 0.025],
                                            surface="SteelPlate", tint="#4a4640")
            + [comp("BoxCollider", size=[OPEN_W, OPEN_HI - OPEN_LO, 0.03])]),
        solid("Window", [OPEN_W / 2 - 0.04, 0.05, -0.014], [0.48, 0.34, 0.006],
              color="#2a1c14", glow=0.15),
        solid("BarH", [OPEN_W / 2 - 0.04, 0.05, -0.02], [0.48, 0.02, 0.01], color="#2c2a27"),
        solid("BarV0", [OPEN_W / 2 - 0.12, 0.05, -0.02], [0.02, 0.34, 0.01], color="#2c2a27"),
        solid("BarV1", [OPEN_W / 2 + 0.04, 0.05, -0.02], [0.02, 0.34, 0.01], color="#2c2a27"),
        solid("Knuckle0", [0, 0.2, -0.01], [0.03, 0.08, 0.03], shape=cylinder,
              color="#2c2a27"),
        solid("Knuckle1", [0, -0.2, -0.01], [0.03, 0.08, 0.03], shape=cylinder,
              color="#2c2a27"),
        obj("Lock", [OPEN_W - 0.09, -0.02, -0.03], box(
            [0.12, 0.16, 0.02], surface="BrushedSteel", tint="#d8b25a",
            picture=f"{ROOT}DialPlate4") + [
            comp("BoxCollider", size=[0.16, 0.2, 0.04]),
            comp("AudioSource"),
            comp("FireplacePanel", BoxPalauNiumner=[f"{cam}/Wheels/Wheel{i}" for i in range(4)],
                 openBox=SUCCESS, item=f"{here}/Note", hint=MANAGERS,
                 ClearedAction=[bind(hinge, "Animation.Play")]),
        ] + zoom_target(lock, cam), [
            camera("CloseUp", [0, 0.08, -0.85], [0, 0.0, 0], fov=50, children=[
                canvas("Wheels", cam, [plaque("Say", "Four wheels lock the fire door")]
                       + wheels)]),
        ]),
    ]
    return obj("DoorHinge", [FIRE_X - OPEN_W / 2, (OPEN_LO + OPEN_HI) / 2, BREAST_Z - 0.02],
               [comp("Animation", clip=f"{ROOT}FireDoorOpen")], leaf)


def scorched_note(here):
    """The gas box's clue, pinned inside the firebox: FireplacePanel's prize, tapped once the
    door is open."""
    path = f"{here}/Note"
    cam = f"{path}/CloseUp"
    return obj("Note", [FIRE_X - 0.24, 0.59, 3.975], box(
        [0.26, 0.19, 0.006], **cut_out(f"{ROOT}ScorchedNote"))
        + [comp("BoxCollider", size=[0.26, 0.19, 0.02])] + zoom_target(path, cam), [
        camera("CloseUp", [0, 0.02, -0.78], [0, 0, 0], fov=45),
    ])


def log_rack(here):
    """The cooler's clue: five logs standing in an iron rack on the hearth, short, middle,
    short, long, middle from left to right."""
    lengths = {1: 0.12, 2: 0.22, 3: 0.32}
    x = FIRE_X + OPEN_W / 2 + 0.12
    rack = [
        solid("Base", [x, 0.075, 3.46], [0.32, 0.03, 0.1], color="#2b2824", shade=(0.5, 0.06)),
        solid("PostL", [x - 0.16, 0.2, 3.46], [0.015, 0.28, 0.015], shape=cylinder,
              color="#2b2824"),
        solid("PostR", [x + 0.16, 0.2, 3.46], [0.015, 0.28, 0.015], shape=cylinder,
              color="#2b2824"),
    ]
    rack += logs_row("Log", [x, 0.09, 3.46], [lengths[v] for v in COOLER_ANSWER], across=0.062)
    return obj("LogRack", children=rack)


def painting():
    """PaintingLodgePanel: the painting over the mantel, held by four screws; with the driver
    bit the screws come out and the painting comes down, showing a code carved behind it."""
    here = f"{H}/Painting"
    cam = f"{here}/CloseUp"
    y, z = 1.8, 3.675
    # Star-socket heads: nothing a plain blade turns, so they ask for the bit.
    screws = [solid(f"Screw{i}", [sx * 0.37, sy * 0.28, -0.035], [0.05, 0.012, 0.05],
                    rot=[90, 0, 0], shape=cylinder, surface="BrushedSteel", tint="#c8c4b8")
              for i, (sx, sy) in enumerate([(-1, 1), (1, 1), (-1, -1), (1, -1)])]
    screws += [solid(f"Head{i}", [sx * 0.37, sy * 0.28, -0.0415], [0.044, 0.044, 0.002],
                     color="#c8c4b8", picture=f"{ROOT}ScrewStar")
               for i, (sx, sy) in enumerate([(-1, 1), (1, 1), (-1, -1), (1, -1)])]
    picture = obj("Picture", [0, 0, 0], children=[
        solid("Canvas", [0, 0, 0], [0.7, 0.52, 0.015], color="#e6d6b4",
              picture=f"{ROOT}PaintingArt"),
        solid("FrameTop", [0, 0.29, -0.01], [0.82, 0.06, 0.04], surface="WalnutBoard"),
        solid("FrameBottom", [0, -0.29, -0.01], [0.82, 0.06, 0.04], surface="WalnutBoard"),
        solid("FrameLeft", [-0.38, 0, -0.01], [0.06, 0.52, 0.04], surface="WalnutBoard"),
        solid("FrameRight", [0.38, 0, -0.01], [0.06, 0.52, 0.04], surface="WalnutBoard"),
    ] + screws)
    notice, refused = refusal(f"{here}/Hanger", "These screws have star-shaped heads: that "
                                                "won't turn them.")
    calls = [bind(f"{here}/Hanger", "PaintingLodgePanel.OnClick"), refused]
    return obj("Painting", [FIRE_X, y, z], children=[
        solid("Code", [0, 0, 0.018], [0.5, 0.26, 0.006], color="#d9c7a2",
              picture=f"{ROOT}BackDoorCode"),
        picture,
        obj("Hanger", [0, 0, 0.005], [
            comp("BoxCollider", size=[0.82, 0.64, 0.02]),
            comp("AudioSource"),
            comp("PaintingLodgePanel", onTV=SUCCESS, futa=f"{here}/Picture",
                 ScrewCollision=f"{here}/Screws", hint=MANAGERS,
                 ClearedAction=[bind(f"{here}/Dust", "Animation.Play")]),
            notice,
            comp("Clickable", onClick=calls),
        ]),
        # The screws take the driver too: a tap anywhere on the frame is a tap on them.
        collider("Screws", [0, 0, -0.04], [0.86, 0.68, 0.02], calls),
        obj("Dust", [0, -0.32, -0.05], [comp("Animation", clip=f"{ROOT}PaintingDust")], [
            solid("Puff", [0, 0, 0], [0.5, 0.04, 0.05], color="#d8d0c0", active=False)]),
        camera("CloseUp", [0, -0.05, -2.0], [0, -0.03, 0], fov=50),
    ])


def cupboard():
    here = f"{H}/Cupboard"
    x0, w, hgt, front = CUP_X, CUP_W, CUP_H, CUP_FRONT
    depth = WALL - front
    zc = (front + WALL) / 2
    wood = dict(surface="WalnutBoard")
    half = (w - 0.03) / 2
    body = [
        solid("Plinth", [x0, 0.03, zc], [w - 0.04, 0.06, depth - 0.04], color="#2e1d12",
              shade=(0.6, 0.16)),
        solid("Back", [x0, 0.06 + hgt / 2, WALL - 0.02], [w, hgt, 0.02], **wood, tint="#8a6a50"),
        solid("SideL", [x0 - w / 2 + 0.01, 0.06 + hgt / 2, zc], [0.02, hgt, depth], **wood),
        solid("SideR", [x0 + w / 2 - 0.01, 0.06 + hgt / 2, zc], [0.02, hgt, depth], **wood),
        solid("Bottom", [x0, 0.07, zc], [w, 0.02, depth], **wood),
        solid("Top", [x0, 0.06 + hgt + 0.02, zc - 0.01], [w + 0.04, 0.04, depth + 0.03], **wood,
              tint="#c8b0a0"),
        solid("Shelf", [x0, 0.7, zc], [w - 0.04, 0.02, depth - 0.04], **wood, tint="#b89a80"),
        solid("Divider", [x0, 0.06 + hgt / 2, zc], [0.02, hgt, depth - 0.02], **wood),
        # On top: a lamp-less still life, a jug and a folded blanket.
        solid("Jug", [x0 - 0.14, 0.06 + hgt + 0.12, zc], [0.1, 0.2, 0.1], shape=cylinder,
              color="#b5683a", shade=(0.4, 0.04)),
        solid("Blanket", [x0 + 0.1, 0.06 + hgt + 0.07, zc], [0.26, 0.08, 0.24],
              surface="WoolRug", tint="#c8a878"),
        # Inside: jars on the upper shelves.
        solid("Jar0", [x0 - 0.2, 0.79, zc + 0.05], [0.07, 0.16, 0.07], shape=cylinder,
              color="#c9b98a"),
        solid("Jar1", [x0 - 0.1, 0.77, zc + 0.05], [0.07, 0.12, 0.07], shape=cylinder,
              color="#8aa0a0"),
        solid("Tin", [x0 + 0.15, 0.77, zc + 0.05], [0.1, 0.12, 0.08], color="#7a3a30"),
    ]
    driver = pickup(f"{here}/DriverLodge", "DriverLodge", [x0 - half / 2 - 0.01, 0.17, zc],
                    size=[0.2, 0.16, 0.12], color="#f4ecdc")
    # The right door's clip plays on the cupboard: it turns the door and, once it stands
    # open, shows the card behind it, so that no tap reaches the card through the door.
    return obj("Cupboard", components=[comp("Animation", clip=f"{ROOT}CupboardRightOpen")],
               children=body + [driver, left_door(here), right_door(here), door_clue(here)])


def left_door(here):
    """CupboardLeftLogePanel: the left door, a three-wheel lock on it."""
    hinge = f"{here}/LeftHinge"
    door = f"{hinge}/Door"
    cam = f"{door}/CloseUp"
    half = (CUP_W - 0.03) / 2
    icons = [f"{ROOT}IconCone", f"{ROOT}IconCandle", f"{ROOT}IconBook"]
    wheels = wheel_row(f"{cam}/Wheels", door, "CupboardLeftLogePanel", "CupboardLeftNumber", 3,
                       "0", icons=icons)
    return obj("LeftHinge", [CUP_X - CUP_W / 2 + 0.005, 0.06 + CUP_H / 2, CUP_FRONT - 0.012],
               [comp("Animation", clip=f"{ROOT}CupboardLeftOpen")], [
        obj("Door", [half / 2, 0, 0], box([half, CUP_H - 0.04, 0.024], surface="WalnutBoard",
                                          tint="#e0c8b0") + [
            comp("BoxCollider", size=[half, CUP_H - 0.04, 0.03]),
            comp("AudioSource"),
            comp("CupboardLeftLogePanel",
                 BoxPalauNiumner=[f"{cam}/Wheels/Wheel{i}" for i in range(3)], openBox=SUCCESS,
                 item=f"{here}/DriverLodge", ClearedAction=[bind(hinge, "Animation.Play")]),
        ] + zoom_target(door, cam), [
            solid("Panel", [0, 0, -0.014], [half - 0.07, CUP_H - 0.2, 0.008], surface="WalnutBoard",
                  tint="#c8b098"),
            solid("Lock", [half / 2 - 0.07, 0.05, -0.02], [0.09, 0.14, 0.01],
                  surface="BrushedSteel", tint="#d8b25a", picture=f"{ROOT}DialPlate3"),
            solid("Knob", [half / 2 - 0.05, -0.08, -0.03], [0.035, 0.03, 0.035], rot=[90, 0, 0],
                  shape=cylinder, surface="BrushedSteel", tint="#d8b25a"),
            # A wider screen shows the right door beside this one: the screen keeps its wire
            # and its door from taking a tap here.
            camera("CloseUp", [half / 2 - 0.07, 0.12, -0.8], [half / 2 - 0.07, 0.05, 0],
                   fov=50, children=[tap_screen(0.5), canvas("Wheels", cam, [
                       # Upright under the top row, over the wood above the lock; sideways,
                       # where the wheels and their drawings fill the middle, between them and
                       # the item box's one row.
                       adapt(plaque("Say", "Three wheels, a drawing over each",
                                    y=-BELOW_TOP_ROW, anchor=(0.5, 1)),
                             compact=([0.5, 0], [0, 100], [350, 44]))] + wheels)]),
        ]),
    ])


def right_door(here):
    """CupboardWirePanel: the right door, its knob wired to a screw eye; the nippers cut it."""
    hinge = f"{here}/RightHinge"
    door = f"{hinge}/Door"
    half = (CUP_W - 0.03) / 2
    notice, refused = refusal(door, "The wire is twisted tight: that won't cut it.")
    calls = [bind(door, "CupboardWirePanel.OnClick"), refused]
    # In the knot's frame, whose middle is the middle loop's: the knot draws the wire.
    wire = obj("Wire", [0, 0, 0.015], children=[
        solid(f"Loop{i}", [0, 0.012 * (i - 1), 0], [0.008, 0.23, 0.008],
              rot=[0, 0, 90 + 5 * (i - 1)], shape=cylinder, color="#c8c8c0", glow=0.2)
        for i in range(3)] + [
        solid("Twist", [-0.11, 0, -0.008], [0.03, 0.03, 0.02], color="#d0d0c8"),
        solid("Tag", [0.0, -0.05, -0.006], [0.1, 0.05, 0.004], color="#f2e8d5",
              picture=f"{ROOT}WireTag"),
    ])
    return obj("RightHinge", [CUP_X + CUP_W / 2 - 0.005, 0.06 + CUP_H / 2, CUP_FRONT - 0.012],
               None, [
        obj("Door", [-half / 2, 0, 0], box([half, CUP_H - 0.04, 0.024], surface="WalnutBoard",
                                           tint="#e0c8b0") + [
            comp("BoxCollider", size=[half, CUP_H - 0.04, 0.03]),
            comp("AudioSource"),
            comp("CupboardWirePanel", onTV=SUCCESS, tape=f"{door}/WireKnot/Wire",
                 ScrewCollision=f"{door}/WireKnot", hint=MANAGERS,
                 ClearedAction=[bind(here, "Animation.Play")]),
            notice,
            comp("Clickable", onClick=calls),
        ], [
            solid("Panel", [0, 0, -0.014], [half - 0.07, CUP_H - 0.2, 0.008],
                  surface="WalnutBoard", tint="#c8b098"),
            solid("Knob", [-half / 2 + 0.05, -0.08, -0.03], [0.035, 0.03, 0.035],
                  rot=[90, 0, 0], shape=cylinder, surface="BrushedSteel", tint="#d8b25a"),
            # The wire takes the nippers as the door does.
            collider("WireKnot", [0.03, -0.08, -0.05], [0.27, 0.16, 0.03], calls,
                     children=[wire]),
        ]),
        solid("ScrewEye", [0.01, -0.08, -0.02], [0.03, 0.03, 0.03], shape=cylinder,
              rot=[90, 0, 0], color="#b8b8b0"),
    ])


def door_clue(here):
    """The front door's clue, standing in the wired half of the cupboard."""
    path = f"{here}/Card"
    cam = f"{path}/CloseUp"
    half = (CUP_W - 0.03) / 2
    return obj("Card", [CUP_X + half / 2 + 0.01, 0.4, WALL - 0.06], box(
        [0.2, 0.28, 0.01], color="#f2e8d5", picture=f"{ROOT}DoorCard")
        + [comp("BoxCollider", size=[0.2, 0.28, 0.03])] + zoom_target(path, cam), [
        camera("CloseUp", [0, 0, -0.6], [0, 0, 0], fov=45),
    ], rotation=[-6, 0, 0], active=False)


def antlers():
    """A pair of antlers on a wooden shield over the cupboard."""
    bone = dict(color="#e8dcc0")
    tines = [solid(f"Tine{i}", [sx * (0.1 + 0.07 * k), 0.12 + 0.06 * k, -0.06],
                   [0.025, 0.2 - 0.04 * k, 0.025], rot=[0, 0, -sx * (35 - 12 * k)],
                   shape=cylinder, **bone)
             for i, (sx, k) in enumerate([(s, k) for s in (-1, 1) for k in range(3)])]
    return obj("Antlers", [CUP_X, 2.05, WALL - 0.02], children=[
        solid("Shield", [0, 0, 0], [0.22, 0.28, 0.04], surface="WalnutBoard"),
        solid("Skull", [0, 0.04, -0.04], [0.09, 0.12, 0.06], **bone),
    ] + tines)


def hearth():
    fp = f"{H}/Fireplace"
    cup = f"{H}/Cupboard"
    art = f"{H}/Painting"
    fire_cam = f"{H}/FireCloseUp"
    cup_cam = f"{H}/CupboardCloseUp"
    fire_target = [FIRE_X + 0.12, 0.55, BREAST_Z]
    cup_target = [CUP_X, 0.66, CUP_FRONT]
    children = [
        fireplace(), painting(), cupboard(),
        antlers(),
        # A rug to warm one's feet on, before the hearth stone.
        solid("HearthRug", [FIRE_X, 0.008, 2.72], [1.3, 0.012, 0.72], surface="WoolRug",
              tint="#d8c0a0"),
        solid("HearthRugBorder", [FIRE_X, 0.005, 2.72], [1.42, 0.008, 0.84], color="#5a3a2a"),
        # A wider screen shows the cupboard's open side at the right, its card behind the shelf
        # board: the screen keeps it from a tap meant for the fire.
        camera("FireCloseUp", [FIRE_X + 0.14, 0.98, 1.6], fire_target, fov=66,
               children=[tap_screen(1.7, right_of=0.51)]),
        camera("CupboardCloseUp", [CUP_X, 0.85, 1.7], cup_target, fov=58),
        ring_zoom("FireZoom", H, fire_cam, [FIRE_X, 0.56, BREAST_Z], [1.3, 1.2],
                  PROXY_Z),
        ring_zoom("PaintingZoom", H, f"{art}/CloseUp", [FIRE_X, 1.8, 3.675], [0.86, 0.68],
                  PROXY_Z),
        ring_zoom("CupboardZoom", H, cup_cam, [CUP_X, 0.68, CUP_FRONT], [CUP_W, 1.36],
                  PROXY_Z),
    ]
    # The fire's close-up reaches the fire door's lock and, once it is open, the note.
    return obj("Hearth", [0, 0, 0], children=children, rotation=[0, 180, 0])


# -- the west wall: the entrance --------------------------------------------------------------

E = f"{R}/Entrance"
FRONT_X, FRONT_W, FRONT_H = -0.575, 0.85, 2.05
BED_X, BED_W, BED_H = 0.575, 0.75, 2.0
CLOG_X, CARTON_X, BIN_X = -0.58, 0.57, 0.02


def door_frame(prefix, x, w, h):
    trim = dict(surface="WalnutBoard")
    return [
        solid(f"{prefix}FrameTop", [x, h + 0.05, WALL - 0.04], [w + 0.2, 0.1, 0.08], **trim),
        solid(f"{prefix}FrameL", [x - w / 2 - 0.05, h / 2 + 0.05, WALL - 0.04],
              [0.1, h + 0.1, 0.08], **trim),
        solid(f"{prefix}FrameR", [x + w / 2 + 0.05, h / 2 + 0.05, WALL - 0.04],
              [0.1, h + 0.1, 0.08], **trim),
        solid(f"{prefix}Threshold", [x, 0.01, WALL - 0.06], [w + 0.1, 0.02, 0.12],
              surface="WalnutBoard", tint="#8a6a50"),
    ]


def door_leaf(name, w, h, surface, tint, hinge_side):
    """A plank door's leaf, in its hinge's frame: it runs from the hinge to the right
    (hinge_side -1, on the left) or to the left."""
    s = -hinge_side
    parts = [
        solid("Leaf", [s * w / 2, h / 2, 0], [w, h, 0.05], surface=surface, tint=tint),
        solid("RailTop", [s * w / 2, h - 0.28, -0.035], [w - 0.06, 0.13, 0.025],
              surface=surface, tint="#d8b890"),
        solid("RailBottom", [s * w / 2, 0.3, -0.035], [w - 0.06, 0.13, 0.025],
              surface=surface, tint="#d8b890"),
        solid("Brace", [s * w / 2, h / 2, -0.035], [0.12, h - 0.5, 0.025],
              rot=[0, 0, -s * 24], surface=surface, tint="#d8b890"),
        solid("Handle", [s * (w - 0.1), 1.0, -0.06], [0.045, 0.06, 0.045], rot=[90, 0, 0],
              shape=cylinder, surface="BrushedSteel", tint="#7a7874"),
        solid("LatchPlate", [s * (w - 0.1), 1.0, -0.03], [0.06, 0.16, 0.01],
              surface="SteelPlate", tint="#5a5a58"),
        solid("HingeTop", [0, h - 0.25, -0.03], [0.03, 0.1, 0.03], shape=cylinder,
              color="#2c2a27"),
        solid("HingeLow", [0, 0.25, -0.03], [0.03, 0.1, 0.03], shape=cylinder,
              color="#2c2a27"),
    ]
    return parts


def front_door():
    """LodgeDoorPanel: the front door, three brass keys on its lock plate. The panel's own
    collider is the ring's plate over the door; solved, the door swings in and the doorway
    (its prize) leads out to the grounds."""
    here = f"{E}/FrontDoor"
    panel = f"{here}/Lock"
    cam = f"{panel}/CloseUp"
    plate_at = [FRONT_X + FRONT_W / 2 - 0.14, 1.2, WALL - 0.06]
    eye = [plate_at[0], plate_at[1] + 0.05, plate_at[2] - 0.85]
    keys = []
    for v, name in enumerate(["Left", "Center", "Right"]):
        local = [(v - 1) * 0.07, -0.05, 0.85 - 0.035]
        keys.append(key(f"{cam}/Keys", name, local, [0.055, 0.055, 0.03],
                        [bind(panel, "LodgeDoorPanel.OnContinuosInputButton", v)], KEY_CLIP,
                        dict(surface="BrushedSteel", tint="#d8b25a"),
                        lamp_color="#ff9a1a"))  # a pale lamp is lost on the brass plate
    at, size = plate_for([FRONT_X, FRONT_H / 2 + 0.05, WALL], [FRONT_W + 0.2, FRONT_H + 0.1],
                         ENTRY_Z)
    d_at, d_size = plate_for([FRONT_X, FRONT_H / 2, WALL], [FRONT_W, FRONT_H], ENTRY_Z - 0.05)
    hinge = f"{here}/Hinge"
    return obj("FrontDoor", children=door_frame("", FRONT_X, FRONT_W, FRONT_H) + [
        solid("Outside", [FRONT_X, FRONT_H / 2, WALL - 0.006], [FRONT_W, FRONT_H, 0.01],
              color="#4f6f9e", glow=0.9, picture="DuskView"),
        obj("Hinge", [FRONT_X - FRONT_W / 2, 0, WALL - 0.04],
            [comp("Animation", clip=f"{ROOT}FrontDoorOpen")],
            door_leaf("Leaf", FRONT_W, FRONT_H, "PineBoards", "#a07858", -1) + [
                solid(f"Strap{i}", [0.3, y, -0.032], [0.58, 0.05, 0.012], color="#2c2a27")
                for i, y in enumerate([0.32, FRONT_H - 0.32])] + [
                solid("KeyPlate", [plate_at[0] - (FRONT_X - FRONT_W / 2), 1.2, -0.035],
                      [0.3, 0.13, 0.012], surface="BrushedSteel", tint="#8a7a5a",
                      picture=f"{ROOT}KeyPlate"),
            ]),
        solid("Mat", [FRONT_X, 0.008, WALL - 0.5], [0.8, 0.016, 0.5], surface="WoolRug",
              tint="#8a6a4a", shade=(0.3, 0.1)),
        obj("Lock", at, [
            comp("BoxCollider", size=size),
            comp("AudioSource"),
            comp("LodgeDoorPanel", pushButton=CLICK, openBox=SUCCESS, item=f"{here}/Doorway",
                 hint=MANAGERS, ClearedAction=[bind(hinge, "Animation.Play")]),
        ] + zoom_target(panel, cam), [
            obj("CloseUp", [eye[0] - at[0], eye[1] - at[1], eye[2] - at[2]], [
                comp("Camera", depth=1, fieldOfView=50),
                comp("Light", color=CLOSE_LIGHT[0], intensity=CLOSE_LIGHT[1],
                     ambient=CLOSE_LIGHT[2])], [obj("Keys", children=keys)]),
        ]),
        collider("Doorway", d_at, d_size, [bind(f"{here}/Doorway", "ZoomCameraSetter.OnClickObj")],
                 extra=[comp("ZoomCameraSetter", zoomCamera=GROUNDS)]),
    ])


def bed_door():
    """DoorBedLodgePanel: the bedroom door, four letter wheels on its lock."""
    here = f"{E}/BedDoor"
    panel = f"{here}/Lock"
    cam = f"{panel}/CloseUp"
    plate_at = [BED_X - BED_W / 2 + 0.13, 1.15, WALL - 0.06]
    eye = [plate_at[0], plate_at[1], plate_at[2] - 0.85]
    at, size = plate_for([BED_X, BED_H / 2 + 0.05, WALL], [BED_W + 0.2, BED_H + 0.1], ENTRY_Z)
    d_at, d_size = plate_for([BED_X, BED_H / 2, WALL], [BED_W, BED_H], ENTRY_Z - 0.05)
    hinge = f"{here}/Hinge"
    wheels = wheel_row(f"{cam}/Wheels", panel, "DoorBedLodgePanel", "DoorBedLodgeStrings", 4,
                       LETTERS[0])
    return obj("BedDoor", children=door_frame("", BED_X, BED_W, BED_H) + [
        solid("Beyond", [BED_X, BED_H / 2, WALL - 0.006], [BED_W, BED_H, 0.01],
              color="#3a2e26", glow=0.35, picture=f"{ROOT}BedroomGlimpse"),
        obj("Hinge", [BED_X + BED_W / 2, 0, WALL - 0.04],
            [comp("Animation", clip=f"{ROOT}BedDoorOpen")],
            door_leaf("Leaf", BED_W, BED_H, "PineBoards", "#d8c0a0", 1) + [
                solid("LetterLock", [plate_at[0] - (BED_X + BED_W / 2), 1.15, -0.035],
                      [0.22, 0.1, 0.012], surface="BrushedSteel", tint="#d8b25a",
                      picture=f"{ROOT}LetterPlate"),
                # Just over the lock and clear of the door's brace, so that the lock's
                # close-up reads it.
                solid("Sign", [plate_at[0] - (BED_X + BED_W / 2) + 0.02, 1.34, -0.052],
                      [0.23, 0.092, 0.01], surface="WalnutBoard", tint="#f0d8c0",
                      picture=f"{ROOT}BedSign"),
            ]),
        obj("Lock", at, [
            comp("BoxCollider", size=size),
            comp("AudioSource"),
            comp("DoorBedLodgePanel", texts=[f"{cam}/Wheels/Wheel{i}" for i in range(4)],
                 openBox=SUCCESS, item=f"{here}/Doorway", hint=MANAGERS,
                 ClearedAction=[bind(hinge, "Animation.Play")]),
        ] + zoom_target(panel, cam), [
            obj("CloseUp", [eye[0] - at[0], eye[1] - at[1], eye[2] - at[2]], [
                comp("Camera", depth=1, fieldOfView=50),
                comp("Light", color=CLOSE_LIGHT[0], intensity=CLOSE_LIGHT[1],
                     ambient=CLOSE_LIGHT[2])], [
                canvas("Wheels", cam, [plaque("Say", "Four letters open the bedroom")]
                       + wheels)]),
        ]),
        collider("Doorway", d_at, d_size, [bind(f"{here}/Doorway", "ZoomCameraSetter.OnClickObj")],
                 extra=[comp("ZoomCameraSetter", zoomCamera=BEDROOM)]),
    ])


def clog_box():
    """ClogBoxLodgePanel: a wooden box of clogs by the front door, five arrow buttons on its
    front; solved, the lid lifts and the ball inside can be taken."""
    here = f"{E}/ClogBox"
    panel = f"{here}/Front"
    cam = f"{panel}/CloseUp"
    w, h, d = 0.46, 0.3, 0.32
    z = WALL - 0.12 - d / 2
    marks = ["MarkBlank", "ArrowLeft", "ArrowUp", "ArrowRight", "ArrowDown"]
    buttons = dial_row(panel, "ClogBoxLodgePanel", 5)
    marks_at = dial_marks(f"{cam}/Buttons", 5)
    # The plate's five drawn windows (ArrowPlate: 100x32 over 0.34x0.11 m).
    windows, keeper = dial_windows(panel, marks_at,
                                   [[(14 + 18 * i) / 100 * 0.34 - 0.17, 0] for i in range(5)],
                                   [0.0476, 0.055], -0.0075)
    lid = f"{here}/LidHinge"
    return obj("ClogBox", [CLOG_X, 0, z], children=[
        solid("Bottom", [0, 0.02, 0], [w, 0.04, d], surface="PineBoards", tint="#c09870",
              shade=(0.6, 0.14)),
        solid("WallFront", [0, h / 2, -d / 2 + 0.01], [w, h, 0.02], surface="PineBoards",
              tint="#c09870"),
        solid("WallBack", [0, h / 2, d / 2 - 0.01], [w, h, 0.02], surface="PineBoards",
              tint="#b08860"),
        solid("WallL", [-w / 2 + 0.01, h / 2, 0], [0.02, h, d], surface="PineBoards",
              tint="#b08860"),
        solid("WallR", [w / 2 - 0.01, h / 2, 0], [0.02, h, d], surface="PineBoards",
              tint="#b08860"),
        solid("Straw", [0, 0.1, 0], [w - 0.04, 0.02, d - 0.04], color="#c8a860"),
        solid("BandL", [-w / 2 + 0.06, h / 2, -d / 2 - 0.004], [0.03, h, 0.008],
              color="#4a3a2c"),
        solid("BandR", [w / 2 - 0.06, h / 2, -d / 2 - 0.004], [0.03, h, 0.008],
              color="#4a3a2c"),
        pickup(f"{here}/Ball", "Ball", [0.09, 0.19, 0.02], size=[0.12, 0.12, 0.012],
               rotation=[50, 0, 0], color="#f4ecdc"),
        solid("ClogA", [-0.1, 0.14, 0.0], [0.1, 0.06, 0.22], color="#a0704a"),
        solid("ClogStrap", [-0.1, 0.18, -0.02], [0.1, 0.015, 0.04], color="#3a2a1c"),
        obj("LidHinge", [0, h, d / 2], [comp("Animation", clip=f"{ROOT}ClogLidOpen")], [
            solid("Lid", [0, 0.012, -d / 2], [w + 0.02, 0.024, d + 0.02], surface="PineBoards",
                  tint="#d8b890"),
            solid("LidPull", [0, 0.03, -d + 0.03], [0.12, 0.02, 0.03], color="#4a3a2c"),
        ]),
        obj("Front", [0, h / 2, -d / 2 - 0.012], box([0.34, 0.11, 0.012],
                                                    surface="BrushedSteel", tint="#d8b25a",
                                                    picture=f"{ROOT}ArrowPlate") + [
            comp("BoxCollider", size=[0.36, 0.14, 0.03]),
            comp("AudioSource"),
            comp("ClogBoxLodgePanel", buttons=marks_at,
                 markSources=marks, item=f"{here}/Ball", pushButton=CLICK, openBox=SUCCESS,
                 ClearedAction=[bind(lid, "Animation.Play")]),
            keeper,
        ] + zoom_target(panel, cam), windows + [
            camera("CloseUp", [0, 0.3, -0.85], [0, -0.02, 0], fov=50, children=[
                canvas("Buttons", cam, [plaque("Say", "Five arrows on the clog box")]
                       + buttons)]),
        ]),
        # A pair left out on the floor beside it.
        solid("GetaL", [w / 2 + 0.12, 0.02, -0.1], [0.1, 0.04, 0.22], color="#a0704a",
              shade=(0.5, 0.05)),
        solid("GetaR", [w / 2 + 0.24, 0.02, -0.06], [0.1, 0.04, 0.22], rot=[0, 12, 0],
              color="#a0704a", shade=(0.5, 0.05)),
    ])


def dust_bin():
    """DuskBoxLodgePanel: the dust bin, a ball-sized hoop in its lid; a ball dropped in pops
    the lid off and the cutter inside can be taken."""
    here = f"{E}/DustBin"
    panel = f"{here}/Lid"
    r, h = 0.3, 0.44
    return obj("DustBin", [BIN_X, 0, WALL - 0.42], children=[
        solid("Can", [0, h / 2, 0], [r, h, r], shape=cylinder, surface="BrushedSteel",
              tint="#7a8a7a", shade=(0.6, 0.1), segments=24),
        solid("Rim", [0, h - 0.01, 0], [r + 0.02, 0.02, r + 0.02], shape=cylinder,
              color="#4a5a4a", segments=24),
        # What is in the bin, seen once its lid is off.
        solid("Inside", [0, h + 0.002, 0], [r - 0.02, 0.004, r - 0.02], shape=cylinder,
              color="#1a1a18", segments=24),
        solid("Paper0", [-0.06, h + 0.01, 0.05], [0.08, 0.012, 0.06], rot=[0, 30, 0],
              color="#e6dcc8"),
        solid("Paper1", [0.07, h + 0.01, -0.02], [0.06, 0.012, 0.08], rot=[0, -20, 0],
              color="#cfc2a8"),
        pickup(f"{here}/Cutter", "Cutter", [0, h + 0.006, 0.01], size=[0.13, 0.09, 0.012],
               rotation=[80, 0, 0], color="#f4ecdc"),
        obj("Lid", [0, h + 0.045, 0], [
            comp("BoxCollider", size=[r + 0.03, 0.07, r + 0.03]),
            comp("AudioSource"),
            comp("DuskBoxLodgePanel", onTV=SUCCESS, futa=f"{here}/Lid/Cover",
                 item=f"{here}/Cutter", ClearedAction=[bind(f"{here}/Pop", "Animation.Play")]),
            *use_place(panel, "DuskBoxLodgePanel.OnClick",
                       "That doesn't fit the hole in the lid."),
        ], [
            obj("Cover", [0, 0, 0], cylinder([r + 0.03, 0.04, r + 0.03], color="#5a6a5a",
                                             segments=24), [
                # A round hole in the lid with a steel rim, a ball's size.
                solid("Rim", [0, 0.021, 0], [0.2, 0.006, 0.2], shape=cylinder,
                      surface="BrushedSteel", tint="#a8aca8", segments=28),
                solid("Hoop", [0, 0.023, 0], [0.16, 0.006, 0.16], shape=cylinder,
                      color="#141210", segments=28)]),
        ]),
        obj("Pop", [0, 0, 0], [comp("Animation", clip=f"{ROOT}BinLidPop")], [
            solid("Popped", [0, h + 0.02, 0], [r + 0.03, 0.04, r + 0.03], shape=cylinder,
                  color="#5a6a5a", segments=24, active=False),
        ]),
        camera("CloseUp", [0, h + 0.62, -0.72], [0, h - 0.06, 0], fov=50),
    ])


def carton():
    """CardboardPanel: a taped carton; the cutter knife opens it, and inside stand the cooler,
    the chest and the gas box, each with a lock of its own."""
    here = f"{E}/Carton"
    panel = f"{here}/Tape"
    w, h, d = 0.58, 0.44, 0.44
    card = dict(color="#c49a64")
    walls = [
        solid("Front", [0, h / 2, -d / 2 + 0.005], [w, h, 0.01], **card,
              picture=f"{ROOT}CartonPrint", shade=(0.6, 0.14)),
        solid("BackWall", [0, h / 2, d / 2 - 0.005], [w, h, 0.01], **card),
        solid("SideL", [-w / 2 + 0.005, h / 2, 0], [0.01, h, d], **card),
        solid("SideR", [w / 2 - 0.005, h / 2, 0], [0.01, h, d], **card),
        solid("Paper", [0, 0.23, 0], [w - 0.02, 0.02, d - 0.02], color="#e6dcc8"),
    ]
    closed = obj("Closed", children=[
        solid("FlapFront", [0, h + 0.005, -d / 4], [w, 0.01, d / 2], color="#b88c58"),
        solid("FlapBack", [0, h + 0.005, d / 4], [w, 0.01, d / 2], color="#bf935e"),
        solid("TapeStrip", [0, h + 0.012, 0], [0.09, d + 0.02, 0.004], rot=[90, 0, 0],
              color="#d8c8a0", picture=f"{ROOT}Tape"),
        solid("TapeDown", [0, h - 0.05, -d / 2 - 0.002], [0.09, 0.1, 0.004], color="#d8c8a0"),
    ])
    opened = obj("Flaps", active=False, children=[
        obj("BackHinge", [0, h, d / 2], children=[
            solid("FlapBack", [0, 0, -d / 4], [w, d / 2, 0.01], rot=[-90, 0, 0],
                  color="#c8a070", picture=f"{ROOT}DiceSlip")]),
        obj("FrontHinge", [0, h, -d / 2], children=[
            solid("FlapFront", [0, 0, d / 4], [w, 0.01, d / 2], color="#b88c58")]),
    ])
    return obj("Carton", [CARTON_X, 0, WALL - 0.26 - d / 2],
               [comp("Animation", clip=f"{ROOT}CartonOpen")], walls + [
        closed, opened,
        obj("Tape", [0, h / 2 + 0.02, 0], [
            comp("BoxCollider", size=[w + 0.02, h + 0.04, d + 0.02]),
            comp("AudioSource"),
            comp("CardboardPanel", onTV=SUCCESS, futa=f"{here}/Closed", hint=MANAGERS,
                 ClearedAction=[bind(here, "Animation.Play")]),
            *use_place(panel, "CardboardPanel.OnClick",
                       "That won't get through the tape."),
        ]),
        cooler(here), chest(here), gas_box(here),
        camera("CloseUp", [0, h + 0.78, -0.8], [0, h - 0.05, 0.02], fov=55),
    ])


def inner_box(here, name, at, size, panel, fields, look, lid_clip, prize, lid_look, cam_eye,
              canvas_children=None, cam_children=None, decor=None, lid_children=None,
              screen=0.35):
    """A small box standing in the carton: its body is the panel's own collider, opening
    its close-up; its lid lifts on a hinge at the back, and its prize (which plays its own
    rise clip, see RISES) lifts out onto the open box. A screen `screen` metres before the
    camera, beyond what the close-up's own taps reach, keeps what shows at its edges (the
    carton's other boxes and its tape) or far behind it (the TV board's stage under the floor)
    from taking a tap there."""
    w, h, d = size
    path = f"{here}/{name}"
    cam = f"{path}/CloseUp"
    lid = f"{path}/LidHinge"
    kids = [
        obj("LidHinge", [0, h / 2, d / 2], [comp("Animation", clip=lid_clip)], [
            solid("Lid", [0, 0.012, -d / 2], [w + 0.01, 0.024, d + 0.01], **lid_look)]
            + (lid_children or [])),
        prize,
    ] + (decor or [])
    kids_of_cam = list(cam_children or [])
    if screen:
        kids_of_cam.append(tap_screen(screen))
    if canvas_children:
        kids_of_cam.append(canvas("Panel", cam, canvas_children))
    cam_obj = camera("CloseUp", cam_eye, [0, 0, 0], fov=50, children=kids_of_cam)
    kids.append(cam_obj)
    fields = dict(fields, ClearedAction=[bind(lid, "Animation.Play"),
                                         bind(f"{path}/{prize['name']}", "Animation.Play")])
    return obj(name, at, box([w, h, d], **look) + [
        comp("BoxCollider", size=[w + 0.01, h, d + 0.01]),
        comp("AudioSource"),
        comp(panel, **fields),
    ] + zoom_target(path, cam), kids)


# Where each carton box's prize lies shut in (inside its body) and where it lifts to, on the
# open box in plain view; the last two are rotations where the prize turns as it lifts.
RISES = {
    "Cooler": ([0, 0.075 - 0.045, 0.01], [0, 0.075 + 0.045, -0.01], [55, 0, 0], [30, 0, 0]),
    "Chest": ([0, 0.07 - 0.04, 0.01], [0, 0.07 + 0.04, -0.01], [55, 0, 0], [30, 0, 0]),
    "GasBox": ([0, -0.01, 0], [0, 0.11, 0], None, None),
}


def cooler(here):
    path = f"{here}/Cooler"
    cam = f"{path}/CloseUp"
    marks = ["MarkBlank", "LengthShort", "LengthMedium", "LengthLong"]
    w, h, d = 0.22, 0.15, 0.17
    prize = rising(pickup(f"{path}/SmartPhoneCharger", "SmartPhoneCharger",
                          RISES["Cooler"][0], size=[0.11, 0.1, 0.01], rotation=[55, 0, 0],
                          color="#f4ecdc"), f"{ROOT}CoolerPrizeRise")
    return inner_box(here, "Cooler", [-0.165, 0.24 + h / 2, -0.03], [w, h, d], "CoolerLodgePanel",
                     dict(buttons=dial_marks(f"{cam}/Panel", 5),
                          markSources=marks, item=f"{path}/SmartPhoneCharger",
                          pushButton=CLICK, openBox=SUCCESS),
                     dict(color="#3a78b8"), f"{ROOT}CoolerOpen", prize, dict(color="#f2f2ec"),
                     [0, 0.58, -0.75],
                     canvas_children=[plaque("Say", "The cooler wants five lengths")]
                     + dial_row(path, "CoolerLodgePanel", 5),
                     decor=[solid("Badge", [0, 0, -d / 2 - 0.003], [0.1, 0.1, 0.004],
                                  color="#f2f2ec", picture=f"{ROOT}CoolerBadge"),
                            solid("Band", [0, h / 2 - 0.02, -d / 2 - 0.002], [w, 0.02, 0.004],
                                  color="#f2f2ec")],
                     lid_children=[solid("TopBadge", [0, 0.026, -d / 2], [0.1, 0.1, 0.003],
                                         rot=[90, 0, 0], color="#f2f2ec",
                                         picture=f"{ROOT}CoolerBadge")])


def chest(here):
    path = f"{here}/Chest"
    cam = f"{path}/CloseUp"
    marks = ["MarkBlank", "Digit1", "Digit2", "Digit3"]
    w, h, d = 0.16, 0.14, 0.15
    prize = rising(pickup(f"{path}/SSD", "SSD", RISES["Chest"][0], size=[0.1, 0.09, 0.01],
                          rotation=[55, 0, 0], color="#f4ecdc"), f"{ROOT}ChestPrizeRise")
    return inner_box(here, "Chest", [0.045, 0.24 + h / 2, 0.03], [w, h, d], "ChestLodgePanel",
                     dict(buttons=dial_marks(f"{cam}/Panel", 5),
                          markSources=marks, item=f"{path}/SSD", pushButton=CLICK,
                          openBox=SUCCESS),
                     dict(surface="WalnutBoard", tint="#e0b080"), f"{ROOT}ChestOpen", prize,
                     dict(surface="WalnutBoard", tint="#c89060"), [0, 0.46, -0.56],
                     canvas_children=[plaque("Say", "Five numbers for the chest")]
                     + dial_row(path, "ChestLodgePanel", 5),
                     decor=[solid("Clasp", [0, h / 2 - 0.03, -d / 2 - 0.004], [0.04, 0.05, 0.008],
                                  surface="BrushedSteel", tint="#d8b25a"),
                            solid("Mark", [0, -0.02, -d / 2 - 0.003], [0.08, 0.06, 0.004],
                                  color="#e8dcc0", picture=f"{ROOT}ChestMark")],
                     lid_children=[solid("TopMark", [0, 0.026, -d / 2], [0.1, 0.075, 0.003],
                                         rot=[90, 0, 0], color="#e8dcc0",
                                         picture=f"{ROOT}ChestMark")])


def gas_box(here):
    """BoxLodgePanel: a steel box with five turning knobs on its top; its content (holding the
    gas can) comes into sight when they all point the right way."""
    path = f"{here}/GasBox"
    cam = f"{path}/CloseUp"
    w, h, d = 0.15, 0.13, 0.16
    top = h / 2 + 0.026
    lift = 0.3  # the close-up looks straight down from this high over the knobs
    knobs, knob_paths = [], []
    spacing = 0.0215
    for i in range(5):
        kp = f"{cam}/Knobs/Knob{i}"
        knob_paths.append(kp)
        knobs.append(obj(f"Knob{i}", [(i - 2) * spacing, 0, lift - 0.005], [
            comp("BoxCollider", size=[0.02, 0.02, 0.02]),
            comp("AudioSource"),
            comp("BoxButtonRotate", shampoos=kp, pushButton=CLICK),
            comp("Clickable", onClick=[bind(kp, "BoxButtonRotate.OnClickThis"),
                                       bind(path, "BoxLodgePanel.OnClickButton")]),
        ], [
            solid("Cap", [0, 0, 0], [0.019, 0.01, 0.019], shape=cylinder, color="#2c2a27",
                  segments=16),
            solid("Pointer", [0, 0.007, 0.0045], [0.0035, 0.004, 0.009], color="#f2e8d5",
                  glow=0.4),
            solid("Tip", [0, 0.007, 0.0085], [0.007, 0.004, 0.003], color="#f2e8d5",
                  glow=0.4),
        ], rotation=[-90, 0, 0]))
    content = rising(obj("Content", RISES["GasBox"][0], children=[
        solid("Tray", [0, -h / 2 + 0.02, 0], [w - 0.02, 0.01, d - 0.02], color="#3a3a38"),
        pickup(f"{path}/Content/GasCan", "GasCan", [0, 0.0, 0.01], size=[0.1, 0.1, 0.01],
               rotation=[55, 0, 0], color="#f4ecdc"),
    ]), f"{ROOT}GasBoxPrizeRise")
    prize = content
    fields = dict(openBox=SUCCESS, shampoos=knob_paths,
                  **{f"shampoo{i + 1}": knob_paths[i] for i in range(5)},
                  item=f"{path}/Content")
    sockets = [solid(f"Socket{i}", [(i - 2) * spacing, 0.026, -0.03 - d / 2],
                     [0.023, 0.004, 0.023], shape=cylinder, color="#4a4846", segments=12)
               for i in range(5)]
    sockets.append(solid("TopFlame", [0, 0.026, -d / 2 + 0.042], [0.034, 0.034, 0.003],
                         rot=[90, 0, 0], color="#f2e8d5", picture=f"{ROOT}GasBadge"))
    decor = [solid("Flame", [0, -0.01, -d / 2 - 0.003], [0.07, 0.07, 0.004],
                       color="#f2e8d5", picture=f"{ROOT}GasBadge")]
    box_obj = inner_box(here, "GasBox", [0.185, 0.24 + h / 2, -0.04], [w, h, d], "BoxLodgePanel",
                        fields, dict(surface="SteelPlate", tint="#9aa0a4"), f"{ROOT}GasBoxOpen",
                        prize, dict(surface="SteelPlate", tint="#70767c"), [0, top + lift, -0.03],
                        cam_children=[obj("Knobs", children=knobs)], lid_children=sockets,
                        screen=round(lift + 0.018, 4),
                        # Sideways the knobs fill the middle: the plaque goes under the top row.
                        canvas_children=[adapt(plaque("Say", "Turn the five knobs", y=176),
                                               compact=([0.5, 1], [0, -BELOW_TOP_ROW],
                                                        [350, 44]))],
                        decor=decor)
    # Straight down on the knobs, the far side up.
    box_obj["children"][-1]["rotation"] = [90, 0, 0]
    box_obj["children"][-1]["position"] = [0, round(top + lift, 4), -0.03]
    return box_obj


def notice_board():
    """The clog box's clue: a notice pinned between the doors."""
    here = f"{E}/Notice"
    cam = f"{here}/CloseUp"
    at = [(FRONT_X + FRONT_W / 2 + BED_X - BED_W / 2) / 2, 1.42, WALL - 0.1]
    return obj("Notice", at, children=[
        solid("Cork", [0, 0, 0], [0.3, 0.4, 0.02], color="#b08a5a"),
        solid("Sheet", [0, 0, -0.012], [0.26, 0.36, 0.004], color="#f2e8d5",
              picture=f"{ROOT}ClogNotice"),
        solid("Pin", [0, 0.16, -0.02], [0.015, 0.015, 0.015], shape=cylinder, rot=[90, 0, 0],
              color="#c8402c"),
        solid("Hook", [0, 0.42, -0.04], [0.03, 0.03, 0.08], color="#2c2a27"),
        obj("Hat", [0, 0.42, -0.09], children=[
            solid("Brim", [0, 0, 0], [0.27, 0.014, 0.27], shape=cylinder, color="#5a4030",
                  segments=20),
            solid("Crown", [0, 0.05, 0], [0.15, 0.09, 0.15], shape=cylinder, color="#6a4a36",
                  segments=20),
            solid("Band", [0, 0.018, 0], [0.155, 0.02, 0.155], shape=cylinder,
                  color="#8a2a20", segments=20)], rotation=[-70, 0, 0]),
        camera("CloseUp", [0, 0, -0.95], [0, 0, 0], fov=45),
    ])


def entrance():
    clog_cam = f"{E}/ClogBox/CloseUp"
    bin_cam = f"{E}/DustBin/CloseUp"
    carton_cam = f"{E}/Carton/CloseUp"
    clog = clog_box()
    clog["children"].append(camera("CloseUp", [0, 0.95, -1.05], [0, 0.12, 0], fov=55))
    notice_at = [(FRONT_X + FRONT_W / 2 + BED_X - BED_W / 2) / 2, 1.42, WALL - 0.1]
    clog_z = WALL - 0.12 - 0.16
    return obj("Entrance", [0, 0, 0], children=[
        front_door(), bed_door(), clog, dust_bin(), carton(), notice_board(),
        # The plates over the clog box, the bin, the carton and the notice sit nearer than
        # the doors' plates, so they take the taps where they overlap.
        ring_zoom("ClogZoom", E, clog_cam, [CLOG_X, 0.2, clog_z], [0.5, 0.42], ENTRY_Z - 0.1),
        ring_zoom("BinZoom", E, bin_cam, [BIN_X, 0.24, WALL - 0.42], [0.34, 0.5],
                  ENTRY_Z - 0.1),
        ring_zoom("CartonZoom", E, carton_cam, [CARTON_X, 0.24, WALL - 0.48], [0.6, 0.5],
                  ENTRY_Z - 0.1),
        ring_zoom("NoticeZoom", E, f"{E}/Notice/CloseUp", notice_at, [0.3, 0.4], ENTRY_Z - 0.1),
    ], rotation=[0, -90, 0])


# -- clips, pictures, hints and the walkthrough -----------------------------------------------

def clips():
    h = 0.485
    pop_keys = [[0, [0, h, 0]], [0.25, [-0.06, h + 0.25, -0.08]], [0.7, [-0.25, 0.02, -0.2]]]
    return {
        KEY_CLIP: press_clip(),
        f"{ROOT}FireDoorOpen": hinge_clip("", [0, 100, 0], 1.1),
        f"{ROOT}FireBlaze": {"tracks": [
            {"path": "Flames", "property": "scale", "ease": "inOut",
             "keys": [[0, [1, 0.2, 1]], [0.4, [1, 1.2, 1]], [0.8, [1, 0.9, 1]],
                      [1.2, [1, 1.05, 1]], [1.6, [1, 1, 1]]]}]},
        f"{ROOT}CupboardLeftOpen": hinge_clip("", [0, 100, 0]),
        f"{ROOT}CupboardRightOpen": {"tracks": hinge_clip("RightHinge", [0, -100, 0])["tracks"] + [
            {"path": "Card", "property": "active", "keys": [[0, False], [0.9, True]]}]},
        f"{ROOT}FrontDoorOpen": hinge_clip("", [0, -95, 0], 1.3),
        f"{ROOT}BedDoorOpen": hinge_clip("", [0, 95, 0], 1.2),
        f"{ROOT}ClogLidOpen": hinge_clip("", [105, 0, 0], 0.8),
        f"{ROOT}CoolerOpen": hinge_clip("", [105, 0, 0], 0.7),
        **{f"{ROOT}{box_name}PrizeRise": rise_clip(*spots) for box_name, spots in RISES.items()},
        f"{ROOT}ChestOpen": hinge_clip("", [105, 0, 0], 0.7),
        f"{ROOT}GasBoxOpen": hinge_clip("", [110, 0, 0], 0.7),
        f"{ROOT}PaintingDust": {"tracks": [
            {"path": "Puff", "property": "active", "keys": [[0, True], [0.6, False]]}]},
        f"{ROOT}BinLidPop": {"tracks": [
            {"path": "Popped", "property": "active", "keys": [[0, True]]},
            {"path": "Popped", "property": "position", "ease": "out", "keys": pop_keys},
            {"path": "Popped", "property": "rotation", "keys": [[0, [0, 0, 0]],
                                                               [0.7, [0, 0, -12]]]}]},
        f"{ROOT}CartonOpen": {"tracks": [
            {"path": "Flaps", "property": "active", "keys": [[0, True]]},
            {"path": "Flaps/BackHinge", "property": "rotation", "ease": "out",
             "keys": [[0, [0, 0, 0]], [0.8, [90, 0, 0]]]},
            {"path": "Flaps/FrontHinge", "property": "rotation", "ease": "out",
             "keys": [[0, [0, 0, 0]], [0.8, [100, 0, 0]]]}]},
    }


def arrow_shapes(cx, cy, r, degrees, colour="#2a2a2a", width=3):
    """An arrow from (cx, cy) pointing `degrees` clockwise from up, reaching r."""
    a = math.radians(degrees)
    dx, dy = math.sin(a), -math.cos(a)
    tip = [cx + dx * r, cy + dy * r]
    tail = [cx - dx * r * 0.55, cy - dy * r * 0.55]
    px, py = -dy, dx
    head = [[tip[0], tip[1]],
            [tip[0] - dx * r * 0.5 + px * r * 0.32, tip[1] - dy * r * 0.5 + py * r * 0.32],
            [tip[0] - dx * r * 0.5 - px * r * 0.32, tip[1] - dy * r * 0.5 - py * r * 0.32]]
    r2 = lambda p: [round(p[0], 2), round(p[1], 2)]
    return [{"line": [r2(tail), r2([tip[0] - dx * r * 0.3, tip[1] - dy * r * 0.3])],
             "stroke": colour, "width": width},
            {"polygon": [r2(p) for p in head], "fill": colour}]


def clog_print(cx, cy, degrees):
    """A clog seen from above, its pointed toe `degrees` clockwise from up."""
    piv = [cx, cy]
    sole = [[cx - 5, cy + 7.5], [cx + 5, cy + 7.5], [cx + 5, cy - 2], [cx, cy - 8],
            [cx - 5, cy - 2]]
    return [
        {"polygon": sole, "fill": "#a0704a", "stroke": "#2a2a2a", "width": 1.5,
         "rotate": degrees, "pivot": piv},
        {"rect": [cx - 5, cy - 1, 10, 3], "fill": "#2a2a2a", "rotate": degrees, "pivot": piv},
    ]


def dice_face(x, y, s, n):
    spots = {1: [(0.5, 0.5)], 2: [(0.27, 0.27), (0.73, 0.73)],
             3: [(0.25, 0.25), (0.5, 0.5), (0.75, 0.75)]}[n]
    out = [{"rect": [x, y, s, s], "radius": s * 0.18, "fill": "#fdfaf0", "stroke": "#2a2a2a",
            "width": 1.8}]
    out += [{"circle": [round(x + u * s, 2), round(y + v * s, 2), s * 0.1], "fill": "#2a2a2a"}
            for u, v in spots]
    return out


def chest_icon(x, y, s):
    return [
        {"rect": [x, y + s * 0.35, s, s * 0.6], "radius": 2, "fill": "#c89060", "stroke": "#2a2a2a",
         "width": 1.5},
        {"rect": [x, y + s * 0.1, s, s * 0.3], "radius": 4, "fill": "#e0b080", "stroke": "#2a2a2a",
         "width": 1.5},
        {"rect": [x + s * 0.42, y + s * 0.3, s * 0.16, s * 0.22], "fill": "#d8b25a",
         "stroke": "#2a2a2a", "width": 1},
    ]


def flame_icon(cx, cy, s):
    return [
        {"polygon": [[cx, cy - s], [cx + s * 0.6, cy + s * 0.1], [cx + s * 0.45, cy + s * 0.7],
                     [cx, cy + s * 0.9], [cx - s * 0.45, cy + s * 0.7],
                     [cx - s * 0.6, cy + s * 0.1]], "fill": "#e8742a", "stroke": "#2a2a2a",
         "width": 1.5},
        {"polygon": [[cx, cy - s * 0.2], [cx + s * 0.3, cy + s * 0.4], [cx, cy + s * 0.75],
                     [cx - s * 0.3, cy + s * 0.4]], "fill": "#ffd86a"},
    ]


def door_icon(x, y, w, h):
    return [
        {"rect": [x, y, w, h], "radius": 1.5, "fill": "#a07850", "stroke": "#2a2a2a",
         "width": 1.5},
        {"rect": [x + w * 0.15, y + h * 0.1, w * 0.7, h * 0.35], "stroke": "#5a3a22",
         "width": 1},
        {"circle": [x + w * 0.78, y + h * 0.58, w * 0.08], "fill": "#d8b25a"},
    ]


def star(cx, cy, outer, inner, points=6):
    pts = []
    for k in range(points * 2):
        r = outer if k % 2 == 0 else inner
        a = math.pi * k / points - math.pi / 2
        pts.append([round(cx + r * math.cos(a), 2), round(cy + r * math.sin(a), 2)])
    return pts


def pictures():
    paper = "#f2e8d5"
    ink = "#2a2a2a"
    pics = fire_pictures()
    pics[f"{ROOT}ScrewStar"] = {
        "note": "a screw head with a six-point star socket", "background": "#c8c4b8",
        "shapes": [{"circle": [32, 32, 30], "fill": "#d8d4c8", "stroke": "#6a665e", "width": 3},
                   {"polygon": star(32, 32, 20, 9), "fill": "#24221e"}]}
    pics[f"{ROOT}PaintingArt"] = {
        "note": "the painting over the fireplace: a mountain lake at dusk with a cabin",
        "size": [124, 92], "background": "#6a82aa", "shapes": [
            {"rect": [0, 30, 124, 14], "fill": "#9a8d98"},
            {"rect": [0, 44, 124, 10], "fill": "#d8a07c"},
            {"circle": [92, 26, 7], "fill": "#f3ead0"},
            {"polygon": [[0, 58], [22, 26], [40, 50], [62, 18], [86, 52], [104, 34], [124, 56],
                         [124, 62], [0, 62]], "fill": "#4a5a6e"},
            {"polygon": [[54, 28], [62, 18], [70, 30], [64, 27]], "fill": "#f2f2ec"},
            {"rect": [0, 60, 124, 16], "fill": "#3c6488"},
            {"line": [[10, 66], [40, 66]], "stroke": "#8ab0cc", "width": 1.2},
            {"line": [[70, 70], [110, 70]], "stroke": "#8ab0cc", "width": 1.2},
            {"rect": [0, 74, 124, 18], "fill": "#2c3a24"},
            {"polygon": [[12, 84], [20, 56], [28, 84]], "fill": "#1c2a18"},
            {"polygon": [[100, 86], [108, 52], [116, 86]], "fill": "#1c2a18"},
            {"rect": [54, 70, 22, 12], "fill": "#7a4f2a", "stroke": "#2a1a10", "width": 1},
            {"polygon": [[51, 71], [65, 62], [79, 71]], "fill": "#5a3a22"},
            {"rect": [62, 74, 6, 6], "fill": "#ffd070"},
        ]}
    code = [{"rect": [2, 2, 96, 48], "radius": 5, "fill": "#c8a878", "stroke": "#5a3a22",
             "width": 2.5}]
    code += door_icon(8, 10, 16, 32)
    code += [{"text": " ".join(BACK_DOOR_CODE), "at": [61, 27], "size": 13, "bold": True,
              "fill": ink}]
    pics[f"{ROOT}BackDoorCode"] = {
        "note": "carved behind the painting: a door and the back door's six digits",
        "size": [100, 52], "shapes": code}
    note = [{"polygon": [[4, 6], [30, 2], [70, 5], [110, 2], [126, 8], [124, 50], [127, 88],
                         [96, 93], [50, 90], [14, 94], [3, 84], [6, 46]],
             "fill": "#e4d4b0", "stroke": "#3a2a1a", "width": 2},
            {"polygon": [[104, 2], [126, 8], [124, 26], [116, 14]], "fill": "#3a2a1a"},
            {"polygon": [[3, 84], [14, 94], [30, 92], [10, 76]], "fill": "#3a2a1a"}]
    note += flame_icon(16, 18, 8)
    note += [{"rect": [30, 12, 60, 12], "radius": 4, "fill": "#9aa0a4", "stroke": ink,
              "width": 1.5}]
    note += [{"circle": [38 + 11 * i, 18, 3.5], "fill": "#2c2a27"} for i in range(5)]
    for i, steps in enumerate(BOX_ANSWER):
        cx = 17 + i * 24
        note += [{"circle": [cx, 56, 10.5], "fill": "#fdfaf0", "stroke": ink, "width": 2}]
        # Each tap turns a knob an eighth clockwise as the player looks down on it.
        note += arrow_shapes(cx, 56, 9, steps * 45, width=2.6)
        note += [{"text": str(i + 1), "at": [cx, 78], "size": 11, "bold": True, "fill": ink}]
    pics[f"{ROOT}ScorchedNote"] = {
        "note": "a scorched note in the firebox: the gas box's five knobs, each arrow the way it "
                "points", "size": [130, 96], "shapes": note}
    dirs = {1: 270, 2: 0, 3: 90, 4: 180}
    clog = [{"rect": [2, 2, 74, 104], "radius": 4, "fill": paper, "stroke": "#8a6a4a",
             "width": 2},
            {"rect": [10, 8, 58, 14], "radius": 4, "fill": "#c09870", "stroke": ink,
             "width": 1.5},
            {"text": "CLOGS", "at": [39, 15.5], "size": 10, "bold": True, "fill": ink}]
    for i, m in enumerate(CLOG_ANSWER):
        y = 31 + i * 17
        clog += [{"text": str(i + 1), "at": [18, y], "size": 11, "bold": True, "fill": ink},
                 {"line": [[28, y + 7], [70, y + 7]], "stroke": "#d8c8a8", "width": 1}]
        clog += clog_print(48, y, dirs[m])
    pics[f"{ROOT}ClogNotice"] = {
        "note": "the notice between the doors: five clogs, numbered, each toe the way it points",
        "size": [78, 108], "shapes": clog}
    card = [{"rect": [2, 2, 76, 108], "radius": 4, "fill": paper, "stroke": "#8a6a4a",
             "width": 2}]
    card += door_icon(8, 6, 14, 24)
    card += [{"rect": [28, 12, 44, 12], "radius": 3, "fill": "#d8b25a", "stroke": ink,
              "width": 1.5}]
    card += [{"circle": [38 + 12 * i, 18, 3.5], "fill": "#8a7a5a", "stroke": ink, "width": 1}
             for i in range(3)]
    for i, v in enumerate(DOOR_ANSWER):
        y = 42 + i * 12
        card += [{"text": str(i + 1), "at": [14, y], "size": 10, "bold": True, "fill": ink}]
        for c in range(3):
            cx = 36 + c * 14
            if c == v:
                card += [{"circle": [cx, y, 4.6], "fill": ink},
                         {"ring": [cx, y, 6.8, 5.6], "fill": ink}]
            else:
                card += [{"circle": [cx, y, 4.2], "stroke": ink, "width": 1.3}]
    pics[f"{ROOT}DoorCard"] = {
        "note": "the card in the cupboard: the front door's three keys, and which one to press "
                "at each of six turns (the filled ring)", "size": [80, 112], "shapes": card}
    slip = [{"rect": [1, 1, 114, 42], "radius": 3, "fill": "#e0c090", "stroke": "#7a5a30",
             "width": 2}]
    slip += chest_icon(6, 8, 18)
    slip += [{"line": [[28, 6], [28, 38]], "stroke": "#7a5a30", "width": 1.5}]
    for i, n in enumerate(CHEST_ANSWER):
        slip += dice_face(33 + i * 16, 14, 14, n)
    pics[f"{ROOT}DiceSlip"] = {
        "note": "printed inside the carton's flap: the chest, then five dice", "size": [116, 44],
        "shapes": slip}
    pics[f"{ROOT}ChestMark"] = {
        "note": "the chest's own mark, as on the carton's flap", "size": [64, 48],
        "shapes": [{"rect": [1, 1, 62, 46], "radius": 4, "fill": "#e8dcc0"}] +
        chest_icon(18, 8, 28)}
    pics[f"{ROOT}GasBadge"] = {"note": "a flame: the gas box, as on the scorched note",
                               "shapes": [{"circle": [32, 32, 30], "fill": "#f2e8d5",
                                           "stroke": ink, "width": 2}] + flame_icon(32, 30, 20)}
    snow = [{"circle": [32, 32, 30], "fill": "#f2f2ec", "stroke": "#2a4a6a", "width": 2}]
    for a in range(0, 180, 60):
        rad = math.radians(a)
        dx, dy = 20 * math.cos(rad), 20 * math.sin(rad)
        snow.append({"line": [[round(32 - dx, 2), round(32 - dy, 2)],
                              [round(32 + dx, 2), round(32 + dy, 2)]],
                     "stroke": "#2a5a8a", "width": 4})
    pics[f"{ROOT}CoolerBadge"] = {"note": "the cooler's snowflake badge", "shapes": snow}
    cone = [{"circle": [32, 32, 30], "fill": paper, "stroke": ink, "width": 2},
            {"polygon": [[32, 8], [46, 30], [42, 50], [32, 56], [22, 50], [18, 30]],
             "fill": "#7a5230", "stroke": ink, "width": 2}]
    cone += [{"line": [[22, 22 + 8 * i], [42, 30 + 8 * i]], "stroke": "#3a2414", "width": 1.5}
             for i in range(3)]
    candle = [{"circle": [32, 32, 30], "fill": paper, "stroke": ink, "width": 2},
              {"rect": [24, 26, 16, 28], "fill": "#f1e6cf", "stroke": ink, "width": 2}]
    candle += flame_icon(32, 16, 8)
    book = [{"circle": [32, 32, 30], "fill": paper, "stroke": ink, "width": 2},
            {"rect": [18, 14, 12, 38], "fill": "#6b2e24", "stroke": ink, "width": 2},
            {"rect": [32, 16, 12, 36], "fill": "#2f4a5e", "stroke": ink, "width": 2},
            {"line": [[18, 22], [30, 22]], "stroke": "#d8b25a", "width": 1.5},
            {"line": [[32, 24], [44, 24]], "stroke": "#d8b25a", "width": 1.5}]
    pics[f"{ROOT}IconCone"] = {"note": "a pine cone, over the cupboard's first wheel",
                               "shapes": cone}
    pics[f"{ROOT}IconCandle"] = {"note": "a candle, over the cupboard's second wheel",
                                 "shapes": candle}
    pics[f"{ROOT}IconBook"] = {"note": "books, over the cupboard's third wheel", "shapes": book}
    tape = [{"rect": [0, 0, 18, 90], "fill": "#d8c8a0"}]
    tape += [{"line": [[9, 6 + 10 * i], [9, 11 + 10 * i]], "stroke": "#5a4a30", "width": 1.6}
             for i in range(8)]
    tape += [{"circle": [5, 84, 2.5], "stroke": ink, "width": 1.2},
             {"circle": [13, 84, 2.5], "stroke": ink, "width": 1.2},
             {"line": [[6, 82], [12, 74]], "stroke": ink, "width": 1.2},
             {"line": [[12, 82], [6, 74]], "stroke": ink, "width": 1.2}]
    pics[f"{ROOT}Tape"] = {"note": "packing tape over the carton's seam, a cut-here line and "
                                   "scissors", "size": [18, 90], "shapes": tape}
    print_ = [{"rect": [0, 0, 116, 88], "fill": "#c49a64"},
              {"rect": [8, 8, 100, 22], "stroke": "#5a3a1a", "width": 2},
              {"text": "LODGE SUPPLY", "at": [58, 19.5], "size": 12, "bold": True,
               "fill": "#4a2a10"}]
    print_ += arrow_shapes(22, 58, 14, 0, colour="#4a2a10", width=3)
    print_ += arrow_shapes(38, 58, 14, 0, colour="#4a2a10", width=3)
    print_ += [{"polygon": [[78, 42], [98, 42], [94, 60], [82, 60]], "stroke": "#4a2a10",
                "width": 2},
               {"line": [[88, 60], [88, 74]], "stroke": "#4a2a10", "width": 2},
               {"line": [[80, 74], [96, 74]], "stroke": "#4a2a10", "width": 2}]
    pics[f"{ROOT}CartonPrint"] = {"note": "the carton's side: this way up, fragile",
                                  "size": [116, 88], "shapes": print_}
    pics[f"{ROOT}KeyPlate"] = {"note": "the front door's lock plate: three key holes",
                               "size": [90, 40], "shapes": [
        {"rect": [1, 1, 88, 38], "radius": 6, "fill": "#b8a070", "stroke": ink, "width": 2}] + [
        {"circle": [22 + 23 * i, 20, 8], "fill": "#3a3228"} for i in range(3)]}
    pics[f"{ROOT}LetterPlate"] = {"note": "the bedroom door's lock: four letter windows",
                                  "size": [88, 40], "shapes": [
        {"rect": [1, 1, 86, 38], "radius": 6, "fill": "#d8b25a", "stroke": ink, "width": 2}] + [
        {"rect": [8 + 19.5 * i, 9, 14, 22], "radius": 2, "fill": "#2a2420"} for i in range(4)]}
    for n, name in [(3, "DialPlate3"), (4, "DialPlate4")]:
        pics[f"{ROOT}{name}"] = {"note": f"a lock plate with {n} number windows",
                                 "size": [48, 64], "shapes": [
            {"rect": [1, 1, 46, 62], "radius": 5, "fill": "#d8b25a", "stroke": ink,
             "width": 2}] + [{"rect": [8, 8 + i * (48 / n), 32, 48 / n - 4], "radius": 2,
                              "fill": "#2a2420"} for i in range(n)]}
    pics[f"{ROOT}ArrowPlate"] = {"note": "the clog box's plate: five arrow buttons",
                                 "size": [100, 32], "shapes": [
        {"rect": [1, 1, 98, 30], "radius": 5, "fill": "#d8b25a", "stroke": ink, "width": 2}] + [
        {"rect": [7 + 18 * i, 8, 14, 16], "radius": 3, "fill": "#fdfaf0", "stroke": ink,
         "width": 1.2} for i in range(5)]}
    pics[f"{ROOT}BedSign"] = {"note": "the bedroom door's sign", "size": [90, 36], "shapes": [
        {"rect": [1, 1, 88, 34], "radius": 5, "fill": "#e8d0b0", "stroke": "#5a3a22",
         "width": 2},
        {"rect": [8, 16, 18, 8], "fill": "#c8a070", "stroke": ink, "width": 1.2},
        {"rect": [8, 12, 6, 6], "fill": "#f2e8d5", "stroke": ink, "width": 1},
        {"text": "BEDROOM", "at": [57, 18.5], "size": 12, "bold": True, "fill": ink}]}
    pics[f"{ROOT}BedroomGlimpse"] = {"note": "through the bedroom door: a dim room, a lamp",
                                     "size": [75, 200], "background": "#2a221c", "shapes": [
        {"rect": [0, 140, 75, 60], "fill": "#3a2e24"},
        {"rect": [6, 118, 60, 34], "fill": "#8a6a58"},
        {"rect": [6, 112, 60, 10], "fill": "#d8c8b0"},
        {"circle": [64, 70, 14], "fill": "#f4d6a088"},
        {"rect": [60, 76, 8, 40], "fill": "#4a3a2c"}]}
    pics[f"{ROOT}WireTag"] = {"note": "a tag on the wire: the wire cut in two", "size": [64, 32],
                              "shapes": [
        {"rect": [1, 1, 62, 30], "radius": 4, "fill": paper, "stroke": ink, "width": 1.5},
        {"line": [[6, 16], [26, 16]], "stroke": "#7a7a72", "width": 3},
        {"line": [[38, 16], [58, 16]], "stroke": "#7a7a72", "width": 3},
        {"line": [[30, 6], [34, 26]], "stroke": "#c8402c", "width": 2}]}
    return pics


HINTS = {
    0: "The clog box by the front door has five arrow buttons; the notice between the doors shows clogs.",
    1: ("The dust bin by the front door has a round hoop in its lid, just the size of what the "
        "clog box was hiding: drop it in."),
    4: "The taped carton by the bedroom door needs cutting: select the cutter knife, tap the tape.",
    5: "The cooler in the carton wants five lengths; see the logs standing in the rack by the hearth.",
    9: "The bedroom door wants a four-letter word; the phone, once on its stand, has a message.",
    10: "The cupboard's left door has a drawing over each wheel; count those things on the mantel.",
    13: "Four screws hold the painting over the fireplace; a screwdriver with the right bit frees it.",
    20: "The cupboard's right door is wired shut: select the nippers and tap the wire.",
    21: "The front door's three keys want an order; a card behind the cupboard's wired door shows it.",
    22: "The wooden chest in the carton wants five numbers; the dice inside the carton's flap tell them.",
    26: "The fire door's four wheels want the numbers the computer shows once it has its drive.",
    28: ("The steel box in the carton by the bedroom door: its knobs must point like the arrows "
         "on the scorched note inside the fireplace."),
    30: "The logs in the fireplace are ready to burn: select the gas burner and tap them.",
}


def taps(path, count):
    return [f"tap {path}"] * count


def steps():
    clog = f"{E}/ClogBox"
    carton = f"{E}/Carton"
    cup = f"{H}/Cupboard"
    fire = f"{H}/Fireplace"
    dial = lambda base, answer: [line for i, n in enumerate(answer)
                                 for line in taps(f"{base}/Button{i}", n)]
    wheels = lambda base, counts: [line for i, n in enumerate(counts)
                                   for line in taps(f"{base}/Wheel{i}", n)]
    keys = ["Left", "Center", "Right"]
    return {
        0: {"view": 3, "do": [f"tap {E}/ClogZoom", f"tap {clog}/Front"]
            + dial(f"{clog}/Front/CloseUp/Buttons", CLOG_ANSWER)
            + ["wait 1", f"tap {clog}/Ball", "back"]},
        1: {"view": 3, "do": [f"tap {E}/BinZoom", "select Ball", f"tap {E}/DustBin/Lid",
                              "wait 1", f"tap {E}/DustBin/Cutter", "back"]},
        4: {"view": 3, "do": [f"tap {E}/CartonZoom", "select CutterKnife", f"tap {carton}/Tape",
                              "wait 1", "back"]},
        5: {"view": 3, "do": [f"tap {E}/CartonZoom", f"tap {carton}/Cooler"]
            + dial(f"{carton}/Cooler/CloseUp/Panel", COOLER_ANSWER)
            + ["wait 1", f"tap {carton}/Cooler/SmartPhoneCharger", "back"]},
        9: {"view": 3, "do": [f"tap {E}/BedDoor/Lock"]
            + wheels(f"{E}/BedDoor/Lock/CloseUp/Wheels",
                     [LETTERS.index(c) for c in BED_WORD]) + ["wait 1"]},
        10: {"view": 2, "do": [f"tap {H}/CupboardZoom", f"tap {cup}/LeftHinge/Door"]
             + wheels(f"{cup}/LeftHinge/Door/CloseUp/Wheels", CUPBOARD_ANSWER)
             + ["wait 1", f"tap {cup}/DriverLodge", "back"]},
        13: {"view": 2, "do": [f"tap {H}/PaintingZoom", "select DriverBit",
                               f"tap {H}/Painting/Screws", "wait 1"]},
        20: {"view": 2, "do": [f"tap {H}/CupboardZoom", "select NipperLodge",
                               f"tap {cup}/RightHinge/Door/WireKnot", "wait 1"]},
        21: {"view": 3, "do": [f"tap {E}/FrontDoor/Lock"]
             + [f"tap {E}/FrontDoor/Lock/CloseUp/Keys/{keys[v]}" for v in DOOR_ANSWER]
             + ["wait 1.5"]},
        22: {"view": 3, "do": [f"tap {E}/CartonZoom", f"tap {carton}/Chest"]
             + dial(f"{carton}/Chest/CloseUp/Panel", CHEST_ANSWER)
             + ["wait 1", f"tap {carton}/Chest/SSD", "back"]},
        26: {"view": 2, "do": [f"tap {H}/FireZoom", f"tap {fire}/DoorHinge/Lock"]
             + wheels(f"{fire}/DoorHinge/Lock/CloseUp/Wheels", FIREPLACE_ANSWER)
             + ["wait 1.2", "back"]},
        28: {"view": 3, "do": [f"tap {E}/CartonZoom", f"tap {carton}/GasBox"]
             + [line for i, n in enumerate(BOX_ANSWER)
                for line in taps(f"{carton}/GasBox/CloseUp/Knobs/Knob{i}", n)]
             + ["wait 1", f"tap {carton}/GasBox/Content/GasCan", "back"]},
        # The fire door swings open again when the game starts; let it finish first.
        30: {"view": 2, "do": [f"tap {H}/FireZoom", "wait 1.2", "select GasCanBurner",
                               f"tap {fire}/Firewood", "wait 1", "back"]},
    }


def build():
    # The entrance first: its prizes come first, and the item box refills in this order.
    return {"objects": [obj(ROOT, children=[entrance(), hearth()])],
            "clips": clips(), "pictures": pictures(), "hints": HINTS, "steps": steps()}
