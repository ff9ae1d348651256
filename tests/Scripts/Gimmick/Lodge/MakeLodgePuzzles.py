#!/usr/bin/env python3
"""Writes LodgePuzzles.json, the fixture scene that holds every input puzzle of the lodge.

Each wall of the room is one viewpoint of the camera ring: the sequence panels on the first,
the symbol dials on the second, the combination locks on the third. A panel is a box on its
wall; a tap on it opens its close-up, whose camera draws the panel's buttons (a canvas of its
own, so they can be reached only from there). A solved panel's ClearedAction shows its "Open"
marker; its prize sits in front of it, below its middle. Buttons and wheels are listed in the
order of the panel's arrays. Run it after a change: python3 MakeLodgePuzzles.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# The lodge's own scene writer lays the fixture out as it lays out the lodge.
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "tools", "lodge"))
from kit import write  # noqa: E402

# Sequence panels: values in order, the prize (kind, name) and the extra object.
#   kind "pickup": a PickupObj of that item, revealed by its collider (and renderer);
#   "shelf": a shown container holding the item's pickup; "show": a shown reward object;
#   "door": an object made clickable; None: no prize.
SEQUENCE = [
    ("BathLodgePanel", ["Six", "Eight", "Ten"], ("pickup", "TalismanCircleRight"), "water"),
    ("BoardLodgePanel", ["Small", "Normal", "Big"], ("pickup", "iPhone"), None),
    ("ClosetLodgePanel", ["Left", "Center", "Right"], ("shelf", "VacuumCleaner"), None),
    ("ControllerPanel", ["A", "B", "X", "Y"], ("show", "Reward"), None),
    ("DoorBathLodgePanel", ["One", "Two", "Three"], ("door", "Doorway"), None),
    ("DoorCampPanel", ["White", "Pink", "Brown"], ("door", "Doorway"), None),
    ("GuitarPanel", ["String1", "String2", "String3", "String4", "String5", "String6"],
     ("pickup", "TalismanSquareRight"), "strings"),
    ("HutDoorPanel", ["Yellow", "Black", "Green"], ("door", "Doorway"), None),
    ("KitchenBoardPanel", ["LeftTop", "LeftCenter", "LeftBottom", "RightTop", "RightCenter",
                           "RightBottom"], None, None),
    ("LodgeDoorPanel", ["Left", "Center", "Right"], ("door", "Doorway"), None),
    ("RefriLodgePanel", ["One", "Two", "Three", "Four", "Five"], None, None),
    ("SideboardLodgePanel", ["Short", "Middle", "Long"], ("pickup", "Knife"), None),
    ("SideboardSofaPanel", ["Long", "Middle", "Short"], ("pickup", "TVRemoteLodge"), None),
]
# Symbol dials: the pictures of their Mark members in order (Nothing's first), the number of
# buttons and the prize item.
LENGTHS = ["LengthShort", "LengthMedium", "LengthLong"]
DIALS = [
    ("ChestBedRoomPanel", ["ColourBlue", "ColourGreen", "ColourRed"], 6, "BitLodge"),
    ("ChestLodgePanel", ["Digit1", "Digit2", "Digit3"], 5, "SSD"),
    ("ClogBoxLodgePanel", ["ArrowLeft", "ArrowUp", "ArrowRight", "ArrowDown"], 5, "Ball"),
    ("CoolerLodgePanel", LENGTHS, 5, "SmartPhoneCharger"),
    ("DuraluminLodgePanel", ["ArrowLeft", "ArrowRight"], 6, "GasBurner"),
    ("PostLodgePanel", ["ColourOrange", "ColourRed", "ColourYellow", "ColourPurple"], 5,
     "TalismanSquareLeft"),
    ("TentPanel", LENGTHS, 6, "SplittingAxe"),
    ("WoodBoxLodgePanel", ["ColourBlue", "ColourPink", "ColourBluePink"], 5, "SpanaLodge"),
]
BLANK = "MarkBlank"

# Combination locks: the wheel class, the number of wheels, the prize (as for the sequence
# panels) and whether the lock records a hint.
LOCKS = [
    ("CupboardLeftLogePanel", "CupboardLeftNumber", 3, ("pickup", "DriverLodge"), False),
    ("DoorLodgePanel", "DoorLodgeNumber", 6, ("door", "Doorway"), True),
    ("FireplacePanel", "FireplaceNumber", 4, ("door", "Grate"), True),
    # The letter wheels' labels show the answer before any tap, which does not open the lock.
    ("DoorBedLodgePanel", "DoorBedLodgeStrings", 4, ("door", "Doorway"), True),
    ("BoxLodgePanel", "BoxButtonRotate", 5, ("content", "GasCan"), False),
    ("SmallBoxLodgePanel", "SmallBoxRotate", 5, ("pickup", "NipperLodge"), False),
]

WITH_HINT = {"ControllerPanel", "DoorBathLodgePanel", "DoorCampPanel", "HutDoorPanel",
             "KitchenBoardPanel", "LodgeDoorPanel", "RefriLodgePanel"}

VIEW_DISTANCE = 8.0
WALLS = [0.0, 40.0, 80.0]  # x of each viewpoint's wall
COLUMNS = [-0.95, 0.0, 0.95]
ROWS = [4.6, 3.4, 2.2, 1.0, -0.2]
PANEL = 0.6
PRIZE = 0.42  # 48 dp or more on screen from the wall's viewpoint
CLOSE_UP = 1.8  # how far in front of its panel a close-up camera stands


def comp(cls, **fields):
    return {"class": cls, **fields}


def obj(name, position=None, components=None, children=None, active=True, rotation=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = [round(v, 3) for v in position]
    if rotation is not None:
        o["rotation"] = rotation
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def bind(target, call, arg=None):
    b = {"target": target, "call": call}
    if arg is not None:
        b["arg"] = arg
    return b


def ui_rect(anchor, pivot, offset, size):
    return comp("RectTransform", anchor=anchor, pivot=pivot, offset=offset, size=size)


def pickup(path, item, position, size=PRIZE):
    return obj(item, position, [
        comp("MeshRenderer", size=[size] * 3, picture=item),
        comp("BoxCollider", size=[size] * 3),
        comp("AudioSource"),
        comp("PickupObj", type=item, pushButton="click"),
        comp("Clickable", onClick=[bind(path, "PickupObj.OnClickObj")]),
    ])


def prize_below(panel_path, prize):
    """The prize object and the path the panel's item field names."""
    if prize is None:
        return None, None
    kind, name = prize
    at = [0, -0.4, -0.5]
    path = f"{panel_path}/{name}"
    if kind == "pickup":
        return pickup(path, name, at), path
    if kind == "shelf":
        shelf = f"{panel_path}/Shelf"
        return obj("Shelf", at, [comp("MeshRenderer", size=[0.4, 0.05, 0.3], color="#6b4a2b")],
                   [pickup(f"{shelf}/{name}", name, [0, 0.25, 0])]), shelf
    if kind == "content":
        content = f"{panel_path}/Content"
        return obj("Content", at, [comp("MeshRenderer", size=[0.4, 0.05, 0.3], color="#a08060")],
                   [pickup(f"{content}/{name}", name, [0, 0.25, 0])]), content
    if kind == "show":
        return obj(name, at, [
            comp("MeshRenderer", size=[PRIZE] * 3, color="#e0b03a"),
            comp("BoxCollider", size=[PRIZE] * 3),
            comp("Clickable", onClick=[bind(path, "GameObject.SetActive", False)]),
        ]), path
    if kind == "door":
        return obj(name, at, [
            comp("MeshRenderer", size=[PRIZE, PRIZE, 0.05], color="#2a2a2a"),
            comp("BoxCollider", size=[PRIZE, PRIZE, 0.05]),
            comp("Clickable", onClick=[bind(path, "GameObject.SetActive", False)]),
        ]), path
    raise ValueError(kind)


def button_grid(count, index, width=104, height=64):
    """Offsets of button `index` of `count`, three to a row from the bottom up."""
    per_row = 3
    row, col = divmod(index, per_row)
    in_row = min(per_row, count - row * per_row)
    x = (col - (in_row - 1) / 2) * (width + 12)
    rows = (count + per_row - 1) // per_row
    y = 120 + (rows - 1 - row) * (height + 12)
    return [x, y]


def label(text, size=18, color="#ffffff"):
    return obj("Label", components=[comp("RectTransform", stretch=True),
                                    comp("Text", text=text, fontSize=size, color=color)])


def panel_object(wall, slot, name, cls_fields, children, closeup_children, color):
    """A panel on its wall with its close-up camera and that camera's canvas."""
    col, row = slot % len(COLUMNS), slot // len(COLUMNS)
    path = f"/{wall}/{name}"
    closeup = f"{path}/CloseUp"
    canvas = obj("Buttons", components=[comp("Canvas", renderCamera=closeup)],
                 children=closeup_children)
    camera = obj("CloseUp", [0, 0, -CLOSE_UP],
                 [comp("Camera", fieldOfView=50, depth=1)], [canvas])
    opened = obj("Open", [0, 0.22, -0.32],
                 [comp("MeshRenderer", size=[0.5, 0.1, 0.02], color="#3fbf5f")], active=False)
    x = WALLS[["Seq", "Dial", "Lock"].index(wall)] + COLUMNS[col]
    return obj(name, [x, ROWS[row], 0], [
        comp("MeshRenderer", size=[PANEL] * 3, color=color),
        comp("BoxCollider", size=[PANEL] * 3),
        comp("AudioSource"),
        comp(name, **cls_fields),
        comp("ZoomCameraSetter", zoomCamera=closeup),
        comp("Clickable", onClick=[bind(path, "ZoomCameraSetter.OnClickObj")]),
    ], [opened] + [c for c in children if c] + [camera])


def sequence_panel(slot, name, values, prize, extra):
    path = f"/Seq/{name}"
    buttons_path = f"{path}/CloseUp/Buttons"
    fields = {}
    if name != "GuitarPanel":
        fields["pushButton"] = "click"
    fields["openBox"] = "success"
    children = []
    if extra == "water":
        fields["water"] = f"{path}/Water"
        children.append(obj("Water", [0, -0.1, -0.31],
                            [comp("MeshRenderer", size=[0.5, 0.2, 0.02], color="#3a7bd5")]))
    if extra == "strings":
        fields["strings"] = f"{path}/Strings"
        children.append(obj("Strings", [0, 0.05, -0.31],
                            [comp("MeshRenderer", size=[0.4, 0.3, 0.02], color="#d8d8d8")]))
    prize_obj, prize_path = prize_below(path, prize)
    if prize_path:
        fields["item"] = prize_path
    if name in WITH_HINT:
        fields["hint"] = "/Managers"
    fields["ClearedAction"] = [bind(f"{path}/Open", "GameObject.SetActive", True)]
    children.append(prize_obj)
    buttons = []
    for v, value in enumerate(values):
        here = f"{buttons_path}/{value}"
        taps = [bind(path, f"{name}.OnContinuosInputButton", v)]
        parts = [ui_rect([0.5, 0], [0.5, 0], button_grid(len(values), v), [104, 64]),
                 comp("Image", sprite="Button")]
        if name == "GuitarPanel":
            # A string sounds its note, then counts as a press.
            taps.insert(0, bind(here, "GuitarSound.playGuitar"))
            parts += [comp("AudioSource"),
                      comp("GuitarSound", guitar="guitarString" if v < 3 else "guitarStringHigh")]
        parts.append(comp("Clickable", onClick=taps))
        buttons.append(obj(value, components=parts, children=[label(value)]))
    return panel_object("Seq", slot, name, fields, children, buttons, "#8b5a2b")


def dial_panel(slot, name, marks, count, prize):
    path = f"/Dial/{name}"
    buttons_path = f"{path}/CloseUp/Buttons"
    prize_obj, prize_path = prize_below(path, ("pickup", prize))
    fields = {
        "buttons": [f"{buttons_path}/Button{i}" for i in range(count)],
        "markSources": [BLANK] + marks,
        "item": prize_path,
        "pushButton": "click",
        "openBox": "success",
    }
    children = [prize_obj]
    if name == "TentPanel":
        fields["tentDoor"] = f"{path}/Door"
        fields["tongCollision"] = f"{path}/Tongs"
        children.append(obj("Door", [0, 0.05, -0.31],
                            [comp("MeshRenderer", size=[0.3, 0.4, 0.02], color="#5d7a3a")]))
        children.append(obj("Tongs", [0.3, 0.15, -0.55], [
            comp("MeshRenderer", size=[PRIZE] * 3, color="#9a9a9a"),
            comp("BoxCollider", size=[PRIZE] * 3),
            comp("Clickable", onClick=[bind(f"{path}/Tongs", "GameObject.SetActive", False)]),
        ]))
    fields["ClearedAction"] = [bind(f"{path}/Open", "GameObject.SetActive", True)]
    size, gap = 56, 6
    buttons = []
    for i in range(count):
        x = (i - (count - 1) / 2) * (size + gap)
        buttons.append(obj(f"Button{i}", components=[
            ui_rect([0.5, 0], [0.5, 0], [x, 140], [size, size]),
            comp("Image", sprite=BLANK),
            comp("Clickable", onClick=[bind(path, f"{name}.OnClickButton", i)]),
        ]))
    return panel_object("Dial", slot, name, fields, children, buttons, "#5b6b7b")


def lock_panel(slot, name, wheel, count, prize, with_hint):
    path = f"/Lock/{name}"
    buttons_path = f"{path}/CloseUp/Buttons"
    prize_obj, prize_path = prize_below(path, prize)
    wheels = [f"{buttons_path}/Wheel{i}" for i in range(count)]
    fields = {"openBox": "success"}
    if wheel.endswith("Number"):
        fields["BoxPalauNiumner"] = wheels
    elif wheel == "DoorBedLodgeStrings":
        fields["texts"] = wheels
    else:
        fields["shampoos"] = wheels
        if name == "BoxLodgePanel":
            fields.update({f"shampoo{i + 1}": w for i, w in enumerate(wheels)})
    fields["item"] = prize_path
    if with_hint:
        fields["hint"] = "/Managers"
    fields["ClearedAction"] = [bind(f"{path}/Open", "GameObject.SetActive", True)]
    test = bind(path, f"{name}.OnClickButton")
    parts = []
    for i, here in enumerate(wheels):
        if wheel.endswith("Rotate"):
            # A knob in front of the close-up camera, its up axis towards the viewer, so a turn
            # about it spins its arrow in the view.
            parts.append(obj(f"Wheel{i}", [(i - 2) * 0.11, -0.2, 1.4], [
                comp("MeshRenderer", size=[0.08, 0.08, 0.08], color="#d9c9a3", picture="ArrowUp",
                     pictureOnAllFaces=True),
                comp("BoxCollider", size=[0.08, 0.08, 0.08]),
                comp("AudioSource"),
                comp(wheel, shampoos=here, pushButton="click"),
                comp("Clickable", onClick=[bind(here, f"{wheel}.OnClickThis"), test]),
            ], rotation=[-90, 0, 0]))
            continue
        x = (i - (count - 1) / 2) * 62
        if wheel == "DoorBedLodgeStrings":
            behaviour = comp(wheel, alphabetText=f"{here}/Label", pushButton="click")
            turn = bind(here, f"{wheel}.ChangeText", i)
            shown = "PURE"[i]
        else:
            behaviour = comp(wheel, numberText=f"{here}/Label", pushButton="click")
            turn = bind(here, f"{wheel}.OnClick")
            shown = "0"
        parts.append(obj(f"Wheel{i}", components=[
            ui_rect([0.5, 0], [0.5, 0], [x, 140], [56, 72]),
            comp("Image", sprite="Button"),
            comp("AudioSource"),
            behaviour,
            comp("Clickable", onClick=[turn, test]),
        ], children=[label(shown, 32)]))
    return panel_object("Lock", slot, name, fields, [prize_obj], parts, "#6b5b4b")


def slot_object(i, rect):
    """Slot i of the item box at the given place, with its highlight and its icon."""
    here = f"/UI/ItemBox/Slot{i}"
    return obj(f"Slot{i}", components=[
        rect,
        comp("AudioSource"),
        comp("Slot", backPanel=f"{here}/Back", image=f"{here}/Icon", pushButton="click"),
        comp("Clickable", onClick=[bind("/UI/ItemBox", "ItemBox.OnSlotClick", i)]),
    ], children=[
        obj("Back", components=[ui_rect([0.5, 0.5], [0.5, 0.5], [0, 0], [56, 56]),
                                comp("Image", color="#ffd34d")]),
        obj("Icon", components=[ui_rect([0.5, 0.5], [0.5, 0.5], [0, 0], [48, 48]),
                                comp("Image", color="#ffffff")]),
    ])


def item_box(rect, slots):
    """The item box at the given place, holding the given slot objects."""
    return obj("ItemBox", components=[
        rect,
        comp("Image", color="#3b2f2f"),
        comp("AudioSource"),
        comp("ItemBox", slots=[f"/UI/ItemBox/Slot{i}" for i in range(len(slots))], zoom="/Zoom",
             hint="/Managers", pushButton="click"),
    ], children=slots)


def camera_ui(walls, extras):
    """The UI canvas: the camera manager with its turn and back arrows, then the extras."""
    def arrow(name, anchor, offset, sprite, call):
        return obj(name, components=[ui_rect(anchor, anchor, offset, [56, 56]),
                                     comp("Image", sprite=sprite),
                                     comp("Clickable", onClick=[bind("/UI", call)])])
    return obj("UI", components=[
        comp("Canvas"),
        comp("AudioSource"),
        comp("CameraManager", backButton="/UI/Back", leftButton="/UI/Left",
             rightButton="/UI/Right",
             cameraPositions=[f"/Room/View{i}" for i in range(walls)], pushButton="click"),
    ], children=[
        arrow("Left", [0, 0.5], [8, 0], "TurnLeft", "CameraManager.TurnLeft"),
        arrow("Right", [1, 0.5], [-8, 0], "TurnRight", "CameraManager.TurnRight"),
        arrow("Back", [0, 1], [8, -8], "Back", "CameraManager.OnBack"),
    ] + extras)


def ui():
    slots = [slot_object(i, ui_rect([0, 0.5], [0, 0.5], [8 + 62 * i, 0], [56, 56]))
             for i in range(6)]
    return camera_ui(len(WALLS), [item_box(ui_rect([0.5, 0], [0.5, 0], [0, 16], [380, 64]),
                                           slots)])


def zoom():
    return obj("Zoom", components=[
        comp("Canvas", renderCamera="/Camera", sortOrder=1),
        comp("ZoomPanel", zoomPanel="/Zoom/Panel", zoomObjParent="/Zoom/Panel/Stage/Parent"),
    ], children=[obj("Panel", components=[
        ui_rect([0.5, 0.5], [0.5, 0.5], [0, 60], [360, 480]), comp("Image", color="#f2e8d5"),
    ], children=[
        obj("Close", components=[ui_rect([1, 1], [1, 1], [-8, -8], [48, 48]),
                                 comp("Image", sprite="Close"),
                                 comp("Clickable", onClick=[bind("/Zoom", "ZoomPanel.HideZoomPanel")])]),
        obj("Stage", [0, 1.5, -1], [comp("ItemRotation", zoomObjParent="/Zoom/Panel/Stage/Parent",
                                          canvas="/Zoom")], [obj("Parent")]),
    ])])


def scene():
    seq = [sequence_panel(i, *p) for i, p in enumerate(SEQUENCE)]
    dials = [dial_panel(i, *d) for i, d in enumerate(DIALS)]
    locks = [lock_panel(i, *k) for i, k in enumerate(LOCKS)]
    views = [obj(f"View{i}", [x, 2, -VIEW_DISTANCE]) for i, x in enumerate(WALLS)]
    return {"objects": [
        obj("Camera", [0, 2, -VIEW_DISTANCE],
            [comp("Camera", isMain=True, fieldOfView=50)]),
        obj("Managers", components=[
            comp("SaveManager"),
            comp("ItemDatabase", ItemDatabaseEntity="ItemDatabaseEntity"),
            comp("Hint", hints=[]),
        ]),
        obj("Room", children=views),
        obj("Seq", children=seq),
        obj("Dial", children=dials),
        obj("Lock", children=locks),
        ui(),
        zoom(),
    ]}


if __name__ == "__main__":
    text = ("// Written by MakeLodgePuzzles.py; change that and run it again.\n"
            "// Every input puzzle of the lodge on three walls of one room (one viewpoint each),\n"
            "// each with its close-up, buttons or wheels, prize and an \"Open\" marker that its\n"
            "// ClearedAction shows.\n" + write(scene()) + "\n")
    with open(os.path.join(HERE, "LodgePuzzles.json"), "w", encoding="utf-8") as f:
        f.write(text)
