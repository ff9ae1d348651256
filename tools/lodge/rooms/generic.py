"""The steps that belong to no room: the five items made by putting two halves together in the
zoom view. No objects; its hints and walkthrough steps only."""

ROOT = "Generic"

# (step, first half, second half): the step records the made item's first obtaining.
COMBINED = [(3, "Cutter", "Knife"), (12, "DriverLodge", "BitLodge"), (29, "GasCan", "GasBurner"),
            (40, "TalismanSquareLeft", "TalismanSquareRight"),
            (46, "TalismanCircleLeft", "TalismanCircleRight")]

HINTS = {
    3: "Two of your finds belong together. Look at one closely in the item box, "
       "select the other, then tap it.",
    12: "The handle from the cupboard has no tip. Look at it closely with the bit from the "
        "bedroom selected.",
    29: "The burner wants fuel. Open the gas can in the zoom view, select the burner and tap "
        "the can.",
    40: "The two square halves of the charm fit. Look at one closely, select the other, and "
        "tap it.",
    46: "Join the two round halves the same way: one in the zoom view, the other selected, "
        "then tap it.",
}


def build():
    steps = {k: {"view": 0, "do": [f"combine {a} {b}"]} for k, a, b in COMBINED}
    return {"objects": [], "hints": dict(HINTS), "steps": steps}
