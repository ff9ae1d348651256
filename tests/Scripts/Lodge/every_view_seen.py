#!/usr/bin/env python3
"""Every view of the lodge, seen as the player sees it: the title screen, each viewpoint of the
ring and every close-up a player's taps open from there (and from the close-ups they open), in a
new game, again after every step of the walkthrough up to the gate, and in the lodge so solved
once it is started again (crawled at once, and again once what the restart replays has
settled), and the clear screen. In each view, `print seen` checks that every target the player
can tap is run by a tap at the centre of its rectangle and is drawn there, and that a prize
shows a real part of itself (seen_faults.py).

    every_view_seen.py --binary B [--size WxH]

Exits 0 when every view is as it should be, 1 with the faults found."""
import argparse
import json
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT_DIR = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
sys.path.insert(0, os.path.join(ROOT_DIR, "tools", "lodge"))
sys.path.insert(0, HERE)

from kit import BACK  # noqa: E402
from play import WALKTHROUGH, Game, Stuck, close_how_to, play_steps  # noqa: E402
from scene_index import SceneIndex  # noqa: E402
from seen_faults import KNOWN_NEW_GAME, KNOWN_SOLVED, compare, faults_in  # noqa: E402

VIEWS = 4  # the ring's viewpoints
GATE = 49  # the walkthrough's last step, which leaves the lodge
SETTLE = 3  # seconds: longer than any clip a restart replays


def answers(game, what):
    return [o for o in game.send(f"print {what}") if o.startswith("= ")]


class Crawl:
    """Taps every opener of a close-up that a view lists, checks the close-up, goes on from
    there and comes back."""

    def __init__(self, game, index, found):
        self.game = game
        self.found = found
        self.prizes = set(index.with_class("PickupObj"))
        self.opens = {}  # opener -> its close-up camera
        for path in index.with_class("ZoomCameraSetter"):
            setter = next(c for c in index.components(path) if c["class"] == "ZoomCameraSetter")
            self.opens[path] = setter["zoomCamera"]
        self.reached = set()  # every close-up opened
        self.visited = set()  # those opened in this crawl of the ring
        self.checked = None  # with a set: each view is checked once while its targets stay
        self.when = ""  # where the walkthrough is, for the faults' text

    def check(self, where):
        if self.checked is not None:
            state = (where, tuple(answers(self.game, "tappable")))
            if state in self.checked:
                return
            self.checked.add(state)
        for path, what in faults_in(answers(self.game, "seen"), self.prizes, where):
            self.found.setdefault(f"{where}: {path}", self.when + what)

    def ring(self):
        self.visited = set()
        for view in range(VIEWS):
            self.view(f"viewpoint {view}")
            self.game.send("call CameraManager TurnRight")

    def depth(self):
        return answers(self.game, "camera")[0]

    def view(self, where):
        self.check(where)
        listed = [a.split()[1] for a in answers(self.game, "tappable")[1:]]
        for target in listed:
            camera = self.opens.get(target)
            if not camera or camera in self.visited:
                continue
            before = self.depth()
            self.game.send(f"tap {target}")
            if self.depth() == before:
                continue  # the tap went to something else (an advertisement, a message)
            self.reached.add(camera)
            self.visited.add(camera)
            self.view(camera)
            self.game.send(f"tap {BACK}")


def crawl_main(binary, data, extra, found):
    """Crawls the ring twice: at once, while what the lodge's restart replays (a door swinging
    open) is still on its way, and once it has settled, when what that uncovers takes taps."""
    game = Game(binary, data, "none", "Main", extra=extra)
    close_how_to(game)
    crawl = Crawl(game, SceneIndex("Main"), found)
    crawl.ring()
    game.send(f"wait {SETTLE}")
    crawl.ring()
    end(game)
    return crawl.reached, set(crawl.opens.values())


def crawl_along(binary, data, extra, found):
    """Plays the walkthrough from a new game up to the gate and crawls the ring after every
    step, so that each close-up is seen as the player first reaches it (what a step opens or
    uncovers) and in every state the way leaves it in; `data` then holds the lodge solved."""
    game = Game(binary, data, "none", "Main", extra=extra)
    close_how_to(game)
    crawl = Crawl(game, SceneIndex("Main"), found)
    crawl.checked = set()
    with open(WALKTHROUGH, encoding="utf-8") as f:
        steps = json.load(f)
    for key in sorted((k for k in steps if int(k) < GATE), key=int):
        play_steps(game, {key: steps[key]}, None, VIEWS)
        crawl.when = f"after step {key}: "
        crawl.ring()
    end(game)
    return crawl.reached


def end(game):
    code, err = game.close()
    if code != 0:
        raise Stuck(f"the game exited {code}: {err.strip()}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--size", default="390x844")
    args = parser.parse_args()
    extra = ["--size", args.size]
    try:
        screens = {}
        for scene in ("Title", "Clear"):
            game = Game(args.binary, tempfile.mkdtemp(), "none", scene, extra=extra)
            Crawl(game, SceneIndex(scene), screens).check(scene)
            game.close()
        new_game, solved = dict(screens), {}
        reached, every = crawl_main(args.binary, tempfile.mkdtemp(), extra, new_game)
        data = tempfile.mkdtemp()
        reached |= crawl_along(args.binary, data, extra, new_game)
        more, _ = crawl_main(args.binary, data, extra, solved)
        problems = []
        for found, known, listing in ((new_game, KNOWN_NEW_GAME, "KNOWN_NEW_GAME"),
                                      (solved, KNOWN_SOLVED, "KNOWN_SOLVED")):
            try:
                compare(found, known, listing)
            except AssertionError as fault:
                problems.append(f"{listing.split('_', 1)[1].lower().replace('_', ' ')}:\n{fault}")
        if problems:
            raise AssertionError("\n".join(problems))
    except (Stuck, AssertionError) as fault:
        print(fault, file=sys.stderr)
        return 1
    print(f"every view seen: Title, {VIEWS} viewpoints and {len(reached | more)} of "
          f"{len(every)} close-ups, new, along the walkthrough and solved, and Clear; not "
          f"reached by taps: {' '.join(sorted(every - reached - more)) or 'none'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
