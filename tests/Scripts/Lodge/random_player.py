#!/usr/bin/env python3
"""A player who taps at random among whatever can be reached: the arrows, close-ups, the back
button, slots, pickups, panel buttons and the menu, with a restart now and then. Nothing may go
wrong: no error line (in the log or on standard error), no crash, a stored record that reads
back, no item in two slots, no close-up opened while it is already open, and after every
restart the same items, hints and panel looks as before it, as the restore rules give them.

    random_player.py --binary B [--seed N] [--actions N] [--solved]

The number of actions is 2,000, or HEARTHSIDE_RANDOM_ACTIONS. With --solved the walkthrough is
played first, up to the gate, so the random player taps about a lodge with every panel open
(and, back on the title screen, continues rather than starting a new game). A
failure prints the seed and the action it stopped at; the same seed plays the same game. A run
whose taps mostly did not land (or were never made) fails too: it would have played nothing.
"""
import argparse
import json
import os
import random
import re
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT_DIR = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
sys.path.insert(0, os.path.join(ROOT_DIR, "tools", "lodge"))
sys.path.insert(0, HERE)

from play import Game, Stuck, play_steps, run_command, turn_to  # noqa: E402
from scene_index import LOOK_FIELDS  # noqa: E402
from walkthrough import WALKTHROUGH, LAST_STEP, Player  # noqa: E402

RESTART_EVERY = 60  # actions between restarts, on average
LANDED_SHARE = 0.5  # of all actions, at least, taps that reached what they were aimed at
MAX_DEPTH = 8  # close-ups nest at most this deep
VIEWS = 4  # the viewpoints of the ring
RECORD_SIZES = {"getItemFlag": 28, "useItemFlag": 28, "openflags": 38, "hintflags": 50,
                "flags": 38}
ITEM_TYPES = os.path.join(ROOT_DIR, "Scripts", "Ids", "ItemTypes.h")
# The panels that save nothing when solved: they count as solved at the next start only once
# their prize has been taken, so until then a restart closes them again.
SOLVED_BY_PRIZE = {
    "BathLodgePanel": "TalismanCircleRight", "BoardLodgePanel": "iPhone",
    "BoxLodgePanel": "GasCan", "ChestBedRoomPanel": "BitLodge", "ChestLodgePanel": "SSD",
    "ClogBoxLodgePanel": "Ball", "ClosetLodgePanel": "VacuumCleaner",
    "CoolerLodgePanel": "SmartPhoneCharger", "CupboardLeftLogePanel": "DriverLodge",
    "DuraluminLodgePanel": "GasBurner", "GuitarPanel": "TalismanSquareRight",
    "PostLodgePanel": "TalismanSquareLeft", "SideboardLodgePanel": "Knife",
    "SideboardSofaPanel": "TVRemoteLodge", "SmallBoxLodgePanel": "NipperLodge",
    "TentPanel": "SplittingAxe", "WoodBoxLodgePanel": "SpanaLodge",
}


def item_numbers():
    """Item.Type's members by name and number, as the game's list of them gives them."""
    with open(ITEM_TYPES, encoding="utf-8") as f:
        return {name: int(n) for name, n in re.findall(r"X\((\w+), (\d+)\)", f.read())}


class RandomPlayer:
    def __init__(self, game, seed):
        self.game = game
        self.rng = random.Random(seed)
        self.player = Player(game, "none")
        self.main = self.player.main
        self.trail = []
        self.taps = self.landed = 0
        self.stack = []  # the close-ups open, by camera, as the taps opened them
        self.opens = {p: c["zoomCamera"] for p in self.main.with_class("ZoomCameraSetter")
                      for c in self.main.components(p) if c["class"] == "ZoomCameraSetter"}
        self.cameras = sorted(set(self.opens.values()))
        numbers = self.items = item_numbers()
        self.prize_panels = {}  # panel path -> (item number, the paths its restore sets)
        for path, cls in self.main.panels():
            if cls not in SOLVED_BY_PRIZE:
                continue
            fields = next(c for c in self.main.components(path) if c["class"] == cls)
            paths = [path] + [v for f, v in fields.items()
                              if f in LOOK_FIELDS and isinstance(v, str) and v.startswith("/")]
            self.prize_panels[path] = (numbers[SOLVED_BY_PRIZE[cls]], paths)
        self.fresh_looks = None
        self.keep_solved = False
        self.new_game = set(self.player.title.tapped_calling("TitleMenu.OnClickNewGame"))
        self.most_obtained = 0

    def targets(self):
        """What a tap may reach from here, as the game lists it: the things of the room, or
        else the buttons of the screen (the slots among them, tapped by `slot` besides)."""
        answer = self.game.send("print tappable")
        listed = [line[2:].split() for line in answer[1:] if line.startswith("= /")]
        if self.keep_solved and self.game.scene == "Title":  # continue, never a new game
            listed = [t for t in listed if t[0] not in self.new_game]
        world = [t[0] for t in listed if t[-1] == "world"]
        screen = [t[0] for t in listed if t[-1] != "world"]
        return world if world and self.rng.random() < 0.6 else screen

    def act(self):
        choice = self.rng.random()
        aimed = None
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
                aimed = self.rng.choice(targets)
                line = f"tap {aimed}"
        self.trail.append(line)
        depth_before = self.depth()
        try:
            self.game.send(line)
            if aimed:
                self.landed += 1
        except Stuck as stuck:
            if "= not tappable" not in str(stuck):
                raise
        if aimed:
            self.taps += 1
        self.player.clear_ad()
        if self.game.scene == "Clear":  # escaped by chance: back to the title
            self.game.send("wait 3")
        if self.game.scene == "Main":
            self.check_box()
            self.follow_camera(depth_before, self.opens.get(aimed))
        else:
            self.stack = []

    def depth(self):
        if self.game.scene != "Main":
            return 0
        depth, _ = self.game.camera()
        return depth or 0

    def check_box(self):
        items = [i for i in self.game.slots()[0] if i != "-"]
        twice = sorted({i for i in items if items.count(i) > 1})
        if twice:
            raise Stuck(f"held twice: {twice} (slots {items})")

    def follow_camera(self, before, opened):
        """Keeps the stack of open close-ups. No chain of close-ups in the lodge holds one
        twice, so a stack deeper than its deepest close-up would have to: one opened while it
        is already open is the fault."""
        after = self.depth()
        if after > MAX_DEPTH:
            raise Stuck(f"the camera is {after} close-ups deep (at most {MAX_DEPTH})")
        if after == before + 1:
            camera = opened or "?"
            if camera != "?" and camera in self.stack:
                raise Stuck(f"{camera} opened while already open (stack {self.stack})")
            self.stack.append(camera)
        elif after < before:
            del self.stack[after:]
        elif after != before:
            raise Stuck(f"one tap took the camera from depth {before} to {after}")

    def check_errors(self):
        errors = [e for e in self.game.error_text().splitlines() if e.startswith("error:")]
        if errors:
            raise Stuck(f"an error line on standard error: {errors[0]}")

    def restart(self):
        if self.game.scene != "Main":
            return
        in_close_up = bool(self.stack)
        before = self.snapshot()
        self.game.send("restart")
        self.stack = []
        self.player.close_how_to()
        after = self.snapshot()
        self.check_errors()
        if before["stored hints"] != after["stored hints"]:
            raise Stuck(f"after a restart the stored hints differ: {before['stored hints']} -> "
                        f"{after['stored hints']}")
        # The box comes back as the record has it: every item obtained and not used up. That is
        # what it held before, but for the gate's key, which the gate takes and saves nothing.
        held = self.held_in(after["record"])
        if after["items"] != held or not set(before["items"]) <= set(held):
            raise Stuck(f"after a restart the box holds {after['items']}; it held "
                        f"{before['items']}, the record has {held}")
        allowed = self.closed_again(before["record"])
        changed = []
        for path, look in before["looks"].items():
            now = after["looks"][path]
            if look == now:
                continue
            if self.within(path, allowed) and now == self.fresh_looks[path]:
                continue  # a panel that saves nothing until its prize is taken closes again
            if in_close_up and self.under_close_up(path):
                continue  # it showed only because its close-up was open; the restart is at 0
            changed.append(f"{path}: {look} -> {now}")
        if changed:
            raise Stuck(f"after a restart these looks changed: {changed}")

    def held_in(self, record):
        got = record["getItemFlag"] if record else []
        used = record["useItemFlag"] if record else []
        return sorted(name for name, i in self.items.items() if got and got[i] and not used[i])

    def closed_again(self, record):
        """The objects that the restore of a panel solved by its prize sets, with what lies
        below them, while that prize is not yet taken."""
        got = record["getItemFlag"] if record else [False] * RECORD_SIZES["getItemFlag"]
        return {p for panel, (item, paths) in self.prize_panels.items() if not got[item]
                for p in paths}

    def under_close_up(self, path):
        return self.within(path, self.cameras)

    @staticmethod
    def within(path, tops):
        """The path is one of these objects or lies below one."""
        return any(path == top or path.startswith(top + "/") for top in tops)

    def snapshot(self):
        # The box refills in the scene's order of its pickups, not the order they were taken.
        items = sorted(i for i in self.game.slots()[0] if i != "-")
        saved = record(self.game) if self.game.ask("save") != "= none" else None
        if saved:
            self.most_obtained = max(self.most_obtained, sum(saved["getItemFlag"]))
        return {"items": items, "stored hints": saved["hintflags"] if saved else [],
                "record": saved, "looks": self.player.looks()}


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


def solve_lodge(rp):
    """The walkthrough up to the gate, so that every panel is open and every prize taken. Now
    and then a step is cut short by a restart (in a close-up, a panel open with its prize still
    there), checked as any restart is, and then played again from its start, leaving out what
    the restart kept done (a panel that no longer takes a tap, an item already used)."""
    with open(WALKTHROUGH, encoding="utf-8") as f:
        steps = json.load(f)
    for key in sorted(steps, key=int):
        if int(key) >= LAST_STEP:
            break
        step = steps[key]
        if rp.rng.randrange(3) == 0:
            cut = rp.rng.randrange(len(step["do"]) + 1)
            turn_to(rp.game, step["view"], VIEWS)
            for line in step["do"][:cut]:
                run_command(rp.game, line, VIEWS)
            rp.stack = ["?"] * (rp.depth())
            rp.restart()
            for line in step["do"]:
                if rp.depth() == 0:
                    turn_to(rp.game, step["view"], VIEWS)
                try:
                    run_command(rp.game, line, VIEWS)
                except Stuck as stuck:  # done before the restart, and kept by it
                    if "= not tappable" not in str(stuck) and "not in the item box" not in str(stuck):
                        raise
            while rp.depth() > 0:
                run_command(rp.game, "back", VIEWS)
        else:
            play_steps(rp.game, {key: step}, None, VIEWS)
    rp.stack = []


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--seed", type=int, default=20261224)
    parser.add_argument("--actions", type=int,
                        default=int(os.environ.get("HEARTHSIDE_RANDOM_ACTIONS", "2000")))
    parser.add_argument("--solved", action="store_true", help="every panel open first")
    args = parser.parse_args()
    data = tempfile.mkdtemp(prefix="random-player-")
    game = Game(args.binary, data, "none", None)
    rp = RandomPlayer(game, args.seed)
    n = 0
    try:
        rp.player.new_game()
        rp.fresh_looks = rp.player.looks()
        if args.solved:
            solve_lodge(rp)
            rp.keep_solved = True
        for n in range(args.actions):
            rp.act()
            if rp.rng.randrange(RESTART_EVERY) == 0:
                rp.restart()
        if game.scene == "Main" and game.ask("save") != "= none":  # none after a new game
            record(game)
        rp.check_errors()
        if rp.landed < LANDED_SHARE * args.actions:
            raise Stuck(f"only {rp.landed} of {args.actions} actions were taps that landed "
                        f"({rp.taps} taps): the player hardly played")
        code, err = game.close()
        if code != 0:
            raise Stuck(f"the game exited {code}: {err.strip()}")
    except Stuck as stuck:
        print(f"random player (seed {args.seed}) stuck at action {n}: {stuck}", file=sys.stderr)
        print("last actions:", *rp.trail[-10:], sep="\n  ", file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(data, ignore_errors=True)
    print(f"random player (seed {args.seed}{', solved lodge' if args.solved else ''}): "
          f"{args.actions} actions, {rp.landed} taps landed, at most {rp.most_obtained} items obtained, "
          f"nothing went wrong")
    return 0


if __name__ == "__main__":
    sys.exit(main())
