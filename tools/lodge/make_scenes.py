#!/usr/bin/env python3
"""Writes the lodge: assets/scenes/Main.json from the room modules in rooms/, each room's
drawings as assets/pictures/ROOM.json, the walkthrough's steps as
tests/Scripts/Lodge/Walkthrough.json, and the title and clear screens (screens.py) as
assets/scenes/Title.json and Clear.json with their drawings in assets/pictures/Clear.json.

    tools/lodge/make_scenes.py           write the files
    tools/lodge/make_scenes.py --check   exit 1 if a committed file differs from what it writes
    tools/lodge/make_scenes.py --only living_sofa_tv,bedroom
                                         a Main of those rooms alone, written to the path
                                         given by --out (for working on one room)

A room module defines ROOT (its root object's name) and build(), which returns a dict:
    "objects":  its root objects (normally one, named ROOT)
    "clips":    {NAME: clip} its objects play; names start with the room's name
    "pictures": {NAME: drawing} for assets/pictures/ROOT.json
    "hints":    {STEP: text} the hint messages of the steps it owns
    "steps":    {STEP: {"view": V, "do": [command, ...]}} the walkthrough's steps it owns
    "views":    (the living room only) the ring's viewpoint paths, in order
    "start":    (the living room only) the main camera's (position, rotation) at viewpoint 0
rooms/generic.py holds the steps of no room (the five combined items), and is always included.
The shell (shell.py) turns the hints into the 50 messages; a step with no text yet gets a
placeholder, and it says which on standard error (a test fails while any is left). A room not
written yet gets a stand-in overview camera (see OVERVIEWS), so that Main still loads.
"""
import argparse
import importlib
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT_DIR = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import kit  # noqa: E402
import screens  # noqa: E402
import shell  # noqa: E402

# In the order their objects are written.
ROOMS = ["living_sofa_tv", "living_hearth_entry", "kitchen", "bedroom", "bathroom", "campsite",
         "grounds"]
GENERIC = "generic"  # the steps that belong to no room (combining items)
# The rooms behind the living room's doors, whose overview cameras the doorways open, and where
# each stands. Until a room is written (or in a Main of some rooms only), an empty stand-in
# camera takes its overview's place, so that the doorways still lead somewhere and Main loads.
OVERVIEWS = {"Kitchen": [0, 1.6, 30], "Bedroom": [30, 1.6, 0], "Bathroom": [30, 1.6, 30],
             "Campsite": [-60, 1.6, 0], "Grounds": [0, 1.6, -60]}
HINT_STEPS = 50


def load_rooms(names):
    built = {}
    for name in list(names) + [GENERIC]:
        module = importlib.import_module(f"rooms.{name}")
        built[name] = (module.ROOT, module.build())
    return built


def main_scene(built):
    views, start = [], ([0, 1.6, 0], [0, 0, 0])
    objects, clips, hints, steps = [], {}, {}, {}
    for name, (root, room) in built.items():
        if "views" in room:
            views, start = room["views"], room["start"]
        objects += room["objects"]
        for clip, body in room.get("clips", {}).items():
            if clip in clips:
                raise SystemExit(f"{name}: clip {clip} is another room's")
            clips[clip] = body
        for k, text in room.get("hints", {}).items():
            if k in hints:
                raise SystemExit(f"{name}: hint {k} is another room's")
            hints[k] = text
        for k, step in room.get("steps", {}).items():
            if k in steps:
                raise SystemExit(f"{name}: step {k} is another room's")
            steps[k] = dict(step, room=name)
    stand_in_overviews(objects)
    hint_objects = shell_hint_messages(hints)
    scene = kit.scene_text([
        "Written by tools/lodge/make_scenes.py from tools/lodge/rooms/; change those and run it",
        "again. The lodge and its campsite: the living room's ring of viewpoints, the rooms",
        "behind its doors as close-ups, every puzzle panel, pickup and clue.",
    ], shell.objects(views, hint_objects, start) + objects, clips)
    return scene, steps


def stand_in_overviews(objects):
    roots = {o["name"]: o for o in objects}
    missing = []
    for root, at in OVERVIEWS.items():
        room = roots.get(root)
        if room and any(c.get("name") == "Overview" for c in room.get("children", [])):
            continue
        missing.append(root)
        camera = kit.closeup("Overview", at, [10, 0, 0])
        camera["active"] = False
        if room:
            room.setdefault("children", []).append(camera)
        else:
            objects.append(kit.obj(root, children=[camera]))
    if missing:
        print(f"stand-in overview cameras for rooms not written yet: {missing}",
              file=sys.stderr)


def shell_hint_messages(hints):
    """The Hint's message paths; the shell builds the messages from the texts."""
    build = getattr(shell, "hint_messages", None)
    return build(hints) if build else []


def pictures_text(pictures):
    return ("{\"pictures\": {\n" + ",\n".join(
        f"  {json.dumps(k)}: {json.dumps(v, ensure_ascii=False)}"
        for k, v in pictures.items()) + "\n}}\n")


def screen_files():
    scenes = os.path.join(ROOT_DIR, "assets", "scenes")
    return {
        os.path.join(scenes, "Title.json"): kit.scene_text([
            "Written by tools/lodge/make_scenes.py from tools/lodge/screens.py. The title screen:",
            "continue and a new game (behind its confirmation), each behind an interstitial, and",
            "the maker's other games.",
        ], screens.title()),
        os.path.join(scenes, "Clear.json"): kit.scene_text([
            "Written by tools/lodge/make_scenes.py from tools/lodge/screens.py. The clear screen:",
            "the open gate, the review request and the way back to the title.",
        ], screens.clear()),
        os.path.join(ROOT_DIR, "assets", "pictures", "Clear.json"): pictures_text(
            screens.pictures()),
    }


def outputs(names, out_main):
    built = load_rooms(names)
    scene, steps = main_scene(built)
    files = {out_main: scene}
    files.update(screen_files())
    for name, (root, room) in built.items():
        if room.get("pictures"):
            files[os.path.join(ROOT_DIR, "assets", "pictures", f"{root}.json")] = (
                pictures_text(room["pictures"]))
    ordered = {str(k): steps[k] for k in sorted(steps)}
    files[os.path.join(ROOT_DIR, "tests", "Scripts", "Lodge", "Walkthrough.json")] = (
        json.dumps(ordered, indent=1, ensure_ascii=False) + "\n")
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--only")
    parser.add_argument("--out")
    args = parser.parse_args()
    names = args.only.split(",") if args.only else ROOMS
    main_path = os.path.join(ROOT_DIR, "assets", "scenes", "Main.json")
    if args.only:
        main_path = args.out or "/tmp/Main.json"
    files = outputs(names, main_path)
    if args.only:  # a partial lodge writes its scene only
        files = {main_path: files[main_path]}
    stale = []
    for path, text in files.items():
        if args.check:
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != text:
                        stale.append(path)
            except FileNotFoundError:
                stale.append(path)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    unwritten = shell.unwritten_hints()
    if unwritten and not args.check:
        print(f"hint steps with no text yet (a placeholder stands in): {unwritten}",
              file=sys.stderr)
    if stale:
        print("not what tools/lodge/make_scenes.py writes (run it and commit):", *stale,
              sep="\n  ")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
