#!/usr/bin/env python3
"""The lodge answers the player: where a player acts, the game shows or says something, and
what it shows gives nothing away before its time. Each case starts a new game, plays the
walkthrough's steps it needs by taps, then taps as a player would and reads what came back.

    lodge_answers_test.py --binary B [--case NAME]

Prints each case's failures; exits 1 if any case failed.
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

from play import Game, Stuck, close_how_to, play_steps, run_command, turn_to  # noqa: E402
from scene_index import SceneIndex  # noqa: E402
from tour import read_png  # noqa: E402

WALKTHROUGH = os.path.join(HERE, "Walkthrough.json")
MESSAGE = "/UI/Message/Panel"
TV = "/LivingRoom/Stages/TVBoardStage/TVBoard/TV"
ROOM_TV = "/LivingRoom/East/TVBoard/TV"
CARTON = "/LivingHearth/Entrance/Carton"
PAINTING = "/LivingHearth/Hearth/Painting"


class Play:
    """A new game, played by taps; every answer is kept so that a case can read it."""

    def __init__(self, binary, data):
        self.binary = binary
        self.game = Game(binary, data, "none", "Main")
        close_how_to(self.game)
        with open(WALKTHROUGH, encoding="utf-8") as f:
            self.steps = json.load(f)

    def steps_to(self, last, skip=()):
        chosen = {k for k in range(last + 1) if k not in skip}
        play_steps(self.game, self.steps, chosen, 4)

    def do(self, *lines):
        out = []
        for line in lines:
            before = len(out)
            if line.split()[0] in ("select", "inspect", "combine", "back", "view", "expect"):
                run_command(self.game, line, 4)
            else:
                out += self.game.send(line)
            if len(out) == before:
                out.append("")
        return out

    def shown(self, path):
        return self.game.ask(path).startswith(f"= {path} active 1")

    def text(self, path):
        m = re.search(r' text "(.*)"', self.game.ask(path))
        return m.group(1) if m else None

    def sounds(self):
        return self.game.ask("sounds")

    def close(self):
        self.game.close()


def back_door_keeps_the_bath_code(p):
    """The back door opens on the campsite; the TV's end screen (the bath door's code) shows
    only once the controller has won the game, also when the game starts again between."""
    p.steps_to(14)
    failures = []
    for when in ("", " and a restart"):
        if when:
            p.do("restart")
            close_how_to(p.game)
        for screen in (f"{TV}/Win", f"{ROOM_TV}/Win"):
            if p.shown(screen):
                failures.append(f"{screen} shows after the back door opens{when}, before the "
                                "controller")
    p.steps_to(25, skip=range(15))
    for screen in (f"{TV}/Win", f"{ROOM_TV}/Win"):
        if not p.shown(screen):
            failures.append(f"{screen} does not show once the controller has won")
    return failures


def refused(p, place, item, words):
    """Taps `place` with `item` selected; the place must refuse it aloud and keep it selected."""
    p.sounds()  # from here on
    p.do(f"select {item}", f"tap {place}")
    failures = []
    if not p.shown(MESSAGE) or words not in (p.text(f"{MESSAGE}/Text") or ""):
        failures.append(f"{item} on {place}: no message saying {words!r} "
                        f"(the message panel: {p.game.ask(MESSAGE)})")
    if "refused" not in p.sounds():
        failures.append(f"{item} on {place}: no refusal sound")
    items, selected, _ = p.game.slots()
    if selected == "none" or items[int(selected)] != item:
        failures.append(f"{item} on {place}: the selection did not stay ({selected})")
    if p.shown(MESSAGE):
        p.do(f"tap {MESSAGE}")
    return failures


def wrong_items_are_refused(p):
    """The cutter alone on the tape and the plain screwdriver on the painting's screws are
    refused with a message and a sound; the right item then works, and says nothing."""
    p.steps_to(2)
    failures = []
    p.do("view 3", "tap /LivingHearth/Entrance/CartonZoom")
    failures += refused(p, f"{CARTON}/Tape", "Cutter", "tape")
    p.do("back")
    p.steps_to(4, skip=range(3))  # the cutter knife, then the tape
    if p.shown(MESSAGE):
        failures.append("the right item on the tape still brought the refusal")
    p.steps_to(10, skip=range(5))
    p.do("view 2", "tap /LivingHearth/Hearth/PaintingZoom")
    for i in range(4):  # the heads say what turns them before anything is tried
        head = p.game.ask(f"{PAINTING}/Picture/Head{i}")
        if not re.match(rf"= \S+ active 1 .*renderer 1 picture LivingHearthScrewStar", head):
            failures.append(f"screw {i} shows no star socket: {head}")
    failures += refused(p, f"{PAINTING}/Screws", "DriverLodge", "star-shaped")
    return failures


def hatch_opens_in_view(p):
    """The spanner takes the bath's board off and the camera steps back one close-up: from
    there the open hollow and the scoop in it are in view, and the scoop takes the next tap."""
    p.steps_to(40)
    p.do("view 1", "tap /LivingRoom/East/BathDoor/Doorway", "tap /Bathroom/BathVeil")
    depth, _ = p.game.camera()
    shots = tempfile.mkdtemp(prefix="lodge-hatch-")
    shut, opened = (os.path.join(shots, f"hatch-{n}.png") for n in (0, 1))
    p.do(f"capture {shut}")
    if "/HatchVeil " in "\n".join(p.game.send("print tappable")):
        p.do("tap /Bathroom/BathCloseUp/HatchVeil")  # the board's own close-up, where there is one
    p.do("select SpanaLodge", "tap /Bathroom/Hatch", "wait 1")
    failures = []
    if p.game.camera()[0] != depth:
        failures.append(f"the camera landed at depth {p.game.camera()[0]}, not back at the "
                        f"bath's close-up ({depth})")
    # Where it lands, the board is seen gone: the scoop's place no longer shows the board.
    rect = rect_of(p, "/Bathroom/Hatch/Scoop")
    p.do(f"capture {opened}")
    share = changed_share(shut, opened, rect) if rect else 0
    shutil.rmtree(shots, ignore_errors=True)
    print(f"hatch: opening it changes {share:.0%} of the scoop's place")
    if share < 0.25:
        failures.append(f"the opened hollow changes {share:.0%} of the scoop's place as the "
                        "camera sees it where it lands")
    try:
        p.game.send("tap /Bathroom/Hatch/Scoop")
    except Stuck as stuck:
        return failures + [f"the scoop cannot be tapped from there: {stuck}"]
    if "Scoop" not in p.game.slots()[0]:
        failures.append("the scoop's tap took nothing")
    return failures


# The symbol dials that seal once solved, by the walkthrough's step that solves each and takes
# its prize.
SEALED_DIALS = {11: "/Bedroom/Chest",
                23: "/LivingRoom/Stages/SofaSideboardStage/SofaSideboard/WoodBox",
                27: "/Kitchen/Counter/Case", 33: "/Campsite/TentArea/Tent/Lock",
                39: "/Grounds/Post/Door"}
DIAL_MARKS_AT_MOST = 8  # marks on one button of a dial


def answer(p, line):
    """What the game answered a line, a refusal included."""
    try:
        return [o for o in p.game.send(line) if o.startswith("= ")] or [""]
    except Stuck as stuck:
        return [str(stuck).split(": ", 1)[1]]


def sealed_dials_give_one_prize(p):
    """A player who taps a dial again in its own close-up before solving it, then solves it
    and takes the prize, finds nothing to set again where the solve steps back to: turning
    the first button round to the solution again gives no second prize."""
    failures = []
    done = -1
    for k, opener in sorted(SEALED_DIALS.items()):
        p.steps_to(k - 1, skip=range(done + 1))
        done = k
        step = p.steps[str(k)]
        turn_to(p.game, step["view"], 4)
        presses = [line for line in step["do"] if "/Dial/Button" in line]
        taken = None
        for n, line in enumerate(step["do"]):
            if n == step["do"].index(presses[0]):
                again = answer(p, f"tap {opener}")
                if again != ["= not tappable: its close-up is open already"]:
                    failures.append(f"{opener}: a tap on it in its own close-up answered "
                                    f"{again}")
            try:
                run_command(p.game, line, 4)
            except Stuck as stuck:
                return failures + [f"{opener}, tapped again before its solve: {stuck}"]
            if line.startswith("tap ") and line not in presses and presses[-1] in step["do"][
                    :step["do"].index(line)]:
                taken = line  # the prize, the first tap after the presses
                break
        held = p.game.slots()[0]
        for _ in range(DIAL_MARKS_AT_MOST):  # round the first button once, trying the prize
            if [answer(p, line) for line in (presses[0], "wait 1", taken)][0] != [""]:
                break  # the button is not there to press
        while p.game.camera()[0]:
            p.do("back")
        if p.game.slots()[0] != held:
            failures.append(f"{opener} set again gave its prize twice: "
                            f"{held} became {p.game.slots()[0]}")
    return failures

# The symbol panels whose buttons change the mark on a tile, by the walkthrough's step that
# sets them.
TILED_PANELS = (0, 5, 22)


def set_symbols_keep_their_tiles(p):
    """Each button of the clog box's, the cooler's and the carton chest's panels, set to its
    solving mark, still shows its tile with the mark drawn on it."""
    failures = []
    done = -1
    for k in TILED_PANELS:
        p.steps_to(k - 1, skip=range(done + 1))
        done = k
        step = p.steps[str(k)]
        turn_to(p.game, step["view"], 4)
        presses = [line for line in step["do"] if re.search(r"/(Buttons|Panel)/Button\d$", line)]
        for n, line in enumerate(step["do"]):
            if line == presses[-1] and line not in step["do"][n + 1:]:
                # Before the press that solves it (and closes the close-up), every button
                # pressed so far shows its mark on its tile.
                for button in sorted({b.split()[1] for b in step["do"][:n] if b in presses}):
                    failures += tile_faults(p, button)
            run_command(p.game, line, 4)
    return failures


def tile_faults(p, button):
    """What is wrong with a set button as drawn: its tile, and its mark on the tile."""
    failures = []
    tile, mark = p.game.ask(button), p.game.ask(f"{button}/Mark")
    if not re.match(r"= \S+ active 1 .*renderer 1 picture Paper$", tile):
        failures.append(f"{button} set shows no tile: {tile}")
    if not re.match(r"= \S+ active 1 .*renderer 1 picture (?!MarkBlank)", mark):
        failures.append(f"{button} set shows no mark on its tile: {mark}")
    return failures

def picture(p, path):
    m = re.search(r" picture (\S+)", p.game.ask(path))
    return m.group(1) if m else None


def lantern_says_it_replays(p):
    """Opened, the lantern shows its lights; dark again, its close-up says that a tap shows
    them again, and a tap does."""
    p.steps_to(14)
    lantern = "/Campsite/Lantern"
    p.do("view 0", "tap /LivingRoom/North/BackDoor/Doorway", "tap /Campsite/Overview/LanternTap",
         "wait 0.6")
    failures = []
    if not p.shown(f"{lantern}/Black"):
        failures.append("the lantern's show did not start as its close-up opened")
    p.do("wait 7")
    lit = [c for c in ("Black", "Green", "Yellow") if p.shown(f"{lantern}/{c}")]
    if lit:
        failures.append(f"the lantern is still lit after its show: {lit}")
    said = p.text(f"{lantern}/Say/Replay/Label") or ""
    if "Tap" not in said or not p.shown(f"{lantern}/Say/Replay/Label"):
        failures.append(f"the dark lantern's close-up says nothing of a tap ({said!r}: "
                        f"{p.game.ask(f'{lantern}/Say/Replay/Label')})")
    p.do(f"tap {lantern}/Look/Tap", "wait 0.6")
    if not p.shown(f"{lantern}/Black"):
        failures.append("a tap on the dark lantern did not show its lights again")
    return failures


# Keys of each make, from a new game: the way to its close-up, the key, its lamp.
SOFA_DRAWER = "/LivingRoom/Stages/SofaSideboardStage/SofaSideboard/Drawer"
KEYS = [
    (["view 0", "tap /LivingRoom/North/SofaSideboard", f"tap {SOFA_DRAWER}/Lock"],
     f"{SOFA_DRAWER}/Keys/Long"),
    (["view 1", "tap /LivingRoom/East/KitchenArch/Doorway", "tap /Kitchen/WallBoard"],
     "/Kitchen/WallBoard/CloseUp/RightTop"),
]
SEEN_FOR = 0.6  # a press shows at least this long
HELD_AT = 0.3  # and the key is still down this long after it


def key_presses_show(p):
    """A pressed key stays down a moment, and its lamp stays lit long enough to see which key
    took the press: the key drawn 0.3 s after the press differs from the key drawn, lamp still
    lit, once it has come back up."""
    failures = []
    shots = tempfile.mkdtemp(prefix="lodge-keys-")
    down, up = (os.path.join(shots, f"key-{n}.png") for n in ("down", "up"))
    for way, key in KEYS:
        p.do(*way)
        rect = rect_of(p, key)
        p.do(f"tap {key}", f"wait {HELD_AT}", f"capture {down}", f"wait {SEEN_FOR - HELD_AT}",
             f"capture {up}")
        if not p.shown(f"{key}/Lamp"):
            failures.append(f"{key}: its lamp is out {SEEN_FOR} s after the press")
        elif changed_share(down, up, rect) < 0.05:
            failures.append(f"{key}: it is not drawn down {HELD_AT} s after the press")
        p.do("wait 1")
        if p.shown(f"{key}/Lamp"):
            failures.append(f"{key}: its lamp stays lit")
        while p.game.camera()[0]:
            p.do("back")
    shutil.rmtree(shots, ignore_errors=True)
    return failures


# Symbol locks whose face has windows: the way to the lock's close-up, its buttons (to tap,
# and the image that shows each one's mark), the face.
CLOG = "/LivingHearth/Entrance/ClogBox/Front"
TENT = "/Campsite/TentArea/Tent"
POST = "/Grounds/Post"
DIAL_LOCKS = [
    (["view 3", "tap /LivingHearth/Entrance/ClogZoom", f"tap {CLOG}"],
     f"{CLOG}/CloseUp/Buttons/Button{{}}", f"{CLOG}/CloseUp/Buttons/Button{{}}/Mark", CLOG),
    (["view 0", "tap /LivingRoom/North/BackDoor/Doorway", "tap /Campsite/Gate/Doorway",
      "tap /Campsite/TentArea/Look/TentTap", f"tap {TENT}/Lock"],
     f"{TENT}/Lock/Look/Dial/Button{{}}", f"{TENT}/Lock/Look/Dial/Button{{}}/Mark",
     f"{TENT}/Flap/Padlock"),
    (["view 3", "tap /LivingHearth/Entrance/FrontDoor/Doorway", "tap /Grounds/Overview/PostTap",
      f"tap {POST}/Door"],
     f"{POST}/Door/Look/Dial/Button{{}}", f"{POST}/Door/Look/Dial/Button{{}}/Mark",
     f"{POST}/Talisman/Hinge/Leaf"),
]


def dial_windows_show_the_marks(p):
    """Each window on a symbol lock's face shows the mark its button was set to."""
    failures = []
    for n, (way, button, mark, face) in enumerate(DIAL_LOCKS):
        if n == 1:  # the clog box's settings are forgotten; the rest lie behind doors
            p.do("restart")
            close_how_to(p.game)
            p.steps_to(21)
        p.do(*way)
        p.do(*[f"tap {button.format(0)}"] * 2, f"tap {button.format(1)}")
        for i in range(3):
            want = picture(p, mark.format(i))
            got = picture(p, f"{face}/Window{i}")
            if not p.shown(f"{face}/Window{i}"):
                failures.append(f"{face}/Window{i} is not drawn in the lock's close-up")
            elif got != want or want is None:
                failures.append(f"{face}/Window{i} shows {got}, its button {want}")
        while p.game.camera()[0]:
            p.do("back")
    return failures


# The prizes that lie in a drawer or a box, by the step that opens it and takes them.
BOXED_PRIZES = {2: "Knife", 5: "SmartPhoneCharger", 7: "iPhone", 17: "TVRemoteLodge",
                22: "SSD", 23: "SpanaLodge", 28: "GasCan"}
SEEN_SHARE = 0.25  # taking a prize in view changes at least this share of what it draws there
BACKDROP = (255, 0, 255)  # a colour no item's picture uses


def drawn_share(binary, picture):
    """The share of its face a cut-out picture draws: the face filling a square view, before a
    wall of the backdrop's colour."""
    work = tempfile.mkdtemp(prefix="lodge-drawn-")
    scene, shot = os.path.join(work, "Face.json"), os.path.join(work, "face.png")
    wall = "#%02x%02x%02x" % BACKDROP
    with open(scene, "w", encoding="utf-8") as f:
        json.dump({"objects": [
            {"name": "Camera", "components": [{"class": "Camera", "scaleWithScreen": False,
                                               "isMain": True, "fieldOfView": 90}]},
            {"name": "Wall", "position": [0, 0, 3], "components": [
                {"class": "MeshRenderer", "size": [10, 10, 0.1], "color": wall, "glow": 1}]},
            # At 1 m under a 90 degree view a 2 m face fills the view.
            {"name": "Face", "position": [0, 0, 1.005], "components": [
                {"class": "MeshRenderer", "size": [2, 2, 0.01], "picture": picture,
                 "pictureCutout": True, "glow": 1}]}]}, f)
    game = Game(binary, os.path.join(work, "data"), "none", scene, extra=["--size", "200x200"])
    try:
        game.send(f"capture {shot}")
    finally:
        game.close()
    _, _, rows = read_png(shot)
    shutil.rmtree(work, ignore_errors=True)
    drawn = sum(sum(abs(v - b) for v, b in zip(row[i:i + 3], BACKDROP)) > 48
                for row in rows for i in range(0, len(row), 3))
    return drawn / sum(len(row) // 3 for row in rows)


def share_drawn_by(binary, scene, path):
    """The share of its shape that the pickup at `path` draws: all of it, or for a cut-out
    picture only the drawing."""
    look = next(c for c in scene.components(path) if c["class"].endswith("Renderer"))
    return drawn_share(binary, look["picture"]) if look.get("pictureCutout") else 1.0


def changed_share(before, after, rect):
    x, y, w, h = rect
    _, _, a = read_png(before)
    _, _, b = read_png(after)
    changed = total = 0
    for row in range(max(0, y), min(len(a), y + h)):
        for col in range(max(0, x), min(len(a[row]) // 3, x + w)):
            pa, pb = a[row][col * 3:col * 3 + 3], b[row][col * 3:col * 3 + 3]
            changed += sum(abs(i - j) for i, j in zip(pa, pb)) > 48
            total += 1
    return changed / max(total, 1)


def prizes_show_when_opened(p):
    """A drawer or box that opens shows its prize in plain view: taking the prize (which hides
    it) changes a good share of what it draws where its tap lands (a cut-out's drawing leaves
    the rest of its shape clear)."""
    failures = []
    scene = SceneIndex("Main")
    shots = tempfile.mkdtemp(prefix="lodge-prizes-")
    done = -1
    for k, item in sorted(BOXED_PRIZES.items()):
        p.steps_to(k - 1, skip=range(done + 1))
        step = p.steps[str(k)]
        turn_to(p.game, step["view"], 4)
        for line in step["do"]:
            if line.startswith("tap") and line.endswith(f"/{item}"):
                path = line.split()[1]
                listed = [t for t in p.game.send("print tappable") if t.startswith(f"= {path} ")]
                if not listed:
                    failures.append(f"{item}: not tappable once its place opens")
                    break
                x, y, w, h = map(int, re.match(r"= \S+ (-?\d+),(-?\d+) (\d+)x(\d+)",
                                               listed[0]).groups())
                before, after = (os.path.join(shots, f"{item}-{n}.png") for n in (0, 1))
                p.do(f"capture {before}", line, f"capture {after}")
                share = changed_share(before, after, (x, y, w, h))
                drawn = share_drawn_by(p.binary, scene, path)
                if share < SEEN_SHARE * drawn:
                    failures.append(f"{item}: taking it changes {share:.0%} of its rectangle, "
                                    f"where it draws {drawn:.0%} of its shape: it cannot be seen")
                continue
            run_command(p.game, line, 4)
        done = k
    shutil.rmtree(shots, ignore_errors=True)
    return failures


def seen_change(p, rect, *lines):
    """Plays `lines` between two captures of the view: the share of `rect` they changed as
    the camera then shows it, and the depth the camera stands at after them."""
    shots = tempfile.mkdtemp(prefix="lodge-change-")
    before, after = (os.path.join(shots, f"view-{n}.png") for n in (0, 1))
    p.do(f"capture {before}", *lines)
    depth = p.game.camera()[0]
    p.do(f"capture {after}")
    share = changed_share(before, after, rect) if rect else 0.0
    shutil.rmtree(shots, ignore_errors=True)
    return share, depth


def rect_of(p, path):
    """The rectangle `print tappable` gives `path`, or None."""
    for line in p.game.send("print tappable"):
        if line.startswith(f"= {path} "):
            return tuple(map(int, re.match(r"= \S+ (-?\d+),(-?\d+) (\d+)x(\d+)",
                                           line).groups()))
    return None


def opened_fridge_has_a_note(p):
    """The fridge, opened, holds a note to read."""
    p.steps_to(38)
    p.do("view 1", "tap /LivingRoom/East/KitchenArch/Doorway", "tap /Kitchen/FridgeVeil",
         "wait 1")
    try:
        p.do("tap /Kitchen/Fridge/Note")
    except Stuck as stuck:
        return [f"the open fridge has no note to tap: {stuck}"]
    if not p.shown(MESSAGE):
        return ["the fridge's note says nothing"]
    return []


BIRDS_MOVE = 0.01  # share of the bird table's close-up that a hop changes, at least


def birds_show_when_tapped(p):
    """A tap on the birds brings them close, and they hop in turn."""
    p.steps_to(14)
    p.do("view 0", "tap /LivingRoom/North/BackDoor/Doorway")
    depth = p.game.camera()[0]
    p.do("tap /Campsite/Overview/BirdsTap", "wait 0.7")
    failures = []
    if p.game.camera()[0] != depth + 1:
        failures.append("the birds' tap opens no close-up of them")
    anim = p.game.ask("/Campsite/BirdTable/Birds/Perch3")
    if not re.search(r"anim CampsiteBirdHop 0\.[1-9]", anim):
        failures.append(f"the first bird is not hopping 0.7 s after the tap: {anim}")
    # What the close-up shows of the table moves as they hop.
    rect = rect_of(p, "/Campsite/BirdTable/Look/Tap")
    shots = tempfile.mkdtemp(prefix="lodge-birds-")
    frames = [os.path.join(shots, f"birds-{n}.png") for n in range(2)]
    p.do(f"capture {frames[0]}", "wait 0.15", f"capture {frames[1]}")
    share = changed_share(frames[0], frames[1], rect) if rect else 0
    print(f"birds: {share:.1%} of the table's close-up moved in 0.15 s")
    if share < BIRDS_MOVE:
        failures.append(f"the hopping birds change {share:.1%} of their close-up in 0.15 s")
    shutil.rmtree(shots, ignore_errors=True)
    return failures


def charger_seen_where_the_camera_lands(p):
    """Plugging the charger in steps back to the TV board's close-up, and there the charger is
    seen in the socket."""
    p.steps_to(5)
    p.do("view 1", "tap /LivingRoom/East/TVBoard")
    shots = tempfile.mkdtemp(prefix="lodge-charger-")
    before, after = (os.path.join(shots, f"board-{n}.png") for n in (0, 1))
    p.do(f"capture {before}")
    socket = "/LivingRoom/Stages/TVBoardStage/TVBoard/Socket"
    rect = rect_of(p, f"{socket}/Veil") or rect_of(p, socket)
    depth = p.game.camera()[0]
    if rect_of(p, f"{socket}/Veil"):
        p.do(f"tap {socket}/Veil")
    p.do("select SmartPhoneCharger", f"tap {socket}", "wait 1")
    failures = []
    if p.game.camera()[0] != depth:
        failures.append(f"the camera landed at depth {p.game.camera()[0]}, not at the TV "
                        f"board's close-up ({depth})")
    else:
        p.do(f"capture {after}")
        share = changed_share(before, after, rect)
        if share < 0.1:
            failures.append(f"plugging the charger in changes {share:.0%} of the socket as "
                            "the TV board's close-up shows it")
    shutil.rmtree(shots, ignore_errors=True)
    return failures


FIREWOOD = "/LivingHearth/Hearth/Fireplace/Firewood"
FIRE_SEEN = 0.18  # share of the firewood's rectangle that the fire, lit, changes at least


def fire_lights_in_view(p):
    """The burner lights the firewood where the player looks: the fire's close-up, after the
    use, shows flames over a good share of the logs."""
    p.steps_to(29)
    p.do("view 2", "tap /LivingHearth/Hearth/FireZoom", "wait 1.2")
    depth = p.game.camera()[0]
    rect = rect_of(p, FIREWOOD)
    if not rect:
        return ["the firewood cannot be tapped from the fire's close-up"]
    share, landed = seen_change(p, rect, "select GasCanBurner", f"tap {FIREWOOD}", "wait 1")
    failures = []
    if landed != depth:
        failures.append(f"lighting the fire left the fire's close-up (depth {landed}, not "
                        f"{depth})")
    print(f"fire: lighting it changes {share:.0%} of the firewood's rectangle")
    if share < FIRE_SEEN:
        failures.append(f"lighting the fire changes {share:.0%} of the firewood as its "
                        "close-up shows it")
    return failures


def tent_tongs_are_no_prize(p):
    """The tongs in the opened tent are part of its things, not a card like the prizes: a tap
    reads them and takes nothing."""
    p.steps_to(33)
    tongs = f"{TENT}/Tongs"
    p.do("view 0", "tap /LivingRoom/North/BackDoor/Doorway", "tap /Campsite/Gate/Doorway",
         "tap /Campsite/TentArea/Look/TentTap")
    held = p.game.slots()[0]
    p.do(f"tap {tongs}")
    failures = []
    if "tongs" not in (p.text(f"{MESSAGE}/Text") or "").lower():
        failures.append(f"a tap on the tongs says nothing of them: {p.game.ask(MESSAGE)}")
    if p.game.slots()[0] != held:
        failures.append(f"a tap on the tongs took something: {p.game.slots()[0]}")
    drawn = p.game.ask(tongs)
    if " picture " in drawn:
        failures.append(f"the tongs are a card with a picture, as the prizes are: {drawn}")
    for arm in ("ArmL", "ArmR"):
        if not re.match(r"= \S+ active 1 .*renderer 1", p.game.ask(f"{tongs}/{arm}")):
            failures.append(f"the tongs' {arm} is not drawn")
    return failures


TURN_OVER = 180  # dp of drag that turns the zoom view's item half round
DRAWN = 0.05  # share of an item's middle that its drawing's strokes cover, at least


def strokes_share(shot, rect):
    """The share of `rect` in the capture that stands out from the colour most of it has."""
    x, y, w, h = rect
    _, _, rows = read_png(shot)
    pixels = [tuple(rows[py][px * 3:px * 3 + 3]) for py in range(y, y + h)
              for px in range(x, x + w)]
    common = max(set(pixels), key=pixels.count)
    return sum(max(abs(a - b) for a, b in zip(px, common)) > 48 for px in pixels) / len(pixels)


def closet_opens_the_door_with_the_lock(p):
    """The closet's keys open the door they hang on: solved, that door swings away from where
    the keys were, as the closet's close-up shows it, and the vacuum behind it takes a tap."""
    p.steps_to(33)
    p.do("view 3", "tap /LivingHearth/Entrance/BedDoor/Doorway", "tap /Bedroom/ClosetVeil")
    depth = p.game.camera()[0]
    keys = [line.split()[1] for line in p.game.send("print tappable")
            if re.match(r"= /Bedroom/Closet/\S+/Keys ", line)]
    if len(keys) != 1:
        return [f"the closet's close-up shows {len(keys)} locks of keys: {keys}"]
    presses = [line.split("/Keys/", 1)[1] for line in p.steps["34"]["do"] if "/Keys/" in line]
    share, landed = seen_change(p, rect_of(p, keys[0]), f"tap {keys[0]}",
                                *[f"tap {keys[0]}/{k}" for k in presses], "wait 1.2")
    failures = []
    if landed != depth:
        failures.append(f"the solved lock left the camera at depth {landed}, not at the "
                        f"closet's close-up ({depth})")
    if share < 0.3:
        failures.append(f"opening the closet changes {share:.0%} of where its keys hang: "
                        "their door stayed shut")
    try:
        p.game.send("tap /Bedroom/Closet/Inside/VacuumCleaner")
    except Stuck as stuck:
        failures.append(f"the vacuum behind the opened door cannot be tapped: {stuck}")
    return failures


def guitar_keeps_its_strings(p):
    """The tune played, the guitar still has its six strings; the charm comes out of it."""
    p.steps_to(36)
    step = p.steps["37"]
    turn_to(p.game, step["view"], 4)
    for line in step["do"]:
        if "/Charm/" in line:
            break
        run_command(p.game, line, 4)
    p.do("wait 1")
    failures = [f"string {n} is gone once the tune is played: {p.game.ask(path)}"
                for n, path in ((n, f"/Bedroom/Guitar/Strings/S{n}") for n in range(1, 7))
                if not re.match(r"= \S+ active 1 .*renderer 1", p.game.ask(path))]
    if not rect_of(p, "/Bedroom/Guitar/Charm/TalismanSquareRight"):
        failures.append("the charm does not come out once the tune is played")
    return failures


# Things that once read as something else, by the walkthrough's step after which the player
# can look at them, the way to the close-up that shows them, and the parts that make each what
# it is, drawn there (a duck's beak and eye where a yellow cube stood, a hole with a steel rim
# where a lid wore a drawn target, clods and stones on the dug earth where a smooth disc lay).
LOOKS = [
    (-1, ["view 3", "tap /LivingHearth/Entrance/BinZoom"],
     [f"/LivingHearth/Entrance/DustBin/Lid/Cover/{n}" for n in ("Rim", "Hoop")]),
    (31, ["view 1", "tap /LivingRoom/East/BathDoor/Doorway", "tap /Bathroom/BathVeil"],
     [f"/Bathroom/Bath/Duck/{n}" for n in ("Body", "Head", "Beak", "Eye")]),
    (31, ["view 3", "tap /LivingHearth/Entrance/FrontDoor/Doorway",
          "tap /Grounds/Overview/DirtTap"],
     [f"/Grounds/Dirt/Mound/{n}{i}" for n, count in (("Clod", 6), ("Stone", 3))
      for i in range(count)]),
]


def things_look_as_they_are(p):
    """In the close-up that shows it, each thing draws the parts that say what it is, and
    wears no picture that would say something else."""
    failures = []
    done = -1
    scene = SceneIndex("Main")
    for last, way, parts in LOOKS:
        if last > done:
            p.steps_to(last, skip=range(done + 1))
            done = last
        p.do(*way)
        for part in parts:
            if part not in scene.objects:
                failures.append(f"{part} is not there")
                continue
            drawn = p.game.ask(part)
            if not re.match(r"= \S+ active 1 .*renderer 1", drawn) or " picture " in drawn:
                failures.append(f"{part} is not drawn as itself: {drawn}")
        while p.game.camera()[0]:
            p.do("back")
    return failures


def zoom_items_sit_on_the_panel(p):
    """The zoom view shows an item on the panel itself: the corners of the item's card are
    the panel's colour, not a coloured square; and turned over, the item still shows its
    drawing."""
    p.steps_to(2)  # the ball went into the bin; the cutter and the knife are held
    failures = []
    shots = tempfile.mkdtemp(prefix="lodge-zoom-")
    for item in ("Cutter", "Knife"):
        p.do(f"inspect {item}")
        rect = rect_of(p, f"/Zoom/Panel/Stage/Parent/Zoom{item}")
        shot = os.path.join(shots, f"{item}.png")
        p.do(f"capture {shot}")
        _, _, rows = read_png(shot)
        x, y, w, h = rect

        def at(px, py):
            return rows[py][px * 3:px * 3 + 3]
        panel = at(x + w // 2, y - 12)  # the panel just above the card
        for cx, cy in ((x + 6, y + 6), (x + w - 7, y + 6), (x + 6, y + h - 7),
                       (x + w - 7, y + h - 7)):
            if max(abs(a - b) for a, b in zip(at(cx, cy), panel)) > 40:
                failures.append(f"{item}: the card's corner at {cx},{cy} is {tuple(at(cx, cy))}"
                                f", the panel {tuple(panel)}")
                break
        # Turned over by a drag, it shows its drawing again, not a blank slab.
        turned = os.path.join(shots, f"{item}-turned.png")
        p.do(f"drag {TURN_OVER} 0", f"capture {turned}")
        for side, shot_of in (("face", shot), ("back", turned)):
            share = strokes_share(shot_of, (x + w // 4, y + h // 4, w // 2, h // 2))
            if share < DRAWN:
                failures.append(f"{item}: its {side} shows {share:.0%} of a drawing")
        p.do(f"drag {-TURN_OVER} 0", "tap /Zoom/Panel/Close")  # the stage keeps its turn
    shutil.rmtree(shots, ignore_errors=True)
    return failures


CASES = {
    "back_door_keeps_the_bath_code": back_door_keeps_the_bath_code,
    "wrong_items_are_refused": wrong_items_are_refused,
    "hatch_opens_in_view": hatch_opens_in_view,
    "sealed_dials_give_one_prize": sealed_dials_give_one_prize,
    "set_symbols_keep_their_tiles": set_symbols_keep_their_tiles,
    "lantern_says_it_replays": lantern_says_it_replays,
    "key_presses_show": key_presses_show,
    "dial_windows_show_the_marks": dial_windows_show_the_marks,
    "prizes_show_when_opened": prizes_show_when_opened,
    "opened_fridge_has_a_note": opened_fridge_has_a_note,
    "birds_show_when_tapped": birds_show_when_tapped,
    "charger_seen_where_the_camera_lands": charger_seen_where_the_camera_lands,
    "fire_lights_in_view": fire_lights_in_view,
    "tent_tongs_are_no_prize": tent_tongs_are_no_prize,
    "closet_opens_the_door_with_the_lock": closet_opens_the_door_with_the_lock,
    "guitar_keeps_its_strings": guitar_keeps_its_strings,
    "things_look_as_they_are": things_look_as_they_are,
    "zoom_items_sit_on_the_panel": zoom_items_sit_on_the_panel,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--case", action="append")
    args = parser.parse_args()
    failed = 0
    for name in args.case or CASES:
        data = tempfile.mkdtemp(prefix="lodge-answers-")
        play = Play(args.binary, data)
        try:
            failures = CASES[name](play)
        except Stuck as stuck:
            failures = [f"stuck: {stuck}"]
        finally:
            play.close()
            shutil.rmtree(data, ignore_errors=True)
        for f in failures:
            print(f"{name}: {f}")
        print(f"{name}: {'ok' if not failures else 'FAILED'}")
        failed += bool(failures)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
