"""What the player sees of what they can tap. `print seen` draws a view once with every tap
object in a colour of its own; every target `print tappable` lists must be run by a tap at the
centre of its rectangle and be what is drawn there (a tap area that draws nothing of its own
must show no other target there), and a prize must cover a real part of its own rectangle.
The walkthrough's seen mode checks every view it taps in (SeenChecks); every_view_seen.py checks
every viewpoint and close-up a player's taps open, in a new game, after every step of the
walkthrough and in a lodge solved up to the gate.

KNOWN (the walkthrough's), KNOWN_NEW_GAME (a new game and the walkthrough's way) and KNOWN_SOLVED
list the faults of the lodge's rooms still to be mended, each with what is wrong. A check fails
on any fault not listed, and on a listed one that no longer shows, so that the lists only
shrink: remove an entry once its room is mended."""
import re

PRIZE_COVER = 10  # per cent of its own rectangle a prize must show, at least

KNOWN = {
    # path: what is wrong
}
KNOWN_NEW_GAME = {
    # "VIEW: PATH": what is wrong
}
KNOWN_SOLVED = {
    # "VIEW: PATH": what is wrong
}


def faults_in(answers, prizes, where):
    """The faults a `print seen` answer shows, by path: (path, what)."""
    out = []
    for line in answers[1:]:
        m = re.match(r"= (\S+) (seen|unseen) picks (\S+) drawn (\S+) covers (\d+)%", line)
        if not m:
            raise AssertionError(f"print seen answered {line!r}")
        path, verdict, covers = m.group(1), m.group(2), int(m.group(5))
        if verdict == "unseen":
            out.append((path, f"{where}: {line}"))
        elif path in prizes and covers < PRIZE_COVER:
            out.append((path, f"{where}: a prize showing {covers}% of itself"))
    return out


def compare(found, known, listing):
    """Fails on a fault not in `known` and on a known one no longer found."""
    new = {p: w for p, w in found.items() if p not in known}
    mended = [p for p in known if p not in found]
    problems = [f"not seen where it is tapped: {p} ({w})" for p, w in sorted(new.items())]
    problems += [f"listed in seen_faults.{listing} but seen now, remove it: {p}" for p in mended]
    if problems:
        raise AssertionError("\n".join(problems))


class SeenChecks:
    def __init__(self, game, main_index):
        self.game = game
        self.prizes = set(main_index.with_class("PickupObj"))
        self.checked = set()
        self.found = {}  # path -> the first answer that showed it
        self.send = game.send
        game.send = self._send

    def _send(self, line):
        if line.startswith("tap ") or line.startswith("slot "):
            self.check_view()
        return self.send(line)

    def _ask(self, what):
        return [o for o in self.send(f"print {what}") if o.startswith("= ")]

    def check_view(self):
        view = (self.game.scene, tuple(self._ask("camera")), tuple(self._ask("tappable")))
        if view in self.checked:
            return
        self.checked.add(view)
        where = f"{self.game.scene} {view[1][0] if view[1] else ''}"
        for path, what in faults_in(self._ask("seen"), self.prizes, where):
            self.found.setdefault(path, what)

    def finish(self):
        compare(self.found, KNOWN, "KNOWN")
