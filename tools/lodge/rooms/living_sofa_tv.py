"""Placeholder until this room is built: the living room's ring of viewpoints."""
from kit import obj

ROOT = "LivingRoom"
EYE = 1.55
# North (the sofa), east (the TV), south (the hearth), west (the entrance).
TURNS = [0, 90, 180, 270]


def build():
    views = [obj(f"View{i}", [0, EYE, 0], rotation=[8, yaw, 0]) for i, yaw in enumerate(TURNS)]
    return {"objects": [obj(ROOT, children=[obj("Views", children=views)])],
            "views": [f"/{ROOT}/Views/View{i}" for i in range(len(TURNS))],
            "start": ([0, EYE, 0], [8, 0, 0])}
