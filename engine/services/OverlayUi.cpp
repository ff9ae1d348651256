/*
 * Assembles UI trees from ordinary game objects and components. Boxes and labels start in Child,
 * which hands the new object to its parent and copies the Place into a RectTransform; pictures and
 * buttons are layered on Box, and AddTap ties a function to an object through a TapCallback and a
 * Clickable. The tree owns what is built, so a returned reference is good only while that object
 * lives. Paint also needs a current Engine.
 */
#include "engine/services/OverlayUi.h"

#include <cstdlib>
#include <memory>

#include "engine/runtime/Engine.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/services/TapCallback.h"
#include "platform/Canvas.h"
#include "platform/Clickable.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Registry.h"
#include "platform/Text.h"

namespace OverlayUi {
namespace {
// The anchor doubles as the pivot: anchor {0.5, 1} with offset {0, -20} puts the child's top
// centre 20 units below the parent's top centre. The compact fields are written only when the
// Place has a compact part; otherwise RectTransform keeps its own defaults.
GameObject& Child(GameObject& parent, const std::string& name, Place place) {
    GameObject* o = parent.AddChild(std::make_unique<GameObject>(name));
    auto* r = o->AddComponent<RectTransform>();
    r->anchor = place.anchor;
    r->pivot = place.anchor;
    r->offset = place.offset;
    r->size = place.size;
    r->stretchWidth = place.stretchWidth;
    if (place.compact) {
        r->compact = true;
        r->compactAnchor = r->compactPivot = place.compact->anchor;
        r->compactOffset = place.compact->offset;
        r->compactSize = place.compact->size;
        r->compactBelow = place.compact->below;
    }
    return *o;
}
}  // namespace

GameObject& Root(Engine& engine, const std::string& name, int sortOrder) {
    GameObject& root = engine.AddRoot(std::make_unique<GameObject>(name));
    root.keepOnLoad = true;
    auto* canvas = root.AddComponent<Canvas>();
    canvas->sortOrder = sortOrder;
    canvas->fullScreen = true;
    // Stretching the root gives its children the whole screen to anchor against.
    root.AddComponent<RectTransform>()->stretch = true;
    return root;
}

GameObject& Box(GameObject& parent, const std::string& name, Place place, Color color,
                bool catchesTaps) {
    GameObject& o = Child(parent, name, place);
    auto* image = o.AddComponent<Image>();
    image->color = color;
    image->raycastTarget = catchesTaps;
    return o;
}

// Box is called with its default catchesTaps, so a Fill also swallows taps over the whole parent,
// which is what a shade behind a dialog needs. Stretch takes the place of the default 100 by 100
// Place.
GameObject& Fill(GameObject& parent, const std::string& name, Color color) {
    GameObject& o = Box(parent, name, {}, color);
    o.GetComponent<RectTransform>()->stretch = true;
    return o;
}

GameObject& PictureBox(GameObject& parent, const std::string& name, Place place,
                       const Picture& picture, bool catchesTaps) {
    GameObject& o = Box(parent, name, place, Color(1.0f), catchesTaps);
    o.GetComponent<Image>()->sprite = picture;
    return o;
}

GameObject& Label(GameObject& parent, const std::string& name, Place place, const TrText& text,
                  float fontSize, Color color) {
    GameObject& o = Child(parent, name, place);
    auto* t = o.AddComponent<Text>();
    t->Set(text);
    t->fontSize = fontSize;
    t->color = color;
    return o;
}

// Each call adds a TapCallback of its own, so a second call on the same object adds a second
// action and does not replace the first. An existing Clickable is reused, and the new binding goes
// behind those it already holds.
void AddTap(GameObject& object, std::function<void()> onTap) {
    auto* callback = object.AddComponent<TapCallback>();
    callback->action = std::move(onTap);
    auto* clickable = object.GetComponent<Clickable>();
    if (!clickable) clickable = object.AddComponent<Clickable>();
    Binding binding;
    binding.target = callback;
    // The operation is found by its text name, so this must match the name TapCallback is
    // described with.
    binding.operation = ClassOf<TapCallback>().FindOperation("Run");
    clickable->onClick.bindings.push_back(binding);
}

GameObject& Button(GameObject& parent, const std::string& name, Place place, const Picture& face,
                   const TrText& label, float fontSize, Color labelColor,
                   std::function<void()> onTap) {
    GameObject& o = PictureBox(parent, name, place, face, true);
    GameObject& text = Label(o, "Label", {}, label, fontSize, labelColor);
    // The label is stretched over the face so that its text is laid out in the button's rectangle,
    // not in the default Place.
    text.GetComponent<RectTransform>()->stretch = true;
    AddTap(o, std::move(onTap));
    return o;
}

GameObject& PictureButton(GameObject& parent, const std::string& name, Place place,
                          const Picture& picture, std::function<void()> onTap) {
    GameObject& o = PictureBox(parent, name, place, picture, true);
    AddTap(o, std::move(onTap));
    return o;
}

// The colour is looked up once and returned by value, so a screen keeps the colours it was built
// with.
Color Paint(const std::string& paletteName) {
    Engine& engine = Engine::Current();
    glm::vec4 colour;
    if (engine.Assets().PaletteColour(paletteName, colour)) return colour;
    engine.Log(LogLevel::Error, "the palette has no colour \"" + paletteName + "\"");
    return Color(1.0f);
}

// "#ff8000" skips the '#', parses as 0xff8000 and splits into 255, 128 and 0, giving about 1.0,
// 0.5 and 0.0. Six digits are expected: "f80" reads as 0x000f80, not as a short form. Text that is
// not hexadecimal parses as 0, which is black.
Color Hex(const char* rrggbb) {
    unsigned long v = std::strtoul(rrggbb + (rrggbb[0] == '#' ? 1 : 0), nullptr, 16);
    return {static_cast<float>((v >> 16) & 0xff) / 255.0f,
            static_cast<float>((v >> 8) & 0xff) / 255.0f, static_cast<float>(v & 0xff) / 255.0f,
            1.0f};
}
}  // namespace OverlayUi
