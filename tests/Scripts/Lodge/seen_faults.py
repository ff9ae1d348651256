"""What the player sees of what they can tap, checked by the walkthrough's seen mode: before a
tap in a view not checked yet, `print seen` draws the view once with every tap object in a
colour of its own, and every target `print tappable` lists must be run by a tap at the centre
of its rectangle and be what is drawn there (a tap area that draws nothing of its own must show
no other target there); a prize must cover a real part of its own rectangle.

KNOWN lists the faults of the lodge's rooms that are still to be mended, each with what is
wrong. The check fails on any fault not listed, and on a listed one that no longer shows, so
that the list only shrinks: remove an entry once its room is mended."""
import re

PRIZE_COVER = 10  # per cent of its own rectangle a prize must show, at least

KNOWN = {
    # path: what is wrong
    "/Bathroom/Bath/TalismanCircleRight": "hidden in the tub: nothing of it is drawn at its "
                                          "centre once the bath has drained",
    "/Bedroom/Chest/BitLodge": "hidden in the opened chest, which is drawn at its centre",
    "/Bedroom/Closet/HingeR/DoorR/Drawing": "the drawing's tap box shows no drawing at its "
                                            "centre",
    "/Bedroom/Closet/Inside/VacuumCleaner": "hidden behind the closet's door",
    "/Campsite/TentArea/Table/SmallBox": "its prize, the nipper, is drawn at the lock's centre",
    "/Campsite/TentArea/Tent/Axe": "the tent's roll is drawn in front of the axe's centre",
    "/Grounds/Chest/Key": "the key shows on 3% of its rectangle only",
    "/Grounds/Dirt/Coin": "the coin shows on 7% of its rectangle only",
    "/Grounds/Vending/Talisman": "the talisman shows on 3% of its rectangle only",
    "/Kitchen/Counter/Case/GasBurner": "hidden in the opened case, which is drawn at its centre",
    "/Kitchen/Dice": "the wall board is drawn at the dice's centre",
    "/LivingHearth/Hearth/Cupboard/RightHinge/Door/WireKnot": "the cupboard's door is drawn "
                                                              "where the wire knot is tapped",
    "/LivingRoom/East/TVSideboard": "nothing of the sideboard is drawn at its tap box's centre",
    "/LivingRoom/Stages/TVSideboardStage/TVSideboard/Drawer/TVRemoteLodge": "hidden in the "
                                                                            "opened drawer",
}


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
        for line in self._ask("seen")[1:]:
            m = re.match(r"= (\S+) (seen|unseen) picks (\S+) drawn (\S+) covers (\d+)%", line)
            if not m:
                raise AssertionError(f"print seen answered {line!r}")
            path, verdict, covers = m.group(1), m.group(2), int(m.group(5))
            where = f"{self.game.scene} {view[1][0] if view[1] else ''}"
            if verdict == "unseen":
                self.found.setdefault(path, f"{where}: {line}")
            elif path in self.prizes and covers < PRIZE_COVER:
                self.found.setdefault(path, f"{where}: a prize showing {covers}% of itself")

    def finish(self):
        new = {p: w for p, w in self.found.items() if p not in KNOWN}
        mended = [p for p in KNOWN if p not in self.found]
        problems = [f"not seen where it is tapped: {p} ({w})" for p, w in sorted(new.items())]
        problems += [f"listed in seen_faults.KNOWN but seen now, remove it: {p}" for p in mended]
        if problems:
            raise AssertionError("\n".join(problems))
