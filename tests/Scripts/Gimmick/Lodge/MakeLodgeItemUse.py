#!/usr/bin/env python3
"""Writes LodgeItemUse.json, the fixture scene of the item-use places and the scene props.

Four walls, one viewpoint each: the eleven item-use places, the six two-item places, the
props, and a shelf of pickups that hold the items the places need (apart from the five
combined items, which only come from combining, and the prizes the places themselves give).
Each place is a piece of furniture whose tap opens its close-up. The close-up looks at the
place's inside, kept below the floor out of every wall's view, where the place's panel stands,
tapped with the item selected. Covers lie over the panel, the objects a place shows or switches
stand beside it and its prize above it; everything tapped is 48 dp or more on screen. A solved place's ClearedAction shows its
"Open" marker; the gate also swings its door open and the treasure chest lifts its lid, each
with a clip of its own. Run it after a change: python3 MakeLodgeItemUse.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from MakeLodgePuzzles import (bind, camera_ui, comp, item_box, obj, pickup,  # noqa: E402
                              slot_object, ui_rect, write, zoom)
from kit import clips_text  # noqa: E402  (on the path MakeLodgePuzzles sets)

# Each place: panel class, the item it needs, whether it has a hint, whether it has a
# ClearedAction, the prize (None, ("pickup", item) or ("reward", name)) and its other objects:
# (field, role) with role "cover" (lies over the panel, no collider), "shown" (stands beside
# it) or "collider" (beside it, clickable).
USE = [
    ("CardboardPanel", "CutterKnife", True, True, None, [("futa", "cover")]),
    ("ConcentLodgePanel", "SmartPhoneCharger", True, True, None,
     [("futa", "shown"), ("ScrewCollision", "collider")]),
    ("CupboardWirePanel", "NipperLodge", True, True, None,
     [("tape", "cover"), ("ScrewCollision", "collider")]),
    ("DIrtLodgePanel", "VacuumCleaner", True, True, ("reward", "Reward"), [("futa", "cover")]),
    ("FIrewoodPanel", "GasCanBurner", True, True, None,
     [("tape", "shown"), ("smoke", "shown"), ("smoke2", "shown"), ("smoke3", "shown")]),
    ("PaintingLodgePanel", "DriverBit", True, True, None,
     [("futa", "cover"), ("ScrewCollision", "collider")]),
    ("PCLodgePanel", "SSD", True, True, None, [("tape", "shown"), ("SSD", "shown")]),
    ("SmartPhoneLodhePanel", "iPhone", True, False, None, [("iPad", "shown")]),
    ("TargetPanel", "Riffle", True, True, ("reward", "Reward"), []),
    ("TVLodgePanel", "TVRemoteLodge", True, True, None, [("tape", "shown")]),
    ("GateLodgePanel", "Key", False, True, None, []),
]
TWO = [
    ("BoardBoltPanel", "SpanaLodge", False, ("pickup", "Scoop"), [("futa", "cover")]),
    ("DuskBoxLodgePanel", "Ball", False, ("pickup", "Cutter"), [("futa", "cover")]),
    ("GroundPanel", "Scoop", False, ("pickup", "Yen100"), [("futa", "cover")]),
    ("WallLodgePanel", "SplittingAxe", True, ("pickup", "Riffle"),
     [("wall", "cover"), ("wallBrocken", "shown")]),
    ("VendingCoinPanel", "Yen100", False, ("pickup", "TalismanCircleLeft"),
     [("coinCollision", "collider"), ("talismanCollision", "collider")]),
    ("TreasureChestPanel", None, True, ("reward", "Reward"),
     [("jewely", "shown"), ("cube", "shown"), ("safeCollision", "collider")]),
]
# The items the places need that the player can pick up here.
SUPPLIES = ["SmartPhoneCharger", "NipperLodge", "VacuumCleaner", "SSD", "iPhone",
            "TVRemoteLodge", "Key", "SpanaLodge", "Ball", "SplittingAxe"]

VIEW_DISTANCE = 8.0
WALLS = ["Use", "Two", "Props", "Supplies"]
WALL_X = 40.0  # between walls
COLUMNS = [-0.95, 0.0, 0.95]
ROWS = [4.6, 3.4, 2.2, 1.0]
SPOT = 0.6
TARGET = 0.45  # the least side of a thing tapped on a wall: 48 dp or more from its viewpoint
CLOSE_UP = 2.0  # how far the close-up camera stands in front of what it shows
SLOTS = 10
# A close-up's inside, from its middle: the panel low, its prize above it and the objects it
# shows or switches to either side. At CLOSE_UP every part is 48 dp or more on screen.
PANEL_AT = [0, -0.25]
PRIZE_AT = [0, 0.25]
BESIDE = [[-0.28, 0.0], [0.28, 0.0], [-0.28, 0.45], [0.28, 0.45]]
PART = 0.12
INSIDE_Y = -30.0
INSIDE_APART = 5.0

CLIPS = {
    # The gate's door swings open on its hinge.
    "GateOpen": {"tracks": [
        {"path": "Hinge", "property": "rotation", "ease": "inOut",
         "keys": [[0, [0, 0, 0]], [1.2, [0, -105, 0]]]}]},
    # A chest's lid rises on the hinge at its back edge, and the glow inside comes on.
    "LidOpen": {"tracks": [
        {"path": "Hinge", "property": "rotation", "ease": "out",
         "keys": [[0, [0, 0, 0]], [1, [110, 0, 0]]]},
        {"path": "Glow", "property": "active", "keys": [[0, False], [0.4, True]]}]},
    # The plate's cover: shut at the start, lifted and set down again by turns.
    "PlateShut": {"tracks": [
        {"path": "Cover", "property": "position", "keys": [[0, [0, 0.06, 0]]]}]},
    "PlateLift": {"tracks": [
        {"path": "Cover", "property": "position", "ease": "inOut",
         "keys": [[0, [0, 0.06, 0]], [0.6, [0, 0.45, 0]]]},
        {"path": "Cover", "property": "rotation", "ease": "inOut",
         "keys": [[0, [0, 0, 0]], [0.6, [0, 0, 25]]]}]},
    "PlateLower": {"tracks": [
        {"path": "Cover", "property": "position", "ease": "inOut",
         "keys": [[0, [0, 0.45, 0]], [0.6, [0, 0.06, 0]]]},
        {"path": "Cover", "property": "rotation", "ease": "inOut",
         "keys": [[0, [0, 0, 25]], [0.6, [0, 0, 0]]]}]},
    # A bird hops off its perch and settles back.
    "BirdHop": {"tracks": [
        {"path": "Bird", "property": "position", "ease": "out",
         "keys": [[0, [0, 0, 0]], [0.4, [0, 0.35, 0]], [1.0, [0, 0, 0]]]},
        {"path": "Bird", "property": "rotation",
         "keys": [[0, [-90, 0, 0]], [0.4, [-60, 0, 0]], [1.0, [-90, 0, 0]]]}]},
}


def box(size, color, collider=False):
    parts = [comp("MeshRenderer", size=size, color=color)]
    if collider:
        parts.append(comp("BoxCollider", size=size))
    return parts


def wall_x(wall):
    return WALLS.index(wall) * WALL_X


def short(panel):
    return panel[:-len("Panel")] if panel.endswith("Panel") else panel


def reward(path, name, at):
    """A prize tied to no item: it goes away when tapped, and its collider can come back."""
    return obj(name, at, box([PART] * 3, "#e0b03a", True) + [
        comp("Clickable", onClick=[bind(path, "GameObject.SetActive", False)])])


def extra(spot, field, role, index, panel_path, inside):
    name = field[0].upper() + field[1:]
    path = f"{spot}/{name}"
    if role == "cover":
        # Over the panel, a little nearer the viewer; it takes no taps.
        return obj(name, at(inside, PANEL_AT, -0.07), box([0.34, 0.24, 0.02], "#b08a5a")), path
    if role == "shown":
        return obj(name, at(inside, BESIDE[index]), box([PART] * 3, "#5a9fd4")), path
    if field == "coinCollision":  # the coin slot is another place for the coin
        taps = [bind(panel_path, "VendingCoinPanel.OnClick")]
    elif field == "safeCollision":
        taps = [bind("/UI/Message", "MessagePanel.ShowPanel", "The safe is locked.")]
    else:  # the screws come out, the tray's flap opens
        taps = [bind(path, "GameObject.SetActive", False)]
    return obj(name, at(inside, BESIDE[index]), box([PART] * 3, "#9a9a9a", True) + [
        comp("Clickable", onClick=taps)]), path


def at(inside, xy, z=-0.1):
    """A point of a close-up's inside, [x, y] from its middle, as a child of its furniture."""
    return [inside[0] + xy[0], inside[1] + xy[1], inside[2] + z]


def place(wall, slot, panel, needed, with_hint, with_cleared, prize, extras):
    col, row = slot % len(COLUMNS), slot // len(COLUMNS)
    spot = f"/{wall}/{short(panel)}"
    here = f"{spot}/{panel}"
    closeup = f"{spot}/CloseUp"
    x, y = wall_x(wall) + COLUMNS[col], ROWS[row]
    # Where the close-up looks, relative to the furniture: below the floor, out of every wall's
    # view and of every other close-up's.
    inside = [INSIDE_APART * (slot + 1) - COLUMNS[col],
              INSIDE_Y - INSIDE_APART * 2 * WALLS.index(wall) - y, 0]
    fields = {"onTV": "success"}
    children = [obj("Inside", at(inside, [0, 0], 0.15), box([0.9, 1.3, 0.05], "#6b5b4b"))]
    slots = iter(range(len(BESIDE)))
    for field, role in extras:
        o, path = extra(spot, field, role, 0 if role == "cover" else next(slots), here, inside)
        fields[field] = path
        children.append(o)
    if prize:
        kind, name = prize
        where = at(inside, PRIZE_AT)
        if kind == "pickup":
            children.append(pickup(f"{spot}/{name}", name, where, PART))
        else:
            children.append(reward(f"{spot}/{name}", name, where))
        fields["item"] = f"{spot}/{name}"
    if with_hint:
        fields["hint"] = "/Managers"
    cleared = [bind(f"{here}/Open", "GameObject.SetActive", True)]
    panel_parts = []
    panel_children = [obj("Open", [0, 0.15, -0.06], box([0.3, 0.05, 0.02], "#3fbf5f"), active=False)]
    if panel == "GateLodgePanel":
        cleared.append(bind(here, "Animation.Play"))
        panel_parts.append(comp("Animation", clip="GateOpen"))
        panel_children.append(obj("Hinge", [-0.15, 0, -0.07], children=[
            obj("Door", [0.15, 0, 0], box([0.3, 0.2, 0.02], "#5b3a1e"))]))
    if panel == "TreasureChestPanel":
        cleared.append(bind(here, "Chest.Open"))
        panel_parts += [comp("Animation", clip="LidOpen"), comp("Chest")]
        panel_children += chest_lid([0.3, 0.2, 0.1])
    if with_cleared:
        fields["ClearedAction"] = cleared
    cls = comp(panel, **fields)
    panel_obj = obj(panel, at(inside, PANEL_AT, 0), box([0.3, 0.2, 0.1], "#7a4f2a", True) + [
        comp("AudioSource"), cls] + panel_parts + [
        comp("Clickable", onClick=[bind(here, f"{panel}.OnClick")])], panel_children)
    camera = obj("CloseUp", at(inside, [0, 0], -CLOSE_UP),
                 [comp("Camera", fieldOfView=50, depth=1)])
    return obj(short(panel), [x, y, 0], box([SPOT] * 3, "#6b5b4b", True) + [
        comp("ZoomCameraSetter", zoomCamera=closeup),
        comp("Clickable", onClick=[bind(spot, "ZoomCameraSetter.OnClickObj")]),
    ], [panel_obj] + children + [camera])


def chest_lid(size):
    """A lid hinged at the back top edge of a box of that size, and a glow inside."""
    w, h, d = size
    return [
        obj("Glow", [0, h / 2 - 0.01, 0], box([w * 0.6, 0.02, d * 0.6], "#ffe070"), active=False),
        obj("Hinge", [0, h / 2, d / 2], children=[
            obj("Lid", [0, 0.01, -d / 2], box([w * 1.05, 0.02, d * 1.05], "#a03030"))]),
    ]


def props():
    x = wall_x("Props")
    birds = "/Props/Birds"
    # Each bird sits on a perch that carries its hop; at rest it faces up off the perch.
    perch = lambda i, bx: obj(f"Perch{i}", [bx, 0.3, 0], [comp("Animation", clip="BirdHop")], [
        obj("Bird", [0, 0, 0], box([0.16, 0.3, 0.16], "#f0f0f0"), rotation=[-90, 0, 0])])
    lantern = "/Props/Lantern"
    light = lambda name, lx, color: obj(name, [lx, 0.1, -0.25], box([0.14, 0.14, 0.14], color))
    chest = "/Props/Chest"
    plate = "/Props/Plate"
    stop = lambda name, at, target, call: obj(name, at, box([TARGET] * 3, "#803030", True) + [
        comp("Clickable", onClick=[bind(target, call)])])
    return obj("Props", children=[
        obj("Birds", [x - 0.5, 4.5, 0], box([1.1, TARGET, 0.3], "#6b4a2b", True) + [
            comp("BlancoMove", bird1=f"{birds}/Perch1/Bird", bird2=f"{birds}/Perch2/Bird",
                 bird3=f"{birds}/Perch3/Bird", birdOne=f"{birds}/Perch1",
                 birdTwo=f"{birds}/Perch2", birdThree=f"{birds}/Perch3",
                 Bird1=[bind(f"{birds}/Perch1", "Animation.Play")],
                 Bird2=[bind(f"{birds}/Perch2", "Animation.Play")],
                 Bird3=[bind(f"{birds}/Perch3", "Animation.Play")]),
            comp("Clickable", onClick=[bind(birds, "BlancoMove.OnClickBird")]),
        ], [perch(1, -0.35), perch(2, 0), perch(3, 0.35)]),
        stop("BirdsStop", [x - 0.95, 3.4, 0], birds, "BlancoMove.StopBird"),
        obj("Lantern", [x + 0.95, 4.4, 0], box([TARGET, 0.7, TARGET], "#3a3a3a", True) + [
            comp("LanternFire", yellow=f"{lantern}/Yellow", black=f"{lantern}/Black",
                 green=f"{lantern}/Green"),
            comp("Clickable", onClick=[bind(lantern, "LanternFire.OnClickBird")]),
        ], [light("Black", -0.14, "#101010"), light("Green", 0, "#30c040"),
            light("Yellow", 0.14, "#f0d020")]),
        stop("LanternStop", [x + 0.95, 3.4, 0], lantern, "LanternFire.StopBird"),
        obj("Chest", [x - 0.95, 2.2, 0], box([0.6, TARGET, 0.45], "#6b4a2b", True) + [
            comp("Animation", clip="LidOpen"), comp("Chest"),
            comp("Clickable", onClick=[bind(chest, "Chest.HitTimpani")]),
        ], chest_lid([0.6, TARGET, 0.45])),
        # A flat plate, tapped anywhere over it.
        obj("Plate", [x + 0.95, 2.2, 0], [
            comp("MeshRenderer", size=[0.6, 0.12, 0.4], color="#d8d0c0"),
            comp("BoxCollider", size=[0.6, TARGET, 0.4]),
            comp("Animator", startState="PlateShut", states=[
                {"name": "PlateShut", "clip": "PlateShut"},
                {"name": "PlateOpenAnim", "clip": "PlateLift"},
                {"name": "PlateCloseAnim", "clip": "PlateLower"}]),
            comp("Plate", animator=plate),
            comp("Clickable", onClick=[bind(plate, "Plate.OnClickObj")]),
        ], [obj("Cover", [0, 0.06, 0], box([0.5, 0.04, 0.35], "#c0c0c8"))]),
        obj("Note", [x, 1.0, 0], box([0.6, TARGET, 0.05], "#f2e8d5", True) + [
            comp("Clickable", onClick=[
                bind("/UI/Message", "MessagePanel.ShowPanel", "Black, green, yellow.")])]),
    ])


def supplies():
    x = wall_x("Supplies")
    items = []
    for i, name in enumerate(SUPPLIES):
        col, row = i % len(COLUMNS), i // len(COLUMNS)
        items.append(pickup(f"/Supplies/{name}", name, [x + COLUMNS[col], ROWS[row], 0], TARGET))
    return obj("Supplies", children=items)


def ui():
    # Slots in two rows of five at the bottom of the screen.
    slots = [slot_object(i, ui_rect([0, 1], [0, 1], [8 + 74 * (i % 5), -8 - 62 * (i // 5)],
                                    [56, 56]))
             for i in range(SLOTS)]
    box_ui = item_box(ui_rect([0.5, 0], [0.5, 0], [0, 8], [380, 140]), slots)
    message = obj("Message", components=[
        comp("MessagePanel", messagePanel="/UI/Message/Panel",
             messageText="/UI/Message/Panel/Text"),
    ], children=[obj("Panel", active=False, components=[
        ui_rect([0.5, 0.5], [0.5, 0.5], [0, -180], [320, 120]), comp("Image", color="#f2e8d5"),
        comp("Clickable", onClick=[bind("/UI/Message", "MessagePanel.HidePanel")]),
    ], children=[obj("Text", components=[comp("RectTransform", stretch=True),
                                         comp("Text", text="", fontSize=20)])])])
    return camera_ui(len(WALLS), [box_ui, message])


def scene():
    use = [place("Use", i, *p) for i, p in enumerate(USE)]
    two = [place("Two", i, panel, needed, hint, True, prize, extras)
           for i, (panel, needed, hint, prize, extras) in enumerate(TWO)]
    views = [obj(f"View{i}", [wall_x(w), 2, -VIEW_DISTANCE]) for i, w in enumerate(WALLS)]
    return {"objects": [
        obj("Camera", [0, 2, -VIEW_DISTANCE], [comp("Camera", isMain=True, fieldOfView=50)]),
        obj("Managers", components=[
            comp("SaveManager"),
            comp("ItemDatabase", ItemDatabaseEntity="ItemDatabaseEntity"),
            comp("Hint", hints=[]),
        ]),
        obj("Room", children=views),
        obj("Use", children=use),
        obj("Two", children=two),
        props(),
        supplies(),
        ui(),
        zoom(),
    ]}


if __name__ == "__main__":
    body = write(scene())
    text = ("// Written by MakeLodgeItemUse.py; change that and run it again.\n"
            "// The item-use places of the lodge, the two-item places and the scene props on four\n"
            "// walls of one room (one viewpoint each), with a shelf of the items they need.\n" +
            "{\n" + clips_text(CLIPS) + body[2:] + "\n")
    with open(os.path.join(HERE, "LodgeItemUse.json"), "w", encoding="utf-8") as f:
        f.write(text)
