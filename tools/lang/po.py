"""A small reader of gettext catalogues (.po and .pot) for the language tools and their tests:
each entry's context, English, translation, flags, references (FILE or FILE:LINE) and whether
it is obsolete."""
import re

ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}


def _unquote(text):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(1)), text)


def read(path):
    entries, entry, keyword = [], None, None

    def finish():
        nonlocal entry
        if entry is not None and "msgid" in entry:
            entries.append({"context": entry.get("msgctxt", ""), "english": entry["msgid"],
                            "translation": entry.get("msgstr", ""),
                            "flags": entry.get("flags", set()),
                            "sources": entry.get("sources", []),
                            "obsolete": entry.get("obsolete", False)})
        entry = None

    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line:
                finish()
                keyword = None
                continue
            obsolete = line.startswith("#~")
            if obsolete:
                line = line[2:].strip()
            elif line.startswith("#"):
                if entry is not None and "msgstr" in entry:
                    finish()
                entry = entry if entry is not None else {}
                if line.startswith("#,"):
                    entry.setdefault("flags", set()).update(
                        flag.strip() for flag in line[2:].split(","))
                elif line.startswith("#:"):
                    entry.setdefault("sources", []).extend(line[2:].split())
                continue
            m = re.match(r'^(msgctxt|msgid|msgstr)\s+"(.*)"$', line)
            if m:
                if entry is not None and "msgstr" in entry and m.group(1) != "msgstr":
                    finish()
                entry = entry if entry is not None else {}
                keyword = m.group(1)
                entry[keyword] = _unquote(m.group(2))
                if obsolete:
                    entry["obsolete"] = True
            elif line.startswith('"') and line.endswith('"') and keyword:
                entry[keyword] += _unquote(line[1:-1])
    finish()
    return entries


def translations(path):
    """The entries a game would use: not the header, not fuzzy, not obsolete, translated."""
    return [e for e in read(path) if e["english"] and e["translation"] and not e["obsolete"]
            and "fuzzy" not in e["flags"]]
