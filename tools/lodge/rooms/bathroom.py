"""Placeholder until this room is built."""
from kit import obj

ROOT = "Bathroom"


def build():
    return {"objects": [obj(ROOT)]}
