#pragma once

// The property the scene file fuzz target checks, shared with the test that replays its
// corpus. Answers an empty string, or what went wrong.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/AssetDatabase.h"
#include "engine/scene/JsonDocument.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/scene/Utf8Check.h"
#include "platform/Registry.h"
#include "platform/Text.h"

namespace scene_fuzz {

// What the loader promises of what it accepts: names and texts that are well-formed and
// within the length limit.
inline std::string CheckAccepted(const GameObject& object) {
    auto bad = [](const std::string& s) {
        return s.empty() || s.size() > SceneLoader::kMaxTextBytes ||
               FirstInvalidUtf8Byte(s) != std::string::npos;
    };
    if (bad(object.name)) return "accepted an object name that is empty, too long or not UTF-8";
    for (const auto& c : object.Components())
        if (auto* text = dynamic_cast<const Text*>(c.get()))
            if (text->text.size() > SceneLoader::kMaxTextBytes ||
                FirstInvalidUtf8Byte(text->text) != std::string::npos)
                return "accepted a text that is too long or not UTF-8";
    for (const auto& child : object.Children())
        if (std::string fault = CheckAccepted(*child); !fault.empty()) return fault;
    return "";
}

// Either a built tree that keeps the promise, or a message that names the file.
inline std::string CheckOutcome(const std::unique_ptr<BuiltScene>& built, const std::string& error,
                                const std::string& file) {
    if (!built) {
        if (!error.starts_with(file)) return "refused without naming the file: " + error;
        if (PrintableText(error) != error) return "a message that is not printable: " + error;
        return "";
    }
    for (const auto& root : built->roots)
        if (std::string fault = CheckAccepted(*root); !fault.empty()) return fault;
    return "";
}

}  // namespace scene_fuzz

// Any bytes read the three ways the game reads an asset file: as a scene (with the real asset
// folder, so names of pictures, sounds, templates and data records resolve), as a template
// built on its own, and as the item catalogue's data record. None may crash, throw or
// leave a fault unnamed.
inline std::string CheckSceneFileInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // A fresh asset database each time: scene templates it registers are kept for good.
    static const std::unique_ptr<AssetDatabase> folder = [] {
        auto loaded = std::make_unique<AssetDatabase>(HEARTHSIDE_ASSETS_DIR);
        std::string error;
        return loaded->Load(error) ? std::move(loaded) : nullptr;
    }();
    if (!folder) return "the asset folder does not load";
    const std::unique_ptr<AssetDatabase> assets = folder->Fresh();
    std::string error;

    SceneLoader loader(*assets);
    {
        auto built = loader.LoadText(text, "fuzz.json", error);
        if (std::string fault = scene_fuzz::CheckOutcome(built, error, "fuzz.json"); !fault.empty())
            return "as a scene: " + fault;
        // A scene is built an object at a time as it is read; read whole first, it must come
        // out the same, or be refused with the same message.
        const std::unique_ptr<AssetDatabase> apart = folder->Fresh();
        auto whole = std::make_shared<JsonDocument>();
        std::string wholeError;
        std::unique_ptr<BuiltScene> builtWhole;
        if (whole->Parse(text, "fuzz.json", wholeError))
            builtWhole = SceneLoader(*apart).LoadDocument(whole, "fuzz.json", wholeError);
        if (!built != !builtWhole || wholeError != error)
            return "as a scene read whole: \"" + wholeError + "\" where built as read: \"" + error +
                   "\"";
        if (built && built->objects.size() != builtWhole->objects.size())
            return "as a scene read whole: another number of objects";
        // Checked as --check checks it, going on past each fault: the same verdict, and the
        // first fault it keeps is the one the load stopped at.
        if (builtWhole || !wholeError.starts_with("fuzz.json:")) {
            std::vector<SceneFault> faults;
            const std::unique_ptr<AssetDatabase> own = folder->Fresh();
            SceneLoader checker(*own);
            checker.CollectFaults(&faults);
            std::string checkError;
            const bool checked = checker.LoadDocument(whole, "fuzz.json", checkError) != nullptr;
            if (checked != (builtWhole != nullptr) || checked != faults.empty())
                return "checked past its faults: another verdict";
            if (!checked && faults.front().text != wholeError)
                return "checked past its faults: first \"" + faults.front().text +
                       "\" where the load stopped at \"" + wholeError + "\"";
            for (const SceneFault& f : faults)
                if (f.line < 0 || (f.line > 0 && f.file != "fuzz.json") ||
                    PrintableText(f.message) != f.message)
                    return "checked past its faults: a fault without its place: " + f.text;
        }
    }
    auto document = std::make_shared<JsonDocument>();
    error.clear();
    if (!document->Parse(text, "fuzz-template.json", error)) {
        if (!error.starts_with("fuzz-template.json:")) return "reader: unnamed fault: " + error;
        if (PrintableText(error) != error) return "reader: a message that is not printable";
        return "";
    }
    TemplateAsset asTemplate;
    asTemplate.name = "Fuzz";
    asTemplate.file = "fuzz-template.json";
    asTemplate.document = document;
    asTemplate.tree = &document->Root();
    {
        auto built = loader.BuildTemplate(asTemplate, nullptr, error);
        if (std::string fault = scene_fuzz::CheckOutcome(built, error, "fuzz-template.json");
            !fault.empty())
            return "as a template: " + fault;
    }
    const ClassInfo* catalogue = Registry::Find("ItemDatabaseEntity");
    if (!catalogue) return "the item catalogue's record class is not registered";
    error.clear();
    if (!loader.CheckRecord(*catalogue, document->Root(), "fuzz-data.json", error) &&
        (!error.starts_with("fuzz-data.json") || PrintableText(error) != error))
        return "as a data record: refused without naming the file or unprintably: " + error;
    return "";
}
