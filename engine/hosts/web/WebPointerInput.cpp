#include "engine/hosts/web/WebPointerInput.h"

#include <cstring>

#include "engine/input/PointerFeed.h"

namespace {
glm::vec2 At(const EmscriptenTouchPoint& touch) {
    return {static_cast<float>(touch.targetX), static_cast<float>(touch.targetY)};
}
}  // namespace

WebPointerInput::WebPointerInput(std::string canvasSelector, PointerFeed& feed,
                                 std::function<void()> onGesture)
    : selector_(std::move(canvasSelector)), feed_(feed), onGesture_(std::move(onGesture)) {
    Listen(true);
}

WebPointerInput::~WebPointerInput() {
    // The handlers hold a raw pointer to this object, so they must go before it does.
    Listen(false);
}

void WebPointerInput::Listen(bool on) {
    const char* canvas = selector_.c_str();
    void* self = on ? this : nullptr;
    const em_touch_callback_func touch = on ? OnTouch : nullptr;
    const em_mouse_callback_func mouse = on ? OnMouse : nullptr;
    const em_key_callback_func key = on ? OnKey : nullptr;
    emscripten_set_wheel_callback(canvas, self, EM_TRUE, on ? OnWheel : nullptr);
    emscripten_set_touchstart_callback(canvas, self, EM_TRUE, touch);
    emscripten_set_touchmove_callback(canvas, self, EM_TRUE, touch);
    emscripten_set_touchend_callback(canvas, self, EM_TRUE, touch);
    emscripten_set_touchcancel_callback(canvas, self, EM_TRUE, touch);
    emscripten_set_mousedown_callback(canvas, self, EM_TRUE, mouse);
    emscripten_set_mousemove_callback(canvas, self, EM_TRUE, mouse);
    // A button let go outside the canvas still ends the hold.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, mouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, key);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, key);
}

EM_BOOL WebPointerInput::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    static_cast<WebPointerInput*>(self)->Touch(type, *event);
    return EM_TRUE;  // taken: no scrolling, zooming or imitation mouse events
}

EM_BOOL WebPointerInput::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    static_cast<WebPointerInput*>(self)->Mouse(type, *event);
    return type != EMSCRIPTEN_EVENT_MOUSEUP;  // let go elsewhere, the page keeps its event
}

EM_BOOL WebPointerInput::OnWheel(int, const EmscriptenWheelEvent* event, void* self) {
    // The page counts in CSS pixels (dp), lines or pages; a line as a notch's share of one.
    double dp = event->deltaY;
    if (event->deltaMode == DOM_DELTA_LINE) dp *= PointerFeed::kDpPerWheelNotch / 3.0;
    if (event->deltaMode == DOM_DELTA_PAGE) dp *= PointerFeed::kDpPerWheelNotch * 5.0;
    // Down the page is away from what is above.
    static_cast<WebPointerInput*>(self)->feed_.Wheel(
        static_cast<float>(-dp / PointerFeed::kDpPerWheelNotch));
    return EM_TRUE;  // not the page's scroll
}

EM_BOOL WebPointerInput::OnKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
    auto& input = *static_cast<WebPointerInput*>(self);
    // Runs before the Space test, so a press of any key counts as a gesture; releases do not.
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && input.onGesture_) input.onGesture_();
    if (std::strcmp(event->code, "Space") != 0) return EM_FALSE;
    input.feed_.SpaceKey(type == EMSCRIPTEN_EVENT_KEYDOWN);
    return EM_TRUE;  // not a page scroll
}

void WebPointerInput::Touch(int type, const EmscriptenTouchEvent& event) {
    for (int i = 0; i < event.numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event.touches[i];
        if (!touch.isChanged) continue;
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            if (finger_ != -1) continue;
            finger_ = touch.identifier;
            feed_.Move(At(touch));
            feed_.Button(true);
        } else if (touch.identifier == finger_) {
            feed_.Move(At(touch));
            if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) continue;
            if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL)
                feed_.Cancel();  // the page or the system took the finger: no tap
            else
                feed_.Button(false);
            finger_ = -1;
        }
    }
    // Only a finger lifting counts as a gesture that may start sound.
    if (type == EMSCRIPTEN_EVENT_TOUCHEND && onGesture_) onGesture_();
}

void WebPointerInput::Mouse(int type, const EmscriptenMouseEvent& event) {
    if (finger_ != -1) return;  // a finger is the pointer
    const glm::vec2 at(static_cast<float>(event.targetX), static_cast<float>(event.targetY));
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            if (event.button != 0) return;
            mouseHeld_ = true;
            feed_.Move(at);
            feed_.Button(true);
            if (onGesture_) onGesture_();
            break;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            feed_.Move(at);
            break;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            // The window reports every release, so one whose press did not begin on the canvas is
            // dropped here. The position is relative to the window, not the canvas, and is not
            // fed.
            if (event.button != 0 || !mouseHeld_) return;
            mouseHeld_ = false;
            feed_.Button(false);
            break;
    }
}
