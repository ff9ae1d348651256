#!/usr/bin/env python3
"""A player who taps at random among whatever can be reached: the arrows, close-ups, the back
button, slots, pickups, panel buttons and the menu, with a restart now and then. Nothing may go
wrong: no error line, no crash, a stored record that reads back, and after every restart the
same items, hint and panel looks as before it.

    random_player.py --binary B [--seed N] [--actions N]

The number of actions is 2,000, or HEARTHSIDE_RANDOM_ACTIONS. A failure prints the seed and
the action it stopped at; the same seed plays the same game.
"""
import argparse
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT_DIR = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
sys.path.insert(0, os.path.join(ROOT_DIR, "tools", "lodge"))
sys.path.insert(0, HERE)

from play import Game, Stuck  # noqa: E402
from scene_index import SceneIndex  # noqa: E402
from walkthrough import Player  # noqa: E402

RESTART_EVERY = 60  # actions between restarts, on average
RECORD_SIZES = {"getItemFlag": 28, "useItemFlag": 28, "openflags": 38, "hintflags": 50,
                "flags": 38}


class RandomPlayer:
    def __init__(self, game, seed, binary):
        self.game = game
        help_text = subprocess.run([binary, "--help"], capture_output=True, text=True).stdout
        self.listed = "print tappable" in help_text
        self.rng = random.Random(seed)
        self.player = Player(game, "none")
        self.scenes = {"Main": self.player.main, "Title": self.player.title}
        self.trail = []

    def targets(self):
        """What a tap may reach from here: the game's own list when it gives one, else every
        object of the scene that takes a tap."""
        if self.listed:
            answer = self.game.send("print tappable")
            return [line.split()[0] for line in answer[1:] if line.startswith("/")]
        index = self.scenes.get(self.game.scene)
        if not index:
            return []
        return [p for p, o in index.objects.items()
                if any(c["class"] == "Clickable" for c in o.get("components", []))]

    def act(self):
        choice = self.rng.random()
        if self.game.scene == "Main" and choice < 0.15:
            line = f"slot {self.rng.randrange(10)}"
        elif choice < 0.18:
            line = f"drag {self.rng.randint(-40, 40)} {self.rng.randint(-40, 40)}"
        elif choice < 0.2:
            line = "wait 0.5"
        else:
            targets = self.targets()
            if not targets:
                line = "wait 1"
            else:
                line = f"tap {self.rng.choice(targets)}"
        self.trail.append(line)
        try:
            self.game.send(line)
        except Stuck as stuck:
            if "= not tappable" not in str(stuck):
                raise
        self.player.clear_ad()
        if self.game.scene == "Clear":  # escaped by chance: back to the title
            self.game.send("wait 3")

    def restart(self):
        if self.game.scene != "Main":
            return
        before = self.snapshot()
        self.game.send("restart")
        self.player.close_how_to()
        after = self.snapshot()
        for what in before:
            if before[what] != after[what]:
                raise Stuck(f"after a restart the {what} differ: {before[what]} -> {after[what]}")

    def snapshot(self):
        items, _, _ = self.game.slots()
        items = sorted(items)  # the box refills in the scene's order of its pickups
        hints = record(self.game)["hintflags"] if self.game.ask("save") != "= none" else []
        return {"items": items, "stored hints": hints, "looks": self.player.looks()}


def record(game):
    saved = game.ask("save")
    try:
        data = json.loads(saved[2:])
    except json.JSONDecodeError:
        raise Stuck(f"the stored record does not read back: {saved[:200]!r}")
    for name, size in RECORD_SIZES.items():
        if len(data.get(name, [])) != size:
            raise Stuck(f"the stored record's {name} has {len(data.get(name, []))} entries")
    return data


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--seed", type=int, default=20261224)
    parser.add_argument("--actions", type=int,
                        default=int(os.environ.get("HEARTHSIDE_RANDOM_ACTIONS", "2000")))
    args = parser.parse_args()
    data = tempfile.mkdtemp(prefix="random-player-")
    game = Game(args.binary, data, "none", None)
    rp = RandomPlayer(game, args.seed, args.binary)
    n = 0
    try:
        rp.player.new_game()
        for n in range(args.actions):
            rp.act()
            if rp.rng.randrange(RESTART_EVERY) == 0:
                rp.restart()
        if game.scene == "Main" and game.ask("save") != "= none":  # none after a new game
            record(game)
        code, err = game.close()
        if code != 0:
            raise Stuck(f"the game exited {code}: {err.strip()}")
    except Stuck as stuck:
        print(f"random player (seed {args.seed}) stuck at action {n}: {stuck}", file=sys.stderr)
        print("last actions:", *rp.trail[-10:], sep="\n  ", file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(data, ignore_errors=True)
    print(f"random player (seed {args.seed}): {args.actions} actions, nothing went wrong")
    return 0


if __name__ == "__main__":
    sys.exit(main())
