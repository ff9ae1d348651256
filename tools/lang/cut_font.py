#!/usr/bin/python3
"""Cuts the Japanese face down to the characters the translations use: every character of
every msgstr of the catalogues given, from Noto Sans CJK JP Regular (Debian's fonts-noto-cjk).
The cut keeps the face's name records (its copyright, trademark and licence among them).

    /usr/bin/python3 tools/lang/cut_font.py --out FILE.otf assets/lang/ja.po

It runs at build time (fontTools is Debian's python3-fonttools, for the system's python3).
"""
import argparse
import os
import sys

from fontTools import subset

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import po  # noqa: E402

FACE = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
JAPANESE = 0  # the collection's Noto Sans CJK JP


def characters(paths):
    chars = set()
    for path in paths:
        for entry in po.translations(path):
            chars.update(c for c in entry["translation"] if c not in "\n\t")
    return "".join(sorted(chars))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", required=True)
    parser.add_argument("--face", default=FACE)
    parser.add_argument("catalogues", nargs="+")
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
