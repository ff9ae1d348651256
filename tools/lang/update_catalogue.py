#!/usr/bin/env python3
"""Brings the string catalogue up to date: writes the template assets/lang/hearthside.pot from
every English text the game shows, then merges it into each translation (assets/lang/*.po) with
gettext's msgmerge, so that a new text arrives untranslated and a changed one arrives fuzzy.

    python3 tools/lang/update_catalogue.py          write the template, merge the translations
    python3 tools/lang/update_catalogue.py --check  exit 1 if the template is not what it writes

The texts are read where they are written for the game: the scenes (Text labels and the lines
the message panel is given, a wrong item's line among them), the templates, the data records (the house advertisements), the
picture manifests (the words drawn inside pictures), the C++ (Tr("…") and Tr("context", "…"))
the web page (say("…")) and the launcher's own: the desktop entry's and the AppStream metadata's
(packaging/*.in, read by gettext's xgettext as msgfmt reads them when the build writes their
translations in). A text with no two letters in a row (a number, a symbol, one
letter of a lock's wheel) is not a word to translate and stays as it is in every language.

Each entry says where it is shown and the box it has to fit. A Text label with a "context"
field (or Tr("context", "…")) gets an entry of its own, for an English text that needs two
translations.
"""
import argparse
import glob
import json
import os
import re
import subprocess
import sys
import tempfile

import po  # beside this file

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LANG = os.path.join(ROOT, "assets", "lang")
TEMPLATE = os.path.join(LANG, "hearthside.pot")

# Where the house advertisements' texts are shown (engine/ads/HouseAdNetwork.cpp and the
# native panel of tools/lodge/shell.py), box in dp and letter size.
AD_FIELDS = {
    "title": "advertisement title: full screen 340x40 dp at 28 dp; banner 200x22 dp at 16 dp",
    "headline": "advertisement line: full screen 340x44 dp at 18 dp; banner 200x20 dp at 12 dp;"
                " native panel 130x48 dp at 15 dp",
    "advertiser": "advertisement's maker: native panel 130x48 dp at 13 dp",
    "callToAction": "advertisement button: full screen 240x56 dp at 22 dp; banner 60x30 dp at"
                    " 14 dp; native panel 92x52 dp at 16 dp",
}
MESSAGE_BOX = "message panel"

# The launcher's files, whose translations the build writes in with msgfmt, and what the desktop
# shows of each of their texts (by the desktop entry's key or the metadata's element).
LAUNCHER = {
    "io.hearthside.Hearthside.desktop.in": ("Desktop", "the launcher entry's {}: {}", {
        "Name": "the game's name in the desktop's menus and launchers",
        "GenericName": "what kind of program it is, beside or under the name in menus",
        "Comment": "a tooltip line in menus",
        "Keywords": "words a launcher's search finds it by, each ended by a semicolon, none"
                    " shown",
    }),
    "io.hearthside.Hearthside.metainfo.xml.in": (None, "the software centre's page, its <{}>:"
                                                       " {}", {
        "name": "the game's name, as a heading",
        "summary": "one short line under the name, with no stop at its end",
        "developer_name": "who makes it, under the name",
        "p": "a paragraph of the description",
    }),
}


def is_word(text):
    return re.search(r"[^\W\d_]{2}", text) is not None


def read_json(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    # Scene files carry // comments on lines of their own.
    return json.loads(re.sub(r"^\s*//.*$", "", text, flags=re.M))


def rel(path):
    return os.path.relpath(path, ROOT)


class Template:
    """Entries by (context, English), each with the places it is shown, in reading order."""

    def __init__(self, every_text=False):
        self.entries = {}
        self.every_text = every_text  # keep the texts that are not words too (numbers, symbols)

    def add(self, english, where, source, context=""):
        if not english or not (self.every_text or is_word(english)):
            return
        entry = self.entries.setdefault((context, english), {"where": [], "sources": []})
        if where not in entry["where"]:
            entry["where"].append(where)
        if source not in entry["sources"]:
            entry["sources"].append(source)

    def text(self):
        out = ['# The English texts of Hearthside, for translators.',
               '# Written by tools/lang/update_catalogue.py; do not edit.',
               'msgid ""', 'msgstr ""',
               '"Project-Id-Version: Hearthside\\n"',
               '"MIME-Version: 1.0\\n"',
               '"Content-Type: text/plain; charset=UTF-8\\n"',
               '"Content-Transfer-Encoding: 8bit\\n"', '']
        for (context, english), entry in self.entries.items():
            for where in entry["where"]:
                out.append(f"#. {where}")
            out.append("#: " + " ".join(entry["sources"]))
            if re.search(r"\{\w+\}", english):
                out.append("#, python-brace-format")
            if context:
                out.append(f"msgctxt {quote(context)}")
            out.append(f"msgid {quote(english)}")
            out.append('msgstr ""')
            out.append("")
        return "\n".join(out)


def quote(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t")
    lines = escaped.split("\n")
    if len(lines) == 1:
        return f'"{escaped}"'
    parts = [line + "\\n" for line in lines[:-1]] + ([lines[-1]] if lines[-1] else [])
    return '""\n' + "\n".join(f'"{p}"' for p in parts)


def box_of(stack):
    """The box of the innermost object of `stack` (a list of (path, RectTransform) pairs): its
    own size, or its sized parent's where it stretches over it."""
    for path, rect in reversed(stack):
        if rect is None:
            continue
        if not rect.get("stretch"):
            w, h = rect.get("size", [100, 100])
            return f"{w:g}x{h:g} dp"
    return "the whole screen"


def scene_texts(template, path):
    scene = read_json(path)
    name = os.path.splitext(os.path.basename(path))[0]
    message_box = []

    def walk(o, parent, stack):
        obj_path = f"{parent}/{o['name']}"
        comps = o.get("components", [])
        rect = next((c for c in comps if c.get("class") == "RectTransform"), None)
        stack = stack + [(obj_path, rect)]
        for c in comps:
            # A text drawn as it stands in every language (a language's own name) is no entry.
            if c.get("class") == "Text" and (template.every_text or c.get("translate", True)):
                size = c.get("fontSize", 16)
                template.add(c.get("text", ""),
                             f"{name} {obj_path}: box {box_of(stack)}, {size:g} dp",
                             rel(path), c.get("context", ""))
            if c.get("class") == "MessagePanel":
                message_box.append(c.get("messageText"))
            if c.get("class") == "WrongItemNotice":
                template.add(c["message"], f"{name} {obj_path}: a line on the {MESSAGE_BOX} "
                             "when an item does not fit there", rel(path))
            for field in c.values():
                for b in field if isinstance(field, list) else []:
                    if (isinstance(b, dict) and b.get("call") == "MessagePanel.ShowPanel"
                            and isinstance(b.get("arg"), str)):
                        template.add(b["arg"], f"{name} {obj_path}: a line on the {MESSAGE_BOX}",
                                     rel(path))
        for child in o.get("children", []):
            walk(child, obj_path, stack)

    for o in scene.get("objects", []):
        walk(o, "", [])
    return message_box


def picture_texts(template, path):
    for name, drawing in read_json(path).get("pictures", {}).items():
        w, h = drawing.get("size", [64, 64])
        note = f" ({drawing['note']})" if drawing.get("note") else ""
        for shape in drawing.get("shapes", []):
            if "text" in shape:
                x, y = shape.get("at", [0, 0])
                room = 2 * min(x, w - x)
                template.add(shape["text"],
                             f"picture {name}{note}: {shape.get('size', 12):g} dp letters centred"
                             f" in {room:g} dp of its {w:g}x{h:g} dp",
                             rel(path), shape.get("context", ""))


def data_texts(template, path):
    record = read_json(path)
    for ad in record.get("ads", []) if isinstance(record, dict) else []:
        for field, where in AD_FIELDS.items():
            if field in ad:
                template.add(ad[field], f"{where} ({ad.get('title', '')})", rel(path))


CPP_TR = re.compile(r'\bTr\(\s*(?:"((?:[^"\\]|\\.)*)"\s*,\s*)?"((?:[^"\\]|\\.)*)"\s*\)')
PAGE_SAY = re.compile(r'\bsay\(\s*"((?:[^"\\]|\\.)*)"')


ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}


def unescape(text):
    """A C++ or JavaScript string literal's text (\\n, \\t, \\", \\\\, \\uXXXX)."""
    return re.sub(r'\\(u[0-9a-fA-F]{4}|.)',
                  lambda m: chr(int(m.group(1)[1:], 16)) if len(m.group(1)) == 5
                  else ESCAPES.get(m.group(1), m.group(1)), text)


# The box and the letter size of a label the code places (OverlayUi): the last size given
# before the text in its statement, and the size given after it.
CPP_BOX = re.compile(r"\{([\d.]+)f, ([\d.]+)f\}\}")
CPP_FONT = re.compile(r"\s*\)*\s*,\s*([\d.]+)f")


def code_texts(template, paths, pattern, where):
    for path in paths:
        with open(path, encoding="utf-8") as f:
            source = f.read()
        for m in pattern.finditer(source):
            groups = m.groups()
            context, english = (groups if len(groups) == 2 else (None, groups[0]))
            statement = source[max(source.rfind(";", 0, m.start()),
                                   source.rfind("{\n", 0, m.start())) + 1:m.start()]
            boxes = CPP_BOX.findall(statement)
            font = CPP_FONT.match(source, m.end())
            place = ""
            if boxes:
                place = f": box {float(boxes[-1][0]):g}x{float(boxes[-1][1]):g} dp"
                if font:
                    place += f", {float(font.group(1)):g} dp"
            # A "// Translators: ..." line just above says what the code alone does not.
            above = source[:source.rfind("\n", 0, m.start())].rsplit("\n", 1)[-1].strip()
            if above.startswith("// Translators:"):
                place = ": " + above[len("// Translators:"):].strip()
            template.add(unescape(english), f"{where} {rel(path)}{place}", rel(path),
                         unescape(context or ""))


def launcher_texts(template):
    """The desktop entry's and the metadata's texts, as xgettext finds them (the metadata by the
    ITS rules that gettext ships for it, which msgfmt follows as well)."""
    for name, (language, where, shown) in LAUNCHER.items():
        path = os.path.join(ROOT, "packaging", name)
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        with tempfile.TemporaryDirectory() as folder:
            out = os.path.join(folder, "texts.pot")
            subprocess.run(["xgettext", "--omit-header", "--no-wrap", "--from-code=UTF-8",
                            "--output", out] + (["--language", language] if language else []) +
                           [path], check=True)
            entries = po.read(out) if os.path.exists(out) else []
        # A desktop entry's text by its key (xgettext numbers its lines one late); an element
        # by the line it opens on.
        keys = dict(reversed(line.split("=", 1)) for line in lines if "=" in line)
        for entry in entries:
            key = keys.get(entry["english"]) if language else re.match(
                r"\s*<(\w+)", lines[int(entry["sources"][0].rsplit(":", 1)[1]) - 1]).group(1)
            template.add(entry["english"], where.format(key, shown[key]), rel(path))


def build_template(every_text=False, launcher=True):
    """The template, with every text the game shows in English (every_text: those that are
    not words as well; launcher: the desktop entry's and the metadata's too, which the game
    never draws)."""
    template = Template(every_text)
    for path in sorted(glob.glob(os.path.join(ROOT, "assets", "scenes", "*.json"))) + sorted(
            glob.glob(os.path.join(ROOT, "assets", "templates", "*.json"))):
        scene_texts(template, path)
    for path in sorted(glob.glob(os.path.join(ROOT, "assets", "data", "*.json"))):
        data_texts(template, path)
    pictures = [os.path.join(ROOT, "assets", "pictures.json")] + sorted(
        glob.glob(os.path.join(ROOT, "assets", "pictures", "*.json")))
    for path in pictures:
        picture_texts(template, path)
    cpp = sorted(p for folder in ("engine", "Scripts", "platform")
                 for p in glob.glob(os.path.join(ROOT, folder, "**", "*.cpp"), recursive=True) +
                 glob.glob(os.path.join(ROOT, folder, "**", "*.h"), recursive=True))
    code_texts(template, cpp, CPP_TR, "written in")
    code_texts(template, [os.path.join(ROOT, "web", "index.html")], PAGE_SAY,
               "the web page, before the game has loaded:")
    if launcher:
        launcher_texts(template)
    return template


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--check", action="store_true",
                        help="exit 1 if the committed template is not what this writes")
    args = parser.parse_args()
    text = build_template().text() + "\n"
    if args.check:
        with open(TEMPLATE, encoding="utf-8") as f:
            if f.read() != text:
                print(f"{rel(TEMPLATE)} is not current: run python3 tools/lang/update_catalogue.py"
                      " and translate what it marks", file=sys.stderr)
                return 1
        return 0
    os.makedirs(LANG, exist_ok=True)
    with open(TEMPLATE, "w", encoding="utf-8") as f:
        f.write(text)
    for po in sorted(glob.glob(os.path.join(LANG, "*.po"))):
        subprocess.run(["msgmerge", "--quiet", "--update", "--backup=off", "--no-wrap",
                        "--previous", po, TEMPLATE], check=True)
        # A text the game no longer shows leaves the catalogue rather than lingering in it.
        subprocess.run(["msgattrib", "--no-obsolete", "--no-wrap", "--output-file", po, po],
                       check=True)
        print(f"merged {rel(po)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
