#!/usr/bin/env python3
"""A tour of the lodge for reviewers: a capture of the title screen, of every viewpoint of the
ring and of every close-up of Main (as a new game finds them), and of the clear screen, as PNGs
in one folder, with a contact sheet of them all (contact-sheet.png, its order in index.txt).

    tools/lodge/tour.py [--binary build/debug/hearthside] [--out /tmp/lodge-tour] [--size 390x844]
                        [--solved]

The close-ups are opened the direct way, one at a time from the ring: this is a camera's tour,
not a player's. With --solved the walkthrough is played first, up to the gate, so the tour
shows every panel open and every clue that an opening reveals (Title and Clear left out).
"""
import argparse
import os
import struct
import subprocess
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT_DIR = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT_DIR, "tests", "Scripts", "Lodge"))
sys.path.insert(0, HERE)

from scene_index import SceneIndex  # noqa: E402

SHEET_COLUMNS = 8
SHEET_SCALE = 4  # each capture a quarter of its size on the sheet


def tour_script(out, scene, solved=False):
    main = SceneIndex(scene)
    lines, names = [], []

    def shot(name):
        names.append(name)
        lines.extend(["wait 0.6", f"capture {os.path.join(out, name + '.png')}"])

    if not solved:
        lines.append("scene Title")
        shot("00-Title")
        lines.append(f"scene {scene}")
        lines.append("call Menu OnDestroyHowToPanel")  # a first start shows how to play
    for view in range(4):
        shot(f"01-View{view}")
        lines.append("call CameraManager TurnRight")
    seen = set()
    for path in main.with_class("ZoomCameraSetter"):
        setter = next(c for c in main.components(path) if c["class"] == "ZoomCameraSetter")
        if setter["zoomCamera"] in seen:
            continue
        seen.add(setter["zoomCamera"])
        lines.append(f"call {path} OnClickObj")
        shot("02-" + setter["zoomCamera"].strip("/").replace("/", "."))
        lines.append("call CameraManager OnBack")
    if not solved:
        lines.append("scene Clear")
        shot("99-Clear")
    return lines, names


def solved_tour(args, lines):
    """Plays the walkthrough to the gate, then the tour's commands in the same game."""
    import json
    from play import WALKTHROUGH, Game, close_how_to, play_steps
    with open(WALKTHROUGH, encoding="utf-8") as f:
        steps = {k: v for k, v in json.load(f).items() if int(k) < 49}
    game = Game(args.binary, os.path.join(args.out, "data"), "none", args.scene,
                extra=["--size", args.size])
    close_how_to(game)
    play_steps(game, steps, None, 4)
    for line in lines:
        game.send(line)
    code, err = game.close()
    if code != 0:
        print(err, file=sys.stderr)
    return code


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


def contact_sheet(out, names):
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
        for i, n in enumerate(names):
            f.write(f"{i // cols + 1}.{i % cols + 1} {n}\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--binary", default=os.path.join(ROOT_DIR, "build", "debug", "hearthside"))
    parser.add_argument("--out", default="/tmp/lodge-tour")
    parser.add_argument("--size", default="390x844")
    parser.add_argument("--scene", default="Main", help="another Main, such as a room's draft")
    parser.add_argument("--solved", action="store_true", help="every panel open first")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    data = os.path.join(args.out, "data")
    lines, names = tour_script(args.out, args.scene, args.solved)
    if args.solved:
        if solved_tour(args, lines) != 0:
            return 1
    else:
        run = subprocess.run([args.binary, "--headless", "--data", data, "--size", args.size],
                             input="\n".join(lines) + "\n", capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stderr, file=sys.stderr)
            return 1
    contact_sheet(args.out, names)
    print(f"{len(names)} captures and contact-sheet.png in {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
