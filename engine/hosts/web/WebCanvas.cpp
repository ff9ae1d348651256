/*
 * Creates the WebGL 2 context and tracks the canvas in two units, layout size in dp and backing
 * store in device pixels. Open takes the first measurement, and later FollowLayout calls pick up
 * changes.
 */
#include "engine/hosts/web/WebCanvas.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

WebCanvas::~WebCanvas() {
    if (context_) emscripten_webgl_destroy_context(context_);
}

bool WebCanvas::Open(std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.antialias = EM_FALSE;  // the desktop window has none either
    attributes.premultipliedAlpha = EM_FALSE;
    context_ = emscripten_webgl_create_context(selector_.c_str(), &attributes);
    // Failure comes back as zero or a negative code; storing 0 keeps the destructor from
    // destroying a context that was never made.
    if (context_ <= 0) {
        context_ = 0;
        error = "this browser has no WebGL 2";
        return false;
    }
    if (emscripten_webgl_make_context_current(context_) != EMSCRIPTEN_RESULT_SUCCESS) {
        error = "the WebGL 2 context cannot be made current";
        return false;
    }
    FollowLayout();
    return true;
}

void WebCanvas::FollowLayout() {
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(selector_.c_str(), &cssWidth, &cssHeight);
    const double ratio = std::max(0.25, emscripten_get_device_pixel_ratio());
    sizeDp_ = glm::vec2(static_cast<float>(std::max(1.0, cssWidth)),
                        static_cast<float>(std::max(1.0, cssHeight)));
    // A layout of 390 by 844 at ratio 3 gives 1170 by 2532 pixels; a collapsed canvas still gets 1
    // by 1.
    const glm::ivec2 px(std::max(1, static_cast<int>(std::lround(sizeDp_.x * ratio))),
                        std::max(1, static_cast<int>(std::lround(sizeDp_.y * ratio))));
    // Setting a canvas's size clears it even when the numbers are the same, so an unchanged size
    // is left alone.
    if (px == sizePx_) return;
    sizePx_ = px;
    emscripten_set_canvas_element_size(selector_.c_str(), px.x, px.y);
}
