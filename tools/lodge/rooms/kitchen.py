"""Placeholder until this room is built."""
from kit import obj

ROOT = "Kitchen"


def build():
    return {"objects": [obj(ROOT)]}
