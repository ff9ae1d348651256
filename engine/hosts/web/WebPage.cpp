/*
 * Carries calls between the game and the page's JavaScript. Going out, thin C++ functions call
 * hooks on Module.hearthside, and a hook the page does not define is skipped. Coming in,
 * visibilitychange and pagehide both end in the one callback kept by OnVisibility. The player's
 * back is not called in but noted by a popstate listener, and SyncBackEntry picks it up when the
 * game next asks.
 */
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

EM_JS(void, hs_page_language, (const char* code), {
    if (Module.hearthside && Module.hearthside.language) Module.hearthside.language(UTF8ToString(code));
});

EM_JS(void, hs_page_playing_elsewhere, (), {
    if (Module.hearthside && Module.hearthside.elsewhere) Module.hearthside.elsewhere();
});

// pagehide has no html5.h callback; it calls back into the game through the exported
// hearthside_page_hidden.
EM_JS(void, hs_page_listen_pagehide, (), {
    window.addEventListener("pagehide", function() { Module._hearthside_page_hidden(); });
});

// The page measures the insets (env(safe-area-inset-*)) on an element of its own.
EM_JS(void, hs_page_safe_area, (float* out), {
    var insets = Module.hearthside && Module.hearthside.safeArea ? Module.hearthside.safeArea()
                                                                 : [0, 0, 0, 0];
    for (var i = 0; i < 4; ++i) HEAPF32[(out >> 2) + i] = insets[i] || 0;
});

EM_JS(void, hs_page_suspend_sound, (int suspended), {
    if (typeof AL === "undefined" || !AL.contexts) return;
    for (var id in AL.contexts) {
        var context = AL.contexts[id];
        if (!context || !context.audioCtx) continue;
        // Both calls return promises; a refusal is swallowed so that it does not surface as an
        // unhandled rejection.
        var done = suspended ? context.audioCtx.suspend() : context.audioCtx.resume();
        if (done && done.catch) done.catch(function() {});
    }
});

// One entry of the game's own on top of the page's while anything the back gesture closes is
// open. The player's back pops it (the game then goes back); the game's own buttons take it
// away unseen.
EM_JS(int, hs_page_sync_back_entry, (int open), {
    var back = Module.hearthsideBack;
    if (!back) {
        // Kept on Module so that the listener is added once. held says the game's entry is on top,
        // ownPops counts the popstate events still due from the game's own history.back(), and
        // wentBack holds the player's back until it is reported.
        back = Module.hearthsideBack = {held: false, ownPops: 0, wentBack: false};
        window.addEventListener("popstate", function() {
            if (back.ownPops > 0) { back.ownPops--; return; }
            if (back.held) { back.held = false; back.wentBack = true; }
        });
    }
    if (back.wentBack) { back.wentBack = false; return 1; }
    if (open && !back.held) {
        // A call that reports the player's back returns before this, so if something is still open
        // the next call pushes a fresh entry.
        history.pushState({hearthside: "open"}, "");
        back.held = true;
    } else if (!open && back.held) {
        back.held = false;
        // history.back() finishes later, so the count marks its popstate as the game's own: it
        // goes from 1 to 0 and wentBack stays false.
        back.ownPops++;
        history.back();
    }
    return 0;
});
// Leaves the back state alone: with the game's entry held, this step would pop just that entry and
// count as the player's back.
EM_JS(void, hs_page_leave, (), { history.back(); });
// clang-format on

namespace {
// Null until OnVisibility is called; events before that are dropped.
void (*g_changed)(void*, bool) = nullptr;
void* g_context = nullptr;

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (g_changed) g_changed(g_context, event->hidden);
    return EM_FALSE;
}
}  // namespace

// Reports hidden whatever the visibility event said, so the callback can get true twice in a row.
extern "C" EMSCRIPTEN_KEEPALIVE void hearthside_page_hidden() {
    if (g_changed) g_changed(g_context, true);
}

namespace WebPage {
void FirstFrameDrawn() {
    hs_page_first_frame();
}

void Failed(const std::string& reason) {
    hs_page_failed(reason.c_str());
}

void PlayingElsewhere() {
    hs_page_playing_elsewhere();
}

void OnVisibility(void (*changed)(void*, bool), void* context) {
    // Stored before the listeners are added, so the first event already finds its target.
    g_changed = changed;
    g_context = context;
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibilityChange);
    hs_page_listen_pagehide();
}

glm::vec4 SafeArea() {
    float insets[4] = {0, 0, 0, 0};
    // The page fills the array before this returns, so a local is enough; an inset that is missing
    // or not a number becomes 0.
    hs_page_safe_area(insets);
    return {insets[0], insets[1], insets[2], insets[3]};
}

void SuspendSound(bool suspended) {
    hs_page_suspend_sound(suspended ? 1 : 0);
}

bool SyncBackEntry(bool open) {
    return hs_page_sync_back_entry(open ? 1 : 0) != 0;
}

void LeavePage() {
    hs_page_leave();
}

void LanguageChanged(const std::string& code) {
    hs_page_language(code.c_str());
}
}  // namespace WebPage
