"""What the lodge's tests look up in a scene file: the paths of the objects a binding calls, the
panels and the objects they show or switch, so that a test can find the menu button or print a
panel's look without naming paths by hand."""
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT_DIR = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
SCENES = os.path.join(ROOT_DIR, "assets", "scenes")

# Fields of the panels that name scene objects whose look the panel sets at restore.
LOOK_FIELDS = {"item", "futa", "tape", "smoke", "smoke2", "smoke3", "SSD", "iPad", "water",
               "strings", "tentDoor", "tongCollision", "ScrewCollision", "coinCollision",
               "talismanCollision", "safeCollision", "wall", "wallBrocken", "jewely", "cube"}


def read_scene(name):
    path = name if name.endswith(".json") else os.path.join(SCENES, name + ".json")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    # The scene files carry // comments on their own lines.
    text = "\n".join(line for line in text.split("\n") if not line.lstrip().startswith("//"))
    return json.loads(text)


class SceneIndex:
    def __init__(self, name):
        self.doc = read_scene(name)
        self.objects = {}  # path -> object
        for o in self.doc["objects"]:
            self._walk(o, "")

    def _walk(self, o, parent):
        path = f"{parent}/{o['name']}"
        self.objects[path] = o
        for child in o.get("children", []):
            self._walk(child, path)

    def components(self, path):
        return self.objects[path].get("components", [])

    def tapped_calling(self, call, arg=None):
        """Paths of the objects whose tap runs `call` (with that argument, if given)."""
        found = []
        for path, o in self.objects.items():
            for c in o.get("components", []):
                if c["class"] != "Clickable":
                    continue
                for b in c.get("onClick", []):
                    if b["call"] == call and (arg is None or b.get("arg") == arg):
                        found.append(path)
        return found

    def one_tapped_calling(self, call, arg=None):
        found = self.tapped_calling(call, arg)
        if len(found) != 1:
            raise LookupError(f"{len(found)} objects call {call} on a tap: {found}")
        return found[0]

    def with_class(self, cls):
        return [p for p, o in self.objects.items()
                for c in o.get("components", []) if c["class"] == cls]

    def panels(self):
        """(path, class) of every puzzle panel: the behaviours named ...Panel with a solve."""
        out = []
        for path, o in self.objects.items():
            for c in o.get("components", []):
                if re.fullmatch(r"[A-Za-z]+Panel", c["class"]) and (
                        "ClearedAction" in c or "item" in c or "buttons" in c):
                    out.append((path, c["class"]))
        return out

    def look_paths(self):
        """Every panel, its prize and the objects it shows or switches, and every pickup."""
        paths = []
        for path, cls in self.panels():
            paths.append(path)
            fields = next(c for c in self.components(path) if c["class"] == cls)
            for field, value in fields.items():
                if field in LOOK_FIELDS and isinstance(value, str) and value.startswith("/"):
                    paths.append(value)
        paths += self.with_class("PickupObj")
        seen = set()
        return [p for p in paths if not (p in seen or seen.add(p))]
