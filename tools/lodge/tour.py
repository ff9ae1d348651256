#!/usr/bin/env python3
"""A tour of the lodge for reviewers: a capture of the title screen, of every viewpoint of the
ring and of every close-up of Main (as a new game finds them), and of the clear screen, as PNGs
in one folder, with a contact sheet of them all (contact-sheet.png, its order in index.txt).

    tools/lodge/tour.py [--binary build/debug/hearthside] [--out /tmp/lodge-tour] [--size 390x844]
                        [--solved | --steps] [--insets L,T,R,B] [--screens]
                        [--lang ja]

The close-ups are opened as a player opens them, by taps on what each view shows, one level
after another, so that what a tap starts (the lantern's show, a plate's lid) is in the
capture. A close-up that no tap reaches in a new game (behind a locked door, or of what a panel
shows only once it opens) is taken as the player first reaches it: the tour plays the
walkthrough on, up to the gate, and takes it when a step's tap opens it or when, after a step,
taps from the ring reach it. One that no tap ever reaches would be opened the direct way at the
end, its capture marked "direct". Each capture is named after what it shows: the ring's wall,
or the path of the close-up's camera; index.txt gives each capture's place on the sheet, its
name and where the camera stood (`print camera`, and the step after which it was taken).

--solved  plays the walkthrough first, up to the gate, so the tour shows every panel open and
          every clue that an opening reveals (Title and Clear left out); the close-ups that
          no tap reaches then (those of solved panels) are left out.
--steps   plays the walkthrough from a new game and captures every close-up as the step that
          needs it opens it, before anything in it is pressed: each step's clue as the player
          reads it (the TV's start screen before the controller wins the game, say).
--screens tours every screen of the layout tests' table (tests/support/Screens.json), each
          without and with its safe-area insets, each in a folder of its own under --out with
          its own contact sheet (SIZE and SIZE-insets).
"""
import argparse
import json
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT_DIR = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT_DIR, "tests", "Scripts", "Lodge"))
sys.path.insert(0, HERE)

from kit import BACK, RIGHT  # noqa: E402
from play import WALKTHROUGH, Game, Stuck, close_how_to, run_command, turn_to  # noqa: E402
from scene_index import SceneIndex  # noqa: E402

SHEET_COLUMNS = 8
SHEET_SCALE = 4  # each capture a quarter of its size on the sheet
VIEWS = 4
# What each viewpoint of the ring looks at.
WALLS = ["SofaWall", "TVWall", "HearthWall", "EntranceWall"]
SETTLE = 0.6  # a capture waits this long: a clip started by the tap is under way
GATE = 49  # the walkthrough's last step, which leaves the lodge


class Tour:
    def __init__(self, game, out, scene):
        self.game = game
        self.out = out
        self.main = SceneIndex(scene)
        self.names = []
        self.cameras = []  # where the camera stood for each capture, for index.txt
        self.seen = set()  # the close-ups captured
        self.walked = set()  # the close-ups opened in this walk of the ring
        self.when = ""  # where the tour is in the walkthrough, for index.txt

    def shot(self, name):
        self.names.append(name)
        self.game.send(f"wait {SETTLE}")
        self.game.send(f"capture {os.path.join(self.out, name + '.png')}")
        depth, view = self.game.camera() if self.game.scene == "Main" else (None, None)
        where = f"depth {depth} view {view}" if depth is not None else "-"
        self.cameras.append(where + self.when)

    def close_up_shot(self, camera):
        self.seen.add(camera)
        self.shot("02-" + camera.strip("/").replace("/", "."))

    def close_up_of(self, path):
        """The camera a tap on `path` opens, or None."""
        if path not in self.main.objects:
            return None
        for c in self.main.components(path):
            if c["class"] == "ZoomCameraSetter":
                return c["zoomCamera"]
        return None

    def world_targets(self):
        lines = self.game.send("print tappable")
        return [line.split()[1] for line in lines
                if line.startswith("= /") and line.endswith(" world")]

    def explore(self, depth):
        """Opens by tap every close-up that the current view's targets lead to, and those
        they lead to in turn, capturing each the first time it opens."""
        for path in self.world_targets():
            camera = self.close_up_of(path)
            if not camera or camera in self.walked:
                continue
            try:
                self.game.send(f"tap {path}")
            except Stuck:
                continue
            if self.game.camera()[0] != depth + 1:
                continue
            self.walked.add(camera)
            if camera not in self.seen:
                self.close_up_shot(camera)
            self.explore(depth + 1)
            self.game.send(f"tap {BACK}")

    def ring(self, views_too=True):
        self.walked = set()
        turn_to(self.game, 0, VIEWS)
        for view in range(VIEWS):
            if views_too:
                self.shot(f"01-View{view}-{WALLS[view]}")
            self.explore(0)
            self.game.send(f"tap {RIGHT}")

    def unseen(self):
        return {self.close_up_of(p) for p in self.main.with_class("ZoomCameraSetter")} - self.seen

    def the_rest_as_reached(self, steps):
        """Plays the walkthrough on, up to the gate, capturing each close-up not seen yet
        when a step's tap opens it, or when the ring's taps reach it after a step."""
        for key in sorted(steps, key=int):
            if int(key) >= GATE or not self.unseen():
                break
            self.when = f" in step {key}"
            self.steps({key: steps[key]}, lambda camera: camera not in self.seen and
                       self.close_up_shot(camera))
            self.when = f" after step {key}"
            self.ring(views_too=False)
        self.when = ""

    def the_rest_directly(self):
        """The close-ups no tap reached, opened the direct way from the ring."""
        for path in self.main.with_class("ZoomCameraSetter"):
            camera = self.close_up_of(path)
            if camera in self.seen:
                continue
            self.seen.add(camera)
            self.game.send(f"call {path} OnClickObj")
            self.shot("03-" + camera.strip("/").replace("/", ".") + "-direct")
            self.game.send("call CameraManager OnBack")

    def steps(self, steps, opened=None):
        """The walkthrough, capturing each close-up as a step's tap opens it (or handing it to
        `opened`)."""
        for key in sorted(steps, key=int):
            step = steps[key]
            turn_to(self.game, step["view"], VIEWS)
            for line in step["do"]:
                depth = self.game.camera()[0] if self.game.scene == "Main" else None
                run_command(self.game, line, VIEWS)
                words = line.split()
                camera = self.close_up_of(words[1]) if words[0] == "tap" else None
                if camera and depth is not None and self.game.camera()[0] == depth + 1:
                    if opened:
                        opened(camera)
                    else:
                        self.shot(f"s{int(key):02d}-" + camera.strip("/").replace("/", "."))


def tour(args):
    game = Game(args.binary, os.path.join(args.out, "data"), "none", args.scene,
                extra=["--size", args.size, "--insets", args.insets, "--lang", args.lang])
    t = Tour(game, args.out, args.scene)
    with open(WALKTHROUGH, encoding="utf-8") as f:
        steps = json.load(f)
    try:
        close_how_to(game)
        if args.steps:
            t.steps(steps)
        elif args.solved:
            from play import play_steps
            play_steps(game, {k: v for k, v in steps.items() if int(k) < GATE}, None, VIEWS)
            t.ring()
            left = sorted(t.unseen())
            print(f"{len(left)} close-ups no tap reaches in the solved lodge: {' '.join(left)}")
        else:
            game.send("scene Title")
            t.shot("00-Title")
            game.send(f"scene {args.scene}")
            close_how_to(game)
            t.ring()
            t.the_rest_as_reached(steps)
            t.the_rest_directly()
            game.send("scene Clear")
            t.shot("99-Clear")
    except Stuck as stuck:
        print("stuck:", stuck, file=sys.stderr)
        game.close()
        return None, None
    code, err = game.close()
    if code != 0:
        print(err, file=sys.stderr)
        return None, None
    return t.names, t.cameras


def read_png(path):
    """The pixels of an 8-bit RGB or RGBA PNG as rows of RGB bytes."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, width, height, channels = 8, b"", 0, 0, 3
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            channels = {2: 3, 6: 4}[colour]
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = prev[x]
            c = prev[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(v for i in range(0, stride, channels) for v in line[i:i + 3]))
        prev = line
    return width, height, rows


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + r for r in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(
            ">I", zlib.crc32(kind + body) & 0xffffffff)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2,
                                                                    0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def contact_sheet(out, names, cameras):
    shots = [read_png(os.path.join(out, n + ".png")) for n in names]
    w, h = shots[0][0] // SHEET_SCALE, shots[0][1] // SHEET_SCALE
    gap = 4
    cols = min(SHEET_COLUMNS, len(shots))
    rows_n = (len(shots) + cols - 1) // cols
    sheet_w, sheet_h = cols * (w + gap) + gap, rows_n * (h + gap) + gap
    sheet = [bytearray(b"\x20\x18\x12" * sheet_w) for _ in range(sheet_h)]
    for i, (sw, sh, rows) in enumerate(shots):
        ox, oy = gap + (i % cols) * (w + gap), gap + (i // cols) * (h + gap)
        for y in range(h):
            src = rows[min(sh - 1, y * SHEET_SCALE)]
            line = sheet[oy + y]
            for x in range(w):
                at = min(sw - 1, x * SHEET_SCALE) * 3
                line[(ox + x) * 3:(ox + x) * 3 + 3] = src[at:at + 3]
    write_png(os.path.join(out, "contact-sheet.png"), sheet_w, sheet_h, [bytes(r) for r in sheet])
    with open(os.path.join(out, "index.txt"), "w", encoding="utf-8") as f:
        for i, (n, where) in enumerate(zip(names, cameras)):
            f.write(f"{i // cols + 1}.{i % cols + 1} {n} {where}\n")


def tour_screens(args):
    """One tour per screen of the table, without and with its insets."""
    import subprocess
    with open(os.path.join(ROOT_DIR, "tests", "support", "Screens.json"), encoding="utf-8") as f:
        screens = json.load(f)["screens"]
    for screen in screens:
        w, h = screen["size"]
        for insets in ("0,0,0,0", ",".join(str(v) for v in screen["insets"])):
            name = f"{w}x{h}" + ("" if insets == "0,0,0,0" else "-insets")
            cmd = [sys.executable, os.path.abspath(__file__), "--binary", args.binary,
                   "--out", os.path.join(args.out, name), "--size", f"{w}x{h}",
                   "--insets", insets, "--scene", args.scene]
            cmd += ["--solved"] if args.solved else ["--steps"] if args.steps else []
            if subprocess.run(cmd).returncode != 0:
                return 1
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--binary", default=os.path.join(ROOT_DIR, "build", "debug", "hearthside"))
    parser.add_argument("--out", default="/tmp/lodge-tour")
    parser.add_argument("--size", default="390x844")
    parser.add_argument("--scene", default="Main", help="another Main, such as a room's draft")
    parser.add_argument("--lang", default="en", help="the language it is drawn in (en, ja)")
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--solved", action="store_true", help="every panel open first")
    mode.add_argument("--steps", action="store_true", help="each step's clues as it goes")
    parser.add_argument("--insets", default="0,0,0,0", help="the screen's safe-area insets")
    parser.add_argument("--screens", action="store_true", help="every screen of the table")
    args = parser.parse_args()
    if args.screens:
        return tour_screens(args)
    os.makedirs(args.out, exist_ok=True)
    names, cameras = tour(args)
    if names is None:
        return 1
    contact_sheet(args.out, names, cameras)
    print(f"{len(names)} captures and contact-sheet.png in {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
