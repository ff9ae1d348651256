#!/usr/bin/python3
"""Cuts the Japanese face down to the characters the game draws with it: those of the
translations (every msgstr of the catalogues given that the game draws) and of the texts drawn as they stand in
every language (a language's own name, "日本語"), from Noto Sans CJK JP Regular (Debian's
fonts-noto-cjk). Latin, Greek and the symbols DejaVu draws stay out: DejaVu is drawn first.
The cut keeps the face's name records (its copyright, trademark and licence among them).

    /usr/bin/python3 tools/lang/cut_font.py --out FILE.otf assets/lang/ja.po

Given no catalogue, it keeps the languages' own names alone: the web's first download draws
its language buttons with that, and fetches the whole cut with the Japanese catalogue.

It runs at build time (fontTools is Debian's python3-fonttools, for the system's python3).
"""
import argparse
import os
import sys

from fontTools import subset

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import po  # noqa: E402
import update_catalogue  # noqa: E402

# Below this, DejaVu draws every character the game uses (the glyph test holds it to that).
FIRST_JAPANESE = 0x2E80

FACE = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
JAPANESE = 0  # the collection's Noto Sans CJK JP


def characters(paths):
    # The launcher's texts are the desktop's to draw, in its own fonts.
    game = update_catalogue.build_template(every_text=True, launcher=False).entries
    texts = [english for _, english in game]
    for path in paths:
        texts += [entry["translation"] for entry in po.translations(path)
                  if (entry["context"], entry["english"]) in game]
    return "".join(sorted({c for text in texts for c in text if ord(c) >= FIRST_JAPANESE}))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", required=True)
    parser.add_argument("--face", default=FACE)
    parser.add_argument("catalogues", nargs="*")
    args = parser.parse_args()
    options = subset.Options()
    options.font_number = JAPANESE
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.layout_features = []
    options.hinting = False
    options.desubroutinize = True
    options.notdef_outline = True
    font = subset.load_font(args.face, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters(args.catalogues))
    subsetter.subset(font)
    subset.save_font(font, args.out, options)
    return 0


if __name__ == "__main__":
    sys.exit(main())
