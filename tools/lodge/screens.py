"""The title and clear screens: Title (continue, a new game behind its confirmation, the store
links, the interstitials in front of both ways in) and Clear (the open gate at dusk, the review
request, the way back to the title), with their drawings for assets/pictures/Clear.json.

Both share the run's fade overlay, the transitions and the banners with Main (shell.py).
"""
import json
import os

import shell
from kit import CLICK, TRANSITIONS, bind, comp, mark_back_buttons, obj
from shell import adapt, button, rect, text

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT_DIR = os.path.dirname(os.path.dirname(HERE))
TITLE_UI = "/UI"
NEW_GAME_PANEL = f"{TITLE_UI}/NewGamePanel"
SERVICES = "/Services"
LINKS = "/Links"
REVIEW = "/Review"
LINK_PITCH = 58  # the store links' rows, 54 dp buttons (48 dp on a small phone)

# Handler of OpenUrlButton by store link name, in the order the buttons stand.
STORE_TITLES = [("Lighthouse", "Lighthouse Escape"), ("SnowboundStation", "Snowbound Station"),
                ("Greenhouse", "Greenhouse Escape"), ("OldLibrary", "Old Library Escape"),
                ("HarbourWarehouse", "Harbour Warehouse"),
                ("MountainShrine", "Mountain Shrine"), ("NightTrain", "Night Train Escape")]


def store_links():
    with open(os.path.join(ROOT_DIR, "assets", "data", "StoreLinks.json"), encoding="utf-8") as f:
        links = json.load(f)
    missing = [n for n, _ in STORE_TITLES if n not in links] + (
        [] if "Games" in links else ["Games"])
    if missing:
        raise SystemExit(f"assets/data/StoreLinks.json has no address for {missing}")
    return links


def camera():
    return obj("Camera", [0, 1, -6], [comp("Camera", isMain=True, fieldOfView=50)])


def backdrop(picture=None):
    parts = [comp("RectTransform", stretch=True), comp("Image", raycastTarget=False,
                                                       color="WalnutDeep")]
    return obj("Backdrop", components=parts)


def link_button(name, col, row, handler, words):
    return obj(name, components=[
        rect([0.5, 0], [-88 + 176 * col, 16 + LINK_PITCH * row], [168, 54]),
        comp("Image", sprite="ButtonQuiet"),
        comp("Clickable", onClick=[bind(LINKS, f"OpenUrlButton.{handler}")]),
    ], children=[obj("Label", components=[comp("RectTransform", stretch=True),
                                          comp("Text", text=words, fontSize=15,
                                               color="Cream")])])


# The title gives way on a short screen in this order: first the store links go behind a
# "More games" button (under TALL dp of area, and sideways), then the picture shrinks, then
# (under PICTURE dp) it goes; the game's own buttons always stay.
TALL = 740
PICTURE = 620
MORE_GAMES = f"{TITLE_UI}/MoreGames"


def more_games():
    """The store links in a dialog of their own, for a screen too short to show them under
    the title's buttons: two columns upright, three sideways."""
    entries = [("Games", "More games")] + STORE_TITLES
    buttons = []
    for i, (handler, words) in enumerate(entries):
        row, col = divmod(i, 2)
        wrow, wcol = divmod(i, 3)
        buttons.append(adapt(link_button(f"Link{handler}", 0, 0, f"OnClick{handler}", words),
                             compact=([0.5, 1], [-176 + 176 * wcol, -48 - LINK_PITCH * wrow],
                                      [168, 54])))
        r = next(c for c in buttons[-1]["components"] if c["class"] == "RectTransform")
        r.update(anchor=[0.5, 1], pivot=[0.5, 1], offset=[-88 + 176 * col, -48 - LINK_PITCH * row])
    close = adapt(button("Close", [0.5, 0], [0, 16], [168, 54],
                         [bind(MORE_GAMES, "GameObject.SetActive", False)], "Close", main=False,
                         font=18),
                  compact=([0.5, 1], [176, -48 - LINK_PITCH * 2], [168, 54]))
    box = adapt(obj("Box", components=[rect([0.5, 0.5], [0, 0], [360, 356]),
                                       comp("Image", sprite="Panel")], children=[
        text("Heading", [0.5, 1], [0, -12], [340, 28], "More escapes from Kindling Works", 16),
        *buttons, close]), compact=([0.5, 0.5], [0, 0], [544, 236]))
    return obj("MoreGames", active=False, components=[comp("RectTransform", stretch=True),
                                                      comp("Image", color="Veil")],
               children=[box])


def title_links():
    store_links()
    entries = [("Games", "More games")] + STORE_TITLES
    out = [text("LinksHeading", [0.5, 0], [0, 16 + LINK_PITCH * 4], [340, 28],
                "More escapes from Kindling Works", 16)]
    for i, (handler, words) in enumerate(entries):
        row, col = divmod(i, 2)
        out.append(link_button(f"Link{handler}", col, 3 - row, f"OnClick{handler}", words))
    return [adapt(o, min_height=TALL) for o in out]


def new_game_panel():
    return obj("NewGamePanel", components=[comp("RectTransform", stretch=True),
                                           comp("Image", color="Veil")], children=[
        obj("Box", components=[rect([0.5, 0.5], [0, 0], [330, 230]),
                               comp("Image", sprite="Paper")], children=[
            text("Question", [0.5, 1], [0, -22], [300, 36], "Start a new game?", 24, "Ink"),
            text("Warning", [0.5, 1], [0, -62], [300, 56],
                 "The saved game will be erased.", 18, "Ink"),
            button("Yes", [0, 0], [16, 16], [140, 64],
                   [bind(SERVICES, "AdMobIntNewGame.ShowInterstitialAd")], "New game",
                   context="confirm"),
            button("No", [1, 0], [-16, 16], [140, 64],
                   [bind(SERVICES, "TitleMenu.OnBackNewGame")], "Cancel", main=False),
        ]),
    ])


LANGUAGE_BUTTON = "/UI/Language"


def language_button():
    """The title's small language button, in the corner beside the picture: it names the next
    language in its own words (the settings live in Main) and switches to it."""
    return obj("Language", components=[
        rect([1, 1], [-4, -8], [64, 56]), comp("Image", sprite="ButtonQuiet"),
        comp("Clickable", onClick=[bind(LANGUAGE_BUTTON, "SettingLanguage.OnNextLanguage")]),
        comp("AudioSource"),
        comp("SettingLanguage", nextLabel=f"{LANGUAGE_BUTTON}/Label", pushButton=CLICK),
    ], children=[obj("Label", components=[
        comp("RectTransform", stretch=True),
        comp("Text", text="日本語", fontSize=14, color="Cream", translate=False)])])


def title():
    hide_confirmation = [bind(SERVICES, "TitleMenu.OnBackNewGame")]
    # The back gesture cancels the confirmation; with it closed, back leaves the game.
    return mark_back_buttons([
        camera(),
        shell.fade(),
        shell.transitions(),
        obj("Services", components=[
            comp("AudioSource"),
            comp("TitleMenu", newGamePanel=NEW_GAME_PANEL, pushButton=CLICK),
            comp("AdMobIntTitle", OnOpeningAd=hide_confirmation,
                 loadGame=[bind(TRANSITIONS, "SceneTransitionManager.OnTransitionToMainScene")]),
            comp("AdMobIntNewGame", OnOpeningAd=hide_confirmation,
                 newGame=[bind(TRANSITIONS, "SceneTransitionManager.NewGameToMainScene")]),
            *shell.banners(),
        ]),
        obj("Links", components=[comp("AudioSource"),
                                 comp("OpenUrlButton", pushButton=CLICK)]),
        obj("UI", components=[comp("Canvas"), comp("RectTransform", stretch=True)], children=[
            backdrop(),
            # Tall, the buttons stand over the store links at the bottom; compact, they stand
            # in one column in the middle, the links behind a button.
            adapt(obj("Picture", components=[rect([0.5, 1], [0, -8], [254, 224]),
                                             comp("Image", sprite="TitleLodgeAtNight",
                                                  raycastTarget=False)]),
                  compact=([0.5, 1], [0, -8], [196, 172]), below=TALL, min_height=PICTURE),
            adapt(text("Name", [0.5, 0], [0, 448], [340, 48], "Hearthside", 38),
                  compact=([0.5, 0.5], [0, 104], [340, 44]), below=TALL),
            adapt(text("Tagline", [0.5, 0], [0, 420], [340, 26], "Find the way out of the lodge",
                       18), compact=([0.5, 0.5], [0, 68], [340, 24]), below=TALL),
            adapt(button("Continue", [0.5, 0], [0, 356], [240, 56],
                         [bind(SERVICES, "AdMobIntTitle.ShowInterstitialAd")], "Continue",
                         font=24), compact=([0.5, 0.5], [0, 20], [240, 56]), below=TALL),
            adapt(button("NewGame", [0.5, 0], [0, 288], [240, 56],
                         [bind(SERVICES, "TitleMenu.OnClickNewGame")], "New game", font=24),
                  compact=([0.5, 0.5], [0, -44], [240, 56]), below=TALL),
            adapt(button("MoreGamesButton", [0.5, 0.5], [0, -108], [240, 56],
                         [bind(MORE_GAMES, "GameObject.SetActive", True)], "More games",
                         main=False, font=22), max_height=TALL - 0.01),
            language_button(),
            *title_links(),
            more_games(),
            new_game_panel(),
        ]),
    ], {f"{NEW_GAME_PANEL}/Box/No": "Dialog", f"{MORE_GAMES}/Box/Close": "Dialog"})


def clear():
    return [
        camera(),
        shell.fade(),
        shell.transitions(),
        obj("Services", components=[*shell.banners()]),
        # Asks for a rating as the escape is shown, and again from the button.
        obj("Review", components=[comp("StoreReviewManager")]),
        # Upright the words and buttons stand from the bottom, under the picture; sideways
        # the picture is at the left and they are at the right.
        obj("UI", components=[comp("Canvas"), comp("RectTransform", stretch=True)], children=[
            backdrop(),
            adapt(obj("Escape", components=[rect([0.5, 1], [0, -8], [272, 240]),
                                            comp("Image", sprite="ClearGateAtDusk",
                                                 raycastTarget=False)]),
                  compact=([0.5, 0.5], [-190, 0], [284, 250])),
            adapt(text("Done", [0.5, 0], [0, 224], [350, 44], "You escaped the lodge!", 30),
                  compact=([0.5, 0.5], [170, 90], [350, 44])),
            adapt(text("Line", [0.5, 0], [0, 164], [350, 56],
                       "The gate swings open and the path leads down to the road.", 18),
                  compact=([0.5, 0.5], [170, 40], [350, 56])),
            adapt(button("Rate", [0.5, 0], [0, 92], [240, 64],
                         [bind(REVIEW, "StoreReviewManager.RequestReview")], "Rate the game",
                         font=22), compact=([0.5, 0.5], [170, -24], [240, 56])),
            adapt(button("ToTitle", [0.5, 0], [0, 16], [240, 64],
                         [bind(TRANSITIONS, "SceneTransitionManager.OnTransitionToTitleScene")],
                         "Back to the title", main=False, font=22),
                  compact=([0.5, 0.5], [170, -88], [240, 56])),
        ]),
    ]


def _pine(x, base, h, w, fill="#1c2620"):
    return {"polygon": [[x, base - h], [x - w / 2, base], [x + w / 2, base]], "fill": fill}


def _landscape(night):
    """Sky, hills, pines, the lodge with its lit window, the lawn and the fieldstone wall with
    its two gate posts: what both screens show, at dusk (Clear) or at night (Title)."""
    if night:
        bands = [(0, "#141d33"), (70, "#1b2742"), (120, "#24304d"), (155, "#2e3a57"),
                 (175, "#3a4561")]
    else:
        bands = [(0, "#2b3a63"), (60, "#3d4f7c"), (100, "#5d6791"), (130, "#8e7f98"),
                 (152, "#c08b83"), (170, "#e2a271")]
    sky = [{"rect": [0, y, 340, 300 - y], "fill": c} for y, c in bands]
    stars = [{"circle": [x, y, r], "fill": "#f3ead0"} for x, y, r in
             [(30, 22, 1.2), (84, 40, 0.9), (150, 16, 1.1), (212, 34, 0.8), (300, 20, 1.3),
              (260, 58, 0.8), (118, 62, 0.7), (190, 70, 0.9), (56, 80, 0.7)][:9 if night else 6]]
    if night:  # the moon over the pines
        light = [{"circle": [262, 46, 16], "fill": "#f3ead0"},
                 {"circle": [270, 40, 14], "fill": bands[0][1]}]
    else:  # the sun going down behind the hills
        light = [{"circle": [170, 176, 14], "fill": "#f6d08a"}]
    hills = [{"polygon": [[0, 196], [60, 176], [130, 190], [210, 170], [280, 186], [340, 174],
                          [340, 300], [0, 300]], "fill": "#1f2a24" if night else "#2c3a30"}]
    pines = [_pine(x, b, h, w, "#121a16" if night else "#1c2620") for x, b, h, w in
             [(18, 214, 70, 30), (44, 206, 52, 24), (300, 210, 76, 32), (326, 204, 50, 22),
              (270, 200, 40, 18)]]
    glow = "#f7c566" if night else "#f0b451"
    lodge = [
        {"rect": [40, 150, 86, 52], "fill": "#3a281b" if night else "#4a3322",
         "stroke": "Line", "width": 2},
        {"polygon": [[32, 154], [83, 118], [134, 154]], "fill": "#24180f", "stroke": "Line",
         "width": 2},
        {"rect": [56, 166, 22, 18], "fill": glow, "stroke": "Line", "width": 1.5},
        {"line": [[67, 166], [67, 184]], "stroke": "Line", "width": 1.2},
        {"rect": [96, 168, 18, 34], "fill": "#2a1d13" if night else "#3a281b", "stroke": "Line",
         "width": 1.5},
        {"rect": [104, 124, 10, 20], "fill": "#3a281b", "stroke": "Line", "width": 1.5},
        {"circle": [112, 112, 4], "fill": "#f7eedb66"},
        {"circle": [118, 102, 5], "fill": "#f7eedb44"},
        {"circle": [126, 90, 6], "fill": "#f7eedb22"},
    ]
    ground = [{"rect": [0, 226, 340, 74], "fill": "#26361f" if night else "#3c5130"},
              {"polygon": [[150, 300], [190, 300], [178, 232], [164, 232]],
               "fill": "#7d6a4c" if night else "#b89a6e"}]
    stone, seam = ("#5d574f", "#443f39") if night else ("#7d7468", "#5b544b")
    wall = [
        {"rect": [0, 204, 128, 26], "fill": stone, "stroke": "Line", "width": 2},
        {"rect": [212, 204, 128, 26], "fill": stone, "stroke": "Line", "width": 2},
        *[{"line": [[x, 204], [x, 230]], "stroke": seam, "width": 1.5}
          for x in (24, 56, 92, 236, 270, 306)],
        {"line": [[0, 217], [128, 217]], "stroke": seam, "width": 1.5},
        {"line": [[212, 217], [340, 217]], "stroke": seam, "width": 1.5},
        {"rect": [120, 184, 16, 50], "fill": "#6a6258", "stroke": "Line", "width": 2},
        {"rect": [204, 184, 16, 50], "fill": "#6a6258", "stroke": "Line", "width": 2},
        {"rect": [118, 178, 20, 8], "fill": "#8c8378", "stroke": "Line", "width": 1.5},
        {"rect": [202, 178, 20, 8], "fill": "#8c8378", "stroke": "Line", "width": 1.5},
    ]
    return sky + stars + light + hills + pines + lodge + ground + wall


def _gate_open():
    """The two leaves swung open toward the viewer."""
    return [
        {"polygon": [[136, 192], [96, 200], [96, 258], [136, 232]], "fill": "#5a3f2a",
         "stroke": "Line", "width": 2},
        {"polygon": [[204, 192], [244, 200], [244, 258], [204, 232]], "fill": "#5a3f2a",
         "stroke": "Line", "width": 2},
        {"line": [[136, 206], [96, 218]], "stroke": "#3a281b", "width": 2},
        {"line": [[136, 222], [96, 240]], "stroke": "#3a281b", "width": 2},
        {"line": [[204, 206], [244, 218]], "stroke": "#3a281b", "width": 2},
        {"line": [[204, 222], [244, 240]], "stroke": "#3a281b", "width": 2},
        {"circle": [102, 228, 3], "fill": "#e8a93e"},
    ]


def _gate_shut():
    """The two leaves shut between the posts, a padlock on the chain where they meet."""
    shapes = [
        {"rect": [136, 190, 34, 44], "fill": "#4a3322", "stroke": "Line", "width": 2},
        {"rect": [170, 190, 34, 44], "fill": "#4a3322", "stroke": "Line", "width": 2},
        *[{"line": [[x, 190], [x, 234]], "stroke": "#2e2016", "width": 1.5}
          for x in (147, 158, 181, 192)],
        {"line": [[136, 200], [204, 200]], "stroke": "#2e2016", "width": 2},
        {"line": [[136, 224], [204, 224]], "stroke": "#2e2016", "width": 2},
        {"line": [[158, 208], [182, 208]], "stroke": "#9c9488", "width": 2.5},
        {"arc": [170, 211, 5, 180, 360], "stroke": "#c9c2b4", "width": 2},
        {"rect": [164, 211, 12, 11], "radius": 2, "fill": "#e8a93e", "stroke": "Line",
         "width": 1.5},
        {"circle": [170, 216, 1.6], "fill": "Line"},
    ]
    return shapes


def pictures():
    return {
        "TitleLodgeAtNight": {
            "note": "the title screen: the lodge at night behind its locked gate, one window lit",
            "size": [340, 300], "shapes": _landscape(True) + _gate_shut()},
        "ClearGateAtDusk": {
            "note": "the clear screen: the lodge's gate standing open at dusk, the path leading "
                    "out",
            "size": [340, 300], "shapes": _landscape(False) + _gate_open()},
    }
