"""Placeholder until this room is built."""
from kit import obj

ROOT = "Grounds"


def build():
    return {"objects": [obj(ROOT)]}
