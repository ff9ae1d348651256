#!/usr/bin/env python3
"""The installed launcher entry and AppStream metadata speak every language the game ships, in
the catalogues' own words: for each text of theirs that a catalogue translates, the entry has
the key in that language (Name[ja]=...) and the metadata the element beside the English one
(<summary xml:lang="ja">...), each holding the catalogue's translation exactly.

    launcher_translations.py SOURCE DESKTOP_ENTRY METAINFO
"""
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def desktop_keys(path):
    with open(path, encoding="utf-8") as f:
        return dict(line.split("=", 1) for line in f.read().splitlines() if "=" in line)


def metainfo_faults(path, code, translations):
    """Each English element of the metadata that the catalogue translates, and whether the
    element beside it in that language holds the translation."""
    faults, found = [], set()
    for parent in ET.parse(path).iter():
        children = list(parent)
        for child in children:
            english = " ".join((child.text or "").split())
            if XML_LANG in child.attrib or english not in translations:
                continue
            found.add(english)
            wanted = translations[english]
            beside = [c.text for c in children if c.tag == child.tag
                      and c.attrib.get(XML_LANG) == code]
            if wanted not in beside:
                faults.append(f"<{child.tag}> {english!r} has no {code} {wanted!r} beside it"
                              f" (it has {beside})")
    return faults, found


def main():
    source, desktop, metainfo = sys.argv[1:4]
    sys.path.insert(0, os.path.join(source, "tools", "lang"))
    import po  # noqa: E402

    faults = []
    keys = desktop_keys(desktop)
    catalogues = sorted(glob.glob(os.path.join(source, "assets", "lang", "*.po")))
    for path in catalogues:
        code = os.path.splitext(os.path.basename(path))[0]
        entries = [e for e in po.translations(path)
                   if any(s.startswith("packaging/") for s in e["sources"])]
        in_entry = {e["english"]: e["translation"] for e in entries
                    if any(".desktop" in s for s in e["sources"])}
        in_metainfo = {e["english"]: e["translation"] for e in entries
                       if any(".metainfo.xml" in s for s in e["sources"])}
        if not in_entry or not in_metainfo:
            faults.append(f"{code}.po translates none of the launcher's texts")
        seen = set()
        for key, english in keys.items():
            if "[" in key or english not in in_entry:
                continue
            seen.add(english)
            got = keys.get(f"{key}[{code}]")
            if got != in_entry[english]:
                faults.append(f"{key}[{code}] is {got!r}, {code}.po says {in_entry[english]!r}")
        for english in set(in_entry) - seen:
            faults.append(f"the launcher entry has no text {english!r} that {code}.po translates")
        more, found = metainfo_faults(metainfo, code, in_metainfo)
        faults += more
        for english in set(in_metainfo) - found:
            faults.append(f"the metadata has no text {english!r} that {code}.po translates")
    for fault in faults:
        print(f"FAIL: {fault}", file=sys.stderr)
    if not catalogues:
        print("FAIL: no catalogue in assets/lang", file=sys.stderr)
    return 1 if faults or not catalogues else 0


if __name__ == "__main__":
    sys.exit(main())
