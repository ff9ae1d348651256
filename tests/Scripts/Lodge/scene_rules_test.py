#!/usr/bin/env python3
"""The rules the lodge's scenes must keep that the loader cannot see: every panel opens with a
clip, the item chain has one pickup per item a player picks up and none for the combined ones,
the box has room for what the walkthrough holds, and the wheels, hints and bindings are wired
as the panels expect. Run by ctest; prints each broken rule."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from scene_index import SceneIndex  # noqa: E402

COMBINED = {"CutterKnife", "DriverBit", "GasCanBurner", "TalismanCircle", "TalismanSquare"}
ITEMS = 28  # Item.Type's members before Max
PANELS = 44
# The panels whose solve never runs their ClearedAction (the socket, the vending machine) or
# runs it only when the scene restores them solved (the dirt under the bed): their opening is
# shown by the objects their solve switches, not by a clip.
NO_OPENING_CLIP = {"ConcentLodgePanel", "VendingCoinPanel", "DIrtLodgePanel",
                   "SmartPhoneLodhePanel"}
PLAYS_A_CLIP = ("Animation.Play", "Animator.")
MOST_HELD = 4  # along the walkthrough (walkthrough.py prints it)
# The combined items by the step that makes them, with the words a hint names their halves by.
MADE = {3: ("cutter", "knife"), 12: ("bit", "handle"), 29: ("gas can", "burner"),
        40: ("square",), 46: ("round",)}
COMBINING = ("join", "together", "combine", "fit")  # "fitted" too
# What a hint must name when it shows: where to look, for a thing of which the lodge has more
# than one place to stand (the dust bin by the front door, the steel box in the carton), and
# what to use, where the player holds it already (the nippers from the tent's small box).
HINT_NAMES = {1: "front door", 20: "nippers", 28: "carton"}
# What panels reveal or place that shows a picture and is no thing lying in the room: it is
# drawn whole.
DRAWN_WHOLE = {
    "/LivingRoom/Stages/TVBoardStage/TVBoard/TV/Win": "the TV's screen, lit edge to edge",
    "/Bedroom/Bed/Under/ShoeBox/Note": "a drawing on the shoe box's side",
}


def square_behind_things(main):
    """Every pickup, and every prize or placed talisman a panel shows, that wears a picture
    draws only the picture: the rest of its shape would stand behind it as a square of its
    colour (a ball on a white card)."""
    things = set(main.with_class("PickupObj"))
    for path, cls in main.panels():
        fields = next(c for c in main.components(path) if c["class"] == cls)
        things.update(fields.get(f) for f in ("item", "jewely", "cube")
                      if fields.get(f) in main.objects)
    broken = []
    for path in sorted(things - set(DRAWN_WHOLE)):
        for look in main.components(path):
            if look["class"].endswith("Renderer") and look.get("picture") and not look.get(
                    "pictureCutout"):
                broken.append(f"{path} shows {look['picture']} on a square of its shape: "
                              "cut the picture out (kit.cut_out)")
    return broken


def stale_hints(texts):
    """A hint is shown while its step is the first one not done, so it must not ask to combine
    halves that an earlier step already made into one."""
    broken = []
    for k, text in texts.items():
        words = text.lower()
        for made_at, halves in MADE.items():
            if made_at < k and any(c in words for c in COMBINING) and all(
                    h in words for h in halves):
                broken.append(f"hint {k} asks to combine what step {made_at} made: {text!r}")
    return broken


def broken_rules(main):
    broken = []
    panels = main.panels()
    classes = [cls for _, cls in panels]
    for path, cls in panels:
        fields = next(c for c in main.components(path) if c["class"] == cls)
        calls = [b["call"] for b in fields.get("ClearedAction") or []]
        if cls not in NO_OPENING_CLIP and not any(c.startswith(PLAYS_A_CLIP) for c in calls):
            broken.append(f"{path}: {cls}'s ClearedAction plays no opening clip ({calls})")
        if fields.get("hint", "/Managers") != "/Managers":
            broken.append(f"{path}: its hint is {fields['hint']}, not the one Hint")
    gate = [p for p, c in panels if c == "GateLodgePanel"]
    for path in gate:
        fields = next(c for c in main.components(path) if c["class"] == "GateLodgePanel")
        if not any(b["call"] == "SceneTransitionManager.OnTransitionToClearScene"
                   for b in fields.get("ClearedAction", [])):
            broken.append(f"{path}: the gate does not lead to the clear screen")
    smart = main.with_class("SmartPhoneLodhePanel")
    if len(set(classes)) + (0 if "SmartPhoneLodhePanel" in classes else len(smart)) != PANELS:
        broken.append(f"{len(set(classes))} panel classes in Main, not {PANELS}")

    picked = [c["type"] for p in main.with_class("PickupObj") for c in main.components(p)
              if c["class"] == "PickupObj"]
    for item in set(picked):
        if picked.count(item) > 1:
            broken.append(f"{picked.count(item)} pickups of {item}")
    if COMBINED & set(picked):
        broken.append(f"pickups of combined items: {sorted(COMBINED & set(picked))}")
    if len(set(picked)) != ITEMS - len(COMBINED):
        broken.append(f"{len(set(picked))} items can be picked up, not {ITEMS - len(COMBINED)}")
    for path in main.with_class("FusionItem"):
        broken.append(f"{path}: a FusionItem adds a copy of what the box restores")

    for path, o in main.objects.items():
        for c in o.get("components", []):
            if c["class"] != "Clickable":
                continue
            for b in c.get("onClick", []):
                if b["call"].endswith(".ChangeText") and b.get("arg") not in (0, 1, 2, 3):
                    broken.append(f"{path}: ChangeText({b.get('arg')}) names no wheel")

    box = next(c for p in main.with_class("ItemBox") for c in main.components(p)
               if c["class"] == "ItemBox")
    if not MOST_HELD <= len(box["slots"]) <= 10:
        broken.append(f"the item box has {len(box['slots'])} slots; the walkthrough holds "
                      f"{MOST_HELD} at once and the box takes at most 10")

    hint = next(c for p in main.with_class("Hint") for c in main.components(p)
                if c["class"] == "Hint")
    if len(hint["hints"]) < 50:
        broken.append(f"{len(hint['hints'])} hint messages, not 50")
    texts = {k: next(c["text"] for c in main.components(path) if c["class"] == "Text")
             for k, path in enumerate(hint["hints"])}
    broken += stale_hints(texts)
    broken += square_behind_things(main)
    broken += [f"hint {k} does not name {words!r}: {texts[k]!r}"
               for k, words in HINT_NAMES.items() if words not in texts[k].lower()]
    return broken


def main():
    broken = broken_rules(SceneIndex("Main"))
    with open(os.path.join(HERE, "Walkthrough.json"), encoding="utf-8") as f:
        steps = json.load(f)
    for k, step in steps.items():
        if any(line.startswith("call ") for line in step["do"]):
            broken.append(f"walkthrough step {k} calls an operation: a player cannot")
    if sorted(map(int, steps)) != list(range(50)):
        broken.append("the walkthrough has not one step for every hint")
    for line in broken:
        print(line)
    print(f"{len(broken)} scene rules broken")
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
