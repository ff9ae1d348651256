#!/usr/bin/env python3
"""Every translation is whole and current: each text of the template (assets/lang/hearthside.pot)
has an entry in every catalogue that is translated, not fuzzy, and has the same {name}
placeholders; and no catalogue holds an entry the template lacks.

    python3 tests/tools/lang/catalogue_test.py
"""
import glob
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(
    __file__)))))
sys.path.insert(0, os.path.join(ROOT, "tools", "lang"))
import po  # noqa: E402


def placeholders(text):
    return sorted(re.findall(r"\{(\w+)\}", text))


def faults(template_path, catalogue_path):
    template = {(e["context"], e["english"]) for e in po.read(template_path) if e["english"]}
    found = []
    entries = {}
    for e in po.read(catalogue_path):
        if not e["english"]:
            continue
        key = (e["context"], e["english"])
        if key not in template:
            found.append(f"{key!r}: not in the template{' (obsolete)' if e['obsolete'] else ''}")
        entries[key] = e
    for key in template:
        e = entries.get(key)
        if e is None:
            found.append(f"{key!r}: missing")
        elif not e["translation"]:
            found.append(f"{key!r}: not translated")
        elif "fuzzy" in e["flags"]:
            found.append(f"{key!r}: fuzzy (its English changed)")
        elif placeholders(e["translation"]) != placeholders(e["english"]):
            found.append(f"{key!r}: placeholders {placeholders(e['translation'])}, "
                         f"the English has {placeholders(e['english'])}")
    return found


def main():
    template = os.path.join(ROOT, "assets", "lang", "hearthside.pot")
    catalogues = sorted(glob.glob(os.path.join(ROOT, "assets", "lang", "*.po")))
    failed = False
    for path in catalogues:
        for fault in faults(template, path):
            print(f"{os.path.relpath(path, ROOT)}: {fault}", file=sys.stderr)
            failed = True
    if failed:
        print("run python3 tools/lang/update_catalogue.py and translate what it marks",
              file=sys.stderr)
    return 1 if failed or not catalogues else 0


if __name__ == "__main__":
    sys.exit(main())
