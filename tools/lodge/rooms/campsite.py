"""The campsite behind the living room's back door, at dusk: the hut, the lantern on its hook,
the fire ring, the bird table and the camp gate, and beyond the gate the tent with its pole
rack and the camp table with the covered plate and the small box.

The room is written in its own frame: the overview camera looks along +z with x to its right,
and the root turns that frame to face west. Each close-up's tap targets hang under its camera,
so that they exist only while that close-up is open and never stand, small, in a farther view;
the panels and the things they switch stay in the world.
"""
import math

from kit import (BELOW_TOP_ROW, CLICK, MANAGERS, MESSAGE, SUCCESS, bind, box, canvas, closeup,
                 comp, cut_out, cylinder, dial_windows, key, obj, piece, plaque, PLAQUE_TEXT,
                 press_clip, tap_screen, tap_to, ui_button, wedge)
from shell import adapt

ROOT = "Campsite"
HERE = f"/{ROOT}"
# High above the lodge: no camera of the lodge looks that far up, so none has the campsite in
# its field of view (a close-up looking down at a shoe box would see one far below).
ORIGIN = [-60, 100, 0]
FACING = [0, 270, 0]  # the overview looks west

# The lodge's doors, as their owners name them: the step that comes out here starts there.
BACK_DOOR = "/LivingRoom/North/BackDoor/Doorway"

DUSK_AMBIENT = "#4a4a62"
CLOSE_LIGHT = ("#ffe2b8", 0.85, "#5a5060")
KEY_PRESS = "CampsiteKeyPress"


# ---- frames: where a point of a parent's frame lies in a camera's own frame ----------------

def _rot(euler):
    """The rotation matrix of Euler degrees [pitch, yaw, roll] as the engine composes them."""
    px, py, pz = (math.radians(a) for a in euler)
    cx, sx, cy, sy, cz, sz = (math.cos(px), math.sin(px), math.cos(py), math.sin(py),
                              math.cos(pz), math.sin(pz))
    rx = [[1, 0, 0], [0, cx, -sx], [0, sx, cx]]
    ry = [[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]]
    rz = [[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]

    def mul(a, b):
        return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]
    return mul(mul(ry, rx), rz)


def local_to(pose, point):
    """`point` (in the frame the camera `pose` = (position, rotation) is given in) as seen
    from the camera's own frame."""
    r = _rot(pose[1])
    d = [point[i] - pose[0][i] for i in range(3)]
    return [sum(r[k][i] * d[k] for k in range(3)) for i in range(3)]


# ---- pieces ------------------------------------------------------------------------------

def solid(name, position, size, shape=box, rotation=None, children=None, active=True, **look):
    return piece(name, position, shape(size, **look), children, rotation=rotation,
                 active=active)


def tap_area(name, pose, world, size, calls, extra=None):
    """An invisible tap target under the camera `pose`, where `world` lies in the camera's
    parent frame; it faces the camera."""
    parts = [comp("BoxCollider", size=[round(v, 4) for v in size])] + (extra or [])
    parts.append(comp("Clickable", onClick=calls))
    return obj(name, local_to(pose, world), parts)


def zoom_area(name, here, pose, world, size, camera, show=None):
    """A tap target under the camera `pose` that opens the close-up `camera`; with `show` (a
    list of bindings) those run once the close-up is open."""
    if show:
        return tap_area(name, pose, world, size,
                        [bind(here, "ZoomCameraSetter.OnClickObjPlayAnim")],
                        [comp("ZoomCameraSetter", zoomCamera=camera, ClearedAction=show)])
    return tap_area(name, pose, world, size, [bind(here, "ZoomCameraSetter.OnClickObj")],
                    [comp("ZoomCameraSetter", zoomCamera=camera)])


def message_area(name, pose, world, size, text):
    return tap_area(name, pose, world, size, [bind(MESSAGE, "MessagePanel.ShowPanel", text)])


def camera(name, pose, fov=50, light=CLOSE_LIGHT, children=None):
    """A close-up camera, inactive until a tap opens it, with its tap targets as children."""
    cam = closeup(name, pose[0], pose[1], fov=fov, light=light)
    cam["active"] = False
    if children:
        cam["children"] = [c for c in children if c]
    return cam


def opener(name, position, size, here, camera_path, parts, children=None, rotation=None):
    """A panel's own object in the world: its collider opens its close-up."""
    return obj(name, position, [comp("BoxCollider", size=size), comp("AudioSource")] + parts + [
        comp("ZoomCameraSetter", zoomCamera=camera_path),
        comp("Clickable", onClick=[bind(here, "ZoomCameraSetter.OnClickObj")])],
        children, rotation=rotation)


def item_pickup(path, item, position, size, tap, rotation=None, children=None, **look):
    """The pickup of `item`: a plaque of `size` showing its picture, tapped within `tap`
    (a larger box, so it can be reached from the view that shows it). `children` go with it:
    a lid or a door over a prize whose panel does not rebuild its open look at a restart,
    which then vanishes with the taken pickup instead of standing shut over nothing."""
    name = path.rsplit("/", 1)[1]
    return obj(name, position, box(size, **cut_out(item, **look)) + [
        comp("BoxCollider", size=tap), comp("AudioSource"),
        comp("PickupObj", type=item, pushButton=CLICK),
        comp("Clickable", onClick=[bind(path, "PickupObj.OnClickObj")])], children,
        rotation=rotation)


def swing(name, path, axis, to, length=1.2, ease="inOut"):
    """A clip turning the child `path` from rest to `to` degrees about one axis."""
    rest = [0, 0, 0]
    end = list(rest)
    end["xyz".index(axis)] = to
    return {name: {"tracks": [{"path": path, "property": "rotation", "ease": ease,
                               "keys": [[0, rest], [length, end]]}]}}


def pine(name, position, height=4.0, spread=1.0, tint=None):
    """A pine of a trunk and three tiers of boughs, each tier two wedges meeting at the
    middle, so its outline is a triangle from the front."""
    kids = [solid("Trunk", [0, height * 0.18, 0], [0.22 * spread, height * 0.36, 0.22 * spread],
                  cylinder, surface="PineBark", shade=(0.5, 0.3))]
    green = tint or "#2e4a34"
    for i, (w, h, y) in enumerate([(1.0, 0.42, 0.25), (0.74, 0.36, 0.5), (0.46, 0.3, 0.72)]):
        ww, hh = w * spread * height * 0.42, h * height
        for side, yaw in ((-1, 90), (1, 270)):
            kids.append(solid(f"Bough{i}{'LR'[side > 0]}", [side * ww / 4, y * height, 0],
                              [ww * 0.7, hh, ww / 2], wedge, rotation=[0, yaw, 0],
                              color=green))
    return obj(name, position, children=kids)


def sky(name, position, size, picture):
    return solid(name, position, size, color="#3c4f78", glow=1.0, picture=picture)


def keys(camera_path, panel, cls, names, legends, positions, size, look):
    """A sequence panel's push keys, one per value in value order, under its camera."""
    return [key(camera_path, n, p, size, [bind(panel, f"{cls}.OnContinuosInputButton", v)],
                KEY_PRESS, look, legend=legends[v])
            for v, (n, p) in enumerate(zip(names, positions))]


def dial_buttons(panel, cls, count, y=220, size=58, gap=4):
    """A symbol dial's buttons: a frame that takes the tap, its mark (the image the panel
    changes) inside."""
    return [ui_button(f"Button{i}", [(i - (count - 1) / 2) * (size + gap), y], [size, size],
                      [bind(panel, f"{cls}.OnClickButton", i)], picture="Paper", children=[
                          obj("Mark", components=[
                              comp("RectTransform", anchor=[0.5, 0.5], pivot=[0.5, 0.5],
                                   offset=[0, 0], size=[size - 6, size - 6]),
                              comp("Image", sprite="MarkBlank")])])
            for i in range(count)]


def dial_card(text):
    """What a symbol dial takes, on a paper card: upright under the top row, clear of the
    lock it sets on every phone; sideways, where the buttons stand high, below them, over the
    item box's one row."""
    return adapt(ui_button("Card", [0, -BELOW_TOP_ROW], [320, 64], None, picture="Paper",
                           text=text, text_size=PLAQUE_TEXT, anchor=(0.5, 1)),
                 compact=([0.5, 0], [0, 100], [320, 64]))


def dial_marks(camera_path, canvas_name, count):
    return [f"{camera_path}/{canvas_name}/Button{i}/Mark" for i in range(count)]


# ---- the campsite ----------------------------------------------------------------------

OVERVIEW = ([-0.3, 1.75, -8.2], [8, 0, 0])
OV = f"{HERE}/Overview"
HUT_AT = [-1.5, 0, 2.4]
GATE_AT = [1.35, 0, 3.1]  # the middle of the gate's leaf
TENT_AREA_AT = [11.5, 0, 8.0]  # out of the overview's view, to its right
LANTERN_AT = [0.05, 1.5, -0.6]  # hanging from its hook between the hut and the gate
SIGN_AT = [1.05, 1.25, -0.06]  # the camp's sign on the fence, in the gate's frame
BIRDS_AT = [1.0, 0, -1.2]  # the bird table, right of the fire ring, above the gate


def ground():
    kids = [
        solid("Lawn", [0, -0.05, 6], [80, 0.1, 70], surface="Lawn"),
        sky("Sky", [0, 8, 42], [60, 34, 0.4], "CampsiteSky"),
        solid("Path", [0.0, 0.005, -5.2], [0.7, 0.02, 2.6], surface="Fieldstone",
              tint="#7a7468"),
    ]
    for i, (x, z, h) in enumerate([(-4.6, 9, 5.2), (-2.6, 12, 6.0), (-0.2, 14, 5.5),
                                   (2.2, 11, 4.8), (4.8, 9.5, 5.6), (-6.5, 6, 4.6),
                                   (6.0, 6.5, 4.2), (0.9, 19, 6.5), (-4, 18, 6)]):
        kids.append(pine(f"Pine{i}", [x, 0, z], h, tint=["#2e4a34", "#35533a", "#2a4330"][i % 3]))
    for i, (x, z, s) in enumerate([(-3.4, -2.5, 0.35), (3.0, -4.2, 0.28), (-0.9, -1.2, 0.2)]):
        kids.append(solid(f"Rock{i}", [x, s * 0.3, z], [s * 1.6, s * 0.6, s * 1.2], cylinder,
                          surface="Fieldstone", tint="#b8b0a0", segments=7, shade=(0.5, 0.15)))
    return obj("Ground", children=kids)


def campfire():
    at = [0.5, 0, -3.6]
    kids = []
    for i in range(9):
        a = i * 2 * math.pi / 9
        kids.append(solid(f"Stone{i}", [0.55 * math.cos(a), 0.08, 0.45 * math.sin(a)],
                          [0.26, 0.16, 0.22], cylinder, color="#a89e8e",
                          segments=7, shade=(0.5, 0.06)))
    kids += [
        solid("Ash", [0, 0.02, 0], [0.8, 0.03, 0.65], color="#3a3430"),
        solid("Embers", [0, 0.05, 0], [0.42, 0.04, 0.34], color="#ff7a2a", glow=0.85),
        solid("Log0", [0, 0.1, 0], [0.11, 0.7, 0.11], cylinder, rotation=[0, 30, 90],
              surface="PineBark"),
        solid("Log1", [0, 0.14, 0.02], [0.1, 0.64, 0.1], cylinder, rotation=[0, -40, 90],
              surface="PineBark"),
        solid("FlameL", [-0.04, 0.2, 0], [0.14, 0.3, 0.08], wedge, rotation=[0, 90, 0],
              color="#ffb040", glow=1.0),
        solid("FlameR", [0.04, 0.2, 0], [0.14, 0.3, 0.08], wedge, rotation=[0, 270, 0],
              color="#ff8a30", glow=1.0),
        solid("Seat", [-1.35, 0.2, 0.3], [0.36, 0.4, 0.36], cylinder, surface="PineBark",
              tint="#b89070", shade=(0.5, 0.1)),
        obj("Chair", [0.15, 0, 1.0], rotation=[0, -15, 0], children=[
            solid("Sling", [0, 0.38, 0], [0.5, 0.04, 0.42], color="#3a6a4a", shade=(0.4, 0.1)),
            solid("Back", [0, 0.62, 0.2], [0.5, 0.46, 0.04], rotation=[-12, 0, 0],
                  color="#3a6a4a"),
            solid("LegL", [-0.24, 0.19, 0], [0.03, 0.38, 0.4], color="#2a2622"),
            solid("LegR", [0.24, 0.19, 0], [0.03, 0.38, 0.4], color="#2a2622")]),
        solid("Kettle", [-0.32, 0.12, -0.3], [0.14, 0.14, 0.14], cylinder,
              surface="BrushedSteel", tint="#5a5650"),
        solid("Bench", [1.45, 0.22, 0.5], [0.24, 1.3, 0.24], cylinder, rotation=[90, -20, 0],
              surface="PineBark", shade=(0.5, 0.1)),
    ]
    light = obj("Glow", [0, 1.2, 0], [comp("Light", type="Point", color="#ffb878",
                                           intensity=1.25, range=18, ambient=DUSK_AMBIENT)])
    return obj("FireRing", at, children=kids + [light])


def hut(clips):
    """The hut: log walls, a gabled roof, the door with its keypad (HutDoorPanel) and the
    lantern on its bracket (LanternFire). Behind the door, its inside."""
    here = f"{HERE}/Hut"
    w, d, h = 2.4, 2.2, 2.0
    door_x, door_w, door_h = 0.25, 0.8, 1.8
    front = -d / 2
    left_w = door_x - door_w / 2 + w / 2
    right_w = w / 2 - (door_x + door_w / 2)
    walls = [
        solid("FrontLeft", [-w / 2 + left_w / 2, h / 2, front], [left_w, h, 0.14],
              surface="LogWall", shade=(0.55, 0.2)),
        solid("FrontRight", [w / 2 - right_w / 2, h / 2, front], [right_w, h, 0.14],
              surface="LogWall", shade=(0.55, 0.2)),
        solid("FrontTop", [door_x, (h + door_h) / 2, front], [door_w, h - door_h, 0.14],
              surface="LogWall"),
        solid("Back", [0, h / 2, d / 2], [w, h, 0.14], surface="LogWall"),
        solid("Left", [-w / 2, h / 2, 0], [0.14, h, d], surface="LogWall", shade=(0.55, 0.2)),
        solid("Right", [w / 2, h / 2, 0], [0.14, h, d], surface="LogWall", shade=(0.55, 0.2)),
        solid("Floor", [0, 0.02, 0], [w - 0.1, 0.04, d - 0.1], surface="PineBoards"),
        solid("RoofL", [-(w + 0.4) / 4, h + 0.5, 0], [d + 0.5, 1.0, (w + 0.4) / 2], wedge,
              rotation=[0, 90, 0], surface="PineBark", tint="#6a5040"),
        solid("RoofR", [(w + 0.4) / 4, h + 0.5, 0], [d + 0.5, 1.0, (w + 0.4) / 2], wedge,
              rotation=[0, 270, 0], surface="PineBark", tint="#6a5040"),
        solid("Sill", [-0.75, 1.05, front - 0.08], [0.6, 0.06, 0.1], surface="WalnutBoard"),
        solid("Window", [-0.75, 1.38, front - 0.075], [0.5, 0.6, 0.02], color="#ffcf80",
              glow=0.7, picture="CampsiteHutWindow"),
        solid("Step", [door_x, 0.06, front - 0.3], [1.0, 0.12, 0.4], surface="Fieldstone",
              shade=(0.5, 0.1)),
        solid("Frame", [door_x, door_h + 0.04, front - 0.08], [door_w + 0.16, 0.08, 0.04],
              surface="WalnutBoard"),
        solid("Woodpile", [-w / 2 - 0.28, 0.3, 0.2], [0.36, 0.6, 1.4], surface="PineBark",
              tint="#a08060", shade=(0.55, 0.12)),
    ]
    # The door swings in on its hinge at the left of the doorway.
    hinge_x = door_x - door_w / 2
    leaf = solid("Leaf", [door_w / 2, door_h / 2, 0], [door_w - 0.02, door_h - 0.02, 0.05],
                 surface="PineBoards", tint="#c09870", children=[
                     solid("Brace", [0, 0, -0.03], [0.1, 1.5, 0.02], rotation=[0, 0, 26],
                           surface="PineBoards", tint="#a07850"),
                     solid("Keypad", [0.1, 0.25, -0.035], [0.34, 0.24, 0.02],
                           surface="BrushedSteel", tint="#8a8070"),
                     solid("Knob", [0.3, 0.0, -0.05], [0.05, 0.05, 0.05], cylinder,
                           rotation=[90, 0, 0], surface="BrushedSteel")])
    door = obj("Door", [hinge_x, 0, front], [comp("Animation", clip="CampsiteHutDoorOpen")],
               [obj("Hinge", children=[leaf])])
    clips.update(swing("CampsiteHutDoorOpen", "Hinge", "y", -100))

    # The keypad close-up, 0.6 m in front of the keypad; the keys live under its camera.
    lock = f"{here}/DoorLock"
    pad_cam = f"{lock}/Keypad"
    # The lock's frame sits at the door's middle, 0.03 m out; its collider is thin and stays
    # behind the keys, so that a tap in the close-up reaches a key first.
    pose = ([0.1, 0.25, -0.95], [0, 0, 0])
    key_look = {"color": "#efe6d0"}
    pad_keys = keys(pad_cam, lock, "HutDoorPanel", ["Yellow", "Black", "Green"],
                    ["CampsiteLampYellow", "CampsiteLampBlack", "CampsiteLampGreen"],
                    [local_to(pose, [0.1 + dx, 0.23, -0.05]) for dx in (-0.1, 0, 0.1)],
                    [0.085, 0.085, 0.03], key_look)
    cam = camera("Keypad", pose, fov=50, children=pad_keys + [
        obj("Plaque", local_to(pose, [0.1, 0.33, -0.04]),
            box([0.3, 0.05, 0.005], color="#2c2620", picture="CampsiteKeypadLabel"))])
    door_lock = opener("DoorLock", [door_x, door_h / 2, front - 0.03],
                       [door_w, door_h, 0.04], lock, pad_cam, [
                           comp("HutDoorPanel", pushButton=CLICK, openBox=SUCCESS,
                                item=f"{here}/Doorway", hint=MANAGERS,
                                ClearedAction=[bind(f"{here}/Door", "Animation.Play")])],
                       [cam])
    # The doorway, tappable once the door is open, leads inside.
    doorway = obj("Doorway", [door_x, door_h / 2, front], [
        comp("BoxCollider", size=[door_w, door_h, 0.2]),
        comp("ZoomCameraSetter", zoomCamera=f"{here}/Inside"),
        comp("Clickable", onClick=[bind(f"{here}/Doorway", "ZoomCameraSetter.OnClickObj")])])


    inside = hut_inside(here, w, d, h, front, clips)
    return obj("Hut", HUT_AT, children=walls + [door, door_lock, doorway] + inside)


def lantern_prop(here, at, k=1.5):
    """The hanging lantern (LanternFire): its three lights show one at a time, each a lit pane
    with a shape and a letter (Y yellow circle, B black square, G green triangle). `k` scales
    it, so it reads from the overview."""
    def part(name, pos, size, shape=box, **look):
        return solid(name, [v * k for v in pos], [v * k for v in size], shape, **look)
    lights = [obj(name, [0, 0.0, -0.066 * k], box([0.15 * k, 0.15 * k, 0.01], color=color,
                                                  glow=1.0, picture=f"CampsiteLamp{name}"))
              for name, color in (("Yellow", "#ffe070"), ("Black", "#e8e0d0"),
                                  ("Green", "#a8f0a0"))]
    kids = [
        part("Cap", [0, 0.2, 0], [0.22, 0.06, 0.22], surface="BrushedSteel", tint="#3a3632"),
        part("Top", [0, 0.25, 0], [0.12, 0.05, 0.12], cylinder, surface="BrushedSteel",
             tint="#3a3632"),
        part("Ring", [0, 0.3, 0], [0.06, 0.06, 0.02], cylinder, rotation=[90, 0, 0],
             color="#3a3632"),
        part("Glass", [0, 0.0, 0], [0.17, 0.34, 0.13], color="#6a6458", glow=0.15),
        part("Candle", [0, -0.1, 0], [0.04, 0.1, 0.04], cylinder, color="#f0e0c0"),
        part("Base", [0, -0.19, 0], [0.22, 0.05, 0.18], surface="BrushedSteel", tint="#3a3632"),
    ] + [part(f"Bar{i}", [sx * 0.09, 0, -0.07], [0.02, 0.36, 0.02], color="#2a2622")
         for i, sx in enumerate((-1, 1))]
    cam_pose = ([0, 0.0, -1.3 * k], [0, 0, 0])
    replay = [bind(here, "LanternFire.StopBird"), bind(here, "LanternFire.OnClickBird")]
    cam = camera("Look", cam_pose, fov=40, light=("#e8e0ff", 0.5, "#403a50"), children=[
        tap_area("Tap", cam_pose, [0, 0, 0], [0.3 * k, 0.5 * k, 0.2 * k], replay)])
    # Dark again after its show, the lantern says that a tap shows it again; sideways, where
    # the lantern fills the middle, from under the top row.
    say = canvas("Say", f"{here}/Look", [adapt(
        plaque("Replay", "Tap the lantern to see its lights again", y=156, width=370),
        compact=([0.5, 1], [0, -BELOW_TOP_ROW], [370, 44]))])
    return obj("Lantern", at, [comp("LanternFire", yellow=f"{here}/Yellow", black=f"{here}/Black",
                                    green=f"{here}/Green")],
               kids + lights + [cam, say])


def lantern_hook():
    """The shepherd's hook by the path that the lantern hangs from."""
    x, y, z = LANTERN_AT
    return obj("Hook", [x - 0.32, 0, z], children=[
        solid("Pole", [0, 1.05, 0], [0.06, 2.1, 0.06], cylinder, color="#2a2622",
              shade=(0.5, 0.06)),
        solid("Arm", [0.16, 2.08, 0], [0.36, 0.04, 0.04], color="#2a2622"),
        solid("Chain", [0.32, 2.0 - 0.05, 0], [0.015, 0.16, 0.015], cylinder, color="#2a2622"),
    ])


def hut_inside(hut, w, d, h, front, clips):
    """The hut's inside, seen from its doorway: the bird-watcher's log on the back wall, a
    bunk, a shelf and a chest with a note in it."""
    back = d / 2 - 0.07
    poster_at = [-0.1, 1.45, back - 0.01]
    chest_here = f"{hut}/Chest"
    pose = ([-0.1, 1.5, front + 0.12], [24, 0, 0])
    inside_cam = camera("Inside", pose, fov=72, light=("#ffd8a0", 0.75, "#4a3a30"), children=[
        tap_area("ChestTap", pose, [-0.1, 0.3, back - 0.3], [0.62, 0.5, 0.5], [
            bind(chest_here, "Chest.Open"),
            bind(MESSAGE, "MessagePanel.ShowPanel",
                 "A note in the chest: \"The gate answers to the birds of the log, in the "
                 "order they came.\"")]),
        message_area("BunkTap", pose, [0.8, 0.5, 0.2], [0.5, 0.6, 1.6],
                     "A narrow bunk, its blanket folded. Nobody has slept here tonight."),
        zoom_area("PosterTap", f"{hut}/Inside/PosterTap", pose, poster_at, [0.55, 0.61, 0.05],
                  f"{hut}/PosterLook"),
    ])
    kids = [
        solid("Poster", poster_at, [0.5, 0.56, 0.01], color="#eadbb9",
              picture="CampsiteBirdLog"),
        # The log read close, straight in front of it.
        camera("PosterLook", ([poster_at[0], poster_at[1], poster_at[2] - 1.6], [0, 0, 0]),
               fov=50),
        solid("PosterFrame", [-0.1, 1.45, back], [0.55, 0.61, 0.01], surface="WalnutBoard"),
        solid("Bunk", [0.8, 0.3, 0.2], [0.62, 0.16, 1.6], surface="PineBoards",
              shade=(0.5, 0.08)),
        solid("Mattress", [0.8, 0.42, 0.2], [0.56, 0.1, 1.5], surface="Linen", tint="#8a6a5a"),
        solid("Blanket", [0.8, 0.49, 0.6], [0.58, 0.05, 0.5], surface="WoolRug"),
        solid("Shelf", [-0.7, 1.1, back - 0.1], [0.6, 0.04, 0.18], surface="WalnutBoard"),
        solid("Mug", [-0.85, 1.17, back - 0.1], [0.07, 0.1, 0.07], cylinder, color="#b84a3a"),
        solid("Tin", [-0.6, 1.18, back - 0.1], [0.08, 0.12, 0.08], cylinder,
              surface="BrushedSteel"),
        solid("Book", [-0.45, 1.19, back - 0.1], [0.04, 0.16, 0.12], color="#3e5a7a"),
        solid("Rug", [-0.1, 0.045, 0.0], [1.1, 0.01, 0.8], surface="WoolRug", tint="#c08070"),
        camp_chest(chest_here, [-0.1, 0, back - 0.3], clips),
        inside_cam,
    ]
    return kids


def camp_chest(here, at, clips):
    """A small chest (Chest) whose lid lifts on its clip, a folded note inside."""
    w, hh, dd = 0.56, 0.3, 0.36
    clips["CampsiteChestOpen"] = {"tracks": [
        {"path": "Hinge", "property": "rotation", "ease": "out",
         "keys": [[0, [0, 0, 0]], [0.8, [105, 0, 0]]]}]}
    return obj("Chest", at, [comp("Animation", clip="CampsiteChestOpen"), comp("Chest")], [
        solid("Body", [0, hh / 2, 0], [w, hh, dd], surface="PineBoards", tint="#8a5a3a",
              shade=(0.55, 0.08)),
        solid("Band", [0, hh / 2, -dd / 2 - 0.005], [0.06, hh, 0.01], surface="BrushedSteel"),
        solid("Note", [0, hh + 0.005, 0], [0.3, 0.01, 0.2], color="#f2e8d5"),
        obj("Hinge", [0, hh, dd / 2], children=[
            solid("Lid", [0, 0.03, -dd / 2], [w + 0.02, 0.06, dd + 0.02], surface="PineBoards",
                  tint="#7a4a2a")]),
    ])


def gate(clips):
    """The camp gate in its fence (DoorCampPanel on its lock box); open, a doorway to the tent."""
    here = f"{HERE}/Gate"
    leaf_w, leaf_h = 1.1, 1.25
    kids = []
    # The fence runs from the hut to the right of the gate.
    posts = [-1.7, -leaf_w / 2 - 0.06, leaf_w / 2 + 0.06, 1.5, 2.6]
    for i, x in enumerate(posts):
        kids.append(solid(f"Post{i}", [x, 0.75, 0], [0.14, 1.5, 0.14], cylinder,
                          surface="PineBark", shade=(0.5, 0.08)))
    for name, x0, x1 in (("RailL", -1.75, -leaf_w / 2 - 0.06), ("RailR", leaf_w / 2 + 0.06, 2.8)):
        for j, y in enumerate((0.45, 1.12)):
            kids.append(solid(f"{name}{j}", [(x0 + x1) / 2, y, 0], [x1 - x0, 0.09, 0.06],
                              surface="PineBoards", tint="#9a7a5a"))
    pickets = [solid(f"Picket{i}", [0.11 + i * 0.22, leaf_h / 2, 0], [0.1, leaf_h, 0.04],
                     surface="PineBoards", tint="#c8a878") for i in range(5)]
    leaf = obj("Leaf", children=pickets + [
        solid("RailTop", [leaf_w / 2, leaf_h - 0.2, -0.03], [leaf_w, 0.1, 0.03],
              surface="PineBoards", tint="#a88860"),
        solid("RailLow", [leaf_w / 2, 0.25, -0.03], [leaf_w, 0.1, 0.03], surface="PineBoards",
              tint="#a88860"),
        solid("Brace", [leaf_w / 2, leaf_h / 2 - 0.02, -0.03], [0.08, 1.05, 0.03],
              rotation=[0, 0, -52], surface="PineBoards", tint="#a88860"),
        solid("LockBox", [leaf_w - 0.2, 0.72, -0.06], [0.26, 0.2, 0.06], surface="BrushedSteel",
              tint="#7a6a58", picture="CampsiteGateLockFace"),
    ])
    kids.append(obj("Door", [-leaf_w / 2, 0, 0], [comp("Animation", clip="CampsiteGateOpen")],
                    [obj("Hinge", children=[leaf])]))
    clips.update(swing("CampsiteGateOpen", "Hinge", "y", -95))
    lock = f"{here}/GateLock"
    lock_cam = f"{lock}/Look"
    # In the lock's frame (the leaf's middle): the lock box, and the keys just in front of it.
    box_at = [leaf_w / 2 - 0.2, 0.72 - leaf_h / 2, -0.12]
    pose = ([box_at[0], box_at[1], -1.05], [0, 0, 0])
    gate_keys = keys(lock_cam, lock, "DoorCampPanel", ["White", "Pink", "Brown"],
                     ["CampsiteBirdWhite", "CampsiteBirdPink", "CampsiteBirdBrown"],
                     [local_to(pose, [box_at[0] + dx, box_at[1] - 0.01, box_at[2]])
                      for dx in (-0.1, 0, 0.1)], [0.085, 0.085, 0.03], {"color": "#efe6d0"})
    cam = camera("Look", pose, fov=50, children=gate_keys)
    kids.append(opener("GateLock", [0, leaf_h / 2, 0.0], [leaf_w, leaf_h, 0.04], lock, lock_cam, [
        comp("DoorCampPanel", pushButton=CLICK, openBox=SUCCESS, item=f"{here}/Doorway",
             hint=MANAGERS, ClearedAction=[bind(f"{here}/Door", "Animation.Play")])], [cam]))
    kids.append(obj("Doorway", [0, leaf_h / 2, 0.1], [
        comp("BoxCollider", size=[leaf_w, leaf_h, 0.2]),
        comp("ZoomCameraSetter", zoomCamera=f"{HERE}/TentArea/Look"),
        comp("Clickable", onClick=[bind(f"{here}/Doorway", "ZoomCameraSetter.OnClickObj")])]))
    kids.append(solid("Sign", SIGN_AT, [0.5, 0.22, 0.03], surface="PineBoards",
                      tint="#d8b890", picture="CampsiteGateSign"))
    # The sign read close, from the overview's tap on it.
    kids.append(camera("SignLook", ([SIGN_AT[0], SIGN_AT[1], SIGN_AT[2] - 1.45], [0, 0, 0]),
                       fov=50))
    return obj("Gate", GATE_AT, children=kids)


BIRDS_LOOK = ([0, 2.2, -3.8], [3, 0, 0])  # the bird table's close-up, in its frame


def bird_table(clips):
    """A bird table on its post, three birds on it (BlancoMove). Tapped from the overview, its
    close-up opens and the birds hop in turn, each with a chirp; a tap there starts them
    again."""
    here = f"{HERE}/BirdTable"
    birds_path = f"{here}/Birds"
    again = [bind(birds_path, "BlancoMove.StopBird"), bind(birds_path, "BlancoMove.OnClickBird")]
    look = camera("Look", BIRDS_LOOK, fov=45, light=("#e8e0ff", 0.6, "#504860"), children=[
        tap_area("Tap", BIRDS_LOOK, [0, 2.05, 0], [1.2, 0.6, 0.4], again)])
    # On a short or sideways screen the gate's lock stands where the plaque would: it goes
    # under the top row there.
    say = canvas("Say", f"{here}/Look", [adapt(
        plaque("Again", "Tap the birds to watch them again", y=156),
        compact=([0.5, 1], [0, -BELOW_TOP_ROW], [350, 44]), below=700)])
    return obj("BirdTable", BIRDS_AT, children=[look, say,
        solid("Post", [0, 0.95, 0], [0.08, 1.9, 0.08], cylinder, surface="PineBark",
              shade=(0.5, 0.06)),
        solid("Board", [0, 1.92, 0], [1.1, 0.04, 0.34], surface="PineBoards", tint="#b89870"),
        solid("Seed", [0.0, 1.95, 0.06], [0.5, 0.02, 0.12], color="#c8a860"),
        birds(f"{here}/Birds", [0, 1.94, 0], clips)])


def birds(here, at, clips):
    """Three birds on the fence rail (BlancoMove); each event list makes one hop."""
    clips["CampsiteBirdHop"] = {"tracks": [
        {"path": "Bird", "property": "position", "ease": "out",
         "keys": [[0, [0, 0, 0]], [0.35, [0, 0.32, -0.05]], [0.9, [0, 0, 0]]]},
        {"path": "Bird", "property": "rotation",
         "keys": [[0, [-90, 0, 0]], [0.35, [-90, 0, 25]], [0.9, [-90, 0, 0]]]}]}
    perches = []
    for i, x in enumerate((-0.4, 0.0, 0.4)):
        # At rest a bird's own frame is turned -90 degrees about x: its local z is up and
        # its local y faces the viewer.
        tone = ["#6a7a8a", "#8a6a4a", "#5a6a5a"][i]
        k = 2.2  # birds big enough to read at the overview's distance
        # Round parts are cylinders along the bird's y, so they face the viewer as discs.
        parts = [("Body", [0, 0, 0.07], [0.13, 0.08, 0.12], tone, cylinder),
                 ("Head", [0.045, 0.01, 0.15], [0.08, 0.07, 0.08], tone, cylinder),
                 ("Belly", [0, 0.045, 0.06], [0.08, 0.01, 0.07], "#e8dcc0", cylinder),
                 ("Eye", [0.06, 0.05, 0.16], [0.014, 0.005, 0.014], "#141414", cylinder),
                 ("Beak", [0.095, 0.02, 0.15], [0.03, 0.02, 0.016], "#e0a030", box),
                 ("Tail", [-0.08, -0.01, 0.09], [0.06, 0.03, 0.03], tone, box),
                 ("Legs", [0, 0, 0.005], [0.04, 0.01, 0.02], "#3a3020", box)]
        bird = obj("Bird", rotation=[-90, 0, 0], children=[
            solid(n, [v * k for v in at_], [v * k for v in size], shape, color=c)
            for n, at_, size, c, shape in parts])
        perches.append(obj(f"Perch{i + 1}", [x, 0, 0], [
            comp("Animation", clip="CampsiteBirdHop"),
            comp("AudioSource", clip=f"chirp{i + 1}")], [bird]))
    return obj("Birds", at, [comp("BlancoMove", bird1=f"{here}/Perch1/Bird",
                                  bird2=f"{here}/Perch2/Bird", bird3=f"{here}/Perch3/Bird",
                                  birdOne=f"{here}/Perch1", birdTwo=f"{here}/Perch2",
                                  birdThree=f"{here}/Perch3",
                                  **{f"Bird{n}": [bind(f"{here}/Perch{n}", "Animation.Play"),
                                                  bind(f"{here}/Perch{n}", "AudioSource.Play")]
                                     for n in (1, 2, 3)})], perches)


def overview_camera():
    """The campsite's overview, opened by the back door; its tap targets ride with it."""
    lantern = LANTERN_AT
    birds_at = [BIRDS_AT[0], 2.15, BIRDS_AT[2]]
    return camera("Overview", OVERVIEW, fov=64, light=None, children=[
        zoom_area("LanternTap", f"{OV}/LanternTap", OVERVIEW, lantern, [0.6, 0.8, 0.4],
                  f"{HERE}/Lantern/Look",
                  show=[bind(f"{HERE}/Lantern", "LanternFire.StopBird"),
                        bind(f"{HERE}/Lantern", "LanternFire.OnClickBird")]),
        zoom_area("BirdsTap", f"{OV}/BirdsTap", OVERVIEW, birds_at, [1.3, 0.7, 0.5],
                  f"{HERE}/BirdTable/Look",
                  show=[bind(f"{HERE}/BirdTable/Birds", "BlancoMove.StopBird"),
                        bind(f"{HERE}/BirdTable/Birds", "BlancoMove.OnClickBird")]),
        zoom_area("SignTap", f"{OV}/SignTap", OVERVIEW,
                  [GATE_AT[i] + SIGN_AT[i] for i in range(3)], [0.9, 0.95, 0.1],
                  f"{HERE}/Gate/SignLook"),
        message_area("FireTap", OVERVIEW, [0.5, 0.2, -3.6], [1.4, 0.6, 1.2],
                     "The fire ring. The embers still glow: someone was here not long ago."),
    ])


def tent_area(clips):
    """Beyond the camp gate: the tent (TentPanel), the pole rack that tells its lock, and the
    camp table with a covered plate (Plate) and the small box (SmallBoxLodgePanel)."""
    here = f"{HERE}/TentArea"
    pose = ([0, 2.0, -5.6], [15, 0, 0])
    kids = [
        solid("Lawn", [0, -0.04, 2], [30, 0.08, 30], surface="Lawn", tint="#d0d8c0"),
        sky("Sky", [0, 7, 30], [50, 30, 0.4], "CampsiteSky"),
        solid("Groundsheet", [0.2, 0.005, 1.6], [2.3, 0.01, 2.7], color="#4a5a3a"),
    ]
    for i, (x, z, hgt) in enumerate([(-3.2, 6, 5.0), (-0.8, 8, 6.2), (1.8, 6.5, 5.4),
                                    (3.8, 4.5, 4.6), (-4.2, 2.5, 4.4)]):
        kids.append(pine(f"Pine{i}", [x, 0, z], hgt, tint=["#2e4a34", "#35533a"][i % 2]))
    # The table's nippers come before the tent's axe in the player's way, and the item box
    # refills in scene order after a restart: keep the scene in that order.
    kids.append(camp_table(here, [0.6, 0, -2.0], clips))
    kids.append(tent(here, clips))
    kids.append(pole_rack([-1.05, 0, 0.3]))
    kids.append(obj("LampPost", [1.45, 0, -0.9], children=[
        solid("Pole", [0, 1.0, 0], [0.06, 2.0, 0.06], cylinder, surface="PineBark"),
        solid("Arm", [-0.15, 1.95, 0], [0.32, 0.04, 0.04], surface="PineBoards"),
        solid("Lamp", [-0.28, 1.8, 0], [0.14, 0.2, 0.14], color="#ffd890", glow=1.0),
        obj("Light", [-0.28, 1.7, 0], [comp("Light", type="Point", color="#ffd8a0",
                                            intensity=1.2, range=14, ambient=DUSK_AMBIENT)]),
    ]))
    cam = camera("Look", pose, fov=64, light=None, children=[
        zoom_area("TentTap", f"{here}/Look/TentTap", pose, [0.2, 0.8, 0.1], [1.7, 1.6, 0.4],
                  f"{here}/Tent/Look"),
        zoom_area("TableTap", f"{here}/Look/TableTap", pose, [0.6, 0.85, -2.0], [0.9, 0.6, 0.7],
                  f"{here}/Table/Look"),
    ])
    return obj("TentArea", TENT_AREA_AT, children=kids + [cam], rotation=[0, 90, 0])


def tent(area, clips):
    """An A-frame tent; its zipped flap carries the dial lock (TentPanel). Open, the axe and
    the fire tongs lie in its mouth."""
    here = f"{area}/Tent"
    at = [0, 0, 1.6]
    width, height, depth = 2.0, 1.5, 2.4
    front = -depth / 2
    lock = f"{here}/Lock"
    dial_cam = f"{lock}/Look"
    dial_pose = ([0, 0.12, -0.9], [0, 0, 0])  # in the lock frame
    # The padlock's six drawn windows (CampsiteTentLock: 64x64 over 0.3x0.16 m).
    tent_windows, tent_keeper = dial_windows(
        f"{here}/Flap/Padlock", dial_marks(dial_cam, "Dial", 6),
        [[(7.5 + 9.5 * i) / 64 * 0.3 - 0.15, 0] for i in range(6)], [0.0328, 0.04], -0.0165)
    kids = [
        solid("SideL", [-width / 4, height / 2, 0], [depth, height, width / 2], wedge,
              rotation=[0, 90, 0], color="#c26a3a", shade=(0.5, 0.25)),
        solid("SideR", [width / 4, height / 2, 0], [depth, height, width / 2], wedge,
              rotation=[0, 270, 0], color="#b05e34", shade=(0.5, 0.25)),
        solid("Mouth", [0, 0.52, front - 0.01], [0.92, 1.0, 0.01], color="#2a1c14"),
        solid("PegL", [-width / 2 - 0.3, 0.08, front], [0.04, 0.16, 0.04], color="#9a9a9a"),
        solid("PegR", [width / 2 + 0.3, 0.08, front], [0.04, 0.16, 0.04], color="#9a9a9a"),
        solid("GuyL", [-width / 2 - 0.1, 0.55, front], [0.01, 1.2, 0.01], rotation=[0, 0, -22],
              color="#d8d0b0"),
        solid("GuyR", [width / 2 + 0.1, 0.55, front], [0.01, 1.2, 0.01], rotation=[0, 0, 22],
              color="#d8d0b0"),
        # The flap that hides the mouth while the tent is shut.
        solid("Flap", [0, 0.52, front - 0.04], [0.94, 1.02, 0.02], color="#d07a46",
              picture="CampsiteTentFlap", children=[
                  piece("Padlock", [0, 0.12, -0.025],
                        box([0.3, 0.16, 0.03], surface="BrushedSteel", tint="#6a6460",
                            picture="CampsiteTentLock") + [tent_keeper], tent_windows)]),
        item_pickup(f"{here}/Axe", "SplittingAxe", [-0.22, 0.3, front - 0.02], [0.34, 0.34, 0.02],
                    [0.47, 0.47, 0.06], color="#3a2a20"),
        # The tongs lean in the mouth beside the rolled mat: two sooty iron arms, part of the
        # tent's things rather than a card like the prizes, read by a tap.
        obj("Tongs", [0.24, 0.25, front - 0.02], box([0.2, 0.4, 0.006], color="#5a524a") + [
            comp("BoxCollider", size=[0.26, 0.44, 0.06]),
            comp("Clickable", onClick=[bind(MESSAGE, "MessagePanel.ShowPanel",
                                            "Fire tongs, black with soot, on an old rag. Nothing "
                                            "else in the tent but a rolled mat.")])], [
            solid("ArmL", [-0.03, 0.0, -0.012], [0.016, 0.36, 0.016], cylinder,
                  rotation=[0, 0, 8], surface="BrushedSteel", tint="#8a8680"),
            solid("ArmR", [0.03, 0.0, -0.012], [0.016, 0.36, 0.016], cylinder,
                  rotation=[0, 0, -8], surface="BrushedSteel", tint="#8a8680"),
            solid("Pivot", [0, 0.17, -0.02], [0.03, 0.03, 0.02], cylinder, rotation=[90, 0, 0],
                  color="#4a4642"),
            solid("Mat", [-0.42, -0.17, -0.01], [0.12, 0.3, 0.12], cylinder,
                  rotation=[0, 0, 90], color="#6a7a56")]),
    ]
    dial = canvas("Dial", dial_cam, [
        dial_card("Six settings, left to right")] + dial_buttons(lock, "TentPanel", 6))
    cam = camera("Look", dial_pose, fov=40, children=[dial])
    kids.append(opener("Lock", [0, 0.52, front - 0.06], [0.94, 1.02, 0.06], lock, dial_cam, [
        comp("TentPanel", buttons=dial_marks(dial_cam, "Dial", 6),
             markSources=["MarkBlank", "LengthShort", "LengthMedium", "LengthLong"],
             item=f"{here}/Axe", pushButton=CLICK, openBox=SUCCESS, tentDoor=f"{here}/Flap",
             tongCollision=f"{here}/Tongs",
             ClearedAction=[bind(here, "Animation.Play")])], [cam]))
    # Opening: the unzipped flap rolls up to the top of the mouth, and the sides sway.
    clips["CampsiteTentOpen"] = {"tracks": [
        {"path": "Roll", "property": "active", "keys": [[0, True]]},
        {"path": "Roll", "property": "position", "ease": "out",
         "keys": [[0, [0, 0.3, front - 0.06]], [0.6, [0, 1.04, front - 0.06]]]},
        {"path": "Roll", "property": "scale", "ease": "out",
         "keys": [[0, [0.4, 1, 0.4]], [0.6, [1, 1, 1]]]},
        {"path": "SideL", "property": "scale", "ease": "out",
         "keys": [[0, [1, 1, 1]], [0.3, [1, 1.03, 1.04]], [0.7, [1, 1, 1]]]},
        {"path": "SideR", "property": "scale", "ease": "out",
         "keys": [[0, [1, 1, 1]], [0.3, [1, 1.03, 1.04]], [0.7, [1, 1, 1]]]}]}
    kids.append(solid("Roll", [0, 1.04, front - 0.06], [0.09, 0.94, 0.09], cylinder,
                      rotation=[0, 0, 90], color="#c06a3a", active=False))
    look_pose = ([0, 1.05, front - 2.7], [10, 0, 0])
    look = camera("Look", look_pose, fov=50)
    return obj("Tent", at, [comp("Animation", clip="CampsiteTentOpen")], kids + [look])


def pole_rack(at):
    """Six tent poles standing in a rack, long and short: the tent lock's settings, left to
    right. Each pole also carries one, two or three bands, as the lock's marks carry dots."""
    heights = {"S": 0.55, "M": 0.95, "L": 1.35}
    bands = {"S": 1, "M": 2, "L": 3}
    kids = [solid("Base", [0, 0.06, 0], [0.86, 0.12, 0.2], surface="PineBoards",
                  tint="#a07850", shade=(0.55, 0.1))]
    for i, size in enumerate("MLSSLM"):
        x = (i - 2.5) * 0.14
        h = heights[size]
        kids.append(solid(f"Pole{i}", [x, 0.12 + h / 2, 0], [0.05, h, 0.05], cylinder,
                          surface="PineBark", tint="#d8b890"))
        for b in range(bands[size]):
            kids.append(solid(f"Band{i}{b}", [x, 0.12 + h - 0.08 - b * 0.09, 0],
                              [0.06, 0.04, 0.06], cylinder, color="#2a2420"))
    return obj("PoleRack", at, children=kids)


def camp_table(area, at, clips):
    """A folding table with the small box at its back and a covered plate (Plate) at its
    front; under the cover, the note that tells the box's knobs."""
    here = f"{area}/Table"
    plate = f"{here}/Plate"
    top_y = 0.72
    pose = ([-0.04, top_y + 0.8, -0.78], [46, 0, 0])
    # The tent's mouth shows behind the box: its things take no tap from the table.
    cam = camera("Look", pose, fov=52, children=[tap_screen(1.8, size=6.0)])
    kids = [
        solid("Top", [0, top_y, 0], [0.82, 0.04, 0.6], surface="PineBoards", tint="#c8a878",
              shade=(0.45, 0.15)),
    ] + [solid(f"Leg{i}", [sx * 0.36, top_y / 2, sz * 0.25], [0.04, top_y, 0.04],
               surface="BrushedSteel") for i, (sx, sz) in enumerate(
                   [(-1, -1), (1, -1), (-1, 1), (1, 1)])] + [
        solid("Mug", [0.3, top_y + 0.06, 0.16], [0.08, 0.1, 0.08], cylinder, color="#3a6a8a"),
        obj("Plate", [0, top_y + 0.02, -0.12], [
            comp("Animator", startState="CampsitePlateShut", states=[
                {"name": "CampsitePlateShut", "clip": "CampsitePlateShut"},
                {"name": "PlateOpenAnim", "clip": "CampsitePlateLift"},
                {"name": "PlateCloseAnim", "clip": "CampsitePlateLower"}]),
            comp("Plate", animator=plate)], [
            # The dish and the cover take the taps that lift the cover and lower it again, as
            # each is seen: shut, the cover hides the box's knobs from their close-up.
            piece("Dish", [0, 0.0, 0], cylinder([0.4, 0.012, 0.32], color="#e8e4dc", tap=True)
                  + [tap_to(plate, "Plate.OnClickObj")], children=[
                solid("Card", [0, 0.014, 0], [0.26, 0.2, 0.005], rotation=[90, 0, 0],
                      color="#f2e8d5", picture="CampsiteKnobNote")]),
            obj("Cover", [0, 0.02, 0], children=[
                piece("Dome", [0, 0.06, 0], cylinder([0.34, 0.12, 0.28], surface="BrushedSteel",
                                                    tint="#d0d0d8", tap=True)
                      + [tap_to(plate, "Plate.OnClickObj")]),
                solid("Handle", [0, 0.14, 0], [0.05, 0.04, 0.05], cylinder,
                      surface="BrushedSteel")])]),
        small_box(here, [-0.08, top_y + 0.02, 0.15], clips),
        cam,
    ]
    return obj("Table", at, children=kids)


def plate_clips(clips):
    up, tilt = [0.16, 0.3, 0.08], [0, 0, -35]
    clips["CampsitePlateShut"] = {"tracks": [
        {"path": "Cover", "property": "position", "keys": [[0, [0, 0.02, 0]]]},
        {"path": "Cover", "property": "rotation", "keys": [[0, [0, 0, 0]]]}]}
    clips["CampsitePlateLift"] = {"tracks": [
        {"path": "Cover", "property": "position", "ease": "inOut",
         "keys": [[0, [0, 0.02, 0]], [0.6, up]]},
        {"path": "Cover", "property": "rotation", "ease": "inOut",
         "keys": [[0, [0, 0, 0]], [0.6, tilt]]}]}
    clips["CampsitePlateLower"] = {"tracks": [
        {"path": "Cover", "property": "position", "ease": "inOut",
         "keys": [[0, up], [0.6, [0, 0.02, 0]]]},
        {"path": "Cover", "property": "rotation", "ease": "inOut",
         "keys": [[0, tilt], [0.6, [0, 0, 0]]]}]}


def small_box(table, at, clips):
    """A small wooden box, five knobs on its front (SmallBoxLodgePanel); its lid lifts when
    they are set, the wire nippers inside."""
    lock = f"{table}/SmallBox"
    knob_cam = f"{lock}/Look"
    w, h, d = 0.32, 0.16, 0.2
    gap = 0.058
    pose = ([0, 0.0, -1.0], [0, 0, 0])  # in the box's frame, at its middle
    knobs = []
    for i in range(5):
        kpath = f"{knob_cam}/Knob{i}"
        knobs.append(obj(f"Knob{i}", local_to(pose, [(i - 2) * gap, -0.01, -d / 2 - 0.016]), [
            comp("CylinderRenderer", size=[0.046, 0.024, 0.046], color="#e8dcc0",
                 picture="CampsiteKnobArrow", pictureOnAllFaces=True, segments=20),
            comp("BoxCollider", size=[0.052, 0.034, 0.052]),
            comp("AudioSource"),
            comp("SmallBoxRotate", shampoos=kpath, pushButton=CLICK),
            comp("Clickable", onClick=[bind(kpath, "SmallBoxRotate.OnClickThis"),
                                       bind(lock, "SmallBoxLodgePanel.OnClickButton")]),
        ], rotation=[-90, 0, 0]))
    cam = camera("Look", pose, fov=44, children=knobs + [
        obj("Label", local_to(pose, [0, 0.048, -d / 2 - 0.004]),
            box([gap * 5, 0.026, 0.004], color="#2c2620", picture="CampsiteKnobLabel"))])
    clips["CampsiteSmallBoxOpen"] = {"tracks": [
        {"path": "Hinge", "property": "rotation", "ease": "out",
         "keys": [[0, [0, 0, 0]], [0.8, [100, 0, 0]]]}]}
    return opener("SmallBox", [at[0], at[1] + h / 2, at[2]], [w + 0.04, h + 0.14, d], lock,
                  knob_cam, [
        comp("MeshRenderer", size=[w, h, d], surface="WalnutBoard", surfaceTint="#d0a070"),
        comp("ContactShade", strength=0.5, spread=0.05),
        comp("Animation", clip="CampsiteSmallBoxOpen"),
        comp("SmallBoxLodgePanel", openBox=SUCCESS,
             shampoos=[f"{knob_cam}/Knob{i}" for i in range(5)], item=f"{lock}/Nipper",
             ClearedAction=[bind(lock, "Animation.Play")])], [
        # Flat under the lid, which hides it until it lifts. The lid is the box's own, so that
        # a tap on the shut box is a tap on what it shows (it stays shut over the taken nipper
        # at a restart, as the panel replays nothing then).
        item_pickup(f"{lock}/Nipper", "NipperLodge", [0, h / 2 + 0.008, 0.0], [0.2, 0.15, 0.008],
                    [0.28, 0.2, 0.08], rotation=[90, 0, 0], color="#5a4030"),
        obj("Hinge", [0, h / 2, d / 2], children=[
            solid("Lid", [0, 0.012, -d / 2], [w + 0.02, 0.024, d + 0.02], surface="WalnutBoard",
                  tint="#b08050")]),
    ] + [solid(f"Stud{i}", [(i - 2) * gap, -0.01, -d / 2 - 0.004], [0.04, 0.04, 0.008],
               cylinder, rotation=[90, 0, 0], color="#c8bca0") for i in range(5)] + [cam])


# ---- pictures ---------------------------------------------------------------------------

def _lamp(shape, fill, letter, ink):
    return {"note": f"the lantern's {letter} light: a {shape[0]} with the letter {letter}",
            "background": fill, "shapes": [shape[1], {"text": letter, "at": [32, 36],
                                                      "size": 26, "bold": True, "fill": ink}]}


def _bird(fill, letter, ink, stroke="#2a2a2a"):
    return {"note": f"a {letter} bird: a round bird with the letter {letter} on its breast",
            "shapes": [
                {"rect": [2, 2, 60, 60], "radius": 8, "fill": "#fdfaf0", "stroke": stroke,
                 "width": 2},
                {"polygon": [[10, 38], [4, 48], [18, 42]], "fill": fill, "stroke": stroke,
                 "width": 1.5},
                {"ellipse": [30, 38, 18, 14], "fill": fill, "stroke": stroke, "width": 2},
                {"circle": [44, 22, 10], "fill": fill, "stroke": stroke, "width": 2},
                {"polygon": [[53, 20], [62, 24], [53, 27]], "fill": "#e0a030"},
                {"circle": [46, 19, 2], "fill": "#1a1a1a"},
                {"text": letter, "at": [29, 40], "size": 17, "bold": True, "fill": ink}]}


BIRDS = {"W": ("#f4f2ec", "#2a2a2a"), "P": ("#f28cc0", "#2a2a2a"), "B": ("#8a5a32", "#ffffff")}


def pictures():
    p = {
        "CampsiteSky": {
            "note": "the campsite's dusk: a violet sky going amber at the hills, a moon, stars "
                    "and a line of pines", "size": [200, 120], "background": "#3c4f78",
            "shapes": [
                {"rect": [0, 40, 200, 16], "fill": "#57658e"},
                {"rect": [0, 56, 200, 12], "fill": "#8a7e98"},
                {"rect": [0, 68, 200, 10], "fill": "#c9917a"},
                {"rect": [0, 78, 200, 12], "fill": "#e6a86c"},
                {"circle": [150, 22, 7], "fill": "#f3ead0"},
                {"circle": [30, 14, 1], "fill": "#f3ead0"},
                {"circle": [80, 26, 0.8], "fill": "#f3ead0"},
                {"circle": [112, 10, 1], "fill": "#f3ead0"},
                {"circle": [182, 34, 0.8], "fill": "#f3ead0"},
                {"circle": [12, 30, 0.7], "fill": "#f3ead0"},
                {"circle": [58, 8, 0.9], "fill": "#f3ead0"},
                {"circle": [96, 20, 0.6], "fill": "#f3ead0"},
                {"circle": [130, 6, 0.8], "fill": "#f3ead0"},
                {"circle": [168, 14, 0.7], "fill": "#f3ead0"},
                {"ellipse": [60, 34, 26, 3], "fill": "#4a5c88"},
                {"ellipse": [140, 44, 34, 3.5], "fill": "#66709a"},
                {"circle": [153, 20, 6], "fill": "#3c4f78"},
                {"polygon": [[0, 90], [30, 80], [70, 86], [110, 76], [150, 84], [200, 78],
                             [200, 120], [0, 120]], "fill": "#2c3a30"},
                {"polygon": [[12, 70], [4, 96], [20, 96]], "fill": "#1c2620"},
                {"polygon": [[44, 74], [36, 98], [52, 98]], "fill": "#1c2620"},
                {"polygon": [[92, 66], [82, 98], [102, 98]], "fill": "#1c2620"},
                {"polygon": [[134, 72], [126, 98], [142, 98]], "fill": "#1c2620"},
                {"polygon": [[176, 64], [166, 98], [186, 98]], "fill": "#1c2620"}]},
        "CampsiteHutWindow": {
            "note": "the hut's lit window with its cross bars", "background": "#ffcf80",
            "shapes": [{"rect": [29, 0, 6, 64], "fill": "#4a3020"},
                       {"rect": [0, 29, 64, 6], "fill": "#4a3020"},
                       {"rect": [0, 0, 64, 64], "stroke": "#4a3020", "width": 6}]},
        "CampsiteLampYellow": _lamp(("circle", {"circle": [32, 32, 24], "fill": "#f2c81d",
                                                "stroke": "#2a2a2a", "width": 3}),
                                    "#fff4c0", "Y", "#2a2a2a"),
        "CampsiteLampBlack": _lamp(("square", {"rect": [9, 9, 46, 46], "fill": "#1e1e1e",
                                               "stroke": "#f0f0f0", "width": 2}),
                                   "#d8d4cc", "B", "#ffffff"),
        "CampsiteLampGreen": _lamp(("triangle", {"polygon": [[32, 5], [60, 57], [4, 57]],
                                                 "fill": "#2fa84a", "stroke": "#2a2a2a",
                                                 "width": 3}), "#d8f4d0", "G", "#ffffff"),
        "CampsiteKeypadLabel": {
            "note": "the hut door's plaque: press the lights as the lantern shows them",
            "size": [192, 32], "background": "#2c2620",
            "shapes": [{"text": "AS THE LANTERN SHOWS", "at": [96, 17], "size": 15,
                        "bold": True, "fill": "#f7eedb"}]},
        "CampsiteGateSign": {
            "note": "the camp gate's sign", "size": [128, 56], "background": "#d8b890",
            "shapes": [{"text": "CAMP", "at": [64, 20], "size": 22, "bold": True,
                        "fill": "#3a281b"},
                       {"text": "birds welcome", "at": [64, 42], "size": 13, "fill": "#3a281b"}]},
        "CampsiteGateLockFace": {
            "note": "the gate's lock box: three buttons with birds", "background": "#7a6a58",
            "shapes": [{"circle": [16, 32, 8], "fill": "#f4f2ec"},
                       {"circle": [32, 32, 8], "fill": "#f28cc0"},
                       {"circle": [48, 32, 8], "fill": "#8a5a32"}]},
        "CampsiteBirdLog": {
            "note": "the bird-watcher's log on the hut wall: six birds in the order they came, "
                    "each with its letter (W white, B brown, P pink)", "size": [140, 156],
            "background": "#eadbb9", "shapes": [
                {"rect": [4, 4, 132, 148], "radius": 6, "stroke": "#8a6a40", "width": 2},
                {"text": "BIRD LOG", "at": [70, 20], "size": 18, "bold": True,
                 "fill": "#3a281b"},
                {"text": "in the order they came", "at": [70, 38], "size": 10,
                 "fill": "#3a281b"}]},
        "CampsiteTentFlap": {
            "note": "the tent's flap, zipped shut", "background": "#d07a46",
            "shapes": [{"line": [[32, 4], [32, 60]], "stroke": "#6a3a1a", "width": 3},
                       {"line": [[28, 8], [36, 8]], "stroke": "#c0c0c0", "width": 2},
                       {"polygon": [[0, 0], [10, 0], [0, 64]], "fill": "#b86a3a"},
                       {"polygon": [[64, 0], [54, 0], [64, 64]], "fill": "#b86a3a"}]},
        "CampsiteTentLock": {
            "note": "the tent's dial lock: six windows", "background": "#6a6460",
            "shapes": [{"rect": [4 + i * 9.5, 24, 7, 16], "fill": "#e8e0d0"} for i in range(6)]},
        "CampsiteTongs": {
            "note": "black fire tongs", "shapes": [
                {"line": [[20, 6], [30, 58]], "stroke": "#1a1a1a", "width": 4},
                {"line": [[44, 6], [34, 58]], "stroke": "#1a1a1a", "width": 4},
                {"circle": [32, 58, 4], "stroke": "#1a1a1a", "width": 3}]},
        "CampsiteKnobArrow": {
            "note": "a knob's pointer", "shapes": [
                {"circle": [32, 32, 29], "fill": "#e8dcc0", "stroke": "#2a2a2a", "width": 2},
                {"polygon": [[32, 6], [48, 28], [38, 28], [38, 50], [26, 50], [26, 28],
                             [16, 28]], "fill": "#2a2a2a"}]},
        "CampsiteKnobLabel": {
            "note": "the small box's label: the knobs' numbers, one over each", "size": [290, 26],
            "background": "#2c2620",
            "shapes": [{"text": str(i + 1), "at": [29 + 58 * i, 14], "size": 18, "bold": True,
                        "fill": "#f7eedb"} for i in range(5)]},
    }
    log = p["CampsiteBirdLog"]["shapes"]
    for i, letter in enumerate("WBPBPW"):
        cx, cy = 28 + (i % 3) * 42, 70 + (i // 3) * 52
        fill, ink = BIRDS[letter]
        log += [{"text": str(i + 1), "at": [cx - 16, cy - 16], "size": 10, "bold": True,
                 "fill": "#3a281b"},
                {"ellipse": [cx, cy + 4, 14, 11], "fill": fill, "stroke": "#2a2a2a",
                 "width": 1.5},
                {"circle": [cx + 11, cy - 8, 7], "fill": fill, "stroke": "#2a2a2a",
                 "width": 1.5},
                {"polygon": [[cx + 17, cy - 9], [cx + 23, cy - 6], [cx + 17, cy - 4]],
                 "fill": "#e0a030"},
                {"text": letter, "at": [cx - 1, cy + 5], "size": 13, "bold": True, "fill": ink}]
    for letter, name in (("W", "White"), ("P", "Pink"), ("B", "Brown")):
        p[f"CampsiteBird{name}"] = _bird(*BIRDS[letter][:1], letter, BIRDS[letter][1])
    p["CampsiteKnobNote"] = knob_note()
    return p


# The small box's knob positions (0 at the scene's angle, each tap a quarter turn) and the
# way its pointer then faces, as the note draws it.
KNOB_ANSWER = [2, 3, 0, 3, 1]
KNOB_TURN_DEGREES = -90  # a tap turns the pointer a quarter turn anticlockwise, as seen


def knob_note():
    shapes = [{"rect": [2, 2, 124, 92], "radius": 6, "stroke": "#8a6a40", "width": 2},
              {"text": "little box", "at": [64, 16], "size": 16, "bold": True,
               "fill": "#3a281b"}]
    for i, pos in enumerate(KNOB_ANSWER):
        cx, cy = 16 + i * 24, 52
        shapes += [{"circle": [cx, cy, 10], "fill": "#fdfaf0", "stroke": "#2a2a2a", "width": 1.5},
                   {"polygon": [[cx, cy - 9], [cx + 6, cy - 1], [cx + 2, cy - 1], [cx + 2, cy + 7],
                                [cx - 2, cy + 7], [cx - 2, cy - 1], [cx - 6, cy - 1]],
                    "fill": "#2a2a2a", "rotate": pos * KNOB_TURN_DEGREES, "pivot": [cx, cy]},
                   {"text": str(i + 1), "at": [cx, cy + 23], "size": 14, "bold": True,
                    "fill": "#3a281b"}]
    return {"note": "the note under the plate: how the small box's five knobs must point",
            "size": [128, 96], "background": "#f2e8d5", "shapes": shapes}


# ---- hints and the walkthrough's steps ---------------------------------------------------

HINTS = {
    15: "A lantern hangs by the hut's door. Tap it and watch its lights, then press the door's "
        "keys the same way.",
    16: "Inside the hut a bird-watcher's log hangs on the wall. The camp gate's keys show the "
        "same birds.",
    19: "Beyond the camp gate a covered plate sits on the table. Lift its cover: the note tells "
        "the small box's knobs.",
    33: "The tent poles stand in a rack beside the tent. Set the tent's lock to their lengths, "
        "left to right.",
}


def steps():
    enter = [f"tap {BACK_DOOR}"]
    lantern_keys = ["Black", "Green", "Yellow", "Green", "Black", "Yellow"]
    gate_keys = ["White", "Brown", "Pink", "Brown", "Pink", "White"]
    tent_taps = [2, 3, 1, 1, 3, 2]
    knob = "/Campsite/TentArea/Table/SmallBox/Look"
    dial = "/Campsite/TentArea/Tent/Lock/Look/Dial"
    return {
        15: {"view": 0, "do": enter + [
            f"tap {OV}/LanternTap", "wait 7", "back",
            f"tap {HERE}/Hut/DoorLock"] +
            [f"tap {HERE}/Hut/DoorLock/Keypad/{k}" for k in lantern_keys] + ["back"]},
        16: {"view": 0, "do": enter + [
            f"tap {HERE}/Hut/Doorway", "back", f"tap {HERE}/Gate/GateLock"] +
            [f"tap {HERE}/Gate/GateLock/Look/{k}" for k in gate_keys] + ["back"]},
        19: {"view": 0, "do": enter + [
            f"tap {HERE}/Gate/Doorway", f"tap {HERE}/TentArea/Look/TableTap",
            f"tap {HERE}/TentArea/Table/Plate/Cover/Dome", "wait 1",
            f"tap {HERE}/TentArea/Table/SmallBox"] +
            [f"tap {knob}/Knob{i}" for i, n in enumerate(KNOB_ANSWER) for _ in range(n)] +
            ["wait 1", f"tap {HERE}/TentArea/Table/SmallBox/Nipper", "back", "back", "back"]},
        33: {"view": 0, "do": enter + [
            f"tap {HERE}/Gate/Doorway", f"tap {HERE}/TentArea/Look/TentTap",
            f"tap {HERE}/TentArea/Tent/Lock"] +
            [f"tap {dial}/Button{i}" for i, n in enumerate(tent_taps) for _ in range(n)] +
            ["wait 1", f"tap {HERE}/TentArea/Tent/Axe", "back", "back", "back"]},
    }


def build():
    clips = {KEY_PRESS: press_clip(0.012)}
    plate_clips(clips)
    root = obj(ROOT, ORIGIN, children=[
        overview_camera(), ground(), campfire(), hut(clips),
        lantern_prop(f"{HERE}/Lantern", LANTERN_AT), lantern_hook(), gate(clips),
        bird_table(clips), tent_area(clips)], rotation=FACING)
    return {"objects": [root], "clips": clips, "pictures": pictures(), "hints": HINTS,
            "steps": steps()}
