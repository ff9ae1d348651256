/*
 * Checks one asset file and turns what is wrong with it into text an editor can step through.
 * Check makes sure the file exists, then picks one of three routes by where the file lies, each
 * working on a database made for that call. Scenes and templates are built by a SceneLoader, while
 * a record is checked against the registered class of its name. The loader gathers faults in a
 * list, which is sorted and written out in place of its single message.
 */
#include "engine/scene/AssetFileCheck.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/scene/AssetDatabase.h"
#include "engine/scene/JsonDocument.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/TemplateAsset.h"
#include "platform/Registry.h"

namespace fs = std::filesystem;

namespace {
bool SameFile(const std::string& a, const std::string& b) {
    // Asks the file system instead of comparing text, so ./data/x.json and data/x.json match. A
    // missing path sets ec and gives false where the other overload would throw, as happens for a
    // name that has no template.
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}

// Every fault, one a line, in the form compilers give theirs, so that an editor can go to it:
// FILE:LINE:COLUMN: object PATH, field F: message.
std::string Listed(std::vector<SceneFault> faults, const std::string& fallback) {
    // The caller's own message comes back unchanged, so passing error through here loses nothing
    // when the loader collected no fault.
    if (faults.empty()) return fallback;
    // In the file's order: a path resolved at the end of the file is reported where it stands.
    std::stable_sort(faults.begin(), faults.end(), [](const SceneFault& a, const SceneFault& b) {
        return a.file == b.file && (a.line != b.line ? a.line < b.line : a.column < b.column);
    });
    std::string out;
    for (const SceneFault& f : faults) {
        if (!out.empty()) out += '\n';
        if (f.line == 0) {
            out += f.message;
            continue;
        }
        out += f.file + ":" + std::to_string(f.line) + ":" + std::to_string(f.column) +
               ": object " + f.object;
        if (!f.field.empty()) out += ", field " + f.field;
        out += ": " + f.message;
    }
    return out;
}
}  // namespace

AssetFileCheck::Kind AssetFileCheck::KindOf(const std::string& path) const {
    const std::string name = fs::path(path).stem().string();
    if (SameFile(path, assets_.TemplatePath(name))) return Kind::Template;
    if (SameFile(path, assets_.DataPath(name))) return Kind::DataRecord;
    // Scene is the fallback, not something recognised here: CheckScene rejects a file that is not
    // one.
    return Kind::Scene;
}

bool AssetFileCheck::Check(const std::string& path, std::string& error) {
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        error = path + ": no such file";
        return false;
    }
    const std::string name = fs::path(path).stem().string();
    const std::unique_ptr<AssetDatabase> assets = assets_.Fresh();
    switch (KindOf(path)) {
        case Kind::Template:
            return CheckTemplate(*assets, path, name, error);
        case Kind::DataRecord:
            return CheckDataRecord(*assets, path, name, error);
        case Kind::Scene:
            break;
    }
    return CheckScene(*assets, path, error);
}

bool AssetFileCheck::CheckScene(AssetDatabase& assets, const std::string& path,
                                std::string& error) {
    auto document = std::make_shared<JsonDocument>();
    if (!document->ParseFile(path, error)) return false;
    const JsonValue& root = document->Root();
    if (!root.IsObject() || (!root.Contains("objects") && !root.Contains("templates"))) {
        error = path + ": not a scene file: it has no \"objects\", and it is not in the " +
                "templates or data folder of " + assets.Directory();
        return false;
    }
    std::vector<SceneFault> faults;
    SceneLoader loader(assets);
    loader.CollectFaults(&faults);
    // The document is given away here, so the test of its root has to come first.
    const bool ok = loader.LoadDocument(std::move(document), path, error) != nullptr;
    error = Listed(faults, error);
    return ok;
}

bool AssetFileCheck::CheckTemplate(AssetDatabase& assets, const std::string& path,
                                   const std::string& name, std::string& error) {
    const TemplateAsset* t = assets.FindTemplate(name, error);
    if (!t) {
        // Names the file only when the message does not already begin with it.
        if (!error.starts_with(path)) error = path + ": " + error;
        return false;
    }
    std::vector<SceneFault> faults;
    SceneLoader loader(assets);
    loader.CollectFaults(&faults);
    const bool ok = loader.BuildTemplate(*t, nullptr, error) != nullptr;
    error = Listed(faults, error);
    return ok;
}

bool AssetFileCheck::CheckDataRecord(AssetDatabase& assets, const std::string& path,
                                     const std::string& name, std::string& error) {
    const JsonValue* record = assets.FindData(name, error);
    if (!record) {
        // FindData leaves error empty for a missing file; without this the check would fail with
        // no text.
        if (error.empty()) error = path + ": no such file";
        return false;
    }
    // Configuration values (advertising units, store links) are plain records that no class
    // reads field by field: reading them is their whole check.
    const ClassInfo* cls = Registry::Find(name);
    // A class of another kind that happens to share the file's name counts as no record class.
    if (!cls || cls->kind != ClassInfo::Kind::Record) return true;
    std::vector<SceneFault> faults;
    SceneLoader loader(assets);
    loader.CollectFaults(&faults);
    const bool ok = loader.CheckRecord(*cls, *record, path, error);
    error = Listed(faults, error);
    return ok;
}
