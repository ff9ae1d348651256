"""The lodge's grounds outside the front door, at dusk: a patch of loose dirt, the vending
machine, the post box and the treasure chest on the lawn, and the fieldstone boundary wall
with its cracked stretch, the target and the big gate, the way out.

Written in its own frame as the campsite is (the overview looks along +z), the root turned
to face south; each close-up's tap targets hang under its camera.
"""
import json
import os

from kit import (CLICK, MANAGERS, SUCCESS, bind, box, canvas, comp, cut_out, cylinder,
                 dial_windows, obj, piece, tap_screen, use_place)
from rooms.campsite import (DUSK_AMBIENT, camera, dial_buttons, dial_card, dial_marks, item_pickup,
                            message_area, opener, pine, sky, solid, swing, zoom_area)

ROOT = "Grounds"
HERE = f"/{ROOT}"
ORIGIN = [0, 100, -60]  # high above the lodge, out of its cameras' view
FACING = [0, 180, 0]  # the overview looks south

FRONT_DOOR = "/LivingHearth/Entrance/FrontDoor/Doorway"
TRANSITIONS = "/Transitions"

OVERVIEW = ([0, 1.9, -8.6], [12, 0, 0])
OV = f"{HERE}/Overview"
WALL_Z = 5.0
DIRT_AT = [1.0, 0, -4.8]
VENDING_AT = [2.55, 0, 3.3]
POST_AT = [-1.65, 0, -1.2]
CHEST_AT = [0.7, 0, -0.6]
CRACK_X = -1.98  # beside the gate's left pillar, clear of the post box
TARGET_X = 1.85
POST_ANSWER = ["Yellow", "Orange", "Red", "Yellow", "Purple"]
POST_MARKS = ["Orange", "Red", "Yellow", "Purple"]  # the dial's marks, in Mark order


def yard():
    kids = [
        solid("Lawn", [0, -0.05, 5], [80, 0.1, 70], surface="Lawn"),
        sky("Sky", [0, 8, 40], [60, 34, 0.4], "GroundsSky"),
        solid("Path", [0, 0.006, -1.5], [1.2, 0.012, 13], surface="Fieldstone", tint="#8a8478"),
        solid("PathOut", [0, 0.006, 9], [1.2, 0.012, 8], surface="Fieldstone", tint="#8a8478"),
    ]
    for i, (x, z, h) in enumerate([(-5.5, 9, 5.6), (-3.4, 12, 6.4), (-1.2, 15, 6.0),
                                   (2.6, 13, 6.2), (4.8, 9.5, 5.2), (6.6, 12, 6.0),
                                   (-6.8, 6.5, 4.4), (1.0, 19, 7.0)]):
        kids.append(pine(f"Pine{i}", [x, 0, z], h, tint=["#2e4a34", "#35533a", "#2a4330"][i % 3]))
    for i, (x, z, s) in enumerate([(-3.2, -3.0, 0.3), (3.1, -0.8, 0.26), (-0.6, 2.4, 0.22)]):
        kids.append(solid(f"Rock{i}", [x, s * 0.35, z], [s * 1.6, s * 0.7, s * 1.2],
                          surface="Fieldstone", shade=(0.5, 0.15)))
    kids.append(obj("Bench", [-1.2, 0, -2.4], children=[
        solid("Seat", [0, 0.45, 0], [0.9, 0.06, 0.36], surface="PineBoards", tint="#c09870",
              shade=(0.5, 0.15)),
        solid("Back", [0, 0.75, 0.16], [0.9, 0.26, 0.04], surface="PineBoards", tint="#c09870"),
        solid("LegL", [-0.38, 0.22, 0], [0.05, 0.44, 0.32], color="#2a2622"),
        solid("LegR", [0.38, 0.22, 0], [0.05, 0.44, 0.32], color="#2a2622")]))
    for side in (-1, 1):
        kids.append(obj(f"Planter{'LR'[side > 0]}", [side * 1.75, 0, WALL_Z - 0.5], children=[
            solid("Box", [0, 0.2, 0], [0.7, 0.4, 0.4], surface="PineBoards", tint="#8a6040",
                  shade=(0.5, 0.1)),
            solid("Soil", [0, 0.41, 0], [0.64, 0.02, 0.34], color="#3a2a1a")] + [
            solid(f"Flower{i}", [(i - 2) * 0.13, 0.5, (i % 2) * 0.1 - 0.05], [0.08, 0.16, 0.08],
                  cylinder, color=["#e0507a", "#f0c030", "#e8e0f0", "#c04060", "#f09030"][i])
            for i in range(5)]))
    kids.append(obj("LampPost", [-2.5, 0, -4.0], children=[
        solid("Pole", [0, 1.3, 0], [0.08, 2.6, 0.08], cylinder, surface="BrushedSteel",
              tint="#3a3632", shade=(0.5, 0.1)),
        solid("Lamp", [0, 2.7, 0], [0.24, 0.3, 0.24], color="#ffd890", glow=1.0),
        solid("Hood", [0, 2.9, 0], [0.34, 0.08, 0.34], surface="BrushedSteel", tint="#3a3632"),
        obj("Light", [0.3, 2.6, 0.5], [comp("Light", type="Point", color="#ffd4a0",
                                            intensity=1.3, range=24, ambient=DUSK_AMBIENT)]),
    ]))
    return obj("Yard", children=kids)


def boundary_wall():
    """The fieldstone wall along the far side: the gate's pillars in its middle. The cracked
    stretch and the target are their own pieces."""
    h, t = 1.7, 0.4
    crack_w = 1.3
    pieces = [("WallL", -8.5, CRACK_X - crack_w / 2), ("WallM", CRACK_X + crack_w / 2, -1.3),
              ("WallR", 1.3, 8.5)]
    pieces = [(n, a, b) for n, a, b in pieces if b - a > 0.05]
    kids = [solid(n, [(a + b) / 2, h / 2, WALL_Z], [b - a, h, t], surface="Fieldstone",
                  shade=(0.55, 0.2)) for n, a, b in pieces]
    kids += [solid(f"Cap{n}", [(a + b) / 2, h + 0.05, WALL_Z], [b - a + 0.06, 0.1, t + 0.08],
                   surface="Fieldstone", tint="#b0a898") for n, a, b in pieces]
    for side in (-1, 1):
        kids.append(solid(f"Pillar{'LR'[side > 0]}", [side * 1.1, 1.15, WALL_Z], [0.45, 2.3, 0.5],
                          surface="Fieldstone", tint="#c8c0b0", shade=(0.55, 0.15)))
        kids.append(solid(f"Finial{'LR'[side > 0]}", [side * 1.1, 2.42, WALL_Z],
                          [0.3, 0.24, 0.3], cylinder, surface="Fieldstone", tint="#d8d0c0"))
    return obj("Wall", children=kids)


# ---- the places ------------------------------------------------------------------------

def dirt(clips):
    """GroundPanel: a patch of loose dirt; the scoop digs away its mound, the coin beneath."""
    here = f"{HERE}/Dirt"
    pose = ([0, 1.5, -1.6], [42, 0, 0])
    clips["GroundsDig"] = {"tracks": [
        {"path": "Spoil", "property": "active", "keys": [[0, True]]},
        {"path": "Spoil", "property": "scale", "ease": "out",
         "keys": [[0, [0.2, 0.2, 0.2]], [0.5, [1, 1, 1]]]}]}
    # Loose earth heaped in tiers with clods and stones all over it, not a smooth lid.
    clods = [(-0.28, 0.08, 0.12, 0.1, "#4a3220"), (0.25, 0.08, -0.14, 0.09, "#7a5a3c"),
             (0.08, 0.17, -0.06, 0.08, "#4a3220"), (-0.1, 0.13, -0.18, 0.07, "#6a4a30"),
             (0.3, 0.06, 0.16, 0.08, "#5a3e28"), (-0.05, 0.19, 0.08, 0.06, "#7a5a3c"),
             (-0.33, 0.05, -0.08, 0.07, "#6a4a30"), (0.16, 0.12, 0.1, 0.07, "#4a3220")]
    mound = obj("Mound", children=[
        solid("Heap", [0, 0.04, 0], [0.8, 0.08, 0.62], cylinder, color="#5a3e28",
              shade=(0.5, 0.12), segments=9),
        solid("Middle", [0.03, 0.1, 0.01], [0.58, 0.06, 0.46], cylinder, color="#654630",
              segments=8),
        solid("Top", [-0.02, 0.15, 0.03], [0.34, 0.06, 0.28], cylinder, color="#70503a",
              segments=7),
    ] + [solid(f"Clod{i}", [x, y, z], [s, s * 0.7, s * 0.9], rotation=[10 * i, 37 * i, 15],
               color=c) for i, (x, y, z, s, c) in enumerate(clods)] + [
        solid(f"Stone{i}", [x, 0.09 + 0.02 * i, z], [0.04, 0.03, 0.035], cylinder,
              color="#8a8478", segments=6)
        for i, (x, z) in enumerate([(-0.18, 0.2), (0.2, 0.02), (0.0, -0.2)])])
    kids = [
        solid("Hole", [0, 0.01, 0], [0.46, 0.02, 0.36], cylinder, color="#1e140c"),
        item_pickup(f"{here}/Coin", "Yen100", [0, 0.03, 0], [0.2, 0.2, 0.01],
                    [0.26, 0.26, 0.06], rotation=[90, 0, 0], color="#6a6a70"),
        mound,
        obj("Spoil", [0.62, 0, 0.1], active=False, children=[
            solid("Heap", [0, 0.07, 0], [0.42, 0.14, 0.34], cylinder, color="#5a3e28")]),
        solid("Stake", [-0.42, 0.25, 0.22], [0.03, 0.5, 0.03], color="#c8a878"),
        solid("Rag", [-0.36, 0.44, 0.22], [0.12, 0.08, 0.01], color="#d04030"),
        obj("Patch", [0, 0.2, 0], [comp("BoxCollider", size=[0.9, 0.4, 0.75]),
                                   comp("AudioSource"),
                                   comp("GroundPanel", onTV=SUCCESS, futa=f"{here}/Mound",
                                        item=f"{here}/Coin",
                                        ClearedAction=[bind(here, "Animation.Play")]),
                                   *use_place(f"{here}/Patch", "GroundPanel.OnClick",
                                              "That's no use for digging.")]),
        camera("Look", pose, fov=50),
    ]
    return obj("Dirt", DIRT_AT, [comp("Animation", clip="GroundsDig")], kids)


def vending(clips):
    """VendingCoinPanel: a drinks machine; its coin slot takes the 100-yen coin and drops a
    talisman half into the tray."""
    here = f"{HERE}/Vending"
    w, h, d = 1.0, 1.9, 0.72
    front = -d / 2
    pose = ([0, 1.0, -2.8], [2, 0, 0])
    slot_at = [0.32, 1.0, front - 0.03]
    # Between the slot and the machine's middle, where the slot panel's collider is centred.
    coin_pose = ([0.15, slot_at[1], front - 1.35], [0, 0, 0])
    tray_at = [-0.05, 0.3, front - 0.02]
    coin_cam = f"{here}/Coin"
    kids = [
        solid("Body", [0, h / 2, 0], [w, h, d], color="#b8382e", shade=(0.6, 0.15)),
        solid("Top", [0, h + 0.03, 0], [w + 0.04, 0.06, d + 0.04], color="#8a2a22"),
        solid("Window", [-0.12, 1.28, front - 0.006], [0.66, 0.9, 0.01], color="#f0f0f0",
              glow=0.6, picture="GroundsVendingFront"),
        solid("Panel", [0.32, 1.0, front - 0.008], [0.26, 0.5, 0.014], color="#e8e4dc",
              picture="GroundsCoinSlot"),
        solid("Tray", tray_at, [0.6, 0.2, 0.02], color="#1e1a18", picture="GroundsTray"),
        solid("Brand", [-0.12, 0.62, front - 0.006], [0.66, 0.12, 0.01], color="#f7eedb",
              picture="GroundsVendingBrand"),
        # The talisman half lies in the tray, drawn only once the coin is in.
        item_pickup(f"{here}/Talisman", "TalismanCircleLeft", [-0.05, 0.3, front - 0.05],
                    [0.2, 0.2, 0.01], [0.36, 0.3, 0.06], color="#2a2420"),
        # The coin slot's panel; its collider spans the machine's front, so that it is a fair
        # target from the far overview too. Nearer, the close-up's own targets stand before it.
        obj("Controls", [0, 1.0, front - 0.02], [
            comp("BoxCollider", size=[0.98, 1.0, 0.04]), comp("AudioSource"),
            comp("VendingCoinPanel", onTV=SUCCESS, coinCollision=f"{here}/Look/Slot",
                 talismanCollision=f"{here}/Look/Tray", item=f"{here}/Talisman",
                 ClearedAction=[]),
            *use_place(f"{here}/Controls", "VendingCoinPanel.OnClick",
                       "The machine only takes coins.")]),
        camera("Look", pose, fov=60, children=[
            zoom_area("Slot", f"{here}/Look/Slot", pose, [0.32, 1.0, front - 0.06],
                      [0.36, 0.56, 0.06], coin_cam),
            message_area("Tray", pose, [-0.05, 0.3, front - 0.02], [0.66, 0.26, 0.04],
                         "The tray is empty now."),
            message_area("Buttons", pose, [-0.12, 1.28, front - 0.07], [0.66, 0.9, 0.04],
                         "Every drink is sold out. The machine still takes a coin."),
            message_area("Face", pose, [0, 1.0, front - 0.05], [0.98, 1.0, 0.02],
                         "A drinks machine. Its coin slot is on the right."),
        ]),
        camera("Coin", coin_pose, fov=52),
    ]
    return obj("Vending", VENDING_AT, children=kids, rotation=[0, -22, 0])


def post_box(clips):
    """PostLodgePanel: a post box on its post, a dial of five colour marks on its door; open,
    a talisman half lies inside."""
    here = f"{HERE}/Post"
    top = 1.0
    w, h, d = 0.46, 0.5, 0.44
    front = -d / 2
    door = f"{here}/Door"
    dial_cam = f"{door}/Look"
    dial_pose = ([0, 0.0, -1.25], [0, 0, 0])  # in the door's frame
    clips.update(swing("GroundsPostOpen", "Talisman/Hinge", "x", -95))
    # The door's five drawn windows (GroundsPostDoor: 64x64 over the leaf's 0.42x0.42 m).
    leaf = w - 0.04
    post_windows, post_keeper = dial_windows(
        f"{here}/Talisman/Hinge/Leaf", dial_marks(dial_cam, "Dial", 5),
        [[(12.5 + 10 * i) / 64 * leaf - leaf / 2, leaf / 2 - 49 / 64 * leaf] for i in range(5)],
        [7 / 64 * leaf, 8 / 64 * leaf], -0.0115)
    kids = [
        solid("Pole", [0, top / 2, 0], [0.1, top, 0.1], cylinder, surface="PineBark",
              shade=(0.5, 0.1)),
        solid("Body", [0, top + h / 2, 0], [w, h, d], color="#c0392b", shade=(0.5, 0.1)),
        solid("Roof", [0, top + h + 0.03, 0], [w + 0.06, 0.06, d + 0.06], color="#8a2a22"),
        solid("Opening", [0, top + h / 2, front - 0.004], [w - 0.08, h - 0.1, 0.006],
              color="#1e1412"),
        # The door hangs on the pickup behind it, so that once the talisman is taken a
        # restart shows the box open rather than shut (the dial does not reopen it).
        item_pickup(f"{here}/Talisman", "TalismanSquareLeft", [0, top + h / 2, front - 0.012],
                    [0.2, 0.24, 0.01], [0.54, 0.54, 0.04], color="#2a2420", children=[
                        obj("Hinge", [0, 0.05 - h / 2, -0.018], children=[
                            piece("Leaf", [0, h / 2 - 0.05, 0],
                                  box([w - 0.04, h - 0.08, 0.02], color="#d04a3a",
                                      picture="GroundsPostDoor") + [post_keeper],
                                  post_windows)])]),
    ]
    dial = canvas("Dial", dial_cam, [
        dial_card("Five marks, left to right")] + dial_buttons(door, "PostLodgePanel", 5))
    kids.append(opener("Door", [0, top + h / 2, front - 0.05], [0.64, 0.64, 0.04], door, dial_cam, [
        comp("PostLodgePanel", buttons=dial_marks(dial_cam, "Dial", 5),
             markSources=["MarkBlank"] + [f"Colour{m}" for m in POST_MARKS],
             item=f"{here}/Talisman", pushButton=CLICK, openBox=SUCCESS,
             ClearedAction=[bind(here, "Animation.Play")])],
        [camera("Look", dial_pose, fov=50, children=[dial])]))
    kids.append(camera("Look", ([0, top + 0.3, -1.9], [6, 0, 0]), fov=50))
    return obj("Post", POST_AT, [comp("Animation", clip="GroundsPostOpen")], kids,
               rotation=[0, 12, 0])


def chest(clips):
    """TreasureChestPanel: an iron-bound chest with a square and a round hollow on its front;
    with both talismans in place its lid lifts on the key."""
    here = f"{HERE}/Chest"
    w, h, d = 0.9, 0.5, 0.55
    front = -d / 2
    panel = f"{here}/Front"
    near = ([0, 1.45, -2.3], [24, 0, 0])
    lock_pose = ([0, 0.26, front - 1.25], [0, 0, 0])
    clips["GroundsChestOpen"] = {"tracks": [
        {"path": "Hinge", "property": "rotation", "ease": "out",
         "keys": [[0, [0, 0, 0]], [1.0, [110, 0, 0]]]},
        {"path": "Glow", "property": "active", "keys": [[0, False], [0.4, True]]}]}
    kids = [
        solid("Body", [0, h / 2, 0], [w, h, d], surface="PineBoards", tint="#7a4a2a",
              shade=(0.6, 0.12)),
        solid("BandL", [-0.3, h / 2, 0], [0.05, h + 0.01, d + 0.01], surface="BrushedSteel",
              tint="#5a5650"),
        solid("BandR", [0.3, h / 2, 0], [0.05, h + 0.01, d + 0.01], surface="BrushedSteel",
              tint="#5a5650"),
        solid("Plate", [0, 0.26, front - 0.006], [0.5, 0.28, 0.01], surface="BrushedSteel",
              tint="#c8a860", picture="GroundsChestPlate"),
        solid("Glow", [0, h - 0.02, 0], [w * 0.6, 0.02, d * 0.6], color="#ffe070", glow=1.0,
              active=False),
        item_pickup(f"{here}/Key", "Key", [0, h + 0.02, 0], [0.26, 0.14, 0.01],
                    [0.3, 0.2, 0.08], rotation=[70, 0, 0], color="#3a2a20"),
        obj("Hinge", [0, h, d / 2], children=[
            solid("Lid", [0, 0.05, -d / 2], [w + 0.02, 0.1, d + 0.02], surface="PineBoards",
                  tint="#6a3a20"),
            solid("LidBand", [0, 0.05, -d - 0.012], [0.12, 0.1, 0.01], surface="BrushedSteel",
                  tint="#5a5650")]),
        # The talismans, each shown in its hollow once placed.
        solid("Circle", [0.11, 0.26, front - 0.014], [0.14, 0.14, 0.006],
              **cut_out("TalismanCircle"), active=False),
        solid("Square", [-0.11, 0.26, front - 0.014], [0.14, 0.14, 0.006],
              **cut_out("TalismanSquare"), active=False),
        obj("Front", [0, 0.26, front - 0.01], [
            comp("BoxCollider", size=[0.8, 0.64, 0.03]), comp("AudioSource"),
            comp("TreasureChestPanel", onTV=SUCCESS, jewely=f"{here}/Circle",
                 item=f"{here}/Key", cube=f"{here}/Square", safeCollision=f"{here}/Look/Hollows",
                 hint=MANAGERS, ClearedAction=[bind(here, "Animation.Play")]),
            *use_place(panel, "TreasureChestPanel.OnClick",
                       "That doesn't fit the chest's hollows.")]),
        # The grounds far behind the chest (the target, the gate, the wall) show around it,
        # more of them on a wider screen, and the menu buttons stand over them: the screen
        # keeps them from a tap here, for the chest's own.
        camera("Look", near, fov=50, children=[
            tap_screen(3.0, size=8.0),
            zoom_area("Hollows", f"{here}/Look/Hollows", near, [0, 0.26, front - 0.05],
                      [0.6, 0.36, 0.06], f"{here}/Lock")]),
        camera("Lock", lock_pose, fov=40),
    ]
    return obj("Chest", CHEST_AT, [comp("Animation", clip="GroundsChestOpen")], kids,
               rotation=[0, -8, 0])


def cracked_wall(clips):
    """WallLodgePanel: a stretch of the wall split by a crack; the axe breaks it open on a
    hollow with the rifle in it."""
    here = f"{HERE}/Crack"
    w, h, t = 1.3, 1.7, 0.4
    pose = ([0, 1.1, -3.6], [4, 0, 0])
    clips["GroundsWallBreak"] = {"tracks": [
        {"path": f"Rubble{i}", "property": "position", "ease": "in",
         "keys": [[0, [x, 1.0 + i * 0.1, -0.3]], [0.5, [x, 0.08, -0.35 - i * 0.05]]]}
        for i, x in enumerate((-0.35, 0.05, 0.4))]}
    broken = obj("Broken", children=[
        solid("Left", [-w / 2 + 0.2, h / 2, 0], [0.4, h, t], surface="Fieldstone"),
        solid("Right", [w / 2 - 0.2, h / 2, 0], [0.4, h, t], surface="Fieldstone"),
        solid("Top", [0, h - 0.2, 0], [w, 0.4, t], surface="Fieldstone"),
        solid("Bottom", [0, 0.25, 0], [w, 0.5, t], surface="Fieldstone"),
        solid("Back", [0, h / 2, t / 2 - 0.05], [w, h, 0.1], color="#1e1814"),
    ] + [solid(f"Rubble{i}", [x, 0.08, -0.35 - i * 0.05], [0.22, 0.14, 0.18],
               surface="Fieldstone", tint="#b0a898", shade=(0.5, 0.08))
         for i, x in enumerate((-0.35, 0.05, 0.4))])
    broken["components"] = [comp("Animation", clip="GroundsWallBreak")]
    kids = [
        solid("Whole", [0, h / 2, 0], [w, h, t], surface="Fieldstone", picture="GroundsCrack"),
        broken,
        solid("Cap", [0, h + 0.05, 0], [w + 0.06, 0.1, t + 0.08], surface="Fieldstone",
              tint="#b0a898"),
        item_pickup(f"{here}/Rifle", "Riffle", [0, 0.9, -0.06], [0.62, 0.36, 0.01],
                    [1.1, 0.95, 0.1], color="#2a2420"),
        obj("Face", [0, h / 2, -t / 2 - 0.03], [
            comp("BoxCollider", size=[w, h, 0.04]), comp("AudioSource"),
            comp("WallLodgePanel", onTV=SUCCESS, wall=f"{here}/Whole",
                 wallBrocken=f"{here}/Broken", item=f"{here}/Rifle", hint=MANAGERS,
                 ClearedAction=[bind(f"{here}/Broken", "Animation.Play")]),
            *use_place(f"{here}/Face", "WallLodgePanel.OnClick",
                       "That won't break through the wall.")]),
        camera("Look", pose, fov=50),
    ]
    return obj("Crack", [CRACK_X, 0, WALL_Z], children=kids)


def target(clips):
    """TargetPanel: a bullseye on a stand before the wall; shot, it tips back on its top
    hinge and shows the card pinned behind it."""
    here = f"{HERE}/Target"
    size = 1.0
    centre = 1.25
    # Both look from a little to the left: straight on, the vending machine's side stands
    # between them and the target's right edge.
    pose = ([-0.65, centre, -2.2], [0, 15, 0])
    card_pose = ([-0.3, centre, -1.7], [0, 9, 0])
    clips.update(swing("GroundsTargetDown", "Hinge", "x", 80, length=0.6, ease="in"))
    kids = [
        solid("LegL", [-0.35, 0.6, 0.42], [0.06, 1.3, 0.06], rotation=[12, 0, 6],
              surface="PineBark"),
        solid("LegR", [0.35, 0.6, 0.42], [0.06, 1.3, 0.06], rotation=[12, 0, -6],
              surface="PineBark"),
        solid("Backer", [0, centre, 0.3], [1.1, 1.1, 0.04], surface="PineBoards",
              tint="#a08060"),
        solid("Card", [0, centre, 0.27], [0.6, 0.42, 0.01], color="#f2e8d5",
              picture="GroundsCard"),
        obj("Hinge", [0, centre + size / 2, 0.2], children=[
            solid("Board", [0, -size / 2, 0], [size, size, 0.06], color="#f2e8d5",
                  picture="GroundsBullseye")]),
        obj("Bullseye", [0, centre, 0.13], [
            comp("BoxCollider", size=[size + 0.05, size + 0.05, 0.06]), comp("AudioSource"),
            comp("TargetPanel", onTV=SUCCESS, item=f"{here}/Pinned", hint=MANAGERS,
                 ClearedAction=[bind(here, "Animation.Play")]),
            *use_place(f"{here}/Bullseye", "TargetPanel.OnClick",
                       "That can't hit the target from here.")]),
        # Behind the board, the card: a target of its own once the board is down.
        obj("Pinned", [0, centre, 0.24], [
            comp("BoxCollider", size=[size + 0.05, size + 0.05, 0.04]),
            comp("ZoomCameraSetter", zoomCamera=f"{here}/Read"),
            comp("Clickable", onClick=[bind(f"{here}/Pinned", "ZoomCameraSetter.OnClickObj")])]),
        camera("Look", pose, fov=55),
        camera("Read", card_pose, fov=40),
    ]
    return obj("Target", [TARGET_X, 0, WALL_Z - 0.6], [comp("Animation", clip="GroundsTargetDown")],
               kids)


def gate(clips):
    """GateLodgePanel: the big iron gate between the pillars; the key turns in its lock, the
    gate swings open and the lodge is left behind."""
    here = f"{HERE}/Gate"
    leaf_w, leaf_h = 0.9, 1.9
    pose = ([0, 1.3, -4.2], [4, 0, 0])

    def leaf(name, side):
        bars = [solid(f"Bar{i}", [side * (0.08 + i * 0.125), leaf_h / 2, 0], [0.04, leaf_h, 0.04],
                      cylinder, color="#26242a") for i in range(7)]
        rails = [solid(f"Rail{j}", [side * leaf_w / 2, y, 0], [leaf_w, 0.06, 0.05],
                       color="#2e2c32") for j, y in enumerate((0.2, 1.0, leaf_h - 0.1))]
        return obj(name, [side * -leaf_w, 0, 0], children=[obj("Hinge", children=bars + rails)])

    left = leaf("Left", 1)
    right = leaf("Right", -1)
    right["children"][0]["children"].append(
        solid("LockPlate", [-0.8, 1.0, -0.045], [0.2, 0.3, 0.03], surface="BrushedSteel",
              tint="#b09050", picture="GroundsKeyhole"))
    clips["GroundsGateOpen"] = {"tracks": [
        {"path": "Left/Hinge", "property": "rotation", "ease": "inOut",
         "keys": [[0, [0, 0, 0]], [1.4, [0, -100, 0]]]},
        {"path": "Right/Hinge", "property": "rotation", "ease": "inOut",
         "keys": [[0, [0, 0, 0]], [1.4, [0, 100, 0]]]}]}
    kids = [
        obj("Leaves", [0, 0, 0], [comp("Animation", clip="GroundsGateOpen")], [left, right]),
        solid("Arch", [0, leaf_h + 0.45, 0], [2.3, 0.12, 0.12], color="#26242a"),
        solid("Sign", [0, leaf_h + 0.2, -0.05], [0.9, 0.26, 0.03], color="#2c2620",
              picture="GroundsGateSign"),
        obj("Lock", [0.1, 1.0, -0.1], [
            comp("BoxCollider", size=[1.05, 1.05, 0.06]), comp("AudioSource"),
            comp("GateLodgePanel", onTV=SUCCESS, ClearedAction=[
                bind(f"{here}/Leaves", "Animation.Play"),
                bind(TRANSITIONS, "SceneTransitionManager.OnTransitionToClearScene")]),
            *use_place(f"{here}/Lock", "GateLodgePanel.OnClick",
                       "The gate's lock wants its key.")]),
        camera("Look", pose, fov=55),
    ]
    return obj("Gate", [0, 0, WALL_Z], children=kids)


def overview_camera():
    """The grounds' overview, opened by the front door; its tap targets ride with it."""
    p = OVERVIEW
    return camera("Overview", p, fov=64, light=None, children=[
        zoom_area("DirtTap", f"{OV}/DirtTap", p, [DIRT_AT[0], 0.3, DIRT_AT[2]], [1.1, 0.6, 0.9],
                  f"{HERE}/Dirt/Look"),
        # Each stands well before its place, nearer than any panel collider behind it.
        zoom_area("VendingTap", f"{OV}/VendingTap", p, [VENDING_AT[0], 0.95, VENDING_AT[2] - 0.8],
                  [1.1, 1.9, 0.2], f"{HERE}/Vending/Look"),
        zoom_area("PostTap", f"{OV}/PostTap", p, [POST_AT[0], 1.0, POST_AT[2] - 0.6],
                  [0.7, 1.5, 0.2], f"{HERE}/Post/Look"),
        zoom_area("ChestTap", f"{OV}/ChestTap", p, [CHEST_AT[0], 0.35, CHEST_AT[2] - 0.35],
                  [1.0, 0.7, 0.2], f"{HERE}/Chest/Look"),
        zoom_area("WallTap", f"{OV}/WallTap", p, [CRACK_X, 0.9, WALL_Z - 0.4], [1.3, 1.8, 0.2],
                  f"{HERE}/Crack/Look"),
        zoom_area("TargetTap", f"{OV}/TargetTap", p, [TARGET_X, 1.1, WALL_Z - 1.0],
                  [1.1, 1.6, 0.2], f"{HERE}/Target/Look"),
        zoom_area("GateTap", f"{OV}/GateTap", p, [0, 1.0, WALL_Z - 0.4], [1.8, 2.0, 0.2],
                  f"{HERE}/Gate/Look"),
    ])


# ---- pictures ---------------------------------------------------------------------------

def _moved(shape, dx, dy, k):
    """A shape of a 64-dp drawing scaled by k and moved by (dx, dy)."""
    s = dict(shape)
    pt = lambda x, y: [round(dx + x * k, 2), round(dy + y * k, 2)]
    for name in ("polygon", "line"):
        if name in s:
            s[name] = [pt(*p) for p in s[name]]
    if "circle" in s:
        x, y, r = s["circle"]
        s["circle"] = pt(x, y) + [r * k]
    if "rect" in s:
        x, y, w, h = s["rect"]
        s["rect"] = pt(x, y) + [w * k, h * k]
    if "text" in s:
        s["at"] = pt(*s["at"])
        s["size"] = round(s.get("size", 16) * k, 2)
    if "width" in s:
        s["width"] = round(s["width"] * k, 2)
    return s


def _library():
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.join(here, "..", "..", "..", "assets", "pictures.json")
    with open(path, encoding="utf-8") as f:
        return json.load(f)["pictures"]


def score_card():
    """The card behind the target: the post box's five marks in order, as its dial shows
    them (each a shape with its letter)."""
    lib = _library()
    shapes = [{"rect": [2, 2, 156, 104], "radius": 6, "stroke": "#8a6a40", "width": 2},
              {"text": "POST", "at": [80, 18], "size": 16, "bold": True, "fill": "#3a281b"}]
    for i, mark in enumerate(POST_ANSWER):
        shapes += [_moved(s, 6 + i * 30, 36, 0.45) for s in lib[f"Colour{mark}"]["shapes"]]
        shapes.append({"text": str(i + 1), "at": [20 + i * 30, 88], "size": 11, "bold": True,
                       "fill": "#3a281b"})
    return {"note": "the card behind the target: the post box's marks, left to right",
            "size": [160, 108], "background": "#f2e8d5", "shapes": shapes}


def pictures():
    rings = [(30, "#f2e8d5"), (25, "#2a2a2a"), (20, "#f2e8d5"), (15, "#d03a2e"), (10, "#f2e8d5"),
             (5, "#d03a2e")]
    return {
        "GroundsSky": {
            "note": "the grounds' dusk: the last amber over the hills beyond the wall, a moon",
            "size": [200, 120], "background": "#394c78", "shapes": [
                {"rect": [0, 42, 200, 14], "fill": "#55648e"},
                {"rect": [0, 56, 200, 12], "fill": "#8f809a"},
                {"rect": [0, 68, 200, 10], "fill": "#cf947a"},
                {"rect": [0, 78, 200, 12], "fill": "#eaa866"},
                {"circle": [46, 24, 6], "fill": "#f3ead0"},
                {"circle": [120, 12, 1], "fill": "#f3ead0"},
                {"circle": [170, 28, 0.8], "fill": "#f3ead0"},
                {"circle": [20, 8, 0.8], "fill": "#f3ead0"},
                {"circle": [84, 18, 0.7], "fill": "#f3ead0"},
                {"circle": [150, 8, 0.9], "fill": "#f3ead0"},
                {"circle": [190, 16, 0.6], "fill": "#f3ead0"},
                {"ellipse": [110, 30, 30, 3], "fill": "#4c5e8a"},
                {"ellipse": [30, 44, 24, 3], "fill": "#66709a"},
                {"polygon": [[0, 86], [40, 78], [90, 88], [140, 76], [200, 84], [200, 120],
                             [0, 120]], "fill": "#2c3a30"}]},
        "GroundsVendingFront": {
            "note": "the machine's window: three rows of drinks, all marked sold out",
            "size": [66, 90], "background": "#e8eef4", "shapes": [
                *[{"rect": [6 + c * 15, 8 + r * 28, 10, 18], "radius": 3,
                   "fill": ["#3a7bd5", "#2fa84a", "#f08a1e", "#d03a2e"][c]}
                  for r in range(3) for c in range(4)],
                *[{"rect": [4, 28 + r * 28, 58, 5], "fill": "#d03a2e"} for r in range(3)]]},
        "GroundsVendingBrand": {
            "note": "the machine's name strip", "size": [132, 24], "background": "#f7eedb",
            "shapes": [{"text": "COLD DRINKS", "at": [66, 13], "size": 15, "bold": True,
                        "fill": "#b8382e"}]},
        "GroundsCoinSlot": {
            "note": "the coin slot with its label: 100 yen", "size": [52, 100],
            "background": "#e8e4dc", "shapes": [
                {"text": "COIN", "at": [26, 14], "size": 11, "bold": True, "fill": "#241a12"},
                {"rect": [14, 24, 24, 32], "radius": 4, "fill": "#8a8e94", "stroke": "#3a3e44",
                 "width": 2},
                {"rect": [24, 28, 4, 24], "fill": "#1a1a1a"},
                {"circle": [26, 74, 13], "fill": "#d7dbe0", "stroke": "#8c939b", "width": 2},
                {"text": "100", "at": [26, 75], "size": 11, "bold": True, "fill": "#5a6068"}]},
        "GroundsTray": {
            "note": "the machine's tray flap", "background": "#1e1a18", "shapes": [
                {"rect": [4, 8, 56, 48], "radius": 4, "stroke": "#5a5650", "width": 3}]},
        "GroundsPostDoor": {
            "note": "the post box's door: POST, a slot and a lock of five marks",
            "background": "#d04a3a",
            "shapes": [{"text": "POST", "at": [32, 20], "size": 14, "bold": True,
                        "fill": "#f7eedb"},
                       {"rect": [14, 30, 36, 5], "radius": 2, "fill": "#2a1a14"},
                       {"rect": [6, 42, 52, 14], "radius": 2, "fill": "#e8c878"}] +
            [{"rect": [9 + i * 10, 45, 7, 8], "fill": "#fdfaf0", "stroke": "#2a2a2a",
              "width": 0.8} for i in range(5)]},
        "GroundsChestPlate": {
            "note": "the chest's plate: a square hollow and a round hollow", "size": [100, 56],
            "background": "#c8a860", "shapes": [
                {"rect": [14, 12, 30, 30], "fill": "#4a3a20", "stroke": "#2a1a10", "width": 2},
                {"circle": [72, 27, 15], "fill": "#4a3a20", "stroke": "#2a1a10", "width": 2}]},
        "GroundsCrack": {
            "note": "a crack running through the stones", "size": [130, 170],
            "background": "#00000000", "shapes": [
                {"line": [[70, 0], [62, 30], [76, 56], [58, 88], [70, 120], [56, 150],
                          [64, 170]], "stroke": "#1a1410", "width": 5},
                {"line": [[76, 56], [100, 70], [112, 96]], "stroke": "#1a1410", "width": 3},
                {"line": [[58, 88], [34, 104], [24, 126]], "stroke": "#1a1410", "width": 3}]},
        "GroundsBullseye": {
            "note": "a bullseye", "shapes": [{"circle": [32, 32, r], "fill": c} for r, c in rings]
            + [{"circle": [32, 32, 30], "stroke": "#2a2a2a", "width": 2}]},
        "GroundsKeyhole": {
            "note": "the gate's lock plate with a keyhole", "size": [40, 60],
            "background": "#b09050", "shapes": [
                {"rect": [3, 3, 34, 54], "radius": 4, "stroke": "#6a5020", "width": 2},
                {"circle": [20, 24, 7], "fill": "#141010"},
                {"polygon": [[16, 26], [24, 26], [27, 44], [13, 44]], "fill": "#141010"}]},
        "GroundsGateSign": {
            "note": "the sign over the gate", "size": [180, 52], "background": "#2c2620",
            "shapes": [{"text": "WAY OUT", "at": [90, 27], "size": 26, "bold": True,
                        "fill": "#f0c030"}]},
        "GroundsCard": score_card(),
    }


HINTS = {
    35: "A crack runs through the stone wall outside the front door. Something with a heavy "
        "blade could split it.",
    36: "The target by the grounds' gate waits for a shot. Select the rifle from the wall and "
        "tap the bullseye.",
    39: "Behind the shot target hangs a card of five marks. The post box's dial wants them, "
        "left to right.",
    42: "A patch of loose dirt lies on the lawn, a red rag on a stake beside it. Dig there with "
        "the scoop.",
    43: "The vending machine's slot takes a 100-yen coin. Use the one dug out of the dirt, then "
        "check the tray.",
    47: "The treasure chest has a square hollow: select the square talisman and tap the chest.",
    48: "The chest's round hollow is still empty: select the round talisman and tap the chest.",
    49: "The key from the treasure chest fits the big gate's lock. Select it and tap the gate's "
        "keyhole.",
}


def steps():
    enter = [f"tap {FRONT_DOOR}"]
    dial = f"{HERE}/Post/Door/Look/Dial"
    taps = [POST_MARKS.index(m) + 1 for m in POST_ANSWER]
    chest = [f"tap {OV}/ChestTap", f"tap {HERE}/Chest/Look/Hollows"]
    return {
        35: {"view": 3, "do": enter + [f"tap {OV}/WallTap", "select SplittingAxe",
                                       f"tap {HERE}/Crack/Face", "wait 0.6",
                                       f"tap {HERE}/Crack/Rifle", "back", "back"]},
        36: {"view": 3, "do": enter + [f"tap {OV}/TargetTap", "select Riffle",
                                       f"tap {HERE}/Target/Bullseye", "wait 0.7", "back",
                                       "back"]},
        39: {"view": 3, "do": enter + [f"tap {OV}/TargetTap", f"tap {HERE}/Target/Pinned",
                                       "back", "back", f"tap {OV}/PostTap",
                                       f"tap {HERE}/Post/Door"] +
             [f"tap {dial}/Button{i}" for i, n in enumerate(taps) for _ in range(n)] +
             ["wait 1", f"tap {HERE}/Post/Talisman", "back", "back"]},
        42: {"view": 3, "do": enter + [f"tap {OV}/DirtTap", "select Scoop",
                                       f"tap {HERE}/Dirt/Patch", "wait 0.5",
                                       f"tap {HERE}/Dirt/Coin", "back", "back"]},
        43: {"view": 3, "do": enter + [f"tap {OV}/VendingTap", f"tap {HERE}/Vending/Look/Slot",
                                       "select Yen100", f"tap {HERE}/Vending/Controls",
                                       f"tap {HERE}/Vending/Talisman", "back", "back"]},
        47: {"view": 3, "do": enter + chest + ["select TalismanSquare",
                                               f"tap {HERE}/Chest/Front", "back", "back",
                                               "back"]},
        48: {"view": 3, "do": enter + chest + ["select TalismanCircle",
                                               f"tap {HERE}/Chest/Front", "wait 1.2",
                                               f"tap {HERE}/Chest/Key", "back", "back"]},
        49: {"view": 3, "do": enter + [f"tap {OV}/GateTap", "select Key",
                                       f"tap {HERE}/Gate/Lock", "wait 2.5"]},
    }


def build():
    clips = {}
    root = obj(ROOT, ORIGIN, children=[
        overview_camera(), yard(), boundary_wall(),
        # In the order their prizes are found, which is the order the item box refills in.
        cracked_wall(clips), target(clips), post_box(clips), dirt(clips), vending(clips),
        chest(clips), gate(clips)],
        rotation=FACING)
    return {"objects": [root], "clips": clips, "pictures": pictures(), "hints": HINTS,
            "steps": steps()}
