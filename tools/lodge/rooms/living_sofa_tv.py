"""The living room: its shell (floor, ceiling, walls, beams, window, rug, the pendant lamp) and
what stands along its north wall (the sofa, the sideboard by the sofa with the little wooden box,
the back door) and its east wall (the kitchen arch, the sideboard by the TV with the PC, the TV
board with the TV, the game controller, the phone stand and the socket, the bathroom door).

The ring's four viewpoints stand back from the middle of the room, each near the wall behind
it, so that a phone held upright sees most of the wall in front.

A piece of furniture that holds small things is built twice: once in the room, where it is
seen from the ring and opens its close-up as one big tap target, and once on a stage below the
floor, where its close-up looks. Its panels, prizes and clues live on the stage copy, so that
from the ring nothing small can be tapped, and in the close-up nothing of the room covers them.
The keys of a sequence lock sit under a canvas drawn by the lock's own close-up: they can be
pressed from there only, and a lock whose own collider is off cannot be reopened.
"""
import math

import kit
from kit import (CLICK, MANAGERS, SUCCESS, bind, box, comp, cylinder, obj, piece,
                 wedge)
from rooms.living_hearth_entry import STAND_BACK as HEARTH_STAND_BACK

ROOT = "LivingRoom"
HERE = f"/{ROOT}"
EYE = 1.55
PITCH = 7
# North (the sofa), east (the TV), south (the hearth), west (the entrance).
TURNS = [0, 90, 180, 270]
HALF = 4.0  # the walls' inner faces stand at +-HALF
HEIGHT = 2.9
STAGE_Y = -50.0  # the stages of the close-ups, far below the floor
LAMP = "#ffd7a0"
CLOSE_LIGHT = ("#ffe6c0", 0.85, "#6a5646")
KEY_PRESS = f"{ROOT}KeyPress"
# A door takes taps up to this height: the middle of its target then stands below the ring's
# turning arrows, which sit over the edges of the view where the doors are.
REACH = 1.2
# Where things stand along the walls (from the left as one faces the wall, metres).
BACK_DOOR_U, SOFA_U, SOFA_SIDEBOARD_U = 0.1, 1.5, 2.78
ARCH_U, TV_SIDEBOARD_U, TV_BOARD_U, BATH_DOOR_U = -3.3, -2.52, -1.6, -0.6
ARCH_Z = -ARCH_U

# The overview cameras of the rooms behind the doors (their owners build them).
CAMPSITE = "/Campsite/Overview"
KITCHEN = "/Kitchen/Overview"
BATHROOM = "/Bathroom/Overview"


# -- small helpers --------------------------------------------------------------------------

def p(name, at, parts, children=None, rotation=None, active=True):
    return piece(name, at, parts, children, rotation=rotation, active=active)


def wood(size, tint=None, **kw):
    return box(size, surface="WalnutBoard", tint=tint, **kw)


def pine(size, tint=None, **kw):
    return box(size, surface="PineBoards", tint=tint, **kw)


def steel(size, tint="#d8b25a", **kw):
    return box(size, surface="BrushedSteel", tint=tint, **kw)


def legs(w, d, h=0.1, inset=0.04, color="#2e1d12", back=0.0):
    """Four legs under a body of width w, depth d standing with its back at z = back."""
    out = []
    for i, (x, z) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)]):
        out.append(p(f"Leg{i}", [x * (w / 2 - inset), h / 2, back - d / 2 + z * (d / 2 - inset)],
                     box([0.045, h, 0.045], color=color)))
    return out


def knob(name, at, tint="#d8b25a"):
    return p(name, at, cylinder([0.035, 0.03, 0.035], surface="BrushedSteel", tint=tint),
             rotation=[90, 0, 0])


def zoom_box(path, camera, size, center):
    c = comp("BoxCollider", size=[round(v, 4) for v in size], center=center)
    return [c] + kit.zoom_target(path, camera)


def closeup(name, at, rotation, fov=50, light=CLOSE_LIGHT):
    """A close-up camera, off until its target opens it (also when that target starts hidden)."""
    o = kit.closeup(name, [round(v, 4) for v in at], rotation, fov=fov, light=light)
    o["active"] = False
    return dict([("name", o.pop("name")), ("active", False)] + list(o.items()))


def aim(eye, target):
    """The [pitch, yaw, 0] rotation that looks from eye to target (yaw 0 looks along +z)."""
    dx, dy, dz = (t - e for t, e in zip(target, eye))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
    return [round(pitch, 2), round(yaw, 2), 0]


def ring_views():
    """The ring. The sofa and TV walls are seen from far back, near the opposite walls, and
    to one side of the hearth's and the entrance's tap plates (which stand between the middle
    of the room and those walls, made for the eye the hearth module stands back to); the
    hearth and the entrance walls are seen from that eye, a little behind the middle."""
    back = HEARTH_STAND_BACK
    spots = [([SOFA_U, EYE, -2.8], [PITCH, 0, 0]), ([-2.8, EYE, 1.8], [PITCH, 90, 0]),
             ([0, EYE, back], [5, 180, 0]), ([back, EYE, 0], [5, 270, 0])]
    return [obj(f"View{i}", at, rotation=rot) for i, (at, rot) in enumerate(spots)]


# -- sequence keys --------------------------------------------------------------------------

def key_row(path, panel_path, cls, camera, at, names, legends, size=(0.07, 0.07, 0.03),
            gap=0.02, cap_look=None, layout=None):
    """The live keys of a sequence lock (under its close-up's canvas) and a still copy of
    their caps for every other camera. Returns (canvas, caps)."""
    cap_look = cap_look or {"color": "#efe4c8"}
    w, h, d = size
    spots = layout or [[(i - (len(names) - 1) / 2) * (w + gap), 0, 0] for i in range(len(names))]
    canvas_path = f"{path}/Keys"
    live, still = [], []
    for v, (name, legend, spot) in enumerate(zip(names, legends, spots)):
        calls = [bind(panel_path, f"{cls}.OnContinuosInputButton", v)]
        live.append(kit.key(canvas_path, name, spot, list(size), calls, KEY_PRESS, cap_look,
                            lamp_color="#ff9a1a", legend=legend))
        still.append(p(f"Cap{name}", spot, box(list(size), picture=legend, **cap_look)))
    canvas = kit.canvas("Keys", camera, live)
    canvas["position"] = [round(v, 4) for v in at]
    caps = obj("Caps", [round(v, 4) for v in at], children=still)
    return canvas, caps


def shell():
    H, W = HEIGHT, 2 * HALF
    t = 0.2
    # The kitchen arch, as world z and height.
    arch_lo, arch_hi, arch_top = ARCH_Z - 0.33, ARCH_Z + 0.33, 2.05
    east_x = HALF + t / 2
    parts = [
        p("Floor", [0, -0.05, 0], box([W + 0.4, 0.1, W + 0.4], surface="OakFloor")),
        p("Ceiling", [0, H + 0.05, 0], box([W + 0.4, 0.1, W + 0.4], surface="PineBoards",
                                           tint="#9c8670")),
        p("NorthWall", [0, H / 2, HALF + t / 2], box([W + 0.4, H, t], surface="LogWall")),
        p("SouthWall", [0, H / 2, -HALF - t / 2], box([W + 0.4, H, t], surface="LogWall")),
        p("WestWall", [-HALF - t / 2, H / 2, 0], box([t, H, W + 0.4], surface="LogWall")),
        # The east wall leaves the kitchen arch open.
        p("EastWallSouth", [east_x, H / 2, (-HALF - 0.2 + arch_lo) / 2],
          box([t, H, arch_lo + HALF + 0.2], surface="LogWall")),
        p("EastWallNorth", [east_x, H / 2, (HALF + 0.2 + arch_hi) / 2],
          box([t, H, HALF + 0.2 - arch_hi], surface="LogWall")),
        p("EastWallOverArch", [east_x, (H + arch_top) / 2, (arch_lo + arch_hi) / 2],
          box([t, H - arch_top, arch_hi - arch_lo], surface="LogWall")),
    ]
    # Skirting along every wall (the east one in two, either side of the arch).
    sk = 0.12
    parts += [
        p("SkirtingNorth", [0, sk / 2, HALF - 0.015], box([W, sk, 0.03], surface="WalnutBoard")),
        p("SkirtingSouth", [0, sk / 2, -HALF + 0.015], box([W, sk, 0.03], surface="WalnutBoard")),
        p("SkirtingWest", [-HALF + 0.015, sk / 2, 0], box([0.03, sk, W], surface="WalnutBoard")),
        p("SkirtingEastSouth", [HALF - 0.015, sk / 2, (-HALF + arch_lo - 0.08) / 2],
          box([0.03, sk, HALF + arch_lo - 0.08], surface="WalnutBoard")),
        p("SkirtingEastNorth", [HALF - 0.015, sk / 2, (HALF + arch_hi + 0.08) / 2],
          box([0.03, sk, HALF - arch_hi - 0.08], surface="WalnutBoard")),
    ]
    # Beams across the ceiling, a ridge along it and a post in each corner.
    for i, z in enumerate([-2.6, 0.0, 2.6]):
        parts.append(p(f"Beam{i}", [0, H - 0.14, z], cylinder([0.24, W, 0.24],
                                                                 surface="PineBoards",
                                                                 tint="#8a6a4c"),
                       rotation=[0, 0, 90]))
    parts.append(p("Ridge", [0, H - 0.08, 0], box([0.2, 0.14, W], surface="PineBoards",
                                                 tint="#7a5a40")))
    for i, (x, z) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)]):
        parts.append(p(f"Post{i}", [x * (HALF - 0.13), H / 2, z * (HALF - 0.13)],
                       cylinder([0.26, H, 0.26], surface="PineBoards", tint="#b08660")))
    parts.append(p("Rug", [1.2, 0.006, 1.5], box([2.8, 0.012, 2.2], surface="WoolRug",
                                               tint="#b87858")))
    parts.append(p("RugBorder", [1.2, 0.004, 1.5], box([3.0, 0.008, 2.4], color="#6b3a2a")))
    parts.append(pendant_lamp())
    return obj("Shell", children=parts)


def pendant_lamp():
    """The room's one light: a wagon-wheel lamp close under the ridge, so it hangs above the
    middle of every view and lights each viewpoint of the ring alike."""
    drop = 0.22
    y = -drop - 0.05
    kids = [
        p("Rose", [0, -0.03, 0], cylinder([0.14, 0.05, 0.14], surface="BrushedSteel",
                                          tint="#5a5550")),
        p("Chain", [0, -drop / 2, 0], cylinder([0.02, drop, 0.02], color="#2a2622")),
        p("Rim", [0, y, 0], cylinder([0.9, 0.05, 0.9], surface="WalnutBoard", segments=24)),
        p("Hub", [0, y, 0], cylinder([0.16, 0.08, 0.16], surface="WalnutBoard", tint="#c8a890")),
        obj("Light", [0, y - 0.1, 0], [comp("Light", type="Point", color=LAMP, intensity=1.25,
                                            range=11.0, ambient="#5a483a")]),
    ]
    for i in range(6):
        a = math.radians(i * 60 + 30)
        x, z = 0.42 * math.cos(a), 0.42 * math.sin(a)
        kids.append(p(f"Bulb{i}", [x, y + 0.08, z], cylinder([0.05, 0.09, 0.05],
                                                             color="#ffe6b0", glow=1.0)))
    return obj("Lamp", [0, HEIGHT, 0], children=kids)


def north_window():
    """The window over the sofa, the dusk outside it."""
    w, h = 1.0, 0.82
    return obj("Window", [SOFA_U, 1.78, HALF - 0.01], children=[
        p("Dusk", [0, 0, 0.005], box([w, h, 0.01], color="#4f6f9e", glow=0.9,
                                      picture="DuskView")),
        p("Top", [0, h / 2 + 0.05, -0.02], wood([w + 0.18, 0.1, 0.08])),
        p("Bottom", [0, -h / 2 - 0.05, -0.02], wood([w + 0.18, 0.1, 0.08])),
        p("Left", [-w / 2 - 0.05, 0, -0.02], wood([0.1, h + 0.2, 0.08])),
        p("Right", [w / 2 + 0.05, 0, -0.02], wood([0.1, h + 0.2, 0.08])),
        p("MullionV", [0, 0, -0.01], wood([0.045, h, 0.04])),
        p("MullionH", [0, 0.04, -0.01], wood([w, 0.045, 0.04])),
        p("Sill", [0, -h / 2 - 0.12, -0.08], wood([w + 0.32, 0.05, 0.2])),
        p("Rod", [0, h / 2 + 0.17, -0.12], cylinder([0.03, w + 0.8, 0.03], color="#3a3430"),
          rotation=[0, 0, 90]),
        p("CurtainL", [-w / 2 - 0.2, -0.05, -0.14], box([0.3, h + 0.45, 0.05], surface="Linen")),
        p("CurtainR", [w / 2 + 0.2, -0.05, -0.14], box([0.3, h + 0.45, 0.05], surface="Linen")),
        p("Plant", [0.36, -h / 2 - 0.02, -0.1], cylinder([0.1, 0.1, 0.1], color="#9a5a3a")),
        p("PlantLeaves", [0.36, -h / 2 + 0.1, -0.1], cylinder([0.18, 0.16, 0.18],
                                                              color="#4f7a3a", segments=7)),
    ])


# -- north wall -----------------------------------------------------------------------------

NORTH = f"{HERE}/North"
EAST = f"{HERE}/East"
STAGES = f"{HERE}/Stages"


def north_wall():
    return obj("North", children=[
        north_window(),
        sofa(),
        coffee_table(),
        back_door(),
        room_copy("SofaSideboard", NORTH, SOFA_SIDEBOARD_U, sofa_sideboard, "SofaSideboardStage",
                  [0.82, 1.3, 0.55], [0, 0.65, -0.26], clip=f"{ROOT}SofaDrawer"),
        p("Rack", [BACK_DOOR_U - 0.95, 1.62, HALF - 0.05], wood([0.7, 0.1, 0.06]), [
            p(f"Peg{i}", [(i - 1) * 0.24, -0.02, -0.06], cylinder([0.03, 0.1, 0.03],
                                                                  color="#2e1d12"),
              rotation=[90, 0, 0]) for i in range(3)] + [
            p("Coat", [-0.24, -0.4, -0.1], box([0.34, 0.7, 0.1], surface="WoolRug",
                                               tint="#6a4a3a")),
            p("Scarf", [0.24, -0.3, -0.09], box([0.12, 0.55, 0.04], color="#8a2e24"))]),
        p("Boots", [BACK_DOOR_U - 0.85, 0.12, HALF - 0.3], box([0.3, 0.24, 0.28], color="#4a3222",
                                                 shade=(0.5, 0.08))),
    ])


def sofa():
    """The sofa, with five cushions wearing the marks of the wooden box's buttons."""
    here = f"{NORTH}/Sofa"
    cushions = [("Pink", "ColourPink"), ("BluePink", "ColourBluePink"), ("Pink2", "ColourPink"),
                ("Blue", "ColourBlue"), ("BluePink2", "ColourBluePink")]
    parts = [
        p("Base", [0, 0.26, -0.44], box([1.66, 0.3, 0.86], surface="SofaFabric",
                                        shade=(0.6, 0.22))),
        p("SeatL", [-0.37, 0.47, -0.5], box([0.7, 0.14, 0.66], surface="SofaFabric",
                                           tint="#f0d8d0")),
        p("SeatR", [0.37, 0.47, -0.5], box([0.7, 0.14, 0.66], surface="SofaFabric",
                                          tint="#f0d8d0")),
        p("Back", [0, 0.64, -0.1], box([1.66, 0.56, 0.2], surface="SofaFabric")),
        p("ArmL", [-0.83, 0.44, -0.44], box([0.2, 0.38, 0.86], surface="SofaFabric")),
        p("ArmR", [0.83, 0.44, -0.44], box([0.2, 0.38, 0.86], surface="SofaFabric")),
        p("RollL", [-0.83, 0.63, -0.44], cylinder([0.22, 0.86, 0.22], surface="SofaFabric"),
          rotation=[90, 0, 0]),
        p("RollR", [0.83, 0.63, -0.44], cylinder([0.22, 0.86, 0.22], surface="SofaFabric"),
          rotation=[90, 0, 0]),
        p("Blanket", [0.55, 0.2, -0.88], box([0.4, 0.36, 0.04], surface="WoolRug",
                                             tint="#e8c8a0")),
    ] + [p(f"Leg{i}", [x * 0.76, 0.055, -0.44 + z * 0.36],
           cylinder([0.06, 0.11, 0.06], color="#2e1d12"))
         for i, (x, z) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])]
    for i, (name, picture) in enumerate(cushions):
        parts.append(p(f"Cushion{name}", [(i - 2) * 0.25, 0.7, -0.27],
                       box([0.23, 0.24, 0.09], surface="Linen", tint="#f6ecd8",
                           picture=picture), rotation=[-12, 0, (i - 2) * 2.5]))
    camera = closeup("CloseUp", [0, 1.1, -0.88 - 2.8], [10, 0, 0], fov=50)
    # The tap area stops short of the left arm's roll: from the east viewpoint a tablet shows
    # the sofa running off its left edge, that arm first, and an area over the whole sofa had
    # the middle of its rectangle off the screen there.
    return obj("Sofa", [SOFA_U, 0, HALF], zoom_box(here, f"{here}/CloseUp", [1.5, 0.95, 0.9],
                                                 [0.09, 0.48, -0.45]),
               parts + [camera])


def coffee_table():
    """A low table in front of the sofa: a mug, a book, a bowl of pine cones."""
    return obj("CoffeeTable", [SOFA_U, 0, 2.1], children=[
        p("Top", [0, 0.4, 0], wood([1.0, 0.05, 0.52], shade=(0.5, 0.2))),
        p("Shelf", [0, 0.12, 0], wood([0.9, 0.03, 0.44], tint="#c8a890")),
    ] + [p(f"Leg{i}", [x * 0.45, 0.19, z * 0.22], box([0.05, 0.38, 0.05], color="#3a2616"))
         for i, (x, z) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])] + [
        p("Mug", [-0.28, 0.47, -0.06], cylinder([0.08, 0.1, 0.08], color="#c8d4c8")),
        p("Book", [0.05, 0.44, 0.04], box([0.24, 0.03, 0.17], color="#6b2e24"),
          rotation=[0, 12, 0]),
        p("Bowl", [0.3, 0.45, 0.0], cylinder([0.2, 0.06, 0.2], surface="WalnutBoard",
                                             tint="#e0c8b0")),
        p("Cone0", [0.27, 0.5, 0.02], cylinder([0.06, 0.08, 0.06], surface="PineBark",
                                               segments=8)),
        p("Cone1", [0.34, 0.5, -0.03], cylinder([0.05, 0.07, 0.05], surface="PineBark",
                                                segments=8)),
        p("Logbook", [0, 0.15, 0], box([0.3, 0.04, 0.22], color="#2f4a5e")),
    ])


def door_leaf(w, h, tint=None):
    """A plank door's parts as seen from the room (its face at z = -0.025)."""
    return [
        p("Leaf", [0, h / 2, 0], pine([w, h, 0.05], tint)),
        p("RailTop", [0, h * 0.86, -0.035], pine([w - 0.06, 0.13, 0.025], "#d8b890")),
        p("RailBottom", [0, h * 0.15, -0.035], pine([w - 0.06, 0.13, 0.025], "#d8b890")),
        p("Brace", [0, h / 2, -0.035], pine([0.12, h * 0.78, 0.025], "#d8b890"),
          rotation=[0, 0, 24]),
        p("Handle", [w / 2 - 0.09, h * 0.48, -0.06], cylinder([0.045, 0.06, 0.045],
                                                              surface="BrushedSteel",
                                                              tint="#7a7874"),
          rotation=[90, 0, 0]),
        p("LatchPlate", [w / 2 - 0.09, h * 0.48, -0.03], box([0.06, 0.16, 0.01],
                                                             surface="SteelPlate",
                                                             tint="#5a5a58")),
    ]


def doorway_collider(w, h, d):
    """The open doorway's tap target, of a door's reach (its object stands at half its height)."""
    return comp("BoxCollider", size=[w, REACH, d], center=[0, REACH / 2 - h / 2, 0])


def door_frame(w, h):
    return [
        p("FrameTop", [0, h + 0.06, -0.02], wood([w + 0.2, 0.12, 0.09])),
        p("FrameLeft", [-w / 2 - 0.05, (h + 0.12) / 2, -0.02], wood([0.1, h + 0.12, 0.09])),
        p("FrameRight", [w / 2 + 0.05, (h + 0.12) / 2, -0.02], wood([0.1, h + 0.12, 0.09])),
    ]


def back_door():
    """The back door beside the sofa: a six-digit lock by its handle; open, it shows the dusk
    and leads to the campsite."""
    here = f"{NORTH}/BackDoor"
    w, h = 0.74, 2.02
    hinge = f"{here}/Hinge"
    panel = f"{hinge}/Door"
    camera = f"{here}/LockCloseUp"
    lock_at = [w / 2 - 0.12, 1.07, -0.07]
    wheels = [f"{panel}/Wheels/Wheel{i}" for i in range(6)]
    wheel_buttons = []
    for i, wp in enumerate(wheels):
        wheel_buttons.append(obj(f"Wheel{i}", components=[
            # 48 dp or more on the smallest phone, which draws 52 dp of the reference at 48.
            kit.ui_rect([0.5, 0.5], [0.5, 0.5], [(i - 2.5) * 58, 0], [54, 74]),
            comp("Image", sprite="Button"),
            comp("AudioSource"),
            comp("DoorLodgeNumber", numberText=f"{wp}/Label", pushButton=CLICK),
            comp("Clickable", onClick=[bind(wp, "DoorLodgeNumber.OnClick"),
                                       bind(panel, "DoorLodgePanel.OnClickButton")]),
        ], children=[kit.label("0", 34)]))
    lock = [
        p("LockBox", [lock_at[0], lock_at[1], -0.045], steel([0.3, 0.12, 0.04], tint="#8a8880")),
        p("LockWindows", [lock_at[0], lock_at[1], -0.067], box([0.26, 0.05, 0.004],
                                                               color="#1e1c1a",
                                                               picture=f"{ROOT}LockFace")),
    ]
    door = obj("Door", [w / 2, 0, 0], [
        comp("BoxCollider", size=[w, REACH, 0.08], center=[0, REACH / 2, -0.02]),
        comp("AudioSource"),
        comp("DoorLodgePanel", openBox=SUCCESS, BoxPalauNiumner=wheels,
             item=f"{here}/Doorway", hint=MANAGERS,
             ClearedAction=[bind(here, "Animation.Play")]),
    ] + kit.zoom_target(panel, camera), door_leaf(w, h) + [
        kit.canvas("Wheels", camera, wheel_buttons),
    ] + lock)
    outside = [
        p("Outside", [0, h / 2, -0.004], box([w, h, 0.006], color="#4f6f9e", glow=0.75,
                                              picture="LivingRoomBackDoorView")),
        obj("Doorway", [0, h / 2, -0.012], [doorway_collider(w, h, 0.02)] +
            kit.zoom_target(f"{here}/Doorway", CAMPSITE)),
    ]
    return obj("BackDoor", [BACK_DOOR_U, 0, HALF], [comp("Animation", clip=f"{ROOT}DoorSwing")],
               door_frame(w, h) + outside + [
                   obj("Hinge", [-w / 2, 0, -0.035], children=[door]),
                   closeup("LockCloseUp", [lock_at[0] - 0.05, lock_at[1] + 0.12, -0.95],
                           aim([lock_at[0] - 0.05, lock_at[1] + 0.12, -0.95],
                               [lock_at[0], lock_at[1], -0.1]), fov=45),
                   p("Mat", [0, 0.01, -0.45], box([0.7, 0.02, 0.4], surface="WoolRug",
                                                  tint="#8a6a4a")),
               ])


# Parts too small to see from the ring, left out of the room's copies of the furniture.
FINE_PARTS = ("Tray", "Dark", "Caps", "Holder", "Band", "Bookend", "Lip", "Outline", "Led",
              "PadX", "PadY", "Dot", "Grip", "Cable", "Knob", "Inside", "Frame", "Neck", "Foot",
              "Console", "GameBoxes", "Keyboard")


def without_fine_parts(children):
    kept = []
    for c in children:
        if c["name"].startswith(FINE_PARTS) and c["name"] not in ("FrameTop", "FrameBottom"):
            continue
        if "children" in c:
            c = dict(c, children=without_fine_parts(c["children"]))
        kept.append(c)
    return kept


def twin(stage_path):
    """The room's copy of a piece of a stage's furniture, which opens along with it."""
    rest = stage_path[len(STAGES) + 1:].split("/", 1)[1]
    wall = NORTH if rest.startswith("SofaSideboard") else EAST
    return f"{wall}/{rest}"


def opens(here):
    """An opening clip played on a stage's furniture and on its copy in the room."""
    return [bind(here, "Animation.Play"), bind(twin(here), "Animation.Play")]


def room_copy(name, parent_path, u, builder, stage, size, center, east=False, clip=None):
    """A piece of furniture as the ring sees it: its look, and one tap target over all of it
    that opens its close-up on the stage."""
    here = f"{parent_path}/{name}"
    camera = f"{STAGES}/{stage}/CloseUp"
    at = [HALF, 0, -u] if east else [u, 0, HALF]
    parts = zoom_box(here, camera, size, center) + [comp("Animation", clip=clip)]
    return obj(name, at, parts,
               without_fine_parts(builder(here, live=False)),
               rotation=[0, 90, 0] if east else None)


def sideboard_body(w, h, d, tint=None):
    return [
        p("Body", [0, 0.1 + (h - 0.1) / 2, -d / 2], wood([w, h - 0.1, d], tint,
                                                         shade=(0.6, 0.2))),
        p("Top", [0, h + 0.018, -d / 2 - 0.01], wood([w + 0.04, 0.036, d + 0.03], "#c8b0a0")),
        p("DoorL", [-w / 4, 0.1 + (h - 0.34) / 2, -d - 0.01], wood([w / 2 - 0.03, h - 0.4, 0.02],
                                                                  "#e0c8b0")),
        p("DoorR", [w / 4, 0.1 + (h - 0.34) / 2, -d - 0.01], wood([w / 2 - 0.03, h - 0.4, 0.02],
                                                                 "#e0c8b0")),
        knob("KnobL", [-0.05, 0.1 + (h - 0.34) / 2, -d - 0.03]),
        knob("KnobR", [0.05, 0.1 + (h - 0.34) / 2, -d - 0.03]),
    ] + legs(w, d, back=0)


# A drawer's prize lies on a felt lining that raises its top just over the drawer front's
# top edge, so that the drawer pulled out shows it to a close-up that looks down a little.
FRONT_TOP = 0.085
LINING_TOP = FRONT_TOP + 0.01 - 0.06


def drawer_prize_y(height):
    """Where a prize `height` tall stands in the drawer: on the lining."""
    return round(LINING_TOP + height / 2, 4)


def drawer(w, d, at, live, prize_parts, plate_parts):
    """A drawer whose front carries a lock; it slides out when the lock opens."""
    inner = w - 0.08
    lining = LINING_TOP + 0.064
    kids = [
        p("Front", [0, 0, -0.012], wood([w - 0.04, 0.17, 0.024], "#e0c8b0")),
        p("TrayBottom", [0, -0.07, d / 2 - 0.02], wood([inner, 0.012, d - 0.06], "#b89878")),
        p("TrayLeft", [-inner / 2, -0.03, d / 2 - 0.02], wood([0.012, 0.09, d - 0.06], "#b89878")),
        p("TrayRight", [inner / 2, -0.03, d / 2 - 0.02], wood([0.012, 0.09, d - 0.06],
                                                             "#b89878")),
        p("Dark", [0, LINING_TOP - lining / 2, d / 2], box([inner - 0.02, lining, d - 0.1],
                                                            surface="WoolRug", tint="#8a3a30")),
    ]
    return obj("Drawer", at, children=kids + plate_parts + (prize_parts if live else []))


def stage_backdrop(width=3.2, depth=3.2, tint=None):
    """A corner of the living room for a close-up to look at: wall, floor, skirting."""
    return [
        p("Wall", [0, 1.3, 0.1], box([width, 2.6, 0.2], surface="LogWall", tint=tint)),
        p("Floor", [0, -0.05, -depth / 2], box([width, 0.1, depth], surface="OakFloor")),
        p("SideL", [-width / 2, 1.3, -depth / 2], box([0.2, 2.6, depth], surface="LogWall")),
        p("SideR", [width / 2, 1.3, -depth / 2], box([0.2, 2.6, depth], surface="LogWall")),
        p("Skirting", [0, 0.06, -0.015], box([width, 0.12, 0.03], surface="WalnutBoard")),
    ]


def keys_closeup(eye, rotation):
    """The close-up of a drawer's keys, which stand 0.9 m before it: what stands on the
    sideboard behind them (the wooden box, the PC) takes no tap there."""
    cam = closeup("KeysCloseUp", eye, rotation, fov=40)
    cam["children"] = [kit.tap_screen(1.0)]
    return cam


def keyed_drawer(here, live, size, panel, names, clue, item, item_at, item_size, tint=None):
    """A sideboard's body and its drawer locked by three keys, whose caps show the clue's
    pictures (ROOT + clue + name); the item lies inside. Both sideboards by the sofa and the
    TV are built so."""
    w, h, d = size
    drawer_at = [0, h - 0.13, -d]
    dr = f"{here}/Drawer"
    lock = f"{dr}/Lock"
    keys_cam = f"{dr}/KeysCloseUp"
    plate = [p("Plate", [0, 0, -0.03], steel([0.34, 0.12, 0.012], tint="#c8a860"))]
    prize = []
    if live:
        canvas, caps = key_row(dr, lock, panel, keys_cam, [0, 0, -0.05], names,
                               [f"{ROOT}{clue}{n}" for n in names])
        plate += [caps, canvas,
                  obj("Lock", [0, 0, -0.03], [
                      comp("BoxCollider", size=[0.42, 0.17, 0.05]),
                      comp("AudioSource"),
                      comp(panel, pushButton=CLICK, openBox=SUCCESS, item=f"{dr}/{item}",
                           ClearedAction=opens(here)),
                  ] + kit.zoom_target(lock, keys_cam)),
                  keys_closeup([0, 0.14, -0.95], [8, 0, 0])]
        prize = [kit.pickup(f"{dr}/{item}", item, item_at, size=item_size,
                            pictureOnAllFaces=True, color="#efe4c8")]
    else:
        plate += [obj("Caps", [0, 0, -0.05], children=[
            p(f"Cap{n}", [(i - 1) * 0.09, 0, 0], box([0.07, 0.07, 0.03], color="#efe4c8",
                                                    picture=f"{ROOT}{clue}{n}"))
            for i, n in enumerate(names)])]
    return sideboard_body(w, h, d, tint) + [drawer(w, d, drawer_at, live, prize, plate)]


# The sideboard by the sofa: a candle-keyed drawer (the knife) and the wooden box on top
# (the spanner). The six candles on the shelf above tell the drawer's order.
SB_W, SB_H, SB_D = 0.7, 0.8, 0.42
CANDLE = {"Short": 0.09, "Middle": 0.16, "Long": 0.24}


def sofa_sideboard(here, live):
    w, h, d = SB_W, SB_H, SB_D
    kids = keyed_drawer(here, live, (w, h, d), "SideboardLodgePanel", ["Short", "Middle", "Long"],
                        "Candle", "Knife", [0.02, drawer_prize_y(0.06), 0.16], [0.26, 0.06, 0.26])
    kids += wood_box(f"{here}/WoodBox", [-0.14, h + 0.036, -0.2], live)
    kids += candle_shelf()
    kids += [
        p("LampBase", [0.2, h + 0.06, -0.2], cylinder([0.14, 0.05, 0.14], surface="BrushedSteel",
                                                      tint="#d8b25a", shade=(0.5, 0.05))),
        p("LampStem", [0.2, h + 0.22, -0.2], cylinder([0.025, 0.3, 0.025],
                                                      surface="BrushedSteel", tint="#d8b25a")),
        p("LampShade", [0.2, h + 0.42, -0.2], cylinder([0.26, 0.18, 0.26], color="#f4d6a0",
                                                       glow=0.85, segments=24)),
        p("Frame", [0.02, h + 0.12, -0.06], box([0.12, 0.16, 0.015], color="#e6d6b4",
                                                picture="DuskView"), rotation=[-8, -10, 0]),
    ]
    return kids


def candle_shelf():
    """Six candles on a shelf, long, middle, short, short, middle, long."""
    order = ["Long", "Middle", "Short", "Short", "Middle", "Long"]
    kids = [
        p("Shelf", [0, 1.42, -0.09], wood([0.64, 0.03, 0.17], "#c8b0a0")),
        p("BracketL", [-0.24, 1.36, -0.05], wedge([0.03, 0.09, 0.09], surface="WalnutBoard"),
          rotation=[0, 180, 0]),
        p("BracketR", [0.24, 1.36, -0.05], wedge([0.03, 0.09, 0.09], surface="WalnutBoard"),
          rotation=[0, 180, 0]),
    ]
    for i, size in enumerate(order):
        hgt = CANDLE[size]
        x = (i - 2.5) * 0.1
        kids += [
            p(f"Holder{i}", [x, 1.44, -0.09], cylinder([0.07, 0.012, 0.07],
                                                       surface="BrushedSteel", tint="#d8b25a")),
            p(f"Candle{i}", [x, 1.446 + hgt / 2, -0.09], cylinder([0.045, hgt, 0.045],
                                                                 color="#f4ecd8")),
            p(f"Flame{i}", [x, 1.446 + hgt + 0.02, -0.09], cylinder([0.016, 0.035, 0.016],
                                                                   color="#ffc850", glow=1.0)),
        ]
    return [obj("Candles", children=kids)]


# The spanner lies shut in the wooden box (inside its body) and lifts onto it as it opens.
SPANNER_RISE = ([0, 0.13 - 0.04, 0], [0, 0.13 + 0.026, -0.01])


def wood_box(here, at, live):
    """The little wooden box: five symbol buttons on its front; the spanner inside."""
    w, h, d = 0.28, 0.13, 0.2
    camera = f"{here}/CloseUp"
    kids = [
        p("Body", [0, h / 2, 0], wood([w, h, d], "#f0d8c0", shade=(0.55, 0.05))),
        p("Plate", [0, h / 2, -d / 2 - 0.002], steel([0.22, 0.06, 0.004])),
        obj("Hinge", [0, h, d / 2], children=[
            p("Lid", [0, 0.012, -d / 2], wood([w + 0.01, 0.024, d + 0.01], "#c8a890"))]),
        p("Inside", [0, h - 0.02, 0], box([w - 0.03, 0.01, d - 0.03], color="#5a2a2a")),
    ]
    if not live:
        return [obj("WoodBox", at, [comp("Animation", clip=f"{ROOT}LidLift")], kids)]
    buttons = [f"{here}/Dial/Button{i}" for i in range(5)]
    dial = kit.canvas("Dial", camera, [
        obj(f"Button{i}", components=[
            kit.ui_rect([0.5, 0.5], [0.5, 0.5], [(i - 2) * 66, -20], [60, 60]),
            comp("Image", sprite="MarkBlank"),
            comp("Clickable", onClick=[bind(here, "WoodBoxLodgePanel.OnClickButton", i)]),
        ]) for i in range(5)])
    spanner = kit.rising(kit.pickup(f"{here}/SpanaLodge", "SpanaLodge", SPANNER_RISE[0],
                                    size=[0.2, 0.05, 0.12], pictureOnAllFaces=True,
                                    color="#efe4c8"), f"{ROOT}SpannerRise")
    return [obj("WoodBox", at, [
        comp("BoxCollider", size=[0.32, 0.2, 0.24], center=[0, 0.09, 0]),
        comp("AudioSource"),
        comp("Animation", clip=f"{ROOT}LidLift"),
        comp("WoodBoxLodgePanel", buttons=buttons,
             markSources=["MarkBlank", "ColourBlue", "ColourPink", "ColourBluePink"],
             item=f"{here}/SpanaLodge", pushButton=CLICK, openBox=SUCCESS,
             ClearedAction=opens(here) + [bind(f"{here}/SpanaLodge", "Animation.Play")]),
    ] + kit.zoom_target(here, camera), kids + [
        spanner, dial,
        closeup("CloseUp", [0, 0.5, -0.95], aim([0, 0.5, -0.95], [0, 0.06, -0.05]), fov=45),
    ])]


# -- east wall ------------------------------------------------------------------------------

def east_wall():
    return obj("East", children=[
        kitchen_arch(),
        room_copy("TVSideboard", EAST, TV_SIDEBOARD_U, tv_sideboard, "TVSideboardStage",
                  [0.8, 1.3, 0.55], [0, 0.65, -0.26], east=True,
                  clip=f"{ROOT}TVSideboardDrawer"),
        room_copy("TVBoard", EAST, TV_BOARD_U, tv_board, "TVBoardStage", [1.06, 1.62, 0.55],
                  [0, 0.81, -0.26], east=True, clip=f"{ROOT}BoardDrawer"),
        bathroom_door(),
        obj("Clock", [HALF - 0.03, 2.3, -TV_BOARD_U], children=[
            p("Face", [0, 0, 0], cylinder([0.3, 0.04, 0.3], color="#f4ecd8",
                                          picture=f"{ROOT}ClockFace"),
              rotation=[0, 0, 90]),
            p("Rim", [0.005, 0, 0], cylinder([0.33, 0.03, 0.33], surface="WalnutBoard"),
              rotation=[0, 0, 90])]),
    ])


def kitchen_arch():
    """The open arch to the kitchen, a short tiled passage beyond it."""
    here = f"{EAST}/KitchenArch"
    w, h, deep = 0.66, 2.05, 0.9
    return obj("KitchenArch", [HALF, 0, -ARCH_U], rotation=[0, 90, 0], children=[
        p("CasingL", [-w / 2 - 0.05, h / 2, -0.02], wood([0.1, h, 0.08])),
        p("CasingR", [w / 2 + 0.05, h / 2, -0.02], wood([0.1, h, 0.08])),
        p("Header", [0, h + 0.06, -0.02], wood([w + 0.3, 0.14, 0.1])),
        p("CornerL", [-w / 2 + 0.06, h - 0.06, -0.02], wedge([0.12, 0.12, 0.06],
                                                            surface="WalnutBoard"),
          rotation=[0, 0, 180]),
        p("CornerR", [w / 2 - 0.06, h - 0.06, -0.02], wedge([0.12, 0.12, 0.06],
                                                           surface="WalnutBoard"),
          rotation=[0, 180, 180]),
        p("PassageFloor", [0, 0.005, deep / 2], box([w, 0.01, deep], surface="KitchenTiles")),
        p("PassageL", [-w / 2 - 0.01, h / 2, deep / 2], box([0.02, h, deep], surface="LogWall",
                                                             tint="#c8b8a8")),
        p("PassageR", [w / 2 + 0.01, h / 2, deep / 2], box([0.02, h, deep], surface="LogWall",
                                                            tint="#c8b8a8")),
        p("PassageTop", [0, h + 0.01, deep / 2], box([w, 0.02, deep], surface="PineBoards")),
        p("Beyond", [0, h / 2, deep], box([w, h, 0.02], color="#c8b890", glow=0.55,
                                          picture=f"{ROOT}KitchenGlimpse")),
        obj("Doorway", [0, h / 2, 0.02], [doorway_collider(w, h, 0.04)] +
            kit.zoom_target(f"{here}/Doorway", KITCHEN)),
    ])


def bathroom_door():
    """The bathroom door beside the TV board: three duck keys under its sign. The ring sees the
    door at the right edge of its view, so the sign and the keys sit on the door's hinge side,
    clear of the turning arrow there."""
    here = f"{EAST}/BathDoor"
    w, h = 0.66, 2.0
    hinge = f"{here}/Hinge"
    panel = f"{hinge}/Door"
    camera = f"{here}/KeysCloseUp"
    keys_at = [-0.15, 1.28, -0.072]
    sign_y = 1.5
    canvas, caps = key_row(panel, panel, "DoorBathLodgePanel", camera, keys_at,
                           ["One", "Two", "Three"], [f"{ROOT}Duck{n}" for n in (1, 2, 3)],
                           size=(0.084, 0.084, 0.03), gap=0.014)
    door = obj("Door", [w / 2, 0, 0], [
        comp("BoxCollider", size=[w, REACH, 0.08], center=[0, REACH / 2, -0.02]),
        comp("AudioSource"),
        comp("DoorBathLodgePanel", pushButton=CLICK, openBox=SUCCESS, item=f"{here}/Doorway",
             hint=MANAGERS, ClearedAction=[bind(here, "Animation.Play")]),
    ] + kit.zoom_target(panel, camera), door_leaf(w, h, "#e8d8c0") + [
        p("KeyPlate", [keys_at[0], keys_at[1], -0.054], steel([0.3, 0.12, 0.012],
                                                              tint="#c8a860")),
        p("Sign", [keys_at[0], sign_y, -0.054], box([0.26, 0.13, 0.01], color="#f4ecd8",
                                                    picture=f"{ROOT}BathSign")),
        caps, canvas,
    ])
    # The close-up looks a little below the middle between the sign and the keys, so both show
    # whole between the buttons along the top and the item box on the shortest phone.
    target = [keys_at[0], (keys_at[1] + sign_y) / 2 - 0.02, -0.09]
    eye = [keys_at[0], target[1] + 0.05, -1.05]
    return obj("BathDoor", [HALF, 0, -BATH_DOOR_U], [comp("Animation", clip=f"{ROOT}DoorSwing")],
               door_frame(w, h) + [
                   p("Inside", [0, h / 2, -0.004], box([w, h, 0.006], color="#b8c8d0",
                                                        glow=0.5, picture=f"{ROOT}BathView")),
                   obj("Doorway", [0, h / 2, -0.012], [doorway_collider(w, h, 0.02)] +
                       kit.zoom_target(f"{here}/Doorway", BATHROOM)),
                   obj("Hinge", [-w / 2, 0, -0.035], children=[door]),
                   closeup("KeysCloseUp", eye, aim(eye, target), fov=45),
                   p("Towel", [w / 2 + 0.3, 1.1, -0.05], box([0.28, 0.5, 0.03], surface="Linen",
                                                             tint="#a8c0c8")),
                   p("TowelRail", [w / 2 + 0.3, 1.36, -0.06], cylinder([0.025, 0.34, 0.025],
                                                                      surface="BrushedSteel",
                                                                      tint="#9a9894"),
                     rotation=[0, 0, 90]),
               ], rotation=[0, 90, 0])


# The sideboard by the TV: a book-keyed drawer (the TV remote), the PC on top (the SSD), the
# six books on the shelf above telling the drawer's order.
TS_W, TS_H, TS_D = 0.68, 0.78, 0.42
BOOK = {"Short": 0.12, "Middle": 0.18, "Long": 0.25}


def tv_sideboard(here, live):
    w, h, d = TS_W, TS_H, TS_D
    kids = keyed_drawer(here, live, (w, h, d), "SideboardSofaPanel", ["Long", "Middle", "Short"],
                        "Book", "TVRemoteLodge", [-0.02, drawer_prize_y(0.06), 0.16],
                        [0.24, 0.06, 0.26],
                        tint="#e8d0b8")
    kids += pc(f"{here}/PC", [0, h + 0.036, -0.2], live)
    kids += book_shelf()
    return kids


def book_shelf():
    """Six books on a shelf: middle, long, short, middle, short, long."""
    order = ["Middle", "Long", "Short", "Middle", "Short", "Long"]
    spines = ["#6b2e24", "#2f4a5e", "#5d6b33", "#8a6a2a", "#4a2f5e", "#2e5a4a"]
    kids = [
        p("Shelf", [0, 1.5, -0.09], wood([0.62, 0.03, 0.17], "#c8b0a0")),
        p("BracketL", [-0.24, 1.44, -0.05], wedge([0.03, 0.09, 0.09], surface="WalnutBoard"),
          rotation=[0, 180, 0]),
        p("BracketR", [0.24, 1.44, -0.05], wedge([0.03, 0.09, 0.09], surface="WalnutBoard"),
          rotation=[0, 180, 0]),
        p("BookendL", [-0.27, 1.56, -0.09], wedge([0.03, 0.09, 0.1], surface="BrushedSteel",
                                                  tint="#5a5550"), rotation=[0, 90, 0]),
    ]
    for i, (size, colour) in enumerate(zip(order, spines)):
        hgt = BOOK[size]
        kids.append(p(f"Book{i}", [(i - 2.5) * 0.075, 1.515 + hgt / 2, -0.09],
                      box([0.055, hgt, 0.15], color=colour)))
        kids.append(p(f"Band{i}", [(i - 2.5) * 0.075, 1.515 + hgt - 0.025, -0.166],
                      box([0.056, 0.012, 0.002], color="#e8c878")))
    return [obj("Books", children=kids)]


def pc(here, at, live):
    """A small PC: a monitor and a tower whose empty slot is labelled SSD."""
    screen_parts = [
        p("Face", [0, 0, 0], box([0.38, 0.25, 0.004], color="#101418",
                                 picture=f"{ROOT}PCScreen", glow=0.9)),
        p("Boot", [0, 0, -0.003], box([0.38, 0.25, 0.002], color="#101418",
                                      picture=f"{ROOT}PCBoot", glow=0.9), active=False),
    ]
    tower_kids = [
        p("Case", [0, 0.16, 0], box([0.14, 0.32, 0.3], color="#2a2c30", shade=(0.5, 0.05))),
        p("Front", [0, 0.16, -0.151], box([0.13, 0.3, 0.002], color="#34363c",
                                          picture=f"{ROOT}SSDSlot")),
        p("Drive", [0, 0.135, -0.16], box([0.09, 0.035, 0.02], color="#26324a",
                                          picture=f"{ROOT}SSDEnd"),
          active=False),
        p("Led", [0.045, 0.29, -0.153], box([0.012, 0.012, 0.004], color="#60d060", glow=1.0),
          active=False),
    ]
    if live:
        tower = obj("Tower", [-0.2, 0, -0.02], [
            comp("BoxCollider", size=[0.18, 0.34, 0.32], center=[0, 0.16, 0]),
            comp("AudioSource"),
            comp("PCLodgePanel", onTV=SUCCESS, tape=f"{here}/Monitor/Screen",
                 SSD=f"{here}/Tower/Drive", hint=MANAGERS,
                 ClearedAction=[bind(here, "Animation.Play"),
                                bind(f"{twin(here)}/Monitor/Screen", "GameObject.SetActive",
                                     True)]),
            *kit.use_place(f"{here}/Tower", "PCLodgePanel.OnClick",
                           "That doesn't fit the PC's empty slot."),
        ], tower_kids)
    else:
        tower = obj("Tower", [-0.2, 0, -0.02], children=tower_kids)
    # On the stage the monitor opens a close-up of its own, near enough to read the note.
    look = ([comp("BoxCollider", size=[0.42, 0.29, 0.03], center=[0, 0.26, 0])]
            + kit.zoom_target(f"{here}/Monitor", f"{here}/Monitor/CloseUp")) if live else None
    near = [closeup("CloseUp", [0, 0.26, -1.05], [0, 0, 0], fov=50)] if live else []
    monitor = obj("Monitor", [0.1, 0, 0], look, near + [
        p("Foot", [0, 0.01, 0], box([0.16, 0.02, 0.12], color="#2a2c30", shade=(0.5, 0.04))),
        p("Neck", [0, 0.08, 0.02], box([0.04, 0.14, 0.02], color="#2a2c30")),
        p("Body", [0, 0.26, 0], box([0.42, 0.29, 0.03], color="#1c1e22")),
        p("Dark", [0, 0.26, -0.016], box([0.38, 0.25, 0.002], color="#0c0e10",
                                         picture=f"{ROOT}PCOff")),
        obj("Screen", [0, 0.26, -0.02], children=screen_parts, active=False),
    ])
    keyboard = p("Keyboard", [0.1, 0.012, -0.15], box([0.3, 0.02, 0.09], color="#d8d8d4"))
    parts = [comp("Animation", clip=f"{ROOT}PCBoot")] if live else None
    return [obj("PC", at, parts, [tower, monitor, keyboard])]


# The TV board: a bear-keyed drawer (the iPhone); the TV on it (the remote), which shows the
# controller's order; the game controller (its order); the phone stand and the socket beside it.
TB_W, TB_H, TB_D = 1.0, 0.5, 0.45
BEAR = ["Small", "Normal", "Big"]


SOCKET_AT = [0.41, 0.87, 0]  # on the wall beside the board, in the board's frame
SOCKET_EYE = [0.04, 1.62, -2.9]  # the board's close-up camera, in the same frame
SOCKET_VEIL = 1.0  # the socket's veil stands this far out from it, beyond its close-up
TV_AT = [-0.08, 0.53, -0.2]  # on the board, in its frame
TV_MIDDLE = [0, 0.34, 0]  # the screen's middle, in the TV's frame
# The TV's close-up stands TV_NEAR in front of the screen, near enough that the start screen's
# words read; its veil stands further out.
TV_NEAR, TV_VEIL = 1.5, 1.8


def board_veil(here, at, middle, out, size):
    """The tap target, in the TV board's close-up, that opens the close-up of the thing at
    `here` (standing at `at` in the board's frame, `middle` its middle in its own frame): a
    slab on the line from its middle to the board's camera (SOCKET_EYE), `out` metres out,
    covering `size` of it as that camera sees it. Its own close-up stands nearer to it than
    `out`, so the slab is behind that camera."""
    eye = [SOCKET_EYE[i] - at[i] - middle[i] for i in range(3)]
    far = math.sqrt(sum(v * v for v in eye))
    veil_at = [round(middle[i] + eye[i] * out / far, 4) for i in range(3)]
    w, h = (round(v * (far - out) / far, 4) for v in size)
    return obj("Veil", veil_at, [comp("BoxCollider", size=[w, h, 0.01])] +
               kit.zoom_target(f"{here}/Veil", f"{here}/CloseUp"))


def tv_board(here, live):
    w, h, d = TB_W, TB_H, TB_D
    dr = f"{here}/Drawer"
    lock = f"{dr}/Lock"
    keys_cam = f"{dr}/KeysCloseUp"
    plate = [p("Plate", [0, 0, -0.03], steel([0.34, 0.12, 0.012], tint="#c8a860"))]
    prize = []
    if live:
        canvas, caps = key_row(dr, lock, "BoardLodgePanel", keys_cam, [0, 0, -0.05], BEAR,
                               [f"{ROOT}Bear{n}" for n in BEAR])
        plate += [caps, canvas,
                  obj("Lock", [0, 0, -0.03], [
                      comp("BoxCollider", size=[0.42, 0.17, 0.05]),
                      comp("AudioSource"),
                      comp("BoardLodgePanel", pushButton=CLICK, openBox=SUCCESS,
                           item=f"{dr}/iPhone", ClearedAction=opens(here)),
                  ] + kit.zoom_target(lock, keys_cam)),
                  closeup("KeysCloseUp", [0, 0.16, -0.95], [10, 0, 0], fov=40)]
        prize = [kit.pickup(f"{dr}/iPhone", "iPhone", [0, drawer_prize_y(0.08), 0.15],
                            size=[0.18, 0.08, 0.2],
                            pictureOnAllFaces=True, color="#efe4c8")]
    else:
        plate += [obj("Caps", [0, 0, -0.05], children=[
            p(f"Cap{n}", [(i - 1) * 0.09, 0, 0], box([0.07, 0.07, 0.03], color="#efe4c8",
                                                    picture=f"{ROOT}Bear{n}"))
            for i, n in enumerate(BEAR)])]
    kids = [
        p("Body", [0, 0.06 + (h - 0.06) / 2, -d / 2], wood([w, h - 0.06, d], "#d8c0a8",
                                                          shade=(0.6, 0.24))),
        p("Plinth", [0, 0.03, -d / 2 + 0.02], box([w - 0.06, 0.06, d - 0.06], color="#2e1d12")),
        p("Top", [0, h + 0.015, -d / 2 - 0.01], wood([w + 0.04, 0.03, d + 0.03], "#c8b0a0")),
        p("ShelfL", [-0.35, 0.2, -d - 0.001], box([0.24, 0.24, 0.004], color="#24180e")),
        p("ShelfR", [0.35, 0.2, -d - 0.001], box([0.24, 0.24, 0.004], color="#24180e")),
        p("Console", [-0.35, 0.14, -d + 0.12], box([0.2, 0.06, 0.16], color="#e8e8e4")),
        p("GameBoxes", [0.35, 0.17, -d + 0.1], box([0.18, 0.14, 0.12], color="#3a5a8a")),
        drawer(0.48, d, [0, 0.36, -d], live, prize, plate),
        bear_family(),
    ]
    kids += tv(f"{here}/TV", TV_AT, live)
    kids += controller(f"{here}/Controller", [-0.32, h + 0.03, -0.34], live)
    kids += phone_stand(f"{here}/Stand", [0.37, h + 0.03, -0.24], live)
    kids += socket(f"{here}/Socket", SOCKET_AT, live)
    return kids


def bear_family():
    """A framed drawing over the TV: six bears standing by size."""
    return obj("BearFamily", [-0.08, 1.42, -0.015], children=[
        p("Picture", [0, 0, -0.006], box([0.56, 0.24, 0.004], color="#f4ecd8",
                                         picture=f"{ROOT}BearFamily")),
        p("FrameTop", [0, 0.135, 0], wood([0.62, 0.03, 0.03])),
        p("FrameBottom", [0, -0.135, 0], wood([0.62, 0.03, 0.03])),
        p("FrameLeft", [-0.295, 0, 0], wood([0.03, 0.24, 0.03])),
        p("FrameRight", [0.295, 0, 0], wood([0.03, 0.24, 0.03])),
    ])


def tv(here, at, live):
    """The TV: dark until the remote switches it on; then it shows a game's start screen."""
    body = [
        p("Foot", [0, 0.01, 0.02], box([0.3, 0.02, 0.16], color="#1c1e22", shade=(0.5, 0.05))),
        p("Neck", [0, 0.06, 0.04], box([0.06, 0.1, 0.03], color="#1c1e22")),
        p("Body", [0, 0.34, 0], box([0.7, 0.43, 0.05], color="#16181c")),
        p("Dark", [0, 0.34, -0.026], box([0.66, 0.39, 0.002], color="#101214",
                                         picture=f"{ROOT}TVOff")),
        p("Screen", [0, 0.34, -0.029], box([0.66, 0.39, 0.002], color="#101418",
                                           picture=f"{ROOT}TVCode", glow=0.9), active=False),
        p("Led", [0.31, 0.14, -0.027], box([0.012, 0.008, 0.004], color="#60d060", glow=1.0),
          active=False),
    ]
    # The game's end screen, over the start screen once the controller has won it (the
    # room's copy too, so that the ring sees the TV as the close-up left it).
    body.append(p("Win", [0, 0.34, -0.033], box([0.66, 0.39, 0.002], color="#101418",
                                                picture=f"{ROOT}TVWin", glow=0.9),
                  active=False))
    if live:
        controller_cover = f"{here.rsplit('/', 1)[0]}/Controller/Unplugged"
        room_screen = f"{EAST}/TVBoard/TV/Screen"
        body += [board_veil(here, at, TV_MIDDLE, TV_VEIL, (0.72, 0.48)),
                 closeup("CloseUp", [0, TV_MIDDLE[1], -TV_NEAR], [0, 0, 0], fov=50)]
        return [obj("TV", at, [
            comp("BoxCollider", size=[0.72, 0.48, 0.1], center=[0, 0.34, 0]),
            comp("AudioSource"),
            comp("Animation", clip=f"{ROOT}TVOn"),
            comp("TVLodgePanel", onTV=SUCCESS, tape=f"{here}/Screen", hint=MANAGERS,
                 ClearedAction=[bind(here, "Animation.Play"),
                                bind(controller_cover, "GameObject.SetActive", False),
                                bind(room_screen, "GameObject.SetActive", True)]),
            *kit.use_place(here, "TVLodgePanel.OnClick", "That won't switch the TV on."),
        ], body)]
    return [obj("TV", at, children=body)]


def controller(here, at, live):
    """A game pad, wired to the TV: four lettered buttons, A, B, X and Y."""
    pad = [
        p("Body", [0, 0.02, 0], box([0.3, 0.04, 0.13], color="#2a2c30")),
        p("GripL", [-0.13, 0.02, 0.03], cylinder([0.09, 0.04, 0.09], color="#2a2c30"),
          rotation=[0, 0, 0]),
        p("GripR", [0.13, 0.02, 0.03], cylinder([0.09, 0.04, 0.09], color="#2a2c30")),
        p("PadX", [-0.08, 0.043, 0], box([0.06, 0.008, 0.02], color="#101010")),
        p("PadY", [-0.08, 0.043, 0], box([0.02, 0.008, 0.06], color="#101010")),
        p("Cable", [0, 0.015, 0.12], box([0.012, 0.012, 0.16], color="#101010")),
        p("Led", [0, 0.042, -0.05], box([0.02, 0.006, 0.01], color="#60d060", glow=1.0),
          active=False),
    ]
    spots = {"A": [0.075, -0.04, 0], "B": [0.118, 0, 0], "X": [0.032, 0, 0], "Y": [0.075, 0.04, 0]}
    names = ["A", "B", "X", "Y"]
    if not live:
        pad += [p(f"Dot{n}", [spots[n][0], 0.045, -spots[n][1]],
                  cylinder([0.024, 0.01, 0.024], color=c))
                for n, c in zip(names, ["#3a9a4a", "#c8402c", "#2f6fb0", "#e0b030"])]
        return [obj("Controller", at, children=[obj("Pad", children=pad)])]
    camera = f"{here}/KeysCloseUp"
    canvas, caps = key_row(f"{here}/Pad", here, "ControllerPanel", camera, [0, 0.05, 0], names,
                           [f"{ROOT}Key{n}" for n in names], size=(0.036, 0.036, 0.012),
                           layout=[spots[n] for n in names], cap_look={"color": "#3a3c40"})
    canvas["rotation"] = [90, 0, 0]
    caps["rotation"] = [90, 0, 0]
    eye = [0.03, 0.5, -0.3]
    return [obj("Controller", at, [
        comp("BoxCollider", size=[0.32, 0.16, 0.2], center=[0, 0.06, 0]),
        comp("AudioSource"),
        comp("Animation", clip=f"{ROOT}PadWin"),
        comp("ControllerPanel", pushButton=CLICK, openBox=SUCCESS,
             item=f"{here.rsplit('/', 1)[0]}/TV/Win", hint=MANAGERS,
             ClearedAction=[bind(here, "Animation.Play"),
                            bind(f"{EAST}/TVBoard/TV/Win", "GameObject.SetActive", True)]),
    ] + kit.zoom_target(here, camera), [
        obj("Pad", children=pad + [caps, canvas]),
        closeup("KeysCloseUp", eye, aim(eye, [0.05, 0.04, 0.0]), fov=45),
        obj("Unplugged", [0, 0.07, -0.01], [
            comp("BoxCollider", size=[0.36, 0.2, 0.24]),
            kit.message_tap("A game controller, wired to the TV. Nothing happens while the TV "
                            "is off."),
        ]),
    ])]


def phone_stand(here, at, live):
    """A wooden phone stand with a cradle drawn for a phone; set on it, the phone lights."""
    stand = [
        p("Base", [0, 0.012, 0], wood([0.13, 0.024, 0.11], "#f0d8c0", shade=(0.5, 0.04))),
        p("Back", [0, 0.1, 0.03], wood([0.12, 0.17, 0.02], "#f0d8c0"), rotation=[-15, 0, 0]),
        p("Outline", [0, 0.105, 0.018], box([0.1, 0.15, 0.002], color="#e8dcc8",
                                             picture=f"{ROOT}StandEmpty"),
          rotation=[-15, 0, 0]),
        p("Lip", [0, 0.03, -0.03], wood([0.12, 0.02, 0.015], "#c8a890")),
    ]
    if not live:
        return [obj("Stand", at, children=stand)]
    camera = f"{here}/Phone/CloseUp"
    phone = obj("Phone", [0, 0.11, 0.005], [
        comp("MeshRenderer", size=[0.08, 0.155, 0.012], color="#1c1e22"),
        comp("BoxCollider", size=[0.17, 0.24, 0.06]),
    ] + kit.zoom_target(f"{here}/Phone", camera), [
        p("Glass", [0, 0, -0.007], box([0.072, 0.145, 0.002], color="#203040",
                                       picture=f"{ROOT}PhoneMessage", glow=0.9)),
        closeup("CloseUp", [0, 0.0, -0.33], [0, 0, 0], fov=40),
    ], rotation=[-15, 0, 0], active=False)
    return [obj("Stand", at, [
        comp("BoxCollider", size=[0.17, 0.24, 0.15], center=[0, 0.1, 0]),
        comp("AudioSource"),
        comp("SmartPhoneLodhePanel", onTV=SUCCESS, iPad=f"{here}/Phone", hint=MANAGERS),
        *kit.use_place(here, "SmartPhoneLodhePanel.OnClick", "The stand is made for a phone."),
    ], stand + [phone])]


def socket(here, at, live):
    """A wall socket by the phone stand; with the charger in, its cable runs to the stand. The
    charger goes in from the socket's own close-up, opened by a veil in the air in front of it
    on the TV board close-up's line of sight; plugging it in steps back to the TV board's
    close-up, which shows the charger in and its cable to the stand."""
    plate = [
        p("Plate", [0, 0, -0.006], box([0.16, 0.09, 0.012], color="#f0ece4",
                                       picture=f"{ROOT}Socket")),
    ]
    if not live:
        return [obj("Socket", at, children=plate)]
    charger = obj("Charger", [0, 0, -0.02], children=[
        # Dark against the white socket, so that the TV board's close-up sees it plugged in.
        p("Plug", [-0.035, 0, -0.005], box([0.055, 0.065, 0.04], color="#2a2c30")),
        p("CableDown", [-0.035, -0.17, -0.02], box([0.014, 0.3, 0.014], color="#2a2c30")),
        p("CableAcross", [-0.035, -0.33, -0.12], box([0.014, 0.014, 0.22], color="#2a2c30")),
        p("ChargeLed", [-0.035, 0.02, -0.026], box([0.014, 0.014, 0.002], color="#60d060",
                                                   glow=1.0)),
    ], active=False)
    tag = obj("Tag", [0, 0.2, -0.01], [
        comp("MeshRenderer", size=[0.15, 0.09, 0.006], color="#f4ecd8",
             picture=f"{ROOT}SocketTag"),
        comp("BoxCollider", size=[0.18, 0.17, 0.03]),
        kit.message_tap("A note by the socket: \"Phone charger goes here.\""),
    ])
    veil = board_veil(here, at, [0, 0, 0], SOCKET_VEIL, (0.2, 0.2))
    return [obj("Socket", at, [
        comp("BoxCollider", size=[0.18, 0.17, 0.05], center=[0, 0, -0.01]),
        comp("AudioSource"),
        comp("ConcentLodgePanel", onTV=SUCCESS, futa=f"{here}/Charger",
             ScrewCollision=f"{here}/Tag", hint=MANAGERS, ClearedAction=[]),
        *kit.use_place(here, "ConcentLodgePanel.OnClick", "That doesn't plug in here."),
    ], plate + [charger, tag, veil,
                closeup("CloseUp", [0, 0.1, -0.8], [0, 0, 0], fov=45)])]


# -- the stages -----------------------------------------------------------------------------

def stage(name, x, piece_name, builder, clip, eye, target, fov=50):
    """A furniture's close-up corner below the floor: backdrop, the live furniture, camera."""
    here = f"{STAGES}/{name}"
    furniture = obj(piece_name, [0, 0, 0], [comp("Animation", clip=clip)] if clip else None,
                    builder(f"{here}/{piece_name}", live=True))
    return obj(name, [x, STAGE_Y, 0], children=stage_backdrop() + [
        furniture, closeup("CloseUp", eye, aim(eye, target), fov=fov)])


def stages():
    return obj("Stages", children=[
        stage("SofaSideboardStage", -12, "SofaSideboard", sofa_sideboard, f"{ROOT}SofaDrawer",
              [0, 1.28, -2.35], [0, 0.95, -0.2]),
        stage("TVSideboardStage", 0, "TVSideboard", tv_sideboard, f"{ROOT}TVSideboardDrawer",
              [0, 1.28, -2.4], [0, 0.97, -0.2]),
        stage("TVBoardStage", 12, "TVBoard", tv_board, f"{ROOT}BoardDrawer",
              SOCKET_EYE, [0.04, 0.86, -0.2]),
    ])


# -- clips ----------------------------------------------------------------------------------

def drawer_clip(at, out=0.26):
    return {"tracks": [{"path": "Drawer", "property": "position", "ease": "out",
                        "keys": [[0, at], [0.7, [at[0], at[1], at[2] - out]]]}]}


def clips():
    return {
        KEY_PRESS: kit.press_clip(depth=0.012),
        f"{ROOT}DoorSwing": {"tracks": [
            {"path": "Hinge", "property": "rotation", "ease": "inOut",
             "keys": [[0, [0, 0, 0]], [1.2, [0, 100, 0]]]}]},
        f"{ROOT}SofaDrawer": drawer_clip([0, SB_H - 0.13, -SB_D]),
        f"{ROOT}TVSideboardDrawer": drawer_clip([0, TS_H - 0.13, -TS_D]),
        f"{ROOT}BoardDrawer": drawer_clip([0, 0.36, -TB_D]),
        f"{ROOT}SpannerRise": kit.rise_clip(*SPANNER_RISE),
        f"{ROOT}LidLift": {"tracks": [
            {"path": "Hinge", "property": "rotation", "ease": "out",
             "keys": [[0, [0, 0, 0]], [0.9, [105, 0, 0]]]}]},
        f"{ROOT}TVOn": {"tracks": [
            {"path": "Screen", "property": "scale", "ease": "out",
             "keys": [[0, [1, 0.03, 1]], [0.35, [1, 1, 1]]]},
            {"path": "Led", "property": "active", "keys": [[0, True]]}]},
        f"{ROOT}PCBoot": {"tracks": [
            {"path": "Monitor/Screen/Boot", "property": "active",
             "keys": [[0, True], [0.8, False]]},
            {"path": "Tower/Led", "property": "active", "keys": [[0, True]]}]},
        f"{ROOT}PadWin": {"tracks": [
            {"path": "Pad", "property": "rotation", "ease": "inOut",
             "keys": [[0, [0, 0, 0]], [0.15, [0, 0, 6]], [0.3, [0, 0, -6]], [0.45, [0, 0, 0]]]},
            {"path": "Pad/Led", "property": "active", "keys": [[0, True]]}]},
    }


# -- drawings -------------------------------------------------------------------------------

INK = "#2a2a2a"


def duck(x, y, s=1.0):
    """A rubber duck facing right, its middle at (x, y), s times 20 dp long."""
    return [
        {"ellipse": [x, y + 3 * s, 9 * s, 6 * s], "fill": "#f4c430", "stroke": INK,
         "width": 1.2 * s},
        {"circle": [x + 5 * s, y - 4 * s, 4.6 * s], "fill": "#f4c430", "stroke": INK,
         "width": 1.2 * s},
        {"polygon": [[x + 9 * s, y - 5 * s], [x + 13 * s, y - 3.5 * s], [x + 9 * s, y - 2.5 * s]],
         "fill": "#e07020", "stroke": INK, "width": 0.8 * s},
        {"circle": [x + 6 * s, y - 5 * s, 0.9 * s], "fill": INK},
    ]


def bear(x, ground, s):
    """A bear standing on the ground line, s times 10 dp tall to the ears."""
    head = 3.2 * s
    return [
        {"ellipse": [x, ground - 3.2 * s, 3.0 * s, 3.4 * s], "fill": "#8a5a34", "stroke": INK,
         "width": 1.2},
        {"circle": [x - 2.1 * s, ground - 9.0 * s, 1.1 * s], "fill": "#8a5a34", "stroke": INK,
         "width": 1},
        {"circle": [x + 2.1 * s, ground - 9.0 * s, 1.1 * s], "fill": "#8a5a34", "stroke": INK,
         "width": 1},
        {"circle": [x, ground - 7.4 * s, head * 0.72], "fill": "#9a6a40", "stroke": INK,
         "width": 1.2},
        {"ellipse": [x, ground - 6.8 * s, 1.2 * s, 0.8 * s], "fill": "#e8c8a0"},
        {"circle": [x - 0.8 * s, ground - 8.0 * s, 0.35 * s + 0.3], "fill": INK},
        {"circle": [x + 0.8 * s, ground - 8.0 * s, 0.35 * s + 0.3], "fill": INK},
    ]


def key_face(shapes):
    return {"shapes": [{"rect": [2, 2, 60, 60], "radius": 8, "fill": "#fbf6e8", "stroke": INK,
                        "width": 2}] + shapes}


def candle_key(height):
    top = 56 - height
    return key_face([
        {"rect": [24, top, 16, height - 4], "radius": 2, "fill": "#f4ecd8", "stroke": INK,
         "width": 2},
        {"line": [[32, top], [32, top - 4]], "stroke": INK, "width": 1.5},
        {"ellipse": [32, top - 9, 4, 6], "fill": "#f0a030", "stroke": INK, "width": 1},
        {"rect": [18, 52, 28, 5], "radius": 2, "fill": "#d8b25a", "stroke": INK, "width": 1.5},
    ])


def book_key(height):
    top = 58 - height
    return key_face([
        {"rect": [23, top, 18, height], "radius": 2, "fill": "#6b2e24", "stroke": INK,
         "width": 2},
        {"rect": [23, top + 5, 18, 4], "fill": "#e8c878"},
        {"line": [[16, 58], [48, 58]], "stroke": INK, "width": 2},
    ])


def bear_key(s):
    return key_face(bear(32, 58, s))


def ducks_key(n):
    spots = {1: [(26, 34)], 2: [(16, 24), (34, 44)], 3: [(14, 20), (34, 28), (20, 48)]}
    out = []
    for x, y in spots[n]:
        out += duck(x, y, 0.85 if n > 1 else 1.3)
    out.append({"text": str(n), "at": [52, 52], "size": 14, "bold": True, "fill": INK})
    return key_face(out)


PAD = {"A": "#3a9a4a", "B": "#c8402c", "X": "#2f6fb0", "Y": "#e0b030"}


def pad_key(letter):
    return {"shapes": [{"circle": [32, 32, 29], "fill": PAD[letter], "stroke": INK, "width": 3},
                       {"text": letter, "at": [32, 33], "size": 34, "bold": True,
                        "fill": "#ffffff"}]}


def pad_glyph(letter, x, y, r=14):
    return [{"circle": [x, y, r], "fill": PAD[letter], "stroke": INK, "width": 2},
            {"text": letter, "at": [x, y + 1], "size": r * 1.3, "bold": True, "fill": "#ffffff"}]


def tv_code():
    shapes = [
        {"rect": [0, 0, 320, 190], "fill": "#14324a"},
        {"rect": [0, 128, 320, 62], "fill": "#2e6a3a"},
        {"ellipse": [250, 150, 46, 14], "fill": "#3a7ab0"},
        {"text": "DUCK POND", "at": [160, 30], "size": 30, "bold": True, "fill": "#f4c430"},
        {"text": "to start, press:", "at": [160, 62], "size": 18, "fill": "#ffffff"},
    ]
    for i, letter in enumerate("BXXAAY"):
        shapes += pad_glyph(letter, 40 + i * 48, 102, 18)
    shapes += duck(250, 146, 1.4)
    return {"note": "the TV's start screen: the controller's buttons in order",
            "size": [320, 190], "shapes": shapes}


def tv_win():
    shapes = [
        {"rect": [0, 0, 320, 190], "fill": "#1a2a4a"},
        {"text": "YOU WIN!", "at": [160, 26], "size": 28, "bold": True, "fill": "#f4c430"},
        {"text": "Ducks home to the bath:", "at": [160, 56], "size": 19, "fill": "#ffffff"},
    ]
    for i, n in enumerate([1, 3, 2, 3, 2, 1]):
        x = 12 + i * 50
        shapes.append({"rect": [x, 72, 46, 104], "radius": 6, "fill": "#f4ecd8",
                       "stroke": "#f4c430", "width": 2})
        for k in range(n):
            shapes += duck(x + 20, 92 + k * 22, 0.8)
        shapes.append({"text": str(n), "at": [x + 23, 166], "size": 16, "bold": True,
                       "fill": INK})
    return {"note": "the game's end screen: how many ducks, door key by door key",
            "size": [320, 190], "shapes": shapes}


def pictures():
    pics = {
        f"{ROOT}LockFace": {"note": "six dark windows of the back door's lock", "size": [130, 25],
                            "shapes": [{"rect": [3 + i * 21.5, 3, 18, 19], "radius": 2,
                                        "fill": "#0c0c0c", "stroke": "#8a8880", "width": 1}
                                       for i in range(6)]},
        f"{ROOT}BackDoorView": {
            "note": "through the back door: dusk, pines and the path to the camp",
            "size": [78, 202], "background": "#4f6f9e", "shapes": [
                {"rect": [0, 70, 78, 30], "fill": "#8a8aa8"},
                {"rect": [0, 100, 78, 24], "fill": "#d8a07c"},
                {"circle": [56, 40, 6], "fill": "#f3ead0"},
                {"polygon": [[0, 118], [40, 108], [78, 116], [78, 202], [0, 202]],
                 "fill": "#2c3a30"},
                {"polygon": [[30, 202], [36, 120], [42, 120], [58, 202]], "fill": "#8a7a5a"},
                {"polygon": [[10, 70], [0, 140], [20, 140]], "fill": "#1c2620"},
                {"polygon": [[66, 60], [54, 140], [78, 140]], "fill": "#1c2620"},
                {"polygon": [[48, 116], [44, 128], [52, 128]], "fill": "#c89048"},
            ]},
        f"{ROOT}KitchenGlimpse": {
            "note": "the kitchen beyond the arch: tiles, a counter, a lit window",
            "size": [76, 205], "background": "#d8c8a8", "shapes": [
                {"rect": [0, 120, 76, 85], "fill": "#b8b0a0"},
                {"rect": [12, 40, 52, 40], "fill": "#f0d890", "stroke": "#8a6a4a", "width": 3},
                {"line": [[38, 40], [38, 80]], "stroke": "#8a6a4a", "width": 2},
                {"rect": [0, 110, 76, 14], "fill": "#8a6a4a"},
                {"rect": [0, 124, 76, 60], "fill": "#a07850"},
                {"rect": [8, 132, 26, 44], "fill": "#b88a60", "stroke": "#6a4a30", "width": 1},
                {"rect": [42, 132, 26, 44], "fill": "#b88a60", "stroke": "#6a4a30", "width": 1},
                {"circle": [54, 100, 7], "fill": "#c8402c"},
            ]},
        f"{ROOT}BathView": {
            "note": "the bathroom beyond its door: tiles and a towel",
            "size": [66, 200], "background": "#c8d8e0", "shapes": [
                {"rect": [0, 0, 66, 200], "fill": "#dce8ec"}] + [
                {"line": [[0, y], [66, y]], "stroke": "#a8bcc4", "width": 1}
                for y in range(12, 200, 14)] + [
                {"rect": [10, 70, 22, 50], "fill": "#8ab0c0"},
                {"rect": [0, 150, 66, 50], "fill": "#f4f4f0"},
            ]},
        f"{ROOT}BathSign": {"note": "the bathroom door's sign: BATH and a duck", "size": [96, 48],
                            "shapes": [{"rect": [2, 2, 92, 44], "radius": 8, "fill": "#f4ecd8",
                                        "stroke": "#6a4a30", "width": 2},
                                       {"text": "BATH", "at": [36, 25], "size": 20, "bold": True,
                                        "fill": INK}] + duck(74, 24, 1.0)},
        f"{ROOT}BearFamily": {
            "note": "six bears in a row, big, small, middle, small, middle, big",
            "size": [224, 96], "shapes": [
                {"rect": [0, 0, 224, 96], "fill": "#f4ecd8"},
                {"rect": [0, 80, 224, 16], "fill": "#9ab070"},
                {"line": [[4, 80], [220, 80]], "stroke": INK, "width": 1.5}] + [
                s for i, size in enumerate([7.5, 3.6, 5.4, 3.6, 5.4, 7.5])
                for s in bear(20 + i * 37, 80, size)]},
        f"{ROOT}TVOff": {"note": "the TV on standby: a dark screen asking for its remote",
                         "size": [156, 92], "shapes": [
                             {"rect": [0, 0, 156, 92], "fill": "#111316"},
                             {"polygon": [[10, 0], [60, 0], [20, 92], [0, 92], [0, 30]],
                              "fill": "#1a1d22"},
                             {"rect": [66, 22, 24, 48], "radius": 6, "fill": "#2a2e34",
                              "stroke": "#6a707a", "width": 1.5},
                             {"circle": [78, 32, 4], "fill": "#8a3a30"},
                             {"circle": [72, 46, 2.5], "fill": "#6a707a"},
                             {"circle": [84, 46, 2.5], "fill": "#6a707a"},
                             {"circle": [72, 56, 2.5], "fill": "#6a707a"},
                             {"circle": [84, 56, 2.5], "fill": "#6a707a"},
                             {"text": "standby", "at": [78, 82], "size": 9, "fill": "#8a909a"},
                             {"circle": [144, 84, 3], "fill": "#c03020"}]},
        f"{ROOT}TVCode": tv_code(),
        f"{ROOT}TVWin": tv_win(),
        f"{ROOT}PCOff": {"note": "a dark monitor", "size": [152, 100],
                         "shapes": [{"rect": [0, 0, 152, 100], "fill": "#0c0e10"},
                                    {"polygon": [[90, 0], [130, 0], [60, 100], [20, 100]],
                                     "fill": "#14171a"}]},
        f"{ROOT}PCBoot": {"note": "the PC starting up", "size": [152, 100], "shapes": [
            {"rect": [0, 0, 152, 100], "fill": "#0c1420"},
            {"circle": [76, 40, 16], "stroke": "#8ab0e0", "width": 4},
            {"rect": [36, 72, 80, 8], "radius": 4, "stroke": "#8ab0e0", "width": 1.5},
            {"rect": [36, 72, 44, 8], "radius": 4, "fill": "#8ab0e0"}]},
        f"{ROOT}PCScreen": {
            "note": "the PC's screen with the SSD in: a note of the fireplace's four digits",
            "size": [152, 100], "shapes": [
                {"rect": [0, 0, 152, 100], "fill": "#2f5a7a"},
                {"rect": [14, 8, 124, 84], "radius": 4, "fill": "#fff8c8", "stroke": INK,
                 "width": 1.5},
                {"rect": [14, 8, 124, 14], "radius": 4, "fill": "#e0c860"},
                {"text": "hearth.txt", "at": [60, 15], "size": 10, "bold": True, "fill": INK},
                {"text": "Fireplace lock:", "at": [76, 36], "size": 14, "fill": INK},
                {"text": "3 7 6 5", "at": [76, 66], "size": 32, "bold": True, "fill": INK},
                # The note's flame mark, in the title bar's corner, clear of the words.
                {"polygon": [[128, 21], [123, 15], [128, 9], [133, 15]], "fill": "#e07020"}]},
        f"{ROOT}SSDSlot": {"note": "the tower's front: a power light and an empty slot marked SSD",
                           "size": [52, 120], "shapes": [
                               {"rect": [0, 0, 52, 120], "fill": "#34363c"},
                               {"circle": [36, 14, 5], "stroke": "#9a9ca0", "width": 2},
                               {"rect": [6, 58, 40, 16], "radius": 2, "fill": "#08090a",
                                "stroke": "#c8c8c8", "width": 2},
                               {"text": "SSD", "at": [26, 90], "size": 18, "bold": True,
                                "fill": "#f0f0f0"},
                               {"polygon": [[20, 50], [32, 50], [26, 56]], "fill": "#f0f0f0"}]},
        f"{ROOT}SSDEnd": {"note": "the end of the SSD in the tower's slot: its pull tab",
                          "size": [90, 35], "shapes": [
                              {"rect": [0, 0, 90, 35], "fill": "#26324a"},
                              {"rect": [30, 11, 30, 13], "radius": 3, "fill": "#e8e8e8",
                               "stroke": "#101820", "width": 1.5}]},
        f"{ROOT}PhoneMessage": {
            "note": "the phone's lit screen: a message with the bedroom door's word",
            "size": [144, 290], "shapes": [
                {"rect": [0, 0, 144, 290], "fill": "#eef2f6"},
                {"rect": [0, 0, 144, 30], "fill": "#3a6a9a"},
                {"text": "Messages", "at": [72, 15], "size": 14, "bold": True, "fill": "#ffffff"},
                {"rect": [8, 42, 118, 62], "radius": 10, "fill": "#d8dde4"},
                {"text": "Locked out of", "at": [66, 60], "size": 14, "fill": INK},
                {"text": "the bedroom?", "at": [66, 84], "size": 14, "fill": INK},
                {"rect": [18, 118, 118, 110], "radius": 10, "fill": "#4a9a5a"},
                {"text": "Its word is", "at": [77, 138], "size": 15, "fill": "#ffffff"},
                {"text": "PURE", "at": [77, 176], "size": 34, "bold": True, "fill": "#ffffff"},
                {"text": "like the air here", "at": [77, 212], "size": 12, "fill": "#ffffff"},
                {"rect": [8, 244, 128, 30], "radius": 14, "fill": "#ffffff", "stroke": "#a8b0b8",
                 "width": 1}]},
        f"{ROOT}StandEmpty": {"note": "the phone stand's cradle: a phone's outline and a plug",
                              "size": [60, 90], "shapes": [
                                  {"rect": [12, 6, 36, 70], "radius": 6, "stroke": "#8a7a6a",
                                   "width": 2.5},
                                  {"rect": [24, 80, 12, 6], "radius": 2, "fill": "#8a7a6a"},
                                  {"polygon": [[32, 30], [26, 44], [31, 44], [28, 56], [38, 38],
                                               [33, 38], [36, 30]], "fill": "#8a7a6a"}]},
        f"{ROOT}Socket": {"note": "a double wall socket", "size": [96, 54], "shapes": [
            {"rect": [1, 1, 94, 52], "radius": 5, "fill": "#f0ece4", "stroke": "#9a968e",
             "width": 2}] + [s for x in (26, 70) for s in [
                {"circle": [x, 27, 15], "fill": "#e0dcd4", "stroke": "#9a968e", "width": 1.5},
                {"circle": [x - 5, 27, 2.5], "fill": "#2a2a2a"},
                {"circle": [x + 5, 27, 2.5], "fill": "#2a2a2a"}]]},
        f"{ROOT}SocketTag": {"note": "a paper tag: a plug and a phone", "size": [90, 54],
                             "shapes": [
                                 {"rect": [2, 2, 86, 50], "radius": 4, "fill": "#f4ecd8",
                                  "stroke": "#8a6a4a", "width": 1.5},
                                 {"rect": [12, 16, 18, 22], "radius": 3, "fill": "#ffffff",
                                  "stroke": INK, "width": 1.5},
                                 {"line": [[16, 12], [16, 16]], "stroke": INK, "width": 2},
                                 {"line": [[26, 12], [26, 16]], "stroke": INK, "width": 2},
                                 {"line": [[21, 38], [21, 44], [54, 44], [54, 38]], "stroke": INK,
                                  "width": 1.5},
                                 {"rect": [46, 12, 18, 28], "radius": 3, "fill": "#203040",
                                  "stroke": INK, "width": 1.5},
                                 {"text": "?", "at": [76, 27], "size": 18, "bold": True,
                                  "fill": INK}]},
        f"{ROOT}ClockFace": {"note": "a wall clock", "shapes": [
            {"circle": [32, 32, 30], "fill": "#f4ecd8", "stroke": INK, "width": 2}] + [
            {"circle": [32 + 24 * math.sin(math.radians(a)), 32 - 24 * math.cos(math.radians(a)),
                        2], "fill": INK} for a in range(0, 360, 30)] + [
            {"line": [[32, 32], [32, 14]], "stroke": INK, "width": 2.5},
            {"line": [[32, 32], [44, 38]], "stroke": INK, "width": 3}]},
    }
    for name, hgt in [("Short", 18), ("Middle", 30), ("Long", 42)]:
        pics[f"{ROOT}Candle{name}"] = dict(candle_key(hgt), note=f"a {name.lower()} candle")
    for name, hgt in [("Short", 20), ("Middle", 32), ("Long", 46)]:
        pics[f"{ROOT}Book{name}"] = dict(book_key(hgt), note=f"a {name.lower()} book")
    for name, s in zip(BEAR, [3.0, 4.4, 5.8]):
        pics[f"{ROOT}Bear{name}"] = dict(bear_key(s), note=f"a {name.lower()} bear")
    for n in (1, 2, 3):
        pics[f"{ROOT}Duck{n}"] = dict(ducks_key(n), note=f"{n} duck(s)")
    for letter in "ABXY":
        pics[f"{ROOT}Key{letter}"] = dict(pad_key(letter), note=f"the controller's {letter}")
    return pics


# -- hints and the walkthrough --------------------------------------------------------------

HINTS = {
    2: ("The sideboard by the sofa has a locked drawer; the candles on the shelf above stand in "
        "a telling row."),
    6: ("The charger wants power: the TV board has a wall socket beside it, near the phone "
        "stand."),
    7: ("The TV board's drawer has three bear keys; the bear family framed above the TV lines up "
        "by size."),
    8: ("The phone from the TV board can charge now: set it on the stand beside the TV and read "
        "its screen."),
    14: ("The back door beside the sofa takes six digits; the numbers hidden behind the painting "
        "fit it."),
    17: ("The sideboard by the TV has a drawer with book keys; the books on the shelf above give "
        "the order."),
    18: "The TV stays dark until its remote is used on it: select the remote, then tap the TV.",
    23: ("The little wooden box by the sofa has five symbol buttons; the sofa's five cushions "
        "wear the marks."),
    24: ("The PC on the sideboard by the TV has an empty slot marked SSD; put the drive in, read "
        "the screen."),
    25: ("The game controller on the TV board answers now; the TV's start screen shows the "
        "buttons to press."),
    31: ("The bathroom door beside the TV has duck keys; the game's winning screen counts the "
        "ducks in order."),
}

SB = f"{STAGES}/SofaSideboardStage/SofaSideboard"
TS = f"{STAGES}/TVSideboardStage/TVSideboard"
TB = f"{STAGES}/TVBoardStage/TVBoard"


def press(keys_parent, names):
    return [f"tap {keys_parent}/Keys/{n}" for n in names]


def steps():
    box_taps = []
    for i, n in enumerate([2, 3, 2, 1, 3]):  # Pink, BluePink, Pink, Blue, BluePink
        box_taps += [f"tap {SB}/WoodBox/Dial/Button{i}"] * n
    wheel_taps = []
    for i, n in enumerate([5, 2, 8, 4, 6, 3]):
        wheel_taps += [f"tap {NORTH}/BackDoor/Hinge/Door/Wheels/Wheel{i}"] * n
    return {
        2: {"view": 0, "do": [f"tap {NORTH}/SofaSideboard", f"tap {SB}/Drawer/Lock"] +
            press(f"{SB}/Drawer", ["Long", "Middle", "Short", "Short", "Middle", "Long"]) +
            ["wait 0.8", f"tap {SB}/Drawer/Knife", "back"]},
        6: {"view": 1, "do": [f"tap {EAST}/TVBoard", f"tap {TB}/Socket/Veil",
                              "select SmartPhoneCharger", f"tap {TB}/Socket", "back"]},
        7: {"view": 1, "do": [f"tap {EAST}/TVBoard", f"tap {TB}/Drawer/Lock"] +
            press(f"{TB}/Drawer", ["Big", "Small", "Normal", "Small", "Normal", "Big"]) +
            ["wait 0.8", f"tap {TB}/Drawer/iPhone", "back"]},
        8: {"view": 1, "do": [f"tap {EAST}/TVBoard", "select iPhone", f"tap {TB}/Stand",
                              "back"]},
        14: {"view": 0, "do": [f"tap {NORTH}/BackDoor/Hinge/Door"] + wheel_taps +
             ["wait 1.3"]},
        17: {"view": 1, "do": [f"tap {EAST}/TVSideboard", f"tap {TS}/Drawer/Lock"] +
             press(f"{TS}/Drawer", ["Middle", "Long", "Short", "Middle", "Short", "Long"]) +
             ["wait 0.8", f"tap {TS}/Drawer/TVRemoteLodge", "back"]},
        18: {"view": 1, "do": [f"tap {EAST}/TVBoard", f"tap {TB}/TV/Veil",
                               "select TVRemoteLodge", f"tap {TB}/TV", "back", "back"]},
        23: {"view": 0, "do": [f"tap {NORTH}/SofaSideboard", f"tap {SB}/WoodBox"] + box_taps +
             ["wait 1.0", f"tap {SB}/WoodBox/SpanaLodge", "back"]},
        24: {"view": 1, "do": [f"tap {EAST}/TVSideboard", "select SSD", f"tap {TS}/PC/Tower",
                               "back"]},
        25: {"view": 1, "do": [f"tap {EAST}/TVBoard", f"tap {TB}/Controller"] +
             press(f"{TB}/Controller/Pad", ["B", "X", "X", "A", "A", "Y"]) + ["back"]},
        31: {"view": 1, "do": [f"tap {EAST}/BathDoor/Hinge/Door"] +
             press(f"{EAST}/BathDoor/Hinge/Door", ["One", "Three", "Two", "Three", "Two", "One"]) +
             ["wait 1.3"]},
    }


def build():
    room = obj(ROOT, children=[
        obj("Views", children=ring_views()),
        shell(),
        north_wall(),
        east_wall(),
        stages(),
    ])
    v0 = ring_views()[0]
    return {"objects": [room], "clips": clips(), "pictures": pictures(), "hints": HINTS,
            "steps": steps(),
            "views": [f"{HERE}/Views/View{i}" for i in range(len(TURNS))],
            "start": (v0["position"], v0["rotation"])}
