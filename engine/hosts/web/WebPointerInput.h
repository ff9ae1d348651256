#pragma once

#include <emscripten/html5.h>

#include <functional>
#include <string>

class PointerFeed;

// The page's touch, mouse and space key, fed to the game as its one pointer (in dp, which are
// CSS pixels). The first finger down is the pointer until it lifts; other fingers are ignored.
// Touch events are taken by the game, so the browser sends no imitation mouse events after
// them and a tap arrives once. The wheel (or a touchpad's two fingers) over the canvas moves a
// tall view, not the page. `onGesture` runs inside each event the browser counts as the
// player's gesture (a finger lifting, a mouse press, a key), where sound may start.
class WebPointerInput {
  public:
    WebPointerInput(std::string canvasSelector, PointerFeed& feed, std::function<void()> onGesture);
    ~WebPointerInput();
    WebPointerInput(const WebPointerInput&) = delete;
    WebPointerInput& operator=(const WebPointerInput&) = delete;

  private:
    // Sets the page's pointer and key handlers to this input's, or, off, takes them away.
    void Listen(bool on);
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
    static EM_BOOL OnWheel(int type, const EmscriptenWheelEvent* event, void* self);
    void Touch(int type, const EmscriptenTouchEvent& event);
    void Mouse(int type, const EmscriptenMouseEvent& event);

    std::string selector_;
    PointerFeed& feed_;
    std::function<void()> onGesture_;
    long finger_ = -1;  // the identifier of the finger that is the pointer; -1: none
    bool mouseHeld_ = false;
};
