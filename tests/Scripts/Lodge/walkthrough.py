#!/usr/bin/env python3
"""The walkthrough, played as a player plays it: from the title screen, New game, into the lodge,
every step of the hint track in its order, through the gate to the clear screen. Only a player's
actions: taps, slots, drags, waits, and watching or closing an advertisement where one shows.

    walkthrough.py --binary B [--mode straight|restart|ads|seen] [--data DIR] [--size WxH]
                   [--insets L,T,R,B]

straight: played through once. Before each step the hint the player asks for must be that
          step's, and after it the step's checkpoint must be stored.
restart:  after every step the game is ended as if killed and started again; the item box, the
          camera, the hint and every panel's look must come back as they were.
ads:      with advertisements filling: the interstitials and rewarded ads stand in the way and are
          closed or watched as a player would.
seen:     played through once; before each tap in a view not checked yet, every target the
          player can tap is seen where a finger goes for it (print seen: an id pass of the view),
          and a prize covers a real part of its rectangle. Known offenders are in seen_faults.py.
Prints the most items held at once. Exits 0 when the lodge is escaped, 1 with a reason if not.
"""
import argparse
import json
import os
import re
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT_DIR = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
sys.path.insert(0, os.path.join(ROOT_DIR, "tools", "lodge"))
sys.path.insert(0, HERE)

from play import Game, Stuck, play_steps, run_command  # noqa: E402
from scene_index import SceneIndex  # noqa: E402
from seen_faults import SeenChecks  # noqa: E402

WALKTHROUGH = os.path.join(HERE, "Walkthrough.json")
LAST_STEP = 49  # the gate: its hint stays current to the end
FADE = 1.2  # a scene change covers the screen for a second first


class Player:
    """The game with the player's habits: an advertisement in the way is dealt with, a hint is
    asked for through the menu."""

    def __init__(self, game, ads):
        self.game = game
        self.ads = ads
        self.main = SceneIndex("Main")
        self.title = SceneIndex("Title")
        self.peak = 0

    def tap(self, path):
        self.game.send(f"tap {path}")
        self.clear_ad()

    def clear_ad(self):
        """An interstitial is closed early, a rewarded ad watched to the end (that pays out)."""
        for _ in range(3):
            shown = self.game.ask("ad")
            if shown == "= ad none":
                return
            if self.ads == "none":
                raise Stuck(f"an advertisement showed with none loading: {shown}")
            self.game.send("ad watch" if shown == "= ad rewarded" else "ad close")
            self.game.send("wait 0.2")

    def wait_for_scene(self, name):
        for _ in range(10):
            self.game.send(f"wait {FADE}")
            self.clear_ad()
            if self.game.scene == name:
                self.game.send("wait 0.2")
                return
        raise Stuck(f"scene {name} never came (still {self.game.scene})")

    def new_game(self):
        t = self.title
        self.tap(t.one_tapped_calling("TitleMenu.OnClickNewGame"))
        self.tap(t.one_tapped_calling("AdMobIntNewGame.ShowInterstitialAd"))
        self.wait_for_scene("Main")
        self.close_how_to()

    def close_how_to(self):
        """A first start shows how to play; the player closes it."""
        for path in self.main.tapped_calling("Menu.OnDestroyHowToPanel") + \
                self.main.tapped_calling("HowToPanel.OnDestroyHowToPanel"):
            if " active 1" in self.game.ask(path):
                self.tap(path)
                return

    def shown_hint(self):
        """Asks for a hint as a player does (menu, hint, get a hint), reads which message is on
        screen, and closes it all again."""
        m = self.main
        menu = m.one_tapped_calling("Menu.OnClickMenu")
        for _ in range(20):  # one tap in six plays an advertisement before the menu
            self.tap(menu)
            panel = m.with_class("Menu")[0]
            fields = next(c for c in m.components(panel) if c["class"] == "Menu")
            if " active 1" in self.game.ask(fields["menuBGPanel"]):
                break
        else:
            raise Stuck("the menu never opened")
        self.tap(m.one_tapped_calling("Menu.OnClickHintMenu"))
        self.tap(m.one_tapped_calling("AdMobReward.ShowReward"))
        self.game.send("wait 0.2")
        self.clear_ad()
        answer = self.game.ask("hint")
        for call in ("Menu.OnBackHintMessage", "Menu.OnBackHintMenu", "Menu.OnBackMenu"):
            for path in m.tapped_calling(call):
                if self.visible(path):
                    self.tap(path)
                    break
        return answer

    def visible(self, path):
        """The object and every parent of it active."""
        parts = path.split("/")
        for i in range(2, len(parts) + 1):
            if " active 1" not in self.game.ask("/".join(parts[:i])):
                return False
        return True

    def held(self):
        items, _, _ = self.game.slots()
        return [i for i in items if i != "-"]

    def looks(self):
        """Every panel's look, the objects it switches and every pickup, as a player sees them:
        gone, or shown with its renderer, text and picture (a pickup taken before the restart
        is switched off, one restored as taken is deactivated: both are gone). Colliders are
        left out: whether what a later step taps came back, the steps after it find out."""
        out = {}
        for path in self.main.look_paths():
            answer = re.sub(r" anim \S+ [\d.]+", "", self.game.ask(path))
            m = re.match(r"= \S+ active (\S) collider (\S) renderer (\S)(.*)", answer)
            if not m:
                out[path] = answer
            elif m.group(1) == "0" or (m.group(2) != "1" and m.group(3) == "0"):
                out[path] = "gone"
            else:
                out[path] = f"renderer {m.group(3)}{m.group(4)}"
        return out

    def state(self):
        items, _, _ = self.game.slots()
        return {"slots": items, "camera": self.game.ask("camera"), "looks": self.looks()}


def stored_hints(game):
    saved = game.ask("save")
    if saved == "= none":
        return []
    return json.loads(saved[2:])["hintflags"]


def walk(args):
    with open(WALKTHROUGH, encoding="utf-8") as f:
        steps = json.load(f)
    missing = [k for k in range(LAST_STEP + 1) if str(k) not in steps]
    if missing:
        raise Stuck(f"the walkthrough has no step for hints {missing}")
    data = args.data or tempfile.mkdtemp(prefix="walkthrough-")
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(data)
    screen = ["--size", args.size] + (["--insets", args.insets] if args.insets else [])
    game = Game(args.binary, data, "fill" if args.mode == "ads" else "none", None,
                extra=["--lang", args.lang, *screen])
    if game.ask("language") != f"= language {args.lang}":
        raise Stuck(f"the game is not drawn in {args.lang}: {game.ask('language')}")
    played = []
    if args.record:  # every command but the questions, in order: a script of the same play
        send = game.send

        def recording(line):
            if not line.startswith("print "):
                played.append(line)
            return send(line)
        game.send = recording
    player = Player(game, "fill" if args.mode == "ads" else "none")
    seen = SeenChecks(game, player.main) if args.mode == "seen" else None
    if game.ask("scene") != "= scene Title":
        raise Stuck(f"the game did not start on the title screen: {game.ask('scene')}")
    player.new_game()

    def before_step(k):
        shown = player.shown_hint()
        if shown != f"= hint {k}":
            raise Stuck(f"step {k}: the hint shown is {shown!r}")

    def after_step(game_, k):
        if k == LAST_STEP:  # the gate has opened onto the clear screen
            return
        player.peak = max(player.peak, len(player.held()))
        if not stored_hints(game)[k]:
            raise Stuck(f"step {k} was played but its checkpoint is not stored")
        if args.mode == "restart":
            before = player.state()
            hint = player.shown_hint()
            game.send("restart")
            player.close_how_to()
            after = player.state()
            # The box is filled again in the scene's order of the pickups, not the order they
            # were taken in: the same items, perhaps in other slots.
            if sorted(after["slots"]) != sorted(before["slots"]):
                raise Stuck(f"after step {k} and a restart the item box is {after['slots']}, "
                            f"was {before['slots']}")
            if after["camera"] != "= camera depth 0 view 0":
                raise Stuck(f"after a restart the camera is {after['camera']}")
            changed = [f"{p}: {before['looks'][p]} -> {after['looks'][p]}"
                       for p in before["looks"] if before["looks"][p] != after["looks"][p]]
            if changed:
                raise Stuck(f"after step {k} and a restart these looks changed: {changed}")
            if player.shown_hint() != hint:
                raise Stuck(f"after step {k} and a restart the hint is not {hint}")

    for key in sorted(steps, key=int):
        k = int(key)
        before_step(k)
        play_steps(game, {key: steps[key]}, None, 4, after_step)
        if k == LAST_STEP:
            break
    box = next(c for p in player.main.with_class("ItemBox") for c in player.main.components(p)
               if c["class"] == "ItemBox")
    if not player.peak <= len(box["slots"]) <= 10:
        raise Stuck(f"the walkthrough holds {player.peak} items at once; the item box has "
                    f"{len(box['slots'])} slots (it takes at most 10)")
    player.wait_for_scene("Clear")
    if args.lang == "ja":  # the player read the lodge in Japanese to the end
        done = game.ask("/UI/Done")
        if 'drawn "ロッジから脱出しました！"' not in done:
            raise Stuck(f"the clear screen is not drawn in Japanese: {done}")
    if seen:
        seen.check_view()  # the clear screen
        seen.finish()
    if args.record:
        with open(args.record, "w", encoding="utf-8") as f:
            f.write("\n".join(played) + "\nprint scene\n")
    code, err = game.close()
    if code != 0:
        raise Stuck(f"the game exited {code}: {err.strip()}")
    return player.peak


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--mode", default="straight",
                        choices=["straight", "restart", "ads", "seen"])
    parser.add_argument("--data")
    parser.add_argument("--lang", default="en", help="the language the game is drawn in")
    parser.add_argument("--size", default="390x844",
                        help="the screen in dp; where the lodge's view is taller than it, the "
                        "player drags the view to find what a step taps")
    parser.add_argument("--insets", help="the screen's safe-area insets, L,T,R,B in dp")
    parser.add_argument("--record", help="write the player's commands, as played, to this file")
    args = parser.parse_args()
    try:
        peak = walk(args)
    except Stuck as stuck:
        print("walkthrough stuck:", stuck, file=sys.stderr)
        return 1
    except AssertionError as fault:
        print("walkthrough saw:", fault, file=sys.stderr)
        return 1
    print(f"escaped the lodge; most items held at once: {peak}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
