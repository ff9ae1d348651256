#!/usr/bin/env python3
"""The reviewers' tour names each capture after what it shows: the ring's captures are taken
at the viewpoints they are named after (also in a solved lodge, which the walkthrough leaves
elsewhere), the close-ups the player's taps open are captures of close-ups, and the steps
mode captures the TV board with its start screen at the controller's step, before the game
is won; the lantern's close-up, opened by a tap, shows its lights. No capture is nearly
black, as one of a close-up whose camera stands in what is hidden still (the dice behind the
wall board) or behind a shut door is. Runs the tour at a small size.

    tour_test.py --binary B
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT_DIR = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
TOUR = os.path.join(ROOT_DIR, "tools", "lodge", "tour.py")
SIZE = "78x169"
# The least mean luminance (Rec. 709, 0-255) of a capture: the darkest views of the lodge (the
# night-time title, the controller on the TV board) stand near 49; a close-up that draws none of
# the world, only the buttons and the item box, near 40.
DARK_FLOOR = 45

sys.path.insert(0, os.path.join(ROOT_DIR, "tools", "lodge"))
from tour import read_png  # noqa: E402

# The captures of the lantern's close-up, which a tap opens with its show of lights under way:
# a lit pane is drawn in them.
LANTERN = ("02-Campsite.Lantern.Look", "s15-Campsite.Lantern.Look")
LIT = 0.01  # share of the capture at its brightest (every channel over 200), at least


def lit_share(path):
    _, _, rows = read_png(path)
    pixels = [row[i:i + 3] for row in rows for i in range(0, len(row), 3)]
    return sum(min(p) > 200 for p in pixels) / len(pixels)


def run_tour(binary, mode):
    out = tempfile.mkdtemp(prefix=f"lodge-tour{mode}-")
    run = subprocess.run([sys.executable, TOUR, "--binary", binary, "--out", out,
                          "--size", SIZE] + ([mode] if mode else []),
                         capture_output=True, text=True)
    entries, dark, lit = [], [], {}
    if run.returncode == 0:
        with open(os.path.join(out, "index.txt"), encoding="utf-8") as f:
            entries = [line.split(" ", 2)[1:] for line in f.read().splitlines()]
        for name, where in entries:
            lum = mean_luminance(os.path.join(out, name + ".png"))
            if lum < DARK_FLOOR:
                dark.append(f"{name} is nearly black (mean luminance {lum:.0f}, taken at {where})")
        lit = {name: lit_share(os.path.join(out, name + ".png")) for name, _ in entries
               if name in LANTERN}
    shutil.rmtree(out, ignore_errors=True)
    return run, entries, dark, lit


def mean_luminance(path):
    width, height, rows = read_png(path)
    total = sum(0.2126 * r[i] + 0.7152 * r[i + 1] + 0.0722 * r[i + 2]
                for r in rows for i in range(0, 3 * width, 3))
    return total / (width * height)


def misnamed(entries):
    broken = []
    names = [n for n, _ in entries]
    for name in set(names):
        if names.count(name) > 1:
            broken.append(f"{name}: {names.count(name)} captures of one name")
    for name, where in entries:
        view = re.match(r"01-View(\d+)-", name)
        if view and where != f"depth 0 view {view.group(1)}":
            broken.append(f"{name} was taken at {where}")
        if re.match(r"(0[23]|s\d\d)-", name) and not re.match(r"depth [1-8] ", where):
            broken.append(f"{name} is no close-up: taken at {where}")
    return broken


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--binary", required=True)
    args = parser.parse_args()
    broken = []
    for mode in ("", "--solved", "--steps"):
        run, entries, dark, lit = run_tour(args.binary, mode)
        if run.returncode != 0:
            broken.append(f"tour {mode or '(new game)'} failed: {run.stderr.strip()[-400:]}")
            continue
        broken += [f"tour {mode or '(new game)'}: {b}" for b in misnamed(entries) + dark]
        names = [n for n, _ in entries]
        if mode != "" and len(lit) != 1:
            broken.append(f"tour {mode}: no capture of the lantern's close-up ({sorted(lit)})")
        broken += [f"tour {mode or '(new game)'}: {name} shows no lit pane of the lantern "
                   f"({share:.1%} of it lit)" for name, share in lit.items() if share < LIT]
        if mode != "--steps" and not any(n.startswith("01-View3-") for n in names):
            broken.append(f"tour {mode or '(new game)'}: not every viewpoint was captured")
        if mode == "--steps":
            for want in ("s25-LivingRoom.Stages.TVBoardStage.CloseUp",
                         "s15-Campsite.Lantern.Look"):
                if want not in names:
                    broken.append(f"tour --steps: no {want} (the step's clue before it is "
                                  "solved)")
    for line in broken:
        print(line)
    print(f"{len(broken)} faults in the tour")
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
