#include "engine/lang/Language.h"

#include <algorithm>
#include <filesystem>
#include <optional>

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
};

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
    ++a.generation;
    if (a.onSwitch) a.onSwitch(a.code);
}

void UseEnglish() {
    Active& a = Current();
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
    if (!catalogue) {
        UseEnglish();
        return false;
    }
    Use(code, std::move(*catalogue));
    return true;
}

std::vector<std::string> Shipped(const std::string& assetsDir) {
    std::vector<std::string> codes;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(assetsDir + "/lang", ec))
        if (entry.path().extension() == ".po") codes.push_back(entry.path().stem().string());
    std::sort(codes.begin(), codes.end());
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
    if (const TrText* built = text.Built())
        return built->Fill(Translate(built->context, built->pattern));
    if (!Current().catalogue || !text.translate) return text.text;
    return Translate(text.context, text.text);
}

unsigned Generation() {
    return Current().generation;
}

}  // namespace Language
