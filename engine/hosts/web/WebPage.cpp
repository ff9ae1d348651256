#include "engine/hosts/web/WebPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

// clang-format off
EM_JS(void, hs_page_first_frame, (), {
    if (Module.hearthside && Module.hearthside.firstFrame) Module.hearthside.firstFrame();
});

EM_JS(void, hs_page_failed, (const char* reason), {
    var text = UTF8ToString(reason);
    if (Module.hearthside && Module.hearthside.failed) Module.hearthside.failed(text);
});

// pagehide has no html5.h callback; it calls back into the game through the exported
// hearthside_page_hidden.
EM_JS(void, hs_page_listen_pagehide, (), {
    window.addEventListener("pagehide", function() { Module._hearthside_page_hidden(); });
});
// clang-format on

namespace {
void (*g_commit)(void*) = nullptr;
void* g_context = nullptr;

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (event->hidden && g_commit) g_commit(g_context);
    return EM_FALSE;
}
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void hearthside_page_hidden() {
    if (g_commit) g_commit(g_context);
}

namespace WebPage {
void FirstFrameDrawn() {
    hs_page_first_frame();
}

void Failed(const std::string& reason) {
    hs_page_failed(reason.c_str());
}

void OnHidden(void (*commit)(void*), void* context) {
    g_commit = commit;
    g_context = context;
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    hs_page_listen_pagehide();
}
}  // namespace WebPage
