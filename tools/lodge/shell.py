"""What the Main scene holds around the rooms: the main camera, the managers, the camera ring's
arrows and back button, the item box, the zoom view and the message panel.

The rooms name these by the paths in kit.py (MANAGERS, UI, BACK, MESSAGE, ZOOM, ...).
"""
from kit import (BACK, CAMERA, CLICK, LEFT, MANAGERS, MESSAGE, RIGHT, UI, ZOOM, bind, comp,
                 obj, ui_rect)

SLOTS = 10


def managers(hints):
    return obj("Managers", components=[
        comp("SaveManager"),
        comp("ItemDatabase", ItemDatabaseEntity="ItemDatabaseEntity"),
        comp("Hint", hints=hints),
    ])


def slot(i):
    here = f"{UI}/ItemBox/Slot{i}"
    return obj(f"Slot{i}", components=[
        ui_rect([0, 1], [0, 1], [8 + 74 * (i % 5), -8 - 62 * (i // 5)], [56, 56]),
        comp("Image", sprite="Slot"),
        comp("AudioSource"),
        comp("Slot", backPanel=f"{here}/Back", image=f"{here}/Icon", pushButton=CLICK),
        comp("Clickable", onClick=[bind(f"{UI}/ItemBox", "ItemBox.OnSlotClick", i)]),
    ], children=[
        obj("Back", components=[ui_rect([0.5, 0.5], [0.5, 0.5], [0, 0], [56, 56]),
                                comp("Image", sprite="SlotSelected")]),
        obj("Icon", components=[ui_rect([0.5, 0.5], [0.5, 0.5], [0, 0], [44, 44]),
                                comp("Image", fillWhenEmpty=False)]),
    ])


def item_box():
    return obj("ItemBox", components=[
        ui_rect([0.5, 0], [0.5, 0], [0, 8], [380, 140]),
        comp("Image", sprite="Panel"),
        comp("AudioSource"),
        comp("ItemBox", slots=[f"{UI}/ItemBox/Slot{i}" for i in range(SLOTS)], zoom=ZOOM,
             hint=MANAGERS, pushButton=CLICK),
    ], children=[slot(i) for i in range(SLOTS)])


def round_button(name, anchor, offset, picture, call):
    return obj(name, components=[ui_rect(anchor, anchor, offset, [56, 56]),
                                 comp("Image", sprite=picture),
                                 comp("Clickable", onClick=[bind(UI, call)])])


def message():
    return obj("Message", components=[
        comp("MessagePanel", messagePanel=f"{MESSAGE}/Panel", messageText=f"{MESSAGE}/Panel/Text"),
    ], children=[obj("Panel", active=False, components=[
        ui_rect([0.5, 0.5], [0.5, 0.5], [0, -120], [340, 140]), comp("Image", sprite="Paper"),
        comp("Clickable", onClick=[bind(MESSAGE, "MessagePanel.HidePanel")]),
    ], children=[obj("Text", components=[ui_rect([0.5, 0.5], [0.5, 0.5], [0, 0], [300, 110]),
                                         comp("Text", text="", fontSize=20, color="Ink")])])])


def camera_ui(views):
    return obj("UI", components=[
        comp("Canvas"),
        comp("AudioSource"),
        comp("CameraManager", backButton=BACK, leftButton=LEFT, rightButton=RIGHT,
             cameraPositions=views, pushButton=CLICK),
    ], children=[
        round_button("Left", [0, 0.5], [8, 0], "TurnLeft", "CameraManager.TurnLeft"),
        round_button("Right", [1, 0.5], [-8, 0], "TurnRight", "CameraManager.TurnRight"),
        round_button("Back", [0, 1], [8, -8], "Back", "CameraManager.OnBack"),
        item_box(),
        message(),
    ])


def zoom():
    return obj("Zoom", components=[
        comp("Canvas", renderCamera=CAMERA, sortOrder=1),
        comp("ZoomPanel", zoomPanel=f"{ZOOM}/Panel", zoomObjParent=f"{ZOOM}/Panel/Stage/Parent"),
    ], children=[obj("Panel", components=[
        ui_rect([0.5, 0.5], [0.5, 0.5], [0, 60], [360, 480]), comp("Image", sprite="Paper"),
    ], children=[
        obj("Close", components=[ui_rect([1, 1], [1, 1], [-8, -8], [48, 48]),
                                 comp("Image", sprite="Close"),
                                 comp("Clickable", onClick=[bind(ZOOM, "ZoomPanel.HideZoomPanel")])]),
        obj("Stage", [0, 1.5, -1], [comp("ItemRotation", zoomObjParent=f"{ZOOM}/Panel/Stage/Parent",
                                          canvas=ZOOM)], [obj("Parent")]),
    ])])


def objects(views, hints, start):
    """The shell's objects; `start` is the main camera's (position, rotation) at viewpoint 0."""
    return [
        obj("Camera", start[0], [comp("Camera", isMain=True, fieldOfView=60)], rotation=start[1]),
        managers(hints),
        camera_ui(views),
        zoom(),
    ]
