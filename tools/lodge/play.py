#!/usr/bin/env python3
"""Plays the lodge headless as a player would, one command at a time, and stops at the first
thing a player could not have done.

    tools/lodge/play.py [--binary B] [--data DIR] [--ads MODE] [--steps 0-12] [--echo]
                        [--from-title] [FILE]

Without FILE it plays the walkthrough (tests/Scripts/Lodge/Walkthrough.json), step by step in
hint order, turning to each step's viewpoint first. FILE is a list of commands of its own, one a
line. Besides the game's script commands it knows:
    select ITEM        tap the slot that holds ITEM (once: a second tap opens the zoom view)
    inspect ITEM       select ITEM and open it in the zoom view
    combine A B        inspect A, select B, tap the zoom view's object, close the zoom view
    back               tap the back button
    view N             turn with the arrows to viewpoint N of the ring (at depth 0)
    expect TEXT        the last answer of a print holds TEXT
    grant ITEM         (working on one room only) take ITEM's pickup wherever it is, by call
Any "= not tappable" answer, error line or script error stops the run with a message.
"""
import argparse
import json
import os
import re
import subprocess
import tempfile
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from kit import BACK, LEFT, RIGHT, ZOOM  # noqa: E402
from shell import HOW_TO  # noqa: E402

ROOT_DIR = os.path.dirname(os.path.dirname(HERE))
WALKTHROUGH = os.path.join(ROOT_DIR, "tests", "Scripts", "Lodge", "Walkthrough.json")
FENCE = "print scene"


class Stuck(Exception):
    pass


class Game:
    def __init__(self, binary, data, ads, scene, echo=False, extra=()):
        cmd = [binary, "--headless", "--data", data, "--ads", ads, *extra]
        if scene:  # else the game's own first scene
            cmd += ["--scene", scene]
        # Standard error goes to a file: a pipe nobody reads until the end would fill up and
        # stop the game mid-play once it has warned enough.
        self.errors = tempfile.TemporaryFile(mode="w+")
        self.proc = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=self.errors, text=True, bufsize=1)
        self.echo = echo
        self.last = ""
        self.scene = None
        self.looking = False
        size = list(extra)[list(extra).index("--size") + 1] if "--size" in extra else "390x844"
        self.screen = tuple(int(v) for v in size.split("x"))

    def send(self, line):
        """Runs one script command; returns its output lines (log lines of saves left out)."""
        if self.echo:
            print(">", line)
        asked_scene = line.strip() == FENCE  # the fence answers it
        if asked_scene:
            line = "# " + line
        try:
            self.proc.stdin.write(line + "\n" + FENCE + "\n")
            self.proc.stdin.flush()
        except BrokenPipeError:
            raise Stuck(f"{line}: the game has stopped: {self.error_text().strip()}")
        out = []
        while True:
            got = self.proc.stdout.readline()
            if not got:
                raise Stuck(f"{line}: the game has stopped: {self.error_text().strip()}")
            got = got.rstrip("\n")
            if got.startswith("= scene "):
                self.scene = got[len("= scene "):]
                break
            if got.startswith("log: {"):
                continue
            out.append(got)
            if self.echo:
                print(" ", got)
        if asked_scene:
            out.append(f"= scene {self.scene}")
        words = line.split()
        hidden = [o for o in out if o in ("= not tappable: not in view",)
                  or o.startswith("= not tappable: covered by ")]
        if hidden and len(words) == 2 and words[0] == "tap" and not self.looking:
            found = self.look_around(line)
            if found is not None:
                return found
        for o in out:
            if o.startswith("= not tappable") or o.startswith("error:"):
                raise Stuck(f"{line}: {o}")
            if o.startswith("= "):
                self.last = o
        return out

    def look_around(self, tap):
        """What a player does on a short screen when the thing is out of view or under the
        interface: drag the world view to its top, then down a third of the screen at a time,
        looking for it. The tap's answer where it lands, or None."""
        pan = self.pan()
        if not pan or pan[1] + pan[2] == 0:
            return None
        step = max(40, self.screen[1] // 3)
        moves = [pan[1]] + [-step] * ((pan[1] + pan[2]) // step + 1)
        self.looking = True
        try:
            for dy in moves:
                if dy and not self.drag_world(dy):
                    return None
                out = self.send_quietly(tap)
                if not any(o.startswith("= not tappable") for o in out):
                    return out
            return None
        finally:
            self.looking = False

    def pan(self):
        m = re.match(r"= pan (-?\d+) above (\d+) below (\d+)", self.ask("pan"))
        return tuple(int(v) for v in m.groups()) if m else None

    def drag_world(self, dy):
        """A finger put down on the world and moved by dy; False when nothing moved (the
        points tried are all on the UI, or the view is at its end)."""
        before = self.pan()
        w, h = self.screen
        for x, y in ((w // 2, h // 2), (w // 3, h // 3), (2 * w // 3, h // 3)):
            self.send_quietly(f"drag {x} {y} 0 {dy}")
            if self.pan() != before:
                return True
        return False

    def send_quietly(self, line):
        """send, with a not-tappable answer given back instead of stopping the run."""
        try:
            return self.send(line)
        except Stuck as stuck:
            if "= not tappable" not in str(stuck):
                raise
            return [str(stuck).split(": ", 1)[1]]

    def ask(self, what):
        answers = [o for o in self.send(f"print {what}") if o.startswith("= ")]
        return answers[-1] if answers else ""

    def slots(self):
        m = re.match(r"= slots (.*) selected (\S+) shown (\S+)", self.ask("slots"))
        if not m:
            raise Stuck("print slots gave no answer")
        return m.group(1).split(), m.group(2), m.group(3)

    def camera(self):
        m = re.match(r"= camera depth (\d+) view (\d+)", self.ask("camera"))
        return (int(m.group(1)), int(m.group(2))) if m else (None, None)

    def close(self):
        self.proc.stdin.close()
        code = self.proc.wait(timeout=60)
        return code, self.error_text()

    def error_text(self):
        self.errors.seek(0)
        return self.errors.read()


def select(game, item, again=False):
    items, selected, _ = game.slots()
    if item not in items:
        raise Stuck(f"select {item}: not in the item box ({' '.join(items)})")
    at = items.index(item)
    if selected != str(at):
        game.send(f"slot {at}")
    if again:
        game.send(f"slot {at}")


def run_command(game, line, views):
    words = line.split()
    if not words or line.startswith("#"):
        return
    verb, rest = words[0], words[1:]
    if verb == "select":
        select(game, rest[0])
    elif verb == "inspect":
        select(game, rest[0], again=True)
    elif verb == "combine":
        select(game, rest[0], again=True)
        select(game, rest[1])
        game.send("tap ZoomObj")
        game.send(f"tap {ZOOM}/Panel/Close")
    elif verb == "back":
        game.send(f"tap {BACK}")
    elif verb == "view":
        turn_to(game, int(rest[0]), views)
    elif verb == "expect":
        text = line[len("expect "):]
        if text not in game.last:
            raise Stuck(f"expected {text!r}, the game said {game.last!r}")
    elif verb == "grant":
        game.send(f"call PickupObj[type={rest[0]}] OnClickObj")
    else:
        game.send(line)


def turn_to(game, view, views):
    depth, now = game.camera()
    if depth != 0:
        raise Stuck(f"view {view}: the camera is in a close-up (depth {depth})")
    right = (view - now) % views
    left = (now - view) % views
    for _ in range(min(right, left)):
        game.send(f"tap {RIGHT}" if right <= left else f"tap {LEFT}")


def play_steps(game, steps, chosen, views, after_step=None):
    for key in sorted(steps, key=int):
        if chosen is not None and int(key) not in chosen:
            continue
        step = steps[key]
        try:
            turn_to(game, step["view"], views)
            for line in step["do"]:
                run_command(game, line, views)
            depth, _ = game.camera()
            if depth != 0 and game.scene == "Main":  # the gate's step ends on another scene
                raise Stuck(f"the step ends in a close-up (depth {depth})")
        except Stuck as stuck:
            raise Stuck(f"step {key} ({step.get('room', '?')}): {stuck}")
        if after_step:
            after_step(game, int(key))


def close_how_to(game):
    """A first start of Main shows how to play over everything; the player closes it."""
    if game.ask(HOW_TO).startswith(f"= {HOW_TO} active 1"):
        game.send(f"tap {HOW_TO}/Close")


def parse_range(text):
    chosen = set()
    for part in text.split(","):
        a, _, b = part.partition("-")
        chosen.update(range(int(a), int(b or a) + 1))
    return chosen


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--binary", default=os.path.join(ROOT_DIR, "build", "debug", "hearthside"))
    parser.add_argument("--data", default="/tmp/hearthside-play")
    parser.add_argument("--ads", default="none")
    parser.add_argument("--scene", default="Main")
    parser.add_argument("--steps")
    parser.add_argument("--views", type=int, default=4)
    parser.add_argument("--echo", action="store_true")
    parser.add_argument("file", nargs="?")
    args = parser.parse_args()
    game = Game(args.binary, args.data, args.ads, args.scene, args.echo)
    try:
        close_how_to(game)
        if args.file:
            with open(args.file, encoding="utf-8") as f:
                for line in f:
                    run_command(game, line.strip(), args.views)
        else:
            with open(WALKTHROUGH, encoding="utf-8") as f:
                steps = json.load(f)
            play_steps(game, steps, parse_range(args.steps) if args.steps else None, args.views)
    except Stuck as stuck:
        print("stuck:", stuck, file=sys.stderr)
        game.close()
        return 1
    code, err = game.close()
    if code != 0:
        print(f"the game exited {code}: {err.strip()}", file=sys.stderr)
        return 1
    print("played to the end")
    return 0


if __name__ == "__main__":
    sys.exit(main())
