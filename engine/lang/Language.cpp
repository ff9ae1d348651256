/*
 * Holds the one active language for the whole program and swaps it on request. Every change of
 * code ends in the catalogue form of Use or in UseEnglish, which raise the generation and then
 * tell the listener. Switch sits above them and may first wait for a pack; its numbered requests
 * decide which arrival still counts. Drawing asks Translate or Drawn, which fall back to the
 * English text when the catalogue has no entry.
 */
#include "engine/lang/Language.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/lang/LanguagePacks.h"
#include "engine/lang/PoCatalogue.h"
#include "engine/store/FileText.h"
#include "platform/Text.h"

namespace {
// A catalogue is some tens of kilobytes; anything near this is not one.
constexpr std::size_t kMaxCatalogueBytes = 4u << 20;

struct Active {
    std::string code = Language::kEnglish;
    std::optional<PoCatalogue> catalogue;
    unsigned generation = 0;
    std::string assetsFolder;
    std::function<void(const std::string&)> onSwitch;
    LanguagePacks* packs = nullptr;
    unsigned switches = 0;    // each switch asked for, numbered
    unsigned waitingFor = 0;  // the switch whose pack is on its way; 0 when none is
    std::vector<std::function<void()>> whenSettled;
};

// Built on first use, so callers need no set-up order among static objects.
Active& Current() {
    static Active active;
    return active;
}
}  // namespace

namespace Language {

const std::string& Code() {
    return Current().code;
}

void SetAssetsFolder(const std::string& folder) {
    Current().assetsFolder = folder;
}

const std::string& AssetsFolder() {
    return Current().assetsFolder;
}

void OnSwitch(std::function<void(const std::string&)> listener) {
    Current().onSwitch = std::move(listener);
}

void Use(const std::string& code, PoCatalogue catalogue) {
    Active& a = Current();
    a.code = code;
    a.catalogue = std::move(catalogue);
    // Code, catalogue and generation are all in place before the listener runs, so it can already
    // draw in the new language.
    ++a.generation;
    if (a.onSwitch) a.onSwitch(a.code);
}

void UseEnglish() {
    Active& a = Current();
    // Already plain English: the generation stays as it is, so nothing is redrawn for no change.
    if (a.code == kEnglish && !a.catalogue) return;
    a.code = kEnglish;
    a.catalogue.reset();
    ++a.generation;
    if (a.onSwitch) a.onSwitch(a.code);
}

bool Use(const std::string& code, const std::string& assetsDir, std::string& error) {
    if (code == kEnglish) {
        UseEnglish();
        return true;
    }
    const std::string path = assetsDir + "/lang/" + code + ".po";
    std::string text, why;
    std::optional<PoCatalogue> catalogue;
    if (!ReadFileText(path, text, why, kMaxCatalogueBytes)) {
        error = "language: " + why + "; playing in English";
    } else if (!(catalogue = PoCatalogue::Parse(text, why))) {
        error = "language: " + path + ": " + why + "; playing in English";
    }
    // Reached with no catalogue after either failure, unreadable file or bad contents; the
    // language spoken before is dropped for English too.
    if (!catalogue) {
        UseEnglish();
        return false;
    }
    Use(code, std::move(*catalogue));
    return true;
}

void SetPacks(LanguagePacks* packs) {
    Current().packs = packs;
}

namespace {
void Settle() {
    Active& a = Current();
    // Cleared before the callbacks run, so a WhenSettled called from inside one runs at once. The
    // list is moved out first because a callback may start another switch and queue new entries
    // while this loop is still going.
    a.waitingFor = 0;
    auto waiting = std::move(a.whenSettled);
    a.whenSettled.clear();
    for (auto& then : waiting) then();
}

Switched UseNow(const std::string& code) {
    Switched result;
    result.ok = Use(code, Current().assetsFolder, result.why);
    return result;
}
}  // namespace

void Switch(const std::string& code, std::function<void(const Switched&)> done) {
    Active& a = Current();
    const unsigned id = ++a.switches;
    // A code that is neither mounted nor offered falls through to UseNow, which tries the assets
    // folder and ends in English if the file cannot be read.
    if (code != kEnglish && a.packs && !a.packs->Mounted(code)) {
        const auto offered = a.packs->Offered();
        if (std::find(offered.begin(), offered.end(), code) != offered.end()) {
            a.waitingFor = id;
            a.packs->Fetch(code, [code, id, done = std::move(done)](const std::string& error) {
                Active& now = Current();
                // Only the latest waiting switch may finish. If switch 1 waits for a pack and
                // switch 2 goes to English, waitingFor becomes 0, so the arrival of pack 1 is
                // ignored and its `done` is not called.
                if (now.waitingFor != id) return;
                Switched result;
                if (error.empty()) {
                    result = UseNow(code);
                } else {
                    result = {false, true,
                              "language: the pack of \"" + code + "\" did not come (" + error +
                                  "); playing on in " +
                                  (now.code == kEnglish ? std::string("English") : now.code)};
                }
                Settle();
                if (done) done(result);
            });
            return;
        }
    }
    const Switched result = UseNow(code);
    // This switch overtakes one still waiting for its pack: settling releases the queued callbacks
    // and makes the late arrival count for nothing.
    if (a.waitingFor) Settle();
    if (done) done(result);
}

void WhenSettled(std::function<void()> then) {
    Active& a = Current();
    if (a.waitingFor)
        a.whenSettled.push_back(std::move(then));
    else
        then();
}

std::vector<std::string> Shipped(const std::string& assetsDir) {
    std::vector<std::string> codes;
    std::error_code ec;
    // With the error code, a missing folder gives an empty loop instead of an exception, leaving
    // the packs and English.
    for (const auto& entry : std::filesystem::directory_iterator(assetsDir + "/lang", ec))
        if (entry.path().extension() == ".po") codes.push_back(entry.path().stem().string());
    if (const LanguagePacks* packs = Current().packs)
        for (const std::string& code : packs->Offered())
            if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
    std::sort(codes.begin(), codes.end());
    // Put in after the sort, which would otherwise place it among the other codes.
    codes.insert(codes.begin(), kEnglish);
    return codes;
}

std::string Translate(std::string_view context, std::string_view english) {
    const Active& a = Current();
    if (a.catalogue)
        if (const std::string* found = a.catalogue->Find(context, english)) return *found;
    return std::string(english);
}

std::string Drawn(const Text& text) {
    // The pattern is translated before its values are filled in, since the catalogue knows the
    // pattern and not the finished sentence. This also runs without a catalogue, as the values
    // must be filled in English too.
    if (const TrText* built = text.Built())
        return built->Fill(Translate(built->context, built->pattern));
    if (!Current().catalogue || !text.translate) return text.text;
    return Translate(text.context, text.text);
}

unsigned Generation() {
    return Current().generation;
}

}  // namespace Language
