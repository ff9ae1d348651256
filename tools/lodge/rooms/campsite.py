"""Placeholder until this room is built."""
from kit import obj

ROOT = "Campsite"


def build():
    return {"objects": [obj(ROOT)]}
