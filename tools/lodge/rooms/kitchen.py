"""The kitchen, behind the living room's arch: counters with a stove and a sink, the fridge and
the wall board. Three puzzles: the aluminium camping case on the counter (its dial tells the
handles of the mugs above it), the wall board of six vegetables (the recipe card on the fridge
gives their order) and the fridge's keypad (the dice behind the wall board give its numbers).

The first half of this file holds the pieces the three back rooms (kitchen, bedroom and
bathroom) are built with; bedroom.py and bathroom.py import them from here.
"""
import math

from kit import (ABOVE_ITEM_BOX, CLICK, MANAGERS, MESSAGE, OPEN, SUCCESS, bind, box, canvas, comp,
                 cylinder, message_tap, obj, pickup, piece, press_clip, rise_clip, rising,
                 tap_screen, tap_to, ui_button, wedge, zoom_target)
from shell import adapt

ROOT = "Kitchen"

# -- pieces shared by the back rooms --------------------------------------------------------------
#
# A back room is built in its own frame: x across, y up, z away from its overview camera, the
# floor at y 0. Its root stands high above the lodge (the living room's close-up stages are
# below it) and a hundred metres apart in height from the other back rooms, so that no camera
# ever has another room's targets in view, even through a wall: cameras look level or down.

ROOM_W, ROOM_D, ROOM_H = 5.0, 5.0, 2.6
OVERVIEW_FOV = 80


def look(frm, to):
    """The [pitch, yaw, 0] rotation of a camera at `frm` looking at `to`."""
    dx, dy, dz = (to[i] - frm[i] for i in range(3))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = -math.degrees(math.atan2(dy, math.hypot(dx, dz)))
    return [round(pitch, 2), round(yaw, 2), 0]


def camera(name, position, to=None, fov=50, rotation=None, children=None, light=None):
    """A close-up camera, inactive until its target is tapped. It looks at `to`, or is turned by
    `rotation` (a camera under a panel looks straight at it)."""
    parts = [comp("Camera", depth=1, fieldOfView=fov)]
    if light:
        parts.append(comp("Light", color=light[0], intensity=light[1], ambient=light[2]))
    rot = rotation if rotation is not None else look(position, to)
    return obj(name, position, parts, children, active=False, rotation=rot)


def solid(name, position, size, shape=box, rotation=None, children=None, active=True, **look_):
    return piece(name, position, shape(size, **look_), children, rotation=rotation, active=active)


def grouped(name, position, children, rotation=None, components=None, active=True):
    return obj(name, position, components, children, rotation=rotation, active=active)


def shell(walls="LogWall", floor="OakFloor", wall_tint=None, floor_tint=None,
          ceiling_tint="#9c8670", lower=None, window_x=None, window_wall="left",
          window_at=(1.55, (1.0, 0.9)), corners=True,
          lamp=(0, 0), light_color="#ffd7a0", intensity=1.15, ambient="#5a4a3e"):
    """Floor, ceiling, four walls with skirting, a beam, a window with its curtains and the
    room's hanging lamp with its light. `lower` (surface, height) lines the walls' foot (tiles)."""
    w, d, h = ROOM_W, ROOM_D, ROOM_H
    wl = dict(surface=walls, tint=wall_tint)
    parts = [
        solid("Floor", [0, -0.05, 0], [w, 0.1, d], surface=floor, tint=floor_tint),
        solid("Ceiling", [0, h + 0.05, 0], [w, 0.1, d], surface="PineBoards", tint=ceiling_tint),
        solid("WallBack", [0, h / 2, d / 2 + 0.1], [w, h, 0.2], **wl),
        solid("WallFront", [0, h / 2, -d / 2 - 0.1], [w, h, 0.2], **wl),
        solid("WallLeft", [-w / 2 - 0.1, h / 2, 0], [0.2, h, d], **wl),
        solid("WallRight", [w / 2 + 0.1, h / 2, 0], [0.2, h, d], **wl),
        solid("Beam", [0, h - 0.14, 0.6], [0.24, w, 0.24], shape=cylinder, rotation=[0, 0, 90],
              surface="PineBoards", tint="#8a6a4c"),
        solid("SkirtingBack", [0, 0.06, d / 2 - 0.015], [w, 0.12, 0.03], surface="WalnutBoard"),
        solid("SkirtingLeft", [-w / 2 + 0.015, 0.06, 0], [0.03, 0.12, d], surface="WalnutBoard"),
        solid("SkirtingRight", [w / 2 - 0.015, 0.06, 0], [0.03, 0.12, d], surface="WalnutBoard"),
    ]
    if corners:
        parts += [
            solid("CornerL", [-w / 2 + 0.12, h / 2, d / 2 - 0.12], [0.26, h, 0.26],
                  shape=cylinder, surface="PineBoards", tint="#b08660"),
            solid("CornerR", [w / 2 - 0.12, h / 2, d / 2 - 0.12], [0.26, h, 0.26],
                  shape=cylinder, surface="PineBoards", tint="#b08660"),
        ]
    if lower:
        surface, height = lower
        parts += [
            solid("LowerBack", [0, height / 2, d / 2 - 0.005], [w, height, 0.01], surface=surface),
            solid("LowerLeft", [-w / 2 + 0.005, height / 2, 0], [0.01, height, d],
                  surface=surface),
            solid("LowerRight", [w / 2 - 0.005, height / 2, 0], [0.01, height, d],
                  surface=surface),
        ]
    if window_x is not None:
        parts.append(window(window_x, window_wall, *window_at))
    lx, lz = lamp
    parts += [
        solid("LampCord", [lx, h - 0.15, lz], [0.015, 0.3, 0.015], shape=cylinder, color="#2a2420"),
        solid("LampShade", [lx, h - 0.38, lz], [0.4, 0.2, 0.4], shape=cylinder,
              color="#f4d6a0", glow=0.85, segments=32),
        obj("Light", [lx, h - 0.55, lz], [comp("Light", type="Point", color=light_color,
                                               intensity=intensity, range=9.0,
                                               ambient=ambient)]),
    ]
    return grouped("Shell", None, parts)


def window(along, wall="left", y=1.55, size=(1.0, 0.9)):
    """A window with its frame, sill and curtains on the left or back wall; dusk beyond."""
    w, d = ROOM_W, ROOM_D
    if wall == "left":
        at, rot = [-w / 2 + 0.01, y, along], [0, -90, 0]
    else:
        at, rot = [along, y, d / 2 - 0.01], [0, 0, 0]
    wb = dict(surface="WalnutBoard")
    ww, wh = size
    return grouped("Window", at, [
        solid("Dusk", [0, 0, 0.005], [ww, wh, 0.01], color="#4f6f9e", glow=0.9,
              picture="DuskView"),
        solid("Top", [0, wh / 2 + 0.05, -0.02], [ww + 0.18, 0.1, 0.08], **wb),
        solid("Bottom", [0, -wh / 2 - 0.05, -0.02], [ww + 0.18, 0.1, 0.08], **wb),
        solid("Left", [-ww / 2 - 0.04, 0, -0.02], [0.1, wh + 0.2, 0.08], **wb),
        solid("Right", [ww / 2 + 0.04, 0, -0.02], [0.1, wh + 0.2, 0.08], **wb),
        solid("MullionV", [0, 0, -0.01], [0.045, wh, 0.04], **wb),
        solid("MullionH", [0, 0.05, -0.01], [ww, 0.045, 0.04], **wb),
        solid("Sill", [0, -wh / 2 - 0.13, -0.08], [ww + 0.32, 0.05, 0.2], **wb),
        solid("Rod", [0, wh / 2 + 0.21, -0.12], [0.03, ww + 0.7, 0.03], shape=cylinder,
              rotation=[0, 0, 90], color="#3a3430"),
        solid("CurtainL", [-ww / 2 - 0.22, -0.04, -0.14], [0.28, wh + 0.46, 0.05],
              surface="Linen"),
        solid("CurtainR", [ww / 2 + 0.22, -0.04, -0.14], [0.28, wh + 0.46, 0.05],
              surface="Linen"),
    ], rotation=rot)


def overview(position, to, fov=OVERVIEW_FOV):
    """The room's overview camera: the doorway in the living room opens it."""
    return camera("Overview", position, to, fov=fov)


def clue_closeup(path, name, position, size, picture, distance=None, rotation=None,
                 frame="WalnutBoard", note=None, fov=50, screened=False):
    """A drawing (note, card, poster) with a frame, tapped to see it close in its own
    close-up straight in front of it. `note` is an optional line shown on the message panel.
    `screened` puts a tap screen halfway to the drawing, for one that a wider screen shows
    with a neighbour at its edge that would take a tap there."""
    here = f"{path}/{name}"
    w, h = size
    distance = distance or fit(w, h, fov)
    parts = box([w, h, 0.012], color="#f2e8d5", picture=picture, tap=True)
    parts += zoom_target(here, f"{here}/CloseUp")
    if note:
        parts[-1]["onClick"].append(bind(MESSAGE, "MessagePanel.ShowPanel", note))
    kids = [camera("CloseUp", [0, 0.1 * h, -distance], rotation=[0, 0, 0], fov=fov,
                   children=[tap_screen(distance / 2)] if screened else None)]
    if frame:
        fw = 0.03
        kids += [
            solid("FrameT", [0, h / 2 + fw / 2, 0.004], [w + 2 * fw, fw, 0.02], surface=frame),
            solid("FrameB", [0, -h / 2 - fw / 2, 0.004], [w + 2 * fw, fw, 0.02], surface=frame),
            solid("FrameL", [-w / 2 - fw / 2, 0, 0.004], [fw, h, 0.02], surface=frame),
            solid("FrameR", [w / 2 + fw / 2, 0, 0.004], [fw, h, 0.02], surface=frame),
        ]
    return obj(name, position, parts, kids, rotation=rotation)


def press_key(parent, name, position, hit, cap, calls, clip, lamp_at, lamp_size=(0.03, 0.008),
              lamp_color="AmberLight", extra=None):
    """A key of a sequence panel: a tap target `hit` [w, h, d] big enough for a finger, the cap
    that moves when pressed (its parts) and a lamp that lights for a moment. It lives under
    the panel's close-up camera, so it is only there while that close-up is open."""
    here = f"{parent}/{name}"
    lamp = obj("Lamp", lamp_at, box([lamp_size[0], lamp_size[1], 0.004], color=lamp_color,
                                    glow=1.0), active=False)
    parts = [comp("BoxCollider", size=list(hit)), comp("Animation", clip=clip)]
    parts += extra or []
    parts.append(comp("Clickable", onClick=calls + [bind(here, "Animation.Play")]))
    return obj(name, position, parts, [obj("Cap", None, cap), lamp])


def push_clip(depth=0.008):
    """A key sinks and comes back while its lamp lights."""
    return press_clip(depth)


def swing_clip(path, angle, axis=1, seconds=0.9):
    """A door or lid on its hinge turns open by `angle` degrees about one axis."""
    end = [0, 0, 0]
    end[axis] = angle
    return {"tracks": [{"path": path, "property": "rotation", "ease": "inOut",
                        "keys": [[0, [0, 0, 0]], [seconds, end]]}]}


def slide_clip(path, start, end, seconds=0.7):
    return {"tracks": [{"path": path, "property": "position", "ease": "out",
                        "keys": [[0, start], [seconds, end]]}]}


def join_clips(*clips):
    return {"tracks": [t for c in clips for t in c["tracks"]]}


def dial_buttons(panel_path, cls, camera_path, count, y=-20, size=58, gap=4, low=False):
    """The symbol buttons of a dial, in a row on the close-up's own canvas, `y` dp from its
    middle, over the lock as the close-up shows it. A `low` row, which would meet the item box
    on a short phone or sideways, stands there just above the box instead; upright the two
    places meet at the height of area where it moves."""
    buttons = []
    for i in range(count):
        x = (i - (count - 1) / 2) * (size + gap)
        button = ui_button(f"Button{i}", [x, y], [size, size],
                           [bind(panel_path, f"{cls}.OnClickButton", i)],
                           picture="MarkBlank", anchor=(0.5, 0.5))
        if low:
            adapt(button, compact=([0.5, 0], [x, ABOVE_ITEM_BOX], [size, size]),
                  below=2 * (size / 2 - y + ABOVE_ITEM_BOX))
        buttons.append(button)
    return canvas("Dial", camera_path, buttons)


def dial_fields(panel_path, camera_path, count, marks, prize_path, cleared):
    return {
        "buttons": [f"{camera_path}/Dial/Button{i}" for i in range(count)],
        "markSources": ["MarkBlank"] + marks,
        "item": prize_path,
        "pushButton": CLICK,
        "openBox": SUCCESS,
        "ClearedAction": cleared,
    }


def veil(path, eye, rect, at_z, camera_path):
    """A zoom target that stands in the air between the overview camera `eye` and a piece of
    furniture, covering the furniture's face `rect` (x0, y0, x1, y1, z) as the overview sees
    it. The close-up it opens stands beyond it, so that what the furniture holds (a panel, a
    prize) is only reached from that close-up, near enough for a finger."""
    x0, y0, x1, y1, z = rect
    k = (at_z - eye[2]) / (z - eye[2])
    px = [eye[0] + (x - eye[0]) * k for x in (x0, x1)]
    py = [eye[1] + (y - eye[1]) * k for y in (y0, y1)]
    size = [px[1] - px[0], py[1] - py[0], 0.01]
    centre = [(px[0] + px[1]) / 2, (py[0] + py[1]) / 2, at_z]
    collider = comp("BoxCollider", size=[round(v, 3) for v in size])
    return obj(path.rsplit("/", 1)[1], centre, [collider] + zoom_target(path, camera_path))


def shade(strength=0.55, spread=0.12):
    return (strength, spread)


def tray(name, position, size, wall=0.012, children=None, **look_):
    """A box open at the top (a case, a chest, a tub): bottom and four sides."""
    w, h, d = size
    t = wall
    return grouped(name, position, [
        solid("Bottom", [0, -h / 2 + t / 2, 0], [w, t, d], **look_),
        solid("Front", [0, 0, -d / 2 + t / 2], [w, h, t], **look_),
        solid("Rear", [0, 0, d / 2 - t / 2], [w, h, t], **look_),
        solid("SideL", [-w / 2 + t / 2, 0, 0], [t, h, d - 2 * t], **look_),
        solid("SideR", [w / 2 - t / 2, 0, 0], [t, h, d - 2 * t], **look_),
    ] + (children or []))


def cabinet(name, position, size, wall=0.02, children=None, **look_):
    """A box open at the front (a fridge, a closet, a cupboard): back, sides, top, bottom."""
    w, h, d = size
    t = wall
    return grouped(name, position, [
        solid("Bottom", [0, -h / 2 + t / 2, 0], [w, t, d], **look_),
        solid("Roof", [0, h / 2 - t / 2, 0], [w, t, d], **look_),
        solid("Rear", [0, 0, d / 2 - t / 2], [w, h, t], **look_),
        solid("SideL", [-w / 2 + t / 2, 0, 0], [t, h, d], **look_),
        solid("SideR", [w / 2 - t / 2, 0, 0], [t, h, d], **look_),
    ] + (children or []))


def fit(width, height, fov=50, margin=0.8):
    """How far a camera of that field of view stands to show a thing of that size whole on a
    390x844 screen (the item box takes the bottom sixth)."""
    half = math.tan(math.radians(fov / 2))
    return max(width / (2 * half * 390 / 844 * margin), height / (2 * half * 0.62))


# -- the kitchen --------------------------------------------------------------------------------

HERE = f"/{ROOT}"
PRESS = f"{ROOT}KeyPress"
# The gas burner lies in the case's foam and lifts onto its rim as the lid opens.
BURNER_RISE = ([0, 0.0, 0.0], [0, 0.15, -0.04], [55, 0, 0], [25, 0, 0])
COUNTER_Z = 2.1  # the counters' middle; their fronts face the overview at z 1.8
TOP_Y = 0.92
SINK_X, STOVE_X, CASE_X, FRIDGE_X = -1.25, -0.35, 0.5, 1.42

# The camping case's dial: the handles of the six mugs on the shelf above it.
MUGS = ["right", "left", "left", "left", "left", "right"]
MUG_X = [-0.4, -0.2, -0.05, 0.1, 0.25, 0.4]  # the first two apart: their handles face
# The wall board's six tiles (LeftTop 0 .. RightBottom 5) and the recipe's order of them.
BOARD_TILES = ["Mushroom", "Potato", "Onion", "Carrot", "Pepper", "Tomato"]
RECIPE = ["Carrot", "Onion", "Potato", "Tomato", "Mushroom", "Pepper"]
# The fridge keypad's keys (One 0 .. Five 4) and the dice behind the board.
DICE = [4, 3, 5, 2, 1]
BOARD_AT = [CASE_X, 1.93, 2.37]
BOARD_SIZE = (0.56, 0.6)
EYE = [0.1, 1.62, -2.3]  # the overview camera


def knob(name, position):
    return solid(name, position, [0.035, 0.03, 0.035], shape=cylinder, rotation=[90, 0, 0],
                 surface="BrushedSteel", tint="#d8b25a")


def counters():
    """The counter run along the back wall: cupboards, worktop, sink, stove, tiles above."""
    z = COUNTER_Z
    left, right = -1.7, 0.9
    mid, width = (left + right) / 2, right - left
    items = [
        solid("Base", [mid, 0.45, z], [width, 0.86, 0.6], surface="WalnutBoard",
              tint="#d8b890", shade=shade(0.6, 0.2)),
        solid("Plinth", [mid, 0.05, z - 0.27], [width, 0.1, 0.04], color="#2e1d12"),
        solid("Top", [mid, TOP_Y - 0.02, z - 0.02], [width + 0.06, 0.05, 0.66],
              surface="WalnutBoard", tint="#f0dcc0"),
        solid("Splash", [mid, 1.2, 2.395], [width + 0.06, 0.55, 0.01], surface="KitchenTiles"),
    ]
    for i, x in enumerate([SINK_X - 0.22, SINK_X + 0.22, CASE_X - 0.2, CASE_X + 0.2]):
        items.append(solid(f"Door{i}", [x, 0.47, z - 0.305], [0.42, 0.7, 0.02],
                           surface="WalnutBoard", tint="#e8cca8"))
        items.append(knob(f"Knob{i}", [x + (0.15 if i % 2 == 0 else -0.15), 0.72, z - 0.325]))
    items += [
        solid("Basin", [SINK_X, TOP_Y + 0.005, z - 0.02], [0.6, 0.02, 0.42],
              surface="BrushedSteel"),
        solid("BasinHole", [SINK_X, TOP_Y + 0.012, z - 0.02], [0.5, 0.01, 0.34],
              color="#3a3a3c"),
        solid("TapPost", [SINK_X, TOP_Y + 0.14, z + 0.22], [0.04, 0.28, 0.04], shape=cylinder,
              surface="BrushedSteel"),
        solid("TapSpout", [SINK_X, TOP_Y + 0.27, z + 0.12], [0.03, 0.03, 0.22],
              surface="BrushedSteel"),
        solid("Sponge", [SINK_X + 0.38, TOP_Y + 0.02, z + 0.12], [0.1, 0.04, 0.07],
              color="#e0c040"),
        solid("DishRack", [SINK_X - 0.38, TOP_Y + 0.05, z + 0.05], [0.05, 0.08, 0.3],
              surface="BrushedSteel"),
        solid("PlateA", [SINK_X - 0.36, TOP_Y + 0.12, z + 0.05], [0.2, 0.02, 0.2],
              shape=cylinder, rotation=[0, 0, 90], color="#f2ead8"),
    ]
    sx = STOVE_X
    items += [
        solid("Oven", [sx, 0.46, z - 0.31], [0.62, 0.7, 0.02], surface="SteelPlate",
              tint="#8a8886"),
        solid("OvenGlass", [sx, 0.42, z - 0.325], [0.46, 0.3, 0.01], color="#241e1a", glow=0.05),
        solid("OvenBar", [sx, 0.72, z - 0.35], [0.03, 0.44, 0.03], shape=cylinder,
              rotation=[0, 0, 90], surface="BrushedSteel"),
        solid("Hob", [sx, TOP_Y + 0.01, z - 0.02], [0.62, 0.02, 0.56], color="#26221f"),
    ]
    for i, (dx, dz) in enumerate([(-0.15, -0.13), (0.15, -0.13), (-0.15, 0.13), (0.15, 0.13)]):
        items.append(solid(f"Ring{i}", [sx + dx, TOP_Y + 0.025, z - 0.02 + dz],
                           [0.17, 0.01, 0.17], shape=cylinder, color="#55504a", segments=24))
    for i in range(4):
        items.append(solid(f"StoveKnob{i}", [sx - 0.21 + 0.14 * i, 0.83, z - 0.33],
                           [0.045, 0.03, 0.045], shape=cylinder, rotation=[90, 0, 0],
                           color="#2a2624"))
    items += [
        solid("Pot", [sx - 0.15, TOP_Y + 0.11, z - 0.15], [0.24, 0.18, 0.24], shape=cylinder,
              surface="BrushedSteel", tint="#b0a8a0", segments=24),
        solid("PotLid", [sx - 0.15, TOP_Y + 0.205, z - 0.15], [0.25, 0.02, 0.25],
              shape=cylinder, surface="BrushedSteel", tint="#a09890"),
        solid("Kettle", [sx + 0.16, TOP_Y + 0.1, z + 0.12], [0.18, 0.17, 0.18], shape=cylinder,
              color="#b8402c", segments=20),
        solid("KettleSpout", [sx + 0.27, TOP_Y + 0.13, z + 0.12], [0.1, 0.03, 0.03],
              rotation=[0, 0, 30], color="#b8402c"),
        solid("Board", [SINK_X + 0.55, TOP_Y + 0.015, z + 0.05], [0.3, 0.025, 0.22],
              surface="WalnutBoard", tint="#f0d0a0", rotation=[0, 8, 0]),
        solid("Jar", [CASE_X + 0.33, TOP_Y + 0.1, z + 0.17], [0.11, 0.19, 0.11], shape=cylinder,
              color="#d8c8a0", glow=0.05),
        solid("JarLid", [CASE_X + 0.33, TOP_Y + 0.2, z + 0.17], [0.12, 0.025, 0.12],
              shape=cylinder, color="#a03828"),
        solid("PlantPot", [left + 0.12, TOP_Y + 0.08, z + 0.12], [0.14, 0.15, 0.14],
              shape=cylinder, color="#b06040"),
        solid("Plant", [left + 0.12, TOP_Y + 0.26, z + 0.12], [0.24, 0.24, 0.24],
              shape=cylinder, color="#4f7f3a", segments=10),
        solid("Hood", [sx, 1.95, 2.2], [0.66, 0.3, 0.4], shape=wedge, rotation=[0, 180, 0],
              surface="SteelPlate", tint="#a8a4a0"),
        solid("HoodChimney", [sx, 2.35, 2.3], [0.26, 0.5, 0.2], surface="SteelPlate",
              tint="#a8a4a0"),
        solid("Utensils", [sx + 0.05, 1.62, 2.38], [0.02, 0.5, 0.02], shape=cylinder,
              rotation=[0, 0, 90], surface="BrushedSteel"),
        solid("Ladle", [sx - 0.12, 1.48, 2.37], [0.02, 0.26, 0.02], color="#3a3430"),
        solid("Whisk", [sx + 0.05, 1.5, 2.37], [0.04, 0.22, 0.04], shape=cylinder,
              surface="BrushedSteel"),
        solid("Spatula", [sx + 0.2, 1.49, 2.37], [0.05, 0.24, 0.01], color="#6b4a2b"),
    ]
    return grouped("Counters", None, items)


def mug(i, x, handle):
    side = 1 if handle == "right" else -1
    colors = ["#f2ead8", "#3f6f9a", "#f2ead8", "#b8402c", "#f2ead8", "#4f7f3a"]
    return grouped(f"Mug{i}", [x, 0, 0], [
        solid("Body", [0, 0.06, 0], [0.09, 0.11, 0.09], shape=cylinder, color=colors[i],
              segments=20),
        solid("Rim", [0, 0.116, 0], [0.07, 0.004, 0.07], shape=cylinder, color="#3a2a1e"),
        solid("Handle", [side * 0.062, 0.06, 0], [0.04, 0.08, 0.024], color="#3a2a1e"),
        solid("HandleHole", [side * 0.064, 0.06, -0.0125], [0.014, 0.04, 0.002],
              color=colors[i]),
    ])


def camping_case():
    """The aluminium case on the counter: a dial of six arrows, the gas burner inside; and the
    mug shelf above it, whose handles tell the arrows."""
    path = f"{HERE}/Counter"
    case = f"{path}/Case"  # reached from the counter's close-up
    cam = f"{case}/CloseUp"
    burner = f"{case}/GasBurner"
    # The lid's clip plays on a mount of its own: a solved case that the game starts again
    # shows its lid shut (the dial replays nothing), and its own look stays the same.
    cleared = [bind(f"{case}/LidMount", "Animation.Play"), bind(case, "AudioSource.Play"),
               bind(burner, "Animation.Play")]
    steel = dict(surface="BrushedSteel", tint="#d8dce0")
    d = fit(0.5, 0.3)
    case_obj = obj("Case", [CASE_X, TOP_Y + 0.085, COUNTER_Z - 0.08], [
        comp("ContactShade", strength=0.5, spread=0.05),
        comp("BoxCollider", size=[0.5, 0.22, 0.36], center=[0, 0.02, 0]),
        comp("AudioSource", clip=OPEN),
        comp("DuraluminLodgePanel", **dial_fields(case, cam, 6, ["ArrowLeft", "ArrowRight"],
                                                   burner, cleared)),
        comp("ZoomCameraSetter", zoomCamera=cam),
        tap_to(case, "ZoomCameraSetter.OnClickObj"),
    ], [
        tray("Body", [0, 0, 0], [0.46, 0.16, 0.32], **steel),
        solid("Plate", [0, -0.005, -0.162], [0.42, 0.1, 0.004], color="#c8ccd0",
              picture=f"{ROOT}CasePlate"),
        solid("Foam", [0, -0.05, 0], [0.43, 0.04, 0.29], color="#3a3a40"),
        grouped("LidMount", None, components=[comp("Animation", clip=f"{ROOT}CaseOpen")],
                children=[grouped("Hinge", [0, 0.08, 0.16], [
            solid("Lid", [0, 0.02, -0.16], [0.47, 0.04, 0.33], surface="BrushedSteel",
                  tint="#e0e4e8", children=[
                      solid("Print", [0, 0.021, 0], [0.42, 0.28, 0.002], color="#c8ccd2",
                            picture=f"{ROOT}CaseLid", rotation=[90, 0, 0]),
                      # On the lid's front edge, below its top, so that it hides none of the print.
                      solid("Handle", [0, -0.004, -0.178], [0.14, 0.022, 0.022],
                            color="#2a2a2c")]),
        ])]),
        # In the foam; as the lid goes up it lifts onto the case's rim, in plain view.
        rising(pickup(burner, "GasBurner", BURNER_RISE[0], size=[0.2, 0.16, 0.04],
                      rotation=BURNER_RISE[2], color="#f4efe4"), f"{ROOT}BurnerRise"),
        camera("CloseUp", [0, 0.02 + d * 0.5, -d * 0.86], rotation=[30, 0, 0], fov=50,
               children=[dial_buttons(case, "DuraluminLodgePanel", cam, 6, y=-33)]),
    ])
    shelf = grouped("MugShelf", [CASE_X, 1.38, 2.33], [
        solid("Board", [0, 0, 0], [0.96, 0.03, 0.16], surface="WalnutBoard"),
        solid("BracketL", [-0.4, -0.07, 0.03], [0.03, 0.12, 0.12], shape=wedge,
              rotation=[0, 180, 0], surface="WalnutBoard"),
        solid("BracketR", [0.4, -0.07, 0.03], [0.03, 0.12, 0.12], shape=wedge,
              rotation=[0, 180, 0], surface="WalnutBoard"),
    ] + [mug(i, MUG_X[i], h) for i, h in enumerate(MUGS)])
    for m in shelf["children"][3:]:
        m["position"][1] = 0.015
    return obj("Counter", [0, 0, 0], None, [
        case_obj, shelf,
        veil(f"{path}/Veil", EYE, (CASE_X - 0.5, 0.9, CASE_X + 0.5, 1.6, 1.85), -0.25,
             f"{path}/CloseUp"),
        # A wider screen shows the fridge door at the right: the screen keeps its recipe card
        # from a tap here.
        camera("CloseUp", [CASE_X, 1.55, -0.1], [CASE_X, 1.2, 2.2], fov=50,
               children=[tap_screen(1.5, right_of=0.42)]),
    ])


def vegetable(name):
    """The drawing of one vegetable of the board and the recipe: a shape and its name."""
    shapes = {
        "Carrot": [{"polygon": [[18, 18], [46, 18], [32, 54]], "fill": "#e07a28",
                    "stroke": "#2a2a2a", "width": 2},
                   {"polygon": [[26, 18], [22, 6], [32, 14], [42, 6], [38, 18]],
                    "fill": "#4f8f3a"}],
        "Onion": [{"circle": [32, 32, 16], "fill": "#e8d8b0", "stroke": "#2a2a2a", "width": 2},
                  {"line": [[32, 16], [32, 8]], "stroke": "#7a5a30", "width": 3},
                  {"arc": [32, 32, 10, 200, 340], "stroke": "#a08860", "width": 1.5}],
        "Potato": [{"ellipse": [32, 33, 20, 14], "fill": "#c8a060", "stroke": "#2a2a2a",
                    "width": 2},
                   {"circle": [26, 30, 1.8], "fill": "#6a4a20"},
                   {"circle": [38, 36, 1.8], "fill": "#6a4a20"}],
        "Tomato": [{"circle": [32, 34, 16], "fill": "#d83a2c", "stroke": "#2a2a2a", "width": 2},
                   {"polygon": [[24, 20], [32, 24], [40, 20], [34, 17], [32, 12], [30, 17]],
                    "fill": "#3f8f3a"}],
        "Mushroom": [{"rect": [27, 30, 10, 20], "radius": 3, "fill": "#f2ead8",
                      "stroke": "#2a2a2a", "width": 2},
                     {"arc": [32, 32, 18, 180, 360], "fill": "#9a5a30", "stroke": "#2a2a2a",
                      "width": 2}],
        "Pepper": [{"rect": [20, 20, 24, 30], "radius": 10, "fill": "#3f9f3a",
                    "stroke": "#2a2a2a", "width": 2},
                   {"rect": [29, 12, 6, 10], "fill": "#2f6f2a"}],
    }
    return shapes[name]


def board_tile_picture(name):
    """A key of the wall board, drawn at its own shape (0.22 by 0.15) so that its name reads in
    the board's close-up: the vegetable above, its name below."""
    return {"note": f"a tile of the kitchen board: {name.lower()}", "size": [88, 60],
            "background": "#f2e8d5",
            "shapes": [{"rect": [2, 2, 84, 56], "radius": 6, "stroke": "#6b4a2b", "width": 3}]
            + [_scaled(s, 0.68, [22.2, 0]) for s in vegetable(name)]
            + [{"text": name.upper(), "at": [44, 47], "size": 12, "bold": True,
                "fill": "#241a12"}]}


def wall_board():
    """The wall board: six vegetable tiles in two columns, pressed in the recipe's order. It
    swings open on its hinge and shows the dice behind it, which take a tap once it stands
    open (its clip shows them), not through the board while it swings."""
    path = f"{HERE}/WallBoard"
    cam = f"{path}/CloseUp"
    w, h = BOARD_SIZE
    d = fit(w, h, margin=0.9)  # near enough that the keys' names read
    keys = []
    order = ["LeftTop", "LeftCenter", "LeftBottom", "RightTop", "RightCenter", "RightBottom"]
    for v, name in enumerate(order):
        col, row = divmod(v, 3)
        # Over the tiles painted on the board (the close-up stands 0.04 above its middle), so
        # that the painted ones do not peek out from under the keys.
        x, y = (-0.117 if col == 0 else 0.117), 0.178 - 0.178 * row - 0.04
        # In the close-up's frame: the board's face is `d` ahead.
        keys.append(press_key(cam, name, [x, y, d - 0.04], [0.22, 0.16, 0.03],
                              box([0.22, 0.15, 0.02], color="#f2e8d5",
                                  picture=f"{ROOT}Tile{BOARD_TILES[v]}"),
                              [bind(path, "KitchenBoardPanel.OnContinuosInputButton", v)],
                              PRESS, [0, 0.083, -0.011], lamp_size=(0.14, 0.012)))
    return obj("WallBoard", BOARD_AT, [
        comp("BoxCollider", size=[w, h, 0.06]),
        comp("AudioSource"),
        comp("Animation", clip=f"{ROOT}BoardOpen"),
        comp("KitchenBoardPanel", pushButton=CLICK, openBox=SUCCESS, hint=MANAGERS,
             ClearedAction=[bind(path, "Animation.Play")]),
        comp("ZoomCameraSetter", zoomCamera=cam),
        tap_to(path, "ZoomCameraSetter.OnClickObj"),
    ], [
        grouped("Hinge", [-w / 2, 0, -0.01], [
            solid("Board", [w / 2, 0, 0], [w, h, 0.04], surface="WalnutBoard",
                  tint="#e0c8a8", picture=f"{ROOT}Board"),
            solid("HingeTop", [0, h / 2 - 0.08, -0.01], [0.02, 0.08, 0.02], shape=cylinder,
                  surface="BrushedSteel", tint="#5a5550"),
            solid("HingeLow", [0, -h / 2 + 0.08, -0.01], [0.02, 0.08, 0.02], shape=cylinder,
                  surface="BrushedSteel", tint="#5a5550"),
        ]),
        camera("CloseUp", [0, 0.04, -d], rotation=[0, 0, 0], fov=50, children=keys),
        dice_note(path),
    ])


def dice_note(board):
    """Behind the wall board: five dice drawn on the wall, the fridge's numbers."""
    note = clue_closeup(board, "Dice", [0, 0, 0.015], BOARD_SIZE, f"{ROOT}Dice", frame=None)
    note["active"] = False
    return note


def fridge():
    """The fridge: a keypad of five number keys on its door and the recipe card under a magnet.
    Opened, its door swings out on the hinge and shows what is inside."""
    path = f"{HERE}/Fridge"
    pad = f"{path}/Hinge/Door/Keypad"
    cam = f"{pad}/CloseUp"
    d = fit(0.42, 0.16)
    keys = []
    # Each key over its key painted on the pad (0.085 apart, the row 0.005 above the pad's
    # middle; the close-up stands cam_up above that middle, high enough that the recipe card
    # above the pad shows whole below the buttons at the top), scaled for the keys standing
    # nearer.
    cam_up = 0.15
    near = (d - 0.025) / (d - 0.01)
    for v, name in enumerate(["One", "Two", "Three", "Four", "Five"]):
        kx, ky = (v - 2) * 0.085 * near, (0.005 - cam_up) * near
        keys.append(press_key(cam, name, [kx, ky, d - 0.018], [0.07, 0.08, 0.025],
                              box([0.08, 0.078, 0.014], color="#f2f0ea",
                                  picture=f"Digit{v + 1}"),
                              [bind(pad, "RefriLodgePanel.OnContinuosInputButton", v)],
                              PRESS, [0, 0.042, -0.008], lamp_size=(0.045, 0.008)))
    keypad = obj("Keypad", [0.0, 1.12, -0.04], [
        comp("MeshRenderer", size=[0.44, 0.15, 0.02], color="#d8dce0",
             picture=f"{ROOT}Keypad"),
        comp("BoxCollider", size=[0.44, 0.16, 0.03]),
        comp("AudioSource"),
        comp("RefriLodgePanel", pushButton=CLICK, openBox=SUCCESS, hint=MANAGERS,
             ClearedAction=[bind(path, "Animation.Play"), bind(path, "AudioSource.Play")]),
        comp("ZoomCameraSetter", zoomCamera=cam),
        tap_to(pad, "ZoomCameraSetter.OnClickObj"),
    ], [camera("CloseUp", [0, cam_up, -d], rotation=[0, 0, 0], fov=50, children=keys)])
    card = clue_closeup(f"{path}/Hinge/Door", "Recipe", [-0.08, 1.48, -0.036], (0.28, 0.38),
                        f"{ROOT}Recipe", frame=None)
    # The card is drawn on the door and read through a tap area over it, which the opening
    # clip takes away: the door swung open shows the card edge-on, too thin to tap or read.
    face = [c for c in card["components"] if c["class"] == "MeshRenderer"]
    card["components"] = [c for c in card["components"] if c["class"] != "MeshRenderer"]
    card_face = obj("RecipeCard", card["position"], face)
    white = dict(color="#e8eef0", glow=0.25)
    inside = [
        solid("ShelfA", [0, 0.62, 0], [0.68, 0.02, 0.54], color="#d0e0e8", glow=0.2),
        solid("ShelfB", [0, 1.05, 0], [0.68, 0.02, 0.54], color="#d0e0e8", glow=0.2),
        solid("ShelfC", [0, 1.45, 0], [0.68, 0.02, 0.54], color="#d0e0e8", glow=0.2),
        solid("Milk", [-0.18, 1.17, 0.05], [0.1, 0.22, 0.1], color="#f4f4f0"),
        solid("MilkCap", [-0.18, 1.29, 0.05], [0.05, 0.03, 0.05], shape=cylinder,
              color="#3a6fb0"),
        solid("Bottle", [0.05, 1.2, 0.08], [0.08, 0.28, 0.08], shape=cylinder, color="#2f5a3a",
              glow=0.1),
        solid("Cheese", [0.2, 0.68, 0.0], [0.18, 0.1, 0.12], shape=wedge, color="#f0c850"),
        solid("Eggs", [-0.12, 0.67, -0.02], [0.26, 0.08, 0.12], color="#c8b090"),
        solid("Jam", [0.2, 1.11, -0.02], [0.09, 0.1, 0.09], shape=cylinder, color="#a02838"),
        solid("Apples", [-0.05, 1.5, 0.0], [0.3, 0.1, 0.18], color="#c83a2c"),
        solid("Drawer", [0, 0.3, -0.05], [0.66, 0.36, 0.44], **white),
    ]
    door = grouped("Door", [-0.37, 0, 0], [
        solid("Panel", [0, 0.96, -0.01], [0.74, 1.84, 0.05], color="#eeece6"),
        solid("Handle", [0.3, 1.2, -0.06], [0.03, 0.5, 0.03], shape=cylinder,
              surface="BrushedSteel"),
        solid("Magnet", [-0.08, 1.69, -0.045], [0.05, 0.02, 0.05], shape=cylinder,
              rotation=[90, 0, 0], color="#d83a2c"),
        keypad, card_face, card,
    ])
    return obj("Fridge", [FRIDGE_X, 0, 2.05], [
        comp("AudioSource", clip=OPEN),
        comp("Animation", clip=f"{ROOT}FridgeOpen"),
    ], [
        cabinet("Body", [0, 0.96, 0.02], [0.74, 1.9, 0.6], color="#e4e2dc",
                children=[grouped("Inside", [0, -0.96, 0], inside),
                          solid("Glow", [0, 0, 0.27], [0.68, 1.84, 0.01], **white)]),
        solid("Foot", [0, 0.02, 0.02], [0.74, 0.04, 0.6], color="#3a3834",
              shade=shade(0.6, 0.15)),
        grouped("Hinge", [0.37, 0, -0.3], [door]),
        camera("CloseUp", [0.0, 1.3, -0.3 - fit(0.8, 1.1, fov=52)], [0.0, 1.25, -0.3], fov=52),
        # Found once the fridge is open (its opening clip shows it): a note leaning on the
        # milk, read by a tap.
        obj("Note", [-0.05, 1.15, -0.16], box([0.2, 0.14, 0.006], color="#f6efdc",
                                              picture=f"{ROOT}FridgeNote", tap=True) + [
            message_tap("Taped to the milk: \"Gone to fetch the post. The box by the gate "
                        "opens with the five marks the target keeps.\"")],
            rotation=[-12, 0, 0], active=False),
    ])


def fridge_veil():
    """The fridge's close-up opens from the air in front of it, so that its keypad and its card
    are reached from there, large enough for a finger."""
    return veil(f"{HERE}/FridgeVeil", EYE, (FRIDGE_X - 0.37, 0.05, FRIDGE_X + 0.37, 1.9, 1.74),
                -0.9, f"{HERE}/Fridge/CloseUp")


def kitchen_table():
    """A small table with two stools in front of the counters, for the look of the room."""
    items = [
        solid("Top", [0, 0.74, 0], [1.0, 0.05, 0.7], surface="WalnutBoard", tint="#e0c090",
              shade=shade(0.5, 0.3)),
        solid("Cloth", [0, 0.768, 0], [0.5, 0.006, 0.72], surface="Linen", tint="#f0c0b0"),
        solid("Bowl", [0.15, 0.81, 0.05], [0.22, 0.08, 0.22], shape=cylinder, color="#e8dcc0"),
        solid("AppleA", [0.12, 0.86, 0.04], [0.07, 0.07, 0.07], shape=cylinder,
              color="#c83a2c"),
        solid("AppleB", [0.19, 0.86, 0.08], [0.07, 0.07, 0.07], shape=cylinder,
              color="#d8a030"),
        solid("Candle", [-0.25, 0.84, -0.05], [0.05, 0.14, 0.05], shape=cylinder,
              color="#f4ecd8"),
        solid("Flame", [-0.25, 0.93, -0.05], [0.02, 0.04, 0.02], shape=cylinder,
              color="#ffd070", glow=1.0),
    ]
    for i, (dx, dz) in enumerate([(-0.43, -0.28), (0.43, -0.28), (-0.43, 0.28), (0.43, 0.28)]):
        items.append(solid(f"Leg{i}", [dx, 0.36, dz], [0.05, 0.72, 0.05], color="#4a3020"))
    for i, dx in enumerate([-0.3, 0.35]):
        items += [
            solid(f"Stool{i}", [dx, 0.45, -0.55], [0.32, 0.04, 0.32], shape=cylinder,
                  surface="WalnutBoard", tint="#d8b890", shade=shade(0.5, 0.12)),
            solid(f"StoolLeg{i}", [dx, 0.22, -0.55], [0.05, 0.44, 0.05], shape=cylinder,
                  color="#4a3020"),
        ]
    return grouped("Table", [-1.6, 0, -0.2], items, rotation=[0, 84, 0])


def dressing():
    """A rug, a hanging rack of pans and a calendar."""
    return grouped("Dressing", None, [
        solid("Rug", [-0.3, 0.006, 0.3], [2.0, 0.012, 1.3], surface="WoolRug", tint="#c8a878"),
        # On the side wall, which no view of the kitchen looks at: its page faces the room.
        solid("Calendar", [-2.48, 1.4, -0.3], [0.3, 0.4, 0.01], color="#f2e8d5",
              picture=f"{ROOT}Calendar", rotation=[0, -90, 0]),
        solid("Broom", [2.35, 0.7, 1.9], [0.03, 1.4, 0.03], shape=cylinder, rotation=[0, 0, -8],
              color="#8a6a40"),
        solid("BroomHead", [2.44, 0.08, 1.9], [0.2, 0.16, 0.06], color="#c8a060"),
        # A crate of vegetables on the floor, a stool beside it.
        solid("Crate", [-0.95, 0.14, 0.75], [0.5, 0.28, 0.36], surface="PineBoards",
              tint="#c09870", shade=shade(0.6, 0.12), rotation=[0, 12, 0]),
        solid("PotatoA", [-1.05, 0.3, 0.72], [0.1, 0.08, 0.08], shape=cylinder,
              color="#c8a060"),
        solid("PotatoB", [-0.92, 0.31, 0.8], [0.1, 0.08, 0.08], shape=cylinder,
              color="#b89050"),
        solid("OnionA", [-0.82, 0.31, 0.7], [0.09, 0.09, 0.09], shape=cylinder,
              color="#e8d8b0"),
        solid("CarrotA", [-1.0, 0.3, 0.84], [0.03, 0.2, 0.03], shape=cylinder,
              rotation=[0, 30, 80], color="#e07a28"),
        solid("Stool", [0.95, 0.45, 0.9], [0.32, 0.04, 0.32], shape=cylinder,
              surface="WalnutBoard", tint="#d8b890", shade=shade(0.5, 0.12)),
        solid("StoolLeg", [0.95, 0.22, 0.9], [0.05, 0.44, 0.05], shape=cylinder,
              color="#4a3020"),
        solid("StoolFoot", [0.95, 0.02, 0.9], [0.28, 0.04, 0.28], shape=cylinder,
              color="#4a3020"),
        solid("Bin", [1.05, 0.25, 1.9], [0.28, 0.5, 0.28], shape=cylinder,
              surface="BrushedSteel", tint="#9a9894", shade=shade(0.5, 0.08)),
    ])


def pictures():
    pics = {f"{ROOT}Tile{name}": board_tile_picture(name) for name in BOARD_TILES}
    pics[f"{ROOT}FridgeNote"] = {
        "note": "a note taped inside the fridge: a few lines of handwriting and a post box",
        "size": [80, 56], "background": "#f6efdc", "shapes": [
            {"rect": [30, 0, 20, 7], "fill": "#e8d8a0"}] + [
            {"line": [[8, 16 + 9 * i], [50 - 6 * (i % 2), 16 + 9 * i]], "stroke": "#3a4a6a",
             "width": 1.6} for i in range(4)] + [
            {"rect": [56, 22, 16, 20], "radius": 2, "fill": "#c0392b"},
            {"rect": [59, 28, 10, 3], "fill": "#2a1a14"}]}
    recipe = [{"text": "LODGE STEW", "at": [64, 14], "size": 13, "bold": True,
               "fill": "#6b2e24"},
              {"line": [[10, 24], [118, 24]], "stroke": "#6b2e24", "width": 1.5}]
    for i, name in enumerate(RECIPE):
        y = 38 + i * 22
        recipe += [{"text": f"{i + 1}.", "at": [14, y], "size": 12, "bold": True,
                    "fill": "#241a12"},
                   {"text": name.lower(), "at": [62, y], "size": 12, "fill": "#241a12"}]
        # A small drawing of the vegetable beside its name.
        for s in vegetable(name):
            recipe.append(_scaled(s, 0.3, [100, y - 9]))
    recipe.append({"text": "stir in that order!", "at": [64, 166], "size": 10,
                   "fill": "#6b4a2b"})
    pics[f"{ROOT}Recipe"] = {"note": "the recipe card on the fridge: the order of the board's "
                             "vegetables", "size": [128, 176], "background": "#fbf4e4",
                             "shapes": recipe}
    dice = [{"text": "FRIDGE", "at": [56, 14], "size": 14, "bold": True, "fill": "#241a12"},
            {"line": [[20, 24], [92, 24]], "stroke": "#6b4a2b", "width": 1.5}]
    pips = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
            4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
            5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)]}
    # Three dice on the first row, two on the second, read as a book is.
    places = [(22, 50), (56, 50), (90, 50), (39, 94), (73, 94)]
    for i, n in enumerate(DICE):
        cx, cy = places[i]
        dice.append({"rect": [cx - 14, cy - 14, 28, 28], "radius": 4, "fill": "#fdfaf0",
                     "stroke": "#2a2a2a", "width": 2})
        dice += [{"circle": [cx + 7.5 * px, cy + 7.5 * py, 3], "fill": "#2a2a2a"}
                 for px, py in pips[n]]
    dice += [{"line": [[37, 50], [41, 50]], "stroke": "#6b4a2b", "width": 2},
             {"line": [[71, 50], [75, 50]], "stroke": "#6b4a2b", "width": 2},
             {"line": [[54, 94], [58, 94]], "stroke": "#6b4a2b", "width": 2}]
    pics[f"{ROOT}Dice"] = {"note": "five dice drawn on the wall behind the wall board, read "
                           "row by row: the fridge's keys", "size": [112, 120],
                           "background": "#efe2c4", "shapes": dice}
    board = [{"rect": [2, 2, 92, 124], "radius": 6, "stroke": "#5a3f2a", "width": 3}]
    for v in range(6):
        col, row = divmod(v, 3)
        board.append({"rect": [10 + 40 * col, 10 + 38 * row, 36, 32], "radius": 4,
                      "fill": "#f2e8d5", "stroke": "#5a3f2a", "width": 1.5})
        for s in vegetable(BOARD_TILES[v]):
            board.append(_scaled(s, 0.45, [14 + 40 * col, 11 + 38 * row]))
    pics[f"{ROOT}Board"] = {"note": "the wall board's face: six vegetable tiles", "size": [96, 128],
                            "shapes": board}
    pics[f"{ROOT}Keypad"] = {
        "note": "the fridge's keypad: five number keys", "size": [160, 56],
        "background": "#d8dce0",
        "shapes": [{"rect": [4 + 31 * i, 12, 28, 28], "radius": 4, "fill": "#f2f0ea",
                    "stroke": "#555555", "width": 1.5} for i in range(5)]
        + [{"text": str(i + 1), "at": [18 + 31 * i, 26], "size": 14, "bold": True,
            "fill": "#241a12"} for i in range(5)]}
    plate = [{"rect": [2, 2, 188, 44], "radius": 4, "fill": "#c8ccd0", "stroke": "#555a60",
              "width": 2}]
    plate += [{"rect": [10 + 30 * i, 10, 26, 28], "radius": 4, "fill": "#fdfaf0",
               "stroke": "#2a2a2a", "width": 1.5} for i in range(6)]
    pics[f"{ROOT}CasePlate"] = {"note": "the camping case's lock: six blank buttons",
                                "size": [192, 48], "shapes": plate}
    # Six mugs in a row with their handles hidden, and what to read off the shelf, in letters
    # big enough for the close-up's slanted view of the lid (over 12 dp tall there).
    lid = [{"rect": [2, 2, 188, 124], "radius": 8, "stroke": "#8a9098", "width": 3}]
    for i in range(6):
        cx = 21 + 30 * i
        lid += [{"rect": [cx - 8, 10, 16, 24], "radius": 2, "fill": "#fdfaf0",
                 "stroke": "#3a4048", "width": 2},
                {"rect": [cx + 9, 16, 5, 12], "radius": 2, "fill": "#b8402c"}]
    lid += [{"text": "HANDLES", "at": [96, 64], "size": 32, "bold": True, "fill": "#3a4048"},
            {"text": "= ARROWS", "at": [96, 102], "size": 30, "bold": True, "fill": "#3a4048"}]
    pics[f"{ROOT}CaseLid"] = {"note": "the case's lid: six mugs with their handles hidden",
                              "size": [192, 128], "shapes": lid}
    # Dressing no view reads: a page of days under a red band, with no word on it.
    cal = [{"rect": [2, 2, 60, 76], "fill": "#fdfaf0", "stroke": "#6b4a2b", "width": 2},
           {"rect": [2, 2, 60, 16], "fill": "#b8402c"},
           {"rect": [20, 8, 24, 4], "radius": 2, "fill": "#fdfaf0"}]
    cal += [{"circle": [10 + 11 * (i % 5), 28 + 11 * (i // 5), 2], "fill": "#6b4a2b"}
            for i in range(25)]
    pics[f"{ROOT}Calendar"] = {"note": "a calendar on the kitchen wall", "size": [64, 80],
                               "shapes": cal}
    return pics


def _scaled(shape, k, at):
    """A shape of a 64-unit drawing, scaled by k and moved to `at` (its top left)."""
    out = dict(shape)

    def pt(p):
        return [round(at[0] + p[0] * k, 2), round(at[1] + p[1] * k, 2)]
    for key in ("polygon", "line"):
        if key in out:
            out[key] = [pt(p) for p in out[key]]
    if "rect" in out:
        x, y, w, h = out["rect"]
        out["rect"] = pt([x, y]) + [round(w * k, 2), round(h * k, 2)]
        if "radius" in out:
            out["radius"] = round(out["radius"] * k, 2)
    if "circle" in out:
        x, y, r = out["circle"]
        out["circle"] = pt([x, y]) + [round(r * k, 2)]
    if "ellipse" in out:
        x, y, rx, ry = out["ellipse"]
        out["ellipse"] = pt([x, y]) + [round(rx * k, 2), round(ry * k, 2)]
    if "arc" in out:
        x, y, r, a, b = out["arc"]
        out["arc"] = pt([x, y]) + [round(r * k, 2), a, b]
    if "width" in out:
        out["width"] = round(max(out["width"] * k, 0.8), 2)
    return out


def clips():
    return {
        PRESS: push_clip(0.01),
        f"{ROOT}CaseOpen": swing_clip("Hinge", 100, axis=0),
        f"{ROOT}BurnerRise": rise_clip(*BURNER_RISE),
        f"{ROOT}BoardOpen": join_clips(swing_clip("Hinge", 105), {"tracks": [
            {"path": "Dice", "property": "active", "keys": [[0, False], [0.9, True]]}]}),
        # The note inside is there to read once the door has swung clear of it.
        f"{ROOT}FridgeOpen": dict(swing_clip("Hinge", -100), tracks=swing_clip(
            "Hinge", -100)["tracks"] + [{"path": "Note", "property": "active",
                                         "keys": [[0, False], [0.9, True]]},
                                        {"path": "Hinge/Door/Recipe", "property": "active",
                                         "keys": [[0, False]]}]),
    }


# Where the walkthrough comes in: the kitchen arch on the living room's east wall (view 1).
ARCH = "/LivingRoom/East/KitchenArch/Doorway"
EAST = 1

HINTS = {
    27: "The kitchen's aluminium case won't open. Its lid shows mugs: look at the mug shelf "
        "above it.",
    32: "The board of vegetables on the kitchen wall wants them in a certain order. Read the "
        "card on the fridge.",
    38: "The fridge has a number pad on its door. The dice that the wall board hid tell the "
        "keys to press.",
}


def steps():
    case = f"{HERE}/Counter/Case"
    dial = f"{case}/CloseUp/Dial"
    # Right, Left, Left, Left, Left, Right: Left is one tap from blank, Right two.
    taps = [2 if h == "right" else 1 for h in MUGS]
    dial_taps = [f"tap {dial}/Button{i}" for i, n in enumerate(taps) for _ in range(n)]
    board = f"{HERE}/WallBoard"
    order = ["LeftTop", "LeftCenter", "LeftBottom", "RightTop", "RightCenter", "RightBottom"]
    board_taps = [f"tap {board}/CloseUp/{order[BOARD_TILES.index(v)]}" for v in RECIPE]
    pad = f"{HERE}/Fridge/Hinge/Door/Keypad"
    names = ["One", "Two", "Three", "Four", "Five"]
    pad_taps = [f"tap {pad}/CloseUp/{names[n - 1]}" for n in DICE]
    return {
        27: {"view": EAST, "do": [f"tap {ARCH}", f"tap {HERE}/Counter/Veil", f"tap {case}"]
             + dial_taps + ["wait 1", f"tap {case}/GasBurner", "back", "back"]},
        32: {"view": EAST, "do": [f"tap {ARCH}", f"tap {board}"] + board_taps + ["back"]},
        38: {"view": EAST, "do": [f"tap {ARCH}", f"tap {HERE}/FridgeVeil", f"tap {pad}"]
             + pad_taps + ["back", "back"]},
    }


def build():
    root = obj(ROOT, [0, 150, 30], None, [
        overview(EYE, [0.05, 1.1, 2.4]),
        shell(walls="LogWall", floor="KitchenTiles", floor_tint="#e8dcc8", window_x=SINK_X,
              window_wall="back", window_at=(1.75, (0.8, 0.7)), lamp=(-0.9, 0.9),
              lower=("PineBoards", 0.9)),
        counters(), camping_case(), wall_board(), fridge(), fridge_veil(),
        kitchen_table(),
        dressing(),
    ])
    return {"objects": [root], "clips": clips(), "pictures": pictures(), "hints": HINTS,
            "steps": steps()}
