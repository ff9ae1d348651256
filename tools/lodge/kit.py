"""The pieces the lodge's scene is written with: objects, components, bindings, shapes,
pickups, close-ups and puzzle panels, and the writer that prints a scene file.

Every room module under rooms/ builds its objects from these, so that a panel of one family
looks and behaves the same in every room. Paths are absolute object paths of the Main scene.
"""
import json

# Objects every room may name.
MANAGERS = "/Managers"  # SaveManager, ItemDatabase and Hint: a panel's `hint` field
CAMERA = "/Camera"  # the main camera
UI = "/UI"  # the camera manager and its arrows
BACK = "/UI/Back"
LEFT = "/UI/Left"
RIGHT = "/UI/Right"
MESSAGE = "/UI/Message"  # MessagePanel: ShowPanel(text) shows a line of text
ZOOM = "/Zoom"
TRANSITIONS = "/Transitions"  # SceneTransitionManager: the gate calls OnTransitionToClearScene

CLICK = "click"  # the press sound of buttons
SUCCESS = "success"  # a panel opens
OPEN = "open"  # a door or a lid
CHIME = "chime"


def comp(cls, **fields):
    return {"class": cls, **fields}


def obj(name, position=None, components=None, children=None, active=True, rotation=None,
        scale=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = [round(v, 4) for v in position]
    if rotation is not None:
        o["rotation"] = [round(v, 3) for v in rotation]
    if scale is not None:
        o["scale"] = scale
    if components:
        o["components"] = components
    if children:
        o["children"] = [c for c in children if c]
    return o


def bind(target, call, arg=None):
    b = {"target": target, "call": call}
    if arg is not None:
        b["arg"] = arg
    return b


def ui_rect(anchor, pivot, offset, size):
    return comp("RectTransform", anchor=anchor, pivot=pivot, offset=offset, size=size)


def stretch():
    return comp("RectTransform", stretch=True)


def label(text, size=18, color="Ink", name="Label"):
    return obj(name, components=[stretch(), comp("Text", text=text, fontSize=size, color=color)])


# Shapes. Each returns the components of one solid piece; `surface` names a pattern of
# pictures.json, `color` a palette name or "#rrggbb", `picture` a drawing on its front face.
def _shape(renderer, collider, size, color=None, surface=None, tint=None, picture=None,
           tap=False, glow=None, shade=None, **extra):
    r = comp(renderer, size=[round(v, 4) for v in size])
    if color:
        r["color"] = color
    if surface:
        r["surface"] = surface
    if tint:
        r["surfaceTint"] = tint
    if picture:
        r["picture"] = picture
    if glow is not None:
        r["glow"] = glow
    r.update(extra)
    parts = [r]
    if shade:
        parts.append(comp("ContactShade", strength=shade[0], spread=shade[1]))
    if tap:
        parts.append(comp(collider, size=[round(v, 4) for v in size]))
    return parts


def box(size, **kw):
    return _shape("MeshRenderer", "BoxCollider", size, **kw)


def cylinder(size, **kw):
    return _shape("CylinderRenderer", "CylinderCollider", size, **kw)


def wedge(size, **kw):
    return _shape("WedgeRenderer", "WedgeCollider", size, **kw)


def piece(name, position, parts, children=None, rotation=None, active=True):
    """A named solid: obj() with the shape's components first."""
    return obj(name, position, parts, children, active=active, rotation=rotation)


def tap_to(path, call, arg=None):
    return comp("Clickable", onClick=[bind(path, call, arg)])


def closeup(name, position, rotation, fov=50, light=None):
    """A close-up camera (inactive until its target is tapped). `light` is an optional
    (colour, intensity, ambient) flat light that travels with it."""
    parts = [comp("Camera", depth=1, fieldOfView=fov)]
    if light:
        parts.append(comp("Light", color=light[0], intensity=light[1], ambient=light[2]))
    return obj(name, position, parts, rotation=rotation)


def tap_screen(distance, size=2.0, right_of=None):
    """A child of a close-up camera: an unseen screen across its view `distance` metres before
    it, so that what stands beyond (a neighbour at the view's edge, the room behind) takes no
    tap in that close-up, only what stands nearer. With `right_of` (metres right of the view's
    middle, at that distance) it covers only the view's right side from there, where a
    neighbour as deep as the subject shows on a wider screen."""
    if right_of is None:
        return obj("Screen", [0, 0, distance], [comp("BoxCollider", size=[size, size, 0.005])])
    return obj("Screen", [right_of + size / 2, 0, distance],
               [comp("BoxCollider", size=[size, size, 0.005])])


def zoom_target(path, camera_path, play_anim=None):
    """The components that make the object at `path` open the close-up `camera_path` on a tap.
    With play_anim (a list of bindings) the tap also fires them once the close-up is open."""
    if play_anim:
        return [comp("ZoomCameraSetter", zoomCamera=camera_path, ClearedAction=play_anim),
                tap_to(path, "ZoomCameraSetter.OnClickObjPlayAnim")]
    return [comp("ZoomCameraSetter", zoomCamera=camera_path),
            tap_to(path, "ZoomCameraSetter.OnClickObj")]


def cut_out(picture, **look):
    """The look of a thing drawn in a picture and lying in the room (an item, a torn note): only
    the drawing shows, so a round one is round, not on a square of the shape's colour."""
    return {**look, "picture": picture, "pictureCutout": True} if picture else look


def pickup(path, item, position, size=0.18, picture=None, shape="box", rotation=None,
           call="PickupObj.OnClickObj", children=None, active=True, **look):
    """The pickup of one item, tapped to take it. `path` is its own path; its name is the last
    part. The item's picture shows on it unless the look says otherwise, cut out of the shape
    (see cut_out)."""
    name = path.rsplit("/", 1)[1]
    size3 = size if isinstance(size, list) else [size] * 3
    parts = (cylinder if shape == "cylinder" else box)(
        size3, tap=True, **cut_out(picture if picture is not None else item, **look))
    parts += [comp("AudioSource"), comp("PickupObj", type=item, pushButton=CLICK),
              tap_to(path, call)]
    return obj(name, position, parts, children, rotation=rotation, active=active)


PRESS_HELD = 0.35  # a pressed key stays down this long
PRESS_LIT = 0.9  # and its lamp stays lit this long: long enough to see which key took the press


def press_clip(depth=0.02, lamp="Lamp"):
    """A key's press: it sinks, stays down a moment and comes back, while its lamp lights for
    most of a second. Played by an Animation on the key, whose child named `lamp` is the
    light."""
    return {"tracks": [
        {"path": "Cap", "property": "position", "ease": "out",
         "keys": [[0, [0, 0, 0]], [0.06, [0, 0, depth]], [PRESS_HELD, [0, 0, depth]],
                  [PRESS_HELD + 0.15, [0, 0, 0]]]},
        {"path": lamp, "property": "active", "keys": [[0, True], [PRESS_LIT, False]]},
    ]}


def key(path, name, position, size, calls, clip, cap_look, lamp_color="AmberLight",
        legend=None, legend_color="Ink"):
    """A push key of a sequence panel: a cap that sinks when pressed and a lamp beside it that
    lights, so the player sees the press took. `calls` are the bindings run by a tap (the
    panel's OnContinuosInputButton(v) among them); `clip` names the press clip (see
    press_clip). `legend` is a drawing on the cap (a letter, a shape)."""
    here = f"{path}/{name}"
    w, h, d = size
    cap = obj("Cap", None, box(size, picture=legend, **cap_look))
    lamp = obj("Lamp", [0, h / 2 + 0.012, -d / 2], box([w * 0.5, 0.012, 0.01], color=lamp_color,
                                                          glow=1.0), active=False)
    return obj(name, position, [
        comp("BoxCollider", size=[w, h, d]),
        comp("Animation", clip=clip),
        comp("Clickable", onClick=calls + [bind(here, "Animation.Play")]),
    ], [cap, lamp])


def ui_button(name, offset, size, calls, picture="Button", text=None, text_size=18,
              anchor=(0.5, 0), children=None, **image):
    """A button of a close-up's canvas (dial buttons, wheels), at `offset` dp from `anchor`."""
    parts = [ui_rect(list(anchor), list(anchor), offset, size), comp("Image", sprite=picture,
                                                                      **image)]
    if calls:
        parts.append(comp("Clickable", onClick=calls))
    kids = list(children or [])
    if text is not None:
        kids.append(label(text, text_size))
    return obj(name, components=parts, children=kids)


PLAQUE_TEXT = 20  # dp: capital letters a little over 12 dp tall, which a phone can read


# dp below the top of a close-up's canvas: clear of the round buttons of the top row (back,
# hint, menu: 56 dp at 8 dp from the top).
BELOW_TOP_ROW = 72
# dp above the bottom of a close-up's canvas: clear of the item box (its two rows reach 148 dp
# upright, its one row 84 sideways).
ABOVE_ITEM_BOX = 160


def plaque(name, text, y=262, width=350, anchor=(0.5, 0)):
    """A line of cream text on a wooden plaque on a close-up's canvas, `y` dp above the
    bottom (a lock's wheels say what they take, a prop says what a tap does); anchored at the
    top, `y` is its offset from there."""
    return obj(name, components=[ui_rect(list(anchor), list(anchor), [0, y], [width, 44]),
                                 comp("Image", sprite="Label")],
               children=[label(text, PLAQUE_TEXT, "Cream")])


def canvas(name, camera_path, children, sort=0):
    """A canvas drawn by one close-up camera only: its buttons are there while that close-up
    is open, part of its view (they pan with it on a short screen)."""
    parts = [comp("Canvas", renderCamera=camera_path, withWorld=True)]
    if sort:
        parts[0]["sortOrder"] = sort
    return obj(name, components=parts, children=children)


def message_tap(text):
    """A tap that shows a line of text on the message panel (a note read, a label)."""
    return comp("Clickable", onClick=[bind(MESSAGE, "MessagePanel.ShowPanel", text)])


def write(o, indent=0):
    """JSON with one object per line block, small arrays and components on one line."""
    pad = "  " * indent
    if isinstance(o, dict) and "class" in o:
        return json.dumps(o, ensure_ascii=False)
    if isinstance(o, dict):
        if all(not isinstance(v, (dict, list)) or (isinstance(v, list) and all(
                not isinstance(e, (dict, list)) for e in v)) for v in o.values()):
            return json.dumps(o, ensure_ascii=False)
        items = [f'{pad}  {json.dumps(k)}: {write(v, indent + 1)}' for k, v in o.items()]
        return "{\n" + ",\n".join(items) + f"\n{pad}}}"
    if isinstance(o, list):
        if all(not isinstance(e, (dict, list)) for e in o):
            return json.dumps(o, ensure_ascii=False)
        items = [f"{pad}  {write(e, indent + 1)}" for e in o]
        return "[\n" + ",\n".join(items) + f"\n{pad}]"
    return json.dumps(o, ensure_ascii=False)


def clips_text(clips):
    """The clips by name, one track a line."""
    entries = []
    for name, clip in clips.items():
        rest = json.dumps({k: v for k, v in clip.items() if k != "tracks"})[1:-1]
        tracks = ",\n      ".join(json.dumps(t) for t in clip["tracks"])
        entries.append(f'    {json.dumps(name)}: {{{rest + ", " if rest else ""}"tracks": [\n'
                       f'      {tracks}]}}')
    return '  "clips": {\n' + ",\n".join(entries) + "\n  },\n"


def scene_text(header, objects, clips=None):
    body = write({"objects": objects})
    text = "".join(f"// {line}\n" if line else "//\n" for line in header)
    if clips:
        return text + "{\n" + clips_text(clips) + body[2:] + "\n"
    return text + body + "\n"


def mark_back_buttons(objects, buttons):
    """Puts a BackGestureTarget on each button of `buttons` ({path: layer}), so that the back
    gesture taps it while it is on screen: a "Dialog" before the "Zoom" view before a "CloseUp".
    A path that names no object stops the writer, so a moved button cannot lose its back."""
    found = set()

    def walk(o, parent):
        path = f"{parent}/{o['name']}"
        if path in buttons:
            o.setdefault("components", []).append(comp("BackGestureTarget", layer=buttons[path]))
            found.add(path)
        for child in o.get("children", []):
            walk(child, path)

    for o in objects:
        walk(o, "")
    missing = sorted(set(buttons) - found)
    assert not missing, f"no such back button: {', '.join(missing)}"
    return objects


REFUSED = "refused"  # an item that does not fit


def refusal(path, message):
    """What an item-use place adds so that a wrong item is answered: the notice on the place's
    own object (`path`, which carries its sound source) and the binding its tap runs after the
    place's own."""
    return comp("WrongItemNotice", message=message, refused=REFUSED), bind(
        path, "WrongItemNotice.OnClick")


def use_place(path, call, message):
    """The tap of an item-use place on its own object: the place's operation, then the notice
    for an item it refused."""
    notice, then = refusal(path, message)
    return [notice, comp("Clickable", onClick=[bind(path, call), then])]


def dial_windows(parent, marks, spots, size, z, blank="MarkBlank"):
    """The windows drawn on a symbol lock's face (`parent`'s front, at depth `z`), each at its
    spot [x, y] and `size` [w, h]: they show the marks its buttons (`marks`, the panel's
    `buttons`) show. Returns the windows and the behaviour for the parent that keeps them."""
    windows = [obj(f"Window{i}", [x, y, z], box([size[0], size[1], 0.002], color="#fdfaf0",
                                                 picture=blank))
               for i, (x, y) in enumerate(spots)]
    return windows, comp("DialWindows", marks=marks,
                         windows=[f"{parent}/Window{i}" for i in range(len(spots))])


def rise_clip(start, end, start_rot=None, end_rot=None, delay=0.3, seconds=0.5):
    """A prize lifting out of the box it lay in, played on the prize itself: from its place
    inside (`start`) to where it sits in plain view on the open box (`end`), once the lid is
    partly up."""
    tracks = [{"path": "", "property": "position", "ease": "out",
               "keys": [[0, start], [delay, start], [delay + seconds, end]]}]
    if start_rot is not None:
        tracks.append({"path": "", "property": "rotation", "ease": "out",
                       "keys": [[0, start_rot], [delay, start_rot],
                                [delay + seconds, end_rot]]})
    return {"tracks": tracks}


def rising(o, clip):
    """`o` (a pickup, a box's content) with the Animation that plays its rise_clip."""
    o.setdefault("components", []).append(comp("Animation", clip=clip))
    return o
