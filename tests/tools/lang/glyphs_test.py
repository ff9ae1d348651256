#!/usr/bin/python3
"""Every character of every text the game shows, in English and in each translation, is drawn
by the faces that ship: the web's cut DejaVu faces (regular and bold, the smaller set of the
two builds) or the cut Japanese face. The texts are every one the string catalogue's extraction
finds (scenes, data, pictures, the C++ and the web page), the ones that are no words to
translate (numbers, symbols, stars) among them.

    /usr/bin/python3 tests/tools/lang/glyphs_test.py WEB_FONT_FOLDER JAPANESE_FACE
"""
import glob
import os
import sys

from fontTools.ttLib import TTFont

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(
    __file__)))))
sys.path.insert(0, os.path.join(ROOT, "tools", "lang"))
import po  # noqa: E402
import update_catalogue  # noqa: E402


def cmap(path):
    return set(TTFont(path).getBestCmap())


def main():
    web_fonts, japanese = sys.argv[1], sys.argv[2]
    latin = cmap(os.path.join(web_fonts, "DejaVuSans.ttf")) & cmap(
        os.path.join(web_fonts, "DejaVuSans-Bold.ttf"))
    drawn = latin | cmap(japanese)
    texts = []  # (language, text, where)
    # The launcher's own texts are drawn by the desktop, in its fonts.
    template = update_catalogue.build_template(every_text=True, launcher=False)
    for (context, english), entry in template.entries.items():
        texts.append(("en", english, entry["where"][0]))
    for path in sorted(glob.glob(os.path.join(ROOT, "assets", "lang", "*.po"))):
        language = os.path.splitext(os.path.basename(path))[0]
        for entry in po.translations(path):
            if (entry["context"], entry["english"]) not in template.entries:
                continue
            texts.append((language, entry["translation"], f"{language}.po: {entry['english']!r}"))
    missing = []
    for language, text, where in texts:
        for c in sorted(set(text) - set("\n\t")):
            if ord(c) not in drawn:
                missing.append(f"{language}: {c!r} (U+{ord(c):04X}) in {text!r}, {where}")
    for line in missing:
        print(line, file=sys.stderr)
    print(f"{len(texts)} texts, {len(missing)} characters no shipped face draws")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
