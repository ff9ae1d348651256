"""What the Main scene holds around the rooms: the main camera, the fade overlay, the managers,
the scene transitions, the camera ring's arrows and back button, the item box, the zoom view,
the message panel, the in-game menu with its panels and the 50 hint messages, the banners and
the native panel, the music and the screenshot key.

The rooms name these by the paths in kit.py (MANAGERS, UI, BACK, MESSAGE, ZOOM, TRANSITIONS...).

Layout, in dp on a 390x844 phone; the engine fits every canvas between the banner strips:
back button top left, hint and menu buttons top right, the turning arrows at mid-height, the item
box at the bottom, the message panel above it, dialogs in the middle.
"""
import os
import re

from kit import (BACK, CAMERA, CLICK, LEFT, MANAGERS, MESSAGE, RIGHT, TRANSITIONS, UI, ZOOM,
                 bind, comp, mark_back_buttons, obj, ui_rect)

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT_DIR = os.path.dirname(os.path.dirname(HERE))

# The walkthrough holds 4 items at most (the box measures it as it plays), but a player off the
# track can hold more: 17 prizes need no item to open. So every slot the box can have.
SLOTS = 10
HINT_STEPS = 50
SERVICES = "/Services"  # Menu, IntRandom, AdMobReward, AdmobNative, HowToPanel, the banners
MUSIC = "/Music"
MENU = "/Menu"  # the menu's layer: its buttons, panels and the hint messages
MENU_BG = f"{MENU}/MenuBG"
MENU_PANEL = f"{MENU_BG}/MenuPanel"
NATIVE = f"{MENU_BG}/Native"
HOME_PANEL = f"{MENU}/HomePanel"
HINT_PANEL = f"{MENU}/HintPanel"
SETTING_PANEL = f"{MENU}/SettingPanel"
HINT_MESSAGE = f"{MENU}/HintMessage"
HINT_FAILED = f"{MENU}/HintFailedPanel"
HOW_TO = f"{MENU}/HowTo"
ITEM_BOX = f"{UI}/ItemBox"

# The obvious mark of a hint nobody has written yet; a test finds none in the committed scene.
PLACEHOLDER = "HINT NOT WRITTEN YET"

RING_FOV = 60  # the main camera's field of view, at every viewpoint of the ring
# The zoom view's stage, in its canvas's space: a zoom item there fills the panel.
ZOOM_STAGE = [0, 0.48, 5.8]
# The square a zoom item takes there through the ring's camera, with a margin, in reference dp:
# a panel with less room either way shows its item smaller.
ZOOM_ITEM = 230
ROUND = 56  # the round buttons: arrows, back, menu, hint
SLOT = 56
SLOT_GAP = 18
BOX_PAD = 10


def hint_flag_names():
    """Hint.HintFlag's member names in value order, read from the game's own list."""
    with open(os.path.join(ROOT_DIR, "Scripts", "Ids", "HintFlags.h"), encoding="utf-8") as f:
        names = re.findall(r"X\((\w+), (\d+)\)", f.read())
    assert [int(v) for _, v in names] == list(range(len(names))), "hint flags out of order"
    return [n for n, _ in names]


def rect(anchor, offset, size, pivot=None):
    return ui_rect(list(anchor), list(pivot or anchor), offset, size)


def adapt(o, compact=None, below=0, min_height=0, max_height=0):
    """Gives a UI object its place on a compact screen (one wider than tall, or less tall than
    `below`): compact is (anchor, offset, size), the pivot being the anchor. min_height and
    max_height show it only on areas that tall (reference dp). Returns the object."""
    r = next(c for c in o["components"] if c["class"] == "RectTransform")
    if compact:
        anchor, offset, size = compact
        r.update(compact=True, compactAnchor=list(anchor), compactPivot=list(anchor),
                 compactOffset=list(offset), compactSize=list(size))
        if below:
            r["compactBelow"] = below
    if min_height:
        r["minAreaHeight"] = min_height
    if max_height:
        r["maxAreaHeight"] = max_height
    return o


def words_of(words, font, color, context=None):
    """A Text label; `context` gives its catalogue entry a context of its own, where the same
    English wants another translation elsewhere."""
    label = comp("Text", text=words, fontSize=font, color=color)
    if context:
        label["context"] = context
    return label


def text(name, anchor, offset, size, words, font=20, color="Cream"):
    return obj(name, components=[rect(anchor, offset, size), words_of(words, font, color)])


def button(name, anchor, offset, size, calls, words, main=True, font=20, context=None):
    """A dialog button: the main choice amber with ink, the second one quiet with cream."""
    return obj(name, components=[
        rect(anchor, offset, size),
        comp("Image", sprite="Button" if main else "ButtonQuiet"),
        comp("Clickable", onClick=calls),
    ], children=[obj("Label", components=[
        comp("RectTransform", stretch=True),
        words_of(words, font, "Ink" if main else "Cream", context)])])


def round_button(name, anchor, offset, picture, calls, size=(ROUND, ROUND), extra=None):
    return obj(name, components=[rect(anchor, offset, list(size)), comp("Image", sprite=picture),
                                 comp("Clickable", onClick=calls)] + (extra or []))


# -- the whole run's overlay -------------------------------------------------------------------

def fade():
    """The fade overlay, starting uncovered. The first scene's copy lives for the whole run
    (later copies remove themselves as they are created, before they first activate), so the
    app-open start-up and the screenshot key that ride on it act once per run, whichever scene
    the app started on."""
    parts = [
        comp("Canvas", sortOrder=100),
        comp("RectTransform", stretch=True),
        comp("CanvasGroup", alpha=0, blocksTaps=False),
        comp("Image", color="#000000", raycastTarget=False),
        comp("FadeIOManager", canvasGroup="/Fade"),
        comp("MainScene"),
        comp("ScreenShotCapturer"),
    ]
    return obj("Fade", components=parts)


def transitions():
    return obj("Transitions", components=[comp("AudioSource"),
                                          comp("SceneTransitionManager", pushButton=CLICK)])


def banners():
    return [comp("AdMobTopBanner"), comp("GoogleAds")]


# -- managers, hints ---------------------------------------------------------------------------

def managers(hints):
    return obj("Managers", components=[
        comp("SaveManager", HowToCanvas=HOW_TO),
        comp("ItemDatabase", ItemDatabaseEntity="ItemDatabaseEntity"),
        comp("Hint", hints=hints),
    ])


_hint_texts = {}


def hint_messages(hints):
    """The paths of the 50 hint messages for Hint.hints, by hint number. `hints` is {step:
    text} from the rooms; a step without a text gets the placeholder. The objects are built
    from the texts remembered here when objects() writes the menu."""
    _hint_texts.clear()
    for k in range(HINT_STEPS):
        words = hints.get(k) or hints.get(str(k))
        _hint_texts[k] = words.strip() if words and words.strip() else f"{PLACEHOLDER} ({k})"
    return [f"{HINT_MESSAGE}/Box/Message{k}" for k in range(HINT_STEPS)]


def unwritten_hints():
    """The steps whose message is the placeholder, after hint_messages()."""
    return [k for k, words in _hint_texts.items() if words.startswith(PLACEHOLDER)]


def hint_message_objects():
    names = hint_flag_names()
    out = []
    for k in range(HINT_STEPS):
        words = _hint_texts.get(k, f"{PLACEHOLDER} ({k})")
        out.append(adapt(obj(f"Message{k}", active=False, components=[
            rect([0.5, 1], [0, -60], [300, 130]),
            comp("Text", text=words, fontSize=19, color="Ink"),
            comp("HintMessage", type=names[k]),
        ]), compact=([0.5, 1], [0, -46], [520, 130])))
    return out


# -- the camera ring's layer -------------------------------------------------------------------

WIDE_SLOT_GAP = 10  # sideways the box is one row of ten


def slot(i):
    here = f"{ITEM_BOX}/Slot{i}"
    row, col = divmod(i, 5)
    return adapt(obj(f"Slot{i}", components=[
        rect([0, 1], [BOX_PAD + 4 + (SLOT + SLOT_GAP) * col, -BOX_PAD - (SLOT + 8) * row],
             [SLOT, SLOT]),
        comp("Image", sprite="Slot"),
        comp("AudioSource"),
        comp("Slot", backPanel=f"{here}/Back", image=f"{here}/Icon", pushButton=CLICK),
        comp("Clickable", onClick=[bind(ITEM_BOX, "ItemBox.OnSlotClick", i)]),
    ], children=[
        obj("Back", components=[rect([0.5, 0.5], [0, 0], [SLOT, SLOT]),
                                comp("Image", sprite="SlotSelected")]),
        obj("Icon", components=[rect([0.5, 0.5], [0, 0], [44, 44]),
                                comp("Image", fillWhenEmpty=False)]),
    ]), compact=([0, 1], [BOX_PAD + 4 + (SLOT + WIDE_SLOT_GAP) * i, -BOX_PAD], [SLOT, SLOT]))


def item_box():
    width = 2 * (BOX_PAD + 4) + 5 * SLOT + 4 * SLOT_GAP
    height = 2 * BOX_PAD + 2 * SLOT + 8
    wide = (2 * (BOX_PAD + 4) + SLOTS * SLOT + (SLOTS - 1) * WIDE_SLOT_GAP, 2 * BOX_PAD + SLOT)
    return adapt(obj("ItemBox", components=[
        rect([0.5, 0], [0, 8], [width, height]),
        comp("Image", sprite="Panel"),
        comp("AudioSource"),
        comp("ItemBox", slots=[f"{ITEM_BOX}/Slot{i}" for i in range(SLOTS)], zoom=ZOOM,
             hint=MANAGERS, pushButton=CLICK),
    ], children=[slot(i) for i in range(SLOTS)]), compact=([0.5, 0], [0, 8], wide))


def message():
    return obj("Message", components=[
        comp("MessagePanel", messagePanel=f"{MESSAGE}/Panel", messageText=f"{MESSAGE}/Panel/Text"),
    ], children=[adapt(obj("Panel", active=False, components=[
        rect([0.5, 0], [0, 170], [340, 130]), comp("Image", sprite="Paper"),
        comp("Clickable", onClick=[bind(MESSAGE, "MessagePanel.HidePanel")]),
    ], children=[adapt(obj("Text", components=[rect([0.5, 0.5], [0, 0], [310, 110]),
                                               comp("Text", text="", fontSize=20, color="Ink")]),
                       compact=([0.5, 0.5], [0, 0], [310, 100]))]),
        # Sideways it stands just above the box's one row.
        compact=([0.5, 0], [0, 92], [340, 120]))])


def camera_ui(views):
    """The ring's layer: arrows, back, item box and message panel. The rewarded hint hides it
    while its advertisement plays (the arrows with it) and the item box as a layer of its own."""
    return obj("UI", components=[
        comp("Canvas"),
        comp("AudioSource"),
        comp("CameraManager", backButton=BACK, leftButton=LEFT, rightButton=RIGHT,
             cameraPositions=views, pushButton=CLICK),
    ], children=[
        # Upright the arrows stand high enough to leave the message panel clear on a short
        # phone; sideways, at mid-height.
        adapt(round_button("Left", [0, 0.5], [6, 80], "TurnLeft",
                           [bind(UI, "CameraManager.TurnLeft")], size=(ROUND, 72)),
              compact=([0, 0.5], [6, 0], [ROUND, 72])),
        adapt(round_button("Right", [1, 0.5], [-6, 80], "TurnRight",
                           [bind(UI, "CameraManager.TurnRight")], size=(ROUND, 72)),
              compact=([1, 0.5], [-6, 0], [ROUND, 72])),
        round_button("Back", [0, 1], [8, -8], "Back", [bind(UI, "CameraManager.OnBack")]),
        item_box(),
        message(),
    ])


def zoom():
    """The zoom view, narrow enough to leave the arrows clear and short enough to leave the
    item box and the top buttons clear on the shortest phone (sideways it is wider and lower).
    It goes with the camera that draws it, so the item on its stage stands in front of the
    player wherever they look (the stage is in the canvas's own space: 5.8 m ahead, where a
    zoom item fills the panel through the ring's camera), and at the size the ring's camera
    gives it, through a close-up's narrower camera too; it stands in the middle of the panel as
    each screen lays it out, smaller where the panel is lower (sideways)."""
    return obj("Zoom", components=[
        comp("Canvas", renderCamera=CAMERA, sortOrder=1),
        comp("CanvasFollowsCamera", fieldOfView=RING_FOV, depth=ZOOM_STAGE[2],
             panel=f"{ZOOM}/Panel", stage=f"{ZOOM}/Panel/Stage", itemSize=ZOOM_ITEM),
        comp("ZoomPanel", zoomPanel=f"{ZOOM}/Panel", zoomObjParent=f"{ZOOM}/Panel/Stage/Parent"),
    ], children=[adapt(obj("Panel", components=[
        rect([0.5, 0.5], [0, 48], [262, 330]), comp("Image", sprite="Paper"),
    ], children=[
        obj("Close", components=[rect([1, 1], [-6, -6], [54, 54]),
                                 comp("Image", sprite="Close"),
                                 comp("Clickable", onClick=[bind(ZOOM, "ZoomPanel.HideZoomPanel")])]),
        obj("Stage", ZOOM_STAGE, [comp("ItemRotation", zoomObjParent=f"{ZOOM}/Panel/Stage/Parent",
                                          canvas=ZOOM)], [obj("Parent")]),
    ]), compact=([0.5, 0.5], [0, 48], [300, 166]))])


# -- the menu's layer --------------------------------------------------------------------------

def menu_call(op):
    return [bind(SERVICES, f"Menu.{op}")]


def dialog(name, size, children, active=True, picture="Panel", wide=None):
    """A dialog over whatever is open: the veil dims it and keeps its taps, the box is in the
    middle (of `wide` size sideways, if given). The menu shows and hides the veil with the box
    inside."""
    box = obj("Box", components=[rect([0.5, 0.5], [0, 0], size), comp("Image", sprite=picture)],
              children=children)
    if wide:
        adapt(box, compact=([0.5, 0.5], [0, 0], wide))
    return obj(name, active=active, components=[comp("RectTransform", stretch=True),
                                                comp("Image", color="Veil")], children=[box])


def native_panel():
    """The native advertisement's own panel, under the menu: it shows only while the menu is
    open, so it never stands over the room."""
    # Icon, headline, advertiser and call to action open the store when tapped: 48 dp or more.
    # Sideways it stands beside the menu's panel.
    return adapt(obj("Native", components=[rect([0.5, 0], [0, 24], [320, 116]),
                                           comp("Image", sprite="Paper")], children=[
        obj("Icon", components=[rect([0, 0.5], [12, 0], [64, 64]), comp("RawImage")]),
        obj("Choices", components=[rect([1, 1], [-4, -4], [20, 20]),
                                   comp("RawImage", raycastTarget=False)]),
        obj("Headline", components=[rect([0, 1], [84, -4], [130, 52]),
                                    comp("Text", text="", fontSize=15, color="Ink")]),
        obj("Advertiser", components=[rect([0, 0], [84, 4], [130, 52]),
                                      comp("Text", text="", fontSize=13, color="Ink")]),
        obj("Action", components=[rect([1, 0.5], [-10, 0], [92, 52]),
                                  comp("Image", sprite="Button", raycastTarget=False)],
            children=[obj("CallToAction", components=[
                comp("RectTransform", stretch=True),
                comp("Text", text="", fontSize=16, color="Ink")])]),
    ]), compact=([0.5, 0.5], [180, 0], [320, 116]))


def menu_bg():
    rows = [("Home", "Home", "OnClickHomeMenu"), ("Hint", "Hint", "OnClickHintMenu"),
            ("Setting", "Settings", "OnClickSetting"), ("HowTo", "How to play", "OnClickHowTo")]
    # Upright one column; sideways two, the close button centred below them.
    buttons = [adapt(button(name, [0.5, 1], [0, -24 - 68 * i], [240, 56], menu_call(op), words),
                     compact=([0.5, 1], [-80 + 160 * (i % 2), -16 - 68 * (i // 2)], [145, 56]))
               for i, (name, words, op) in enumerate(rows)]
    buttons.append(adapt(button("Close", [0.5, 0], [0, 20], [240, 56], menu_call("OnBackMenu"),
                                "Close", main=False),
                         compact=([0.5, 1], [0, -152], [145, 56])))
    return obj("MenuBG", components=[comp("RectTransform", stretch=True),
                                     comp("Image", color="Veil")], children=[
        adapt(obj("MenuPanel", components=[rect([0.5, 0.5], [0, 70], [300, 380]),
                                           comp("Image", sprite="Panel")], children=buttons),
              compact=([0.5, 0.5], [-170, 0], [330, 236])),
        native_panel(),
    ])


def two_choices(ask, yes, no, ask_font=22):
    return [text("Ask", [0.5, 1], [0, -22], [290, 64], ask, ask_font, "Cream"),
            button("Yes", [0, 0], [16, 16], [136, 60], yes[1], yes[0]),
            button("Back", [1, 0], [-16, 16], [136, 60], no, "Back", main=False)]


def menu_layer():
    """The menu button, the hint button beside it, and every panel they open. The hint button
    opens the hint panel directly (its own click sound, no advertisement roll); the menu
    reaches it too."""
    hint_button = round_button(
        "HintButton", [1, 1], [-8 - ROUND - 10, -8], "HintButton",
        [bind(f"{MENU}/HintButton", "AudioSource.Play"),
         bind(HINT_PANEL, "GameObject.SetActive", True)],
        extra=[comp("AudioSource", clip=CLICK)])
    return obj("Menu", components=[comp("Canvas", sortOrder=2)], children=[
        round_button("MenuButton", [1, 1], [-8, -8], "MenuButton", menu_call("OnClickMenu")),
        hint_button,
        menu_bg(),
        dialog("HomePanel", [320, 190], two_choices(
            "Go back to the title? Your progress is kept.",
            ("Title", [bind(TRANSITIONS, "SceneTransitionManager.OnTransitionToTitleScene")]),
            menu_call("OnBackHomeMenu"), 20)),
        dialog("HintPanel", [320, 190], two_choices(
            "Watch a short advertisement for a hint?",
            ("Hint", [bind(SERVICES, "AdMobReward.ShowReward")]), menu_call("OnBackHintMenu"),
            20)),
        # Sideways the music and the language stand side by side.
        dialog("SettingPanel", [320, 330], [
            adapt(text("Music", [0.5, 1], [0, -16], [290, 36], "Music", 22),
                  compact=([0.5, 1], [-150, -16], [290, 36])),
            adapt(button("MusicOn", [0.5, 1], [0, -56], [136, 56],
                         [bind(MUSIC, "SettingMusic.OffMusic")], "On"),
                  compact=([0.5, 1], [-150, -56], [136, 56])),
            adapt(obj("MusicOff", active=False, components=[
                rect([0.5, 1], [0, -56], [136, 56]), comp("Image", sprite="ButtonQuiet"),
                comp("Clickable", onClick=[bind(MUSIC, "SettingMusic.OnMusic")])],
                children=[obj("Label", components=[
                    comp("RectTransform", stretch=True),
                    comp("Text", text="Off", fontSize=20, color="Cream")])]),
                compact=([0.5, 1], [-150, -56], [136, 56])),
            adapt(language_row(f"{SETTING_PANEL}/Box/Language"),
                  compact=([0.5, 1], [150, -16], [300, 100])),
            button("Back", [0.5, 0], [0, 14], [136, 56], menu_call("OnBackSetting"), "Back",
                   main=False),
        ], wide=[620, 200]),
        dialog("HintMessage", [340, 280], [
            adapt(text("Heading", [0.5, 1], [0, -16], [300, 36], "Hint", 24, "Ink"),
                  compact=([0.5, 1], [0, -8], [300, 34])),
            *hint_message_objects(),
            adapt(button("Back", [0.5, 0], [0, 16], [136, 56], menu_call("OnBackHintMessage"),
                         "Back"), compact=([0.5, 0], [0, 10], [136, 56])),
        ], picture="Paper", wide=[560, 250]),
        dialog("HintFailedPanel", [320, 200], [
            text("Sorry", [0.5, 1], [0, -24], [290, 64], "No hint right now. Try again later.",
                 20),
            button("Back", [0.5, 0], [0, 16], [136, 56], menu_call("OnBackHintFailedMenu"),
                   "Back", main=False),
        ], active=False),
        how_to(),
    ])


LANGUAGES = [("en", "English"), ("ja", "日本語")]


def language_button(path, code, name, anchor, offset, size):
    """A button that switches to one language, named by its code and labelled in its own
    words (never translated); its "Chosen" bar shows while the game speaks it."""
    return obj(code, components=[
        rect(anchor, offset, size), comp("Image", sprite="ButtonQuiet"),
        comp("Clickable", onClick=[bind(path, "SettingLanguage.OnClickLanguage", code)]),
    ], children=[
        obj("Chosen", active=False, components=[rect([0.5, 0], [0, 6], [96, 4]),
                                                comp("Image", color="AmberLight")]),
        obj("Label", components=[comp("RectTransform", stretch=True),
                                 comp("Text", text=name, fontSize=20, color="Cream",
                                      translate=False)]),
    ])


def language_row(path):
    """The settings' language row: a heading and a button for each language."""
    buttons = [language_button(path, code, name, [0.5, 1], [(i - 0.5) * 148, -44], [136, 56])
               for i, (code, name) in enumerate(LANGUAGES)]
    return obj("Language", components=[
        rect([0.5, 1], [0, -128], [300, 100]), comp("AudioSource"),
        comp("SettingLanguage", languageButtons=[f"{path}/{code}" for code, _ in LANGUAGES],
             pushButton=CLICK)], children=[
        text("Heading", [0.5, 1], [0, 0], [290, 36], "Language", 22),
        *buttons,
    ])


def how_to():
    # One text, wrapped to its box, so that it reads as a whole in every language.
    words = ("Tap things to look closer; the back button steps back out. "
             "Turn with the arrows at the sides.\n\n"
             "Items go into the box below: tap one to select it, again to look at it and turn "
             "it. Tap it there with another selected to put the two together.\n\n"
             "Stuck? The ? button gives a hint.")
    return obj("HowTo", active=False, components=[comp("RectTransform", stretch=True),
                                                  comp("Image", sprite="Panel")], children=[
        # Sideways the heading and the start button share the top line, the text below them.
        adapt(text("Heading", [0.5, 1], [0, -40], [340, 44], "How to play", 30),
              compact=([0.5, 1], [-120, -8], [300, 44])),
        adapt(text("Body", [0.5, 1], [0, -100], [340, 300], words, 20),
              compact=([0.5, 0], [0, 6], [660, 200])),
        adapt(button("Close", [0.5, 0], [0, 40], [200, 64],
                     menu_call("OnDestroyHowToPanel"), "Start", font=24),
              compact=([0.5, 1], [180, -6], [180, 54])),
    ])


def services():
    layers = {"menuCanvas": MENU, "itemBoxCanvas": ITEM_BOX, "CameraMoveCanvas": UI}
    return obj("Services", components=[
        comp("AudioSource"),
        comp("Menu", menuBGPanel=MENU_BG, menuPanel=MENU_PANEL, homePanel=HOME_PANEL,
             hintPanel=HINT_PANEL, settingPanel=SETTING_PANEL, hintMessage=HINT_MESSAGE,
             HowToCanvas=HOW_TO, HintFailedPanel=HINT_FAILED, pushButton=CLICK,
             adInt=[bind(SERVICES, "IntRandom.ShowInterstitialAd")]),
        comp("IntRandom", menuBGPanel=MENU_BG, menuPanel=MENU_PANEL),
        comp("AdMobReward", **layers, HintMessage=HINT_MESSAGE, hint=MANAGERS,
             MenuPanel=MENU_PANEL, HintPanel=HINT_PANEL),
        comp("AdmobNative", adNativePanel=NATIVE, adIcon=f"{NATIVE}/Icon",
             adChoices=f"{NATIVE}/Choices", adHeadline=f"{NATIVE}/Headline",
             adCallToAction=f"{NATIVE}/Action/CallToAction",
             adAdvertiser=f"{NATIVE}/Advertiser"),
        comp("HowToPanel", HowToCanvas=HOW_TO),
        *banners(),
    ])


def music():
    return obj("Music", components=[
        comp("AudioSource", clip="music", loop=True, playOnStart=True),
        comp("SettingMusic", onButton=f"{SETTING_PANEL}/Box/MusicOn",
             offButton=f"{SETTING_PANEL}/Box/MusicOff"),
    ])


# What the back gesture taps, in its order: every dialog's way out (the topmost one open goes
# first), then the zoom view's close, then the close-up's back; at the ring with none of them
# on screen it leaves the game.
BACK_BUTTONS = {
    f"{MESSAGE}/Panel": "Dialog",
    f"{MENU_PANEL}/Close": "Dialog",
    f"{HOME_PANEL}/Box/Back": "Dialog",
    f"{HINT_PANEL}/Box/Back": "Dialog",
    f"{SETTING_PANEL}/Box/Back": "Dialog",
    f"{HINT_MESSAGE}/Box/Back": "Dialog",
    f"{HINT_FAILED}/Box/Back": "Dialog",
    f"{HOW_TO}/Close": "Dialog",
    f"{ZOOM}/Panel/Close": "Zoom",
    BACK: "CloseUp",
}


def objects(views, hints, start):
    """The shell's objects; `start` is the main camera's (position, rotation) at viewpoint 0;
    `hints` the paths hint_messages() gave."""
    return mark_back_buttons([
        obj("Camera", start[0], [comp("Camera", isMain=True, fieldOfView=RING_FOV)], rotation=start[1]),
        fade(),
        managers(hints),
        transitions(),
        services(),
        music(),
        camera_ui(views),
        zoom(),
        menu_layer(),
    ], BACK_BUTTONS)
