/*
 * Brings language packs from the page into the game's assets folder. The constructor reads which
 * codes the page offers, and Fetch asks the page for one and queues the caller's callback. The
 * page's promise later comes back through the exported C function, which finds the live object by
 * its static pointer and calls Arrived. That unpacks the bytes and then runs the callbacks queued
 * for the code, with an empty string for success or the reason for failure.
 */
#include "engine/hosts/web/WebLanguagePacks.h"

#include <emscripten.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/lang/LanguagePack.h"
#include "engine/render/Font.h"

// clang-format off
// The languages the page has packs for, as "ja,..." (malloc'ed).
EM_JS(char*, hs_page_language_packs, (), {
    var packs = Module.hearthside && Module.hearthside.languagePacks;
    var codes = packs ? Object.keys(packs).join(",") : "";
    var size = lengthBytesUTF8(codes) + 1;
    var out = _malloc(size);
    stringToUTF8(codes, out, size);
    return out;
});

// The page fetches the pack (from its offline cache when it has it) and hands its bytes over.
EM_JS(void, hs_page_fetch_language_pack, (const char* codeText), {
    var code = UTF8ToString(codeText);
    function answer(bytes, why) {
        var at = 0;
        if (bytes) {
            // At least one byte is allocated, so an empty pack still arrives as a non-null pointer
            // and is refused by size or content, not mistaken for a missing answer.
            at = _malloc(Math.max(1, bytes.length));
            HEAPU8.set(bytes, at);
        }
        Module.ccall("hearthside_language_pack_arrived", null,
                     ["string", "number", "number", "string"],
                     [code, at, bytes ? bytes.length : 0, why]);
    }
    var fetching = Module.hearthside && Module.hearthside.languagePack
        ? Module.hearthside.languagePack(code) : Promise.reject(new Error("the page has no packs"));
    fetching.then(function(buffer) { answer(new Uint8Array(buffer), ""); },
                  function(error) { answer(null, String((error && error.message) || error)); });
});
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE void hearthside_language_pack_arrived(const char* code,
                                                                      unsigned char* bytes,
                                                                      int size, const char* why) {
    // The answer can come after the object is gone; the buffer then has no other owner and is
    // freed here.
    if (WebLanguagePacks* packs = WebLanguagePacks::Instance())
        packs->Arrived(code, bytes, size, why);
    else
        std::free(bytes);
}

WebLanguagePacks* WebLanguagePacks::instance_ = nullptr;

WebLanguagePacks::WebLanguagePacks(std::string assetsDir) : assetsDir_(std::move(assetsDir)) {
    // The page's string is malloc'ed, so it is released with free; the codes are copied into
    // offered_ before that happens.
    std::unique_ptr<char, decltype(&std::free)> codes(hs_page_language_packs(), &std::free);
    const std::string_view list = codes.get();
    // For "ja,ko" the first pass takes 0 to 2 and moves to 3, the second takes 3 to 5 and moves to
    // 6, which ends the loop. An empty list adds nothing.
    for (std::size_t at = 0; at < list.size();) {
        std::size_t comma = list.find(',', at);
        if (comma == std::string_view::npos) comma = list.size();
        if (comma > at) offered_.emplace_back(list.substr(at, comma - at));
        at = comma + 1;
    }
    instance_ = this;
}

WebLanguagePacks::~WebLanguagePacks() {
    // An object created later has already put itself here, and must stay reachable.
    if (instance_ == this) instance_ = nullptr;
}

bool WebLanguagePacks::Mounted(const std::string& code) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(assetsDir_ + "/lang/" + code + ".po", ec);
}

void WebLanguagePacks::Fetch(const std::string& code, Done done) {
    auto& waiting = waiting_[code];
    waiting.push_back(std::move(done));
    // Only the first caller for a code starts a fetch; those who ask while it is under way share
    // its answer.
    if (waiting.size() == 1) hs_page_fetch_language_pack(code.c_str());
}

void WebLanguagePacks::Arrived(const std::string& code, unsigned char* bytes, int size,
                               const std::string& why) {
    // Frees the buffer on each way out, also when the page sent a reason.
    std::unique_ptr<unsigned char, decltype(&std::free)> owned(bytes, &std::free);
    std::string error = why;
    if (bytes && error.empty()) {
        const std::string_view pack(reinterpret_cast<const char*>(bytes),
                                    static_cast<std::size_t>(size));
        if (LanguagePack::Unpack(pack, assetsDir_, error))
            Font::LookForJapaneseAgain();  // the pack's face replaces the names-only one
        else
            error = "the pack does not read: " + error;
    } else if (error.empty()) {
        error = "no bytes came";
    }
    // The list is taken out and erased before the callbacks run, so one that calls Fetch again for
    // this code starts a new request and does not grow the list being walked.
    auto waiting = std::move(waiting_[code]);
    waiting_.erase(code);
    for (auto& done : waiting) done(error);
}
