"""Placeholder until this room is built."""
from kit import obj

ROOT = "LivingHearth"


def build():
    return {"objects": [obj(ROOT)]}
