"""The title and clear screens: Title (continue, a new game behind its confirmation, the store
links, the interstitials in front of both ways in) and Clear (the open gate at dusk, the review
request, the way back to the title), with their drawings for assets/pictures/Clear.json.

Both share the run's fade overlay, the transitions and the banners with Main (shell.py).
"""
import json
import os

import shell
from kit import CLICK, TRANSITIONS, bind, comp, obj
from shell import button, rect, text

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT_DIR = os.path.dirname(os.path.dirname(HERE))
TITLE_UI = "/UI"
NEW_GAME_PANEL = f"{TITLE_UI}/NewGamePanel"
SERVICES = "/Services"
LINKS = "/Links"
REVIEW = "/Review"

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
        rect([0.5, 0], [-88 + 176 * col, 16 + 58 * row], [168, 52]),
        comp("Image", sprite="ButtonQuiet"),
        comp("Clickable", onClick=[bind(LINKS, f"OpenUrlButton.{handler}")]),
    ], children=[obj("Label", components=[comp("RectTransform", stretch=True),
                                          comp("Text", text=words, fontSize=15,
                                               color="Cream")])])


def title_links():
    store_links()
    entries = [("Games", "More games")] + STORE_TITLES
    out = [text("LinksHeading", [0.5, 0], [0, 16 + 58 * 4], [340, 28],
                "More escapes from Kindling Works", 16)]
    for i, (handler, words) in enumerate(entries):
        row, col = divmod(i, 2)
        out.append(link_button(f"Link{handler}", col, 3 - row, f"OnClick{handler}", words))
    return out


def new_game_panel():
    return obj("NewGamePanel", components=[comp("RectTransform", stretch=True),
                                           comp("Image", color="Veil")], children=[
        obj("Box", components=[rect([0.5, 0.5], [0, 0], [330, 230]),
                               comp("Image", sprite="Paper")], children=[
            text("Question", [0.5, 1], [0, -22], [300, 36], "Start a new game?", 24, "Ink"),
            text("Warning", [0.5, 1], [0, -62], [300, 56],
                 "The saved game will be erased.", 18, "Ink"),
            button("Yes", [0, 0], [16, 16], [140, 64],
                   [bind(SERVICES, "AdMobIntNewGame.ShowInterstitialAd")], "New game"),
            button("No", [1, 0], [-16, 16], [140, 64],
                   [bind(SERVICES, "TitleMenu.OnBackNewGame")], "Cancel", main=False),
        ]),
    ])


def title():
    hide_confirmation = [bind(SERVICES, "TitleMenu.OnBackNewGame")]
    return [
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
            obj("Emblem", components=[rect([0.5, 1], [0, -24], [240, 180]),
                                      comp("Image", sprite="TitleEmblem", raycastTarget=False)]),
            text("Name", [0.5, 1], [0, -210], [340, 56], "Hearthside", 40),
            text("Tagline", [0.5, 1], [0, -264], [340, 30], "Find the way out of the lodge", 18),
            button("Continue", [0.5, 1], [0, -316], [240, 64],
                   [bind(SERVICES, "AdMobIntTitle.ShowInterstitialAd")], "Continue", font=24),
            button("NewGame", [0.5, 1], [0, -396], [240, 64],
                   [bind(SERVICES, "TitleMenu.OnClickNewGame")], "New game", font=24),
            *title_links(),
            new_game_panel(),
        ]),
    ]


def clear():
    return [
        camera(),
        shell.fade(),
        shell.transitions(),
        obj("Services", components=[*shell.banners()]),
        # Asks for a rating as the escape is shown, and again from the button.
        obj("Review", components=[comp("StoreReviewManager")]),
        obj("UI", components=[comp("Canvas"), comp("RectTransform", stretch=True)], children=[
            backdrop(),
            obj("Escape", components=[rect([0.5, 1], [0, -24], [340, 300]),
                                      comp("Image", sprite="ClearGateAtDusk",
                                           raycastTarget=False)]),
            text("Done", [0.5, 1], [0, -344], [350, 44], "You escaped the lodge!", 30),
            text("Line", [0.5, 1], [0, -392], [350, 56],
                 "The gate swings open and the path leads down to the road.", 18),
            button("Rate", [0.5, 1], [0, -472], [240, 64],
                   [bind(REVIEW, "StoreReviewManager.RequestReview")], "Rate the game",
                   font=22),
            button("ToTitle", [0.5, 1], [0, -552], [240, 64],
                   [bind(TRANSITIONS, "SceneTransitionManager.OnTransitionToTitleScene")],
                   "Back to the title", main=False, font=22),
        ]),
    ]


def _pine(x, base, h, w, fill="#1c2620"):
    return {"polygon": [[x, base - h], [x - w / 2, base], [x + w / 2, base]], "fill": fill}


def pictures():
    sky = [{"rect": [0, 0, 340, 300], "fill": "#2b3a63"}]
    bands = [(60, "#3d4f7c"), (100, "#5d6791"), (130, "#8e7f98"), (152, "#c08b83"),
             (170, "#e2a271")]
    sky += [{"rect": [0, y, 340, 300 - y], "fill": c} for y, c in bands]
    stars = [{"circle": [x, y, r], "fill": "#f3ead0"} for x, y, r in
             [(30, 22, 1.2), (84, 40, 0.9), (150, 16, 1.1), (212, 34, 0.8), (300, 20, 1.3),
              (260, 58, 0.8)]]
    hills = [{"polygon": [[0, 196], [60, 176], [130, 190], [210, 170], [280, 186], [340, 174],
                          [340, 300], [0, 300]], "fill": "#2c3a30"}]
    pines = [_pine(x, b, h, w) for x, b, h, w in
             [(18, 214, 70, 30), (44, 206, 52, 24), (300, 210, 76, 32), (326, 204, 50, 22),
              (270, 200, 40, 18)]]
    lodge = [  # the lodge behind, its window still lit
        {"rect": [40, 150, 86, 52], "fill": "#4a3322", "stroke": "Line", "width": 2},
        {"polygon": [[32, 154], [83, 118], [134, 154]], "fill": "#24180f", "stroke": "Line",
         "width": 2},
        {"rect": [56, 166, 22, 18], "fill": "#f0b451", "stroke": "Line", "width": 1.5},
        {"rect": [96, 168, 18, 34], "fill": "#3a281b", "stroke": "Line", "width": 1.5},
        {"rect": [104, 124, 10, 20], "fill": "#3a281b", "stroke": "Line", "width": 1.5},
        {"circle": [112, 112, 4], "fill": "#f7eedb66"},
        {"circle": [118, 102, 5], "fill": "#f7eedb44"},
    ]
    ground = [{"rect": [0, 226, 340, 74], "fill": "#3c5130"},
              {"polygon": [[150, 300], [190, 300], [178, 232], [164, 232]], "fill": "#b89a6e"}]
    wall = [  # fieldstone wall either side of the gate
        {"rect": [0, 204, 128, 26], "fill": "#7d7468", "stroke": "Line", "width": 2},
        {"rect": [212, 204, 128, 26], "fill": "#7d7468", "stroke": "Line", "width": 2},
        *[{"line": [[x, 204], [x, 230]], "stroke": "#5b544b", "width": 1.5}
          for x in (24, 56, 92, 236, 270, 306)],
        {"line": [[0, 217], [128, 217]], "stroke": "#5b544b", "width": 1.5},
        {"line": [[212, 217], [340, 217]], "stroke": "#5b544b", "width": 1.5},
        {"rect": [120, 184, 16, 50], "fill": "#6a6258", "stroke": "Line", "width": 2},
        {"rect": [204, 184, 16, 50], "fill": "#6a6258", "stroke": "Line", "width": 2},
        {"rect": [118, 178, 20, 8], "fill": "#8c8378", "stroke": "Line", "width": 1.5},
        {"rect": [202, 178, 20, 8], "fill": "#8c8378", "stroke": "Line", "width": 1.5},
    ]
    leaves = [  # the two gate leaves swung open toward the viewer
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
    sun = [{"circle": [170, 176, 14], "fill": "#f6d08a"}]
    return {"ClearGateAtDusk": {
        "note": "the clear screen: the lodge's gate standing open at dusk, the path leading out",
        "size": [340, 300], "shapes": sky + stars + sun + hills + pines + lodge + ground + wall
        + leaves}}
