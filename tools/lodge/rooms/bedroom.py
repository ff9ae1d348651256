"""Placeholder until this room is built."""
from kit import obj

ROOT = "Bedroom"


def build():
    return {"objects": [obj(ROOT)]}
