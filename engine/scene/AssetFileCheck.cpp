#include "engine/scene/AssetFileCheck.h"

#include <filesystem>
#include <memory>

#include "engine/scene/AssetDatabase.h"
#include "engine/scene/JsonDocument.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/TemplateAsset.h"
#include "platform/Registry.h"

namespace fs = std::filesystem;

namespace {
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}
}  // namespace

AssetFileCheck::Kind AssetFileCheck::KindOf(const std::string& path) const {
    const std::string name = fs::path(path).stem().string();
    if (SameFile(path, assets_.TemplatePath(name))) return Kind::Template;
    if (SameFile(path, assets_.DataPath(name))) return Kind::DataRecord;
    return Kind::Scene;
}

bool AssetFileCheck::Check(const std::string& path, std::string& error) {
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        error = path + ": no such file";
        return false;
    }
    const std::string name = fs::path(path).stem().string();
    switch (KindOf(path)) {
        case Kind::Template:
            return CheckTemplate(path, name, error);
        case Kind::DataRecord:
            return CheckDataRecord(path, name, error);
        case Kind::Scene:
            break;
    }
    return CheckScene(path, error);
}

bool AssetFileCheck::CheckScene(const std::string& path, std::string& error) {
    auto document = std::make_shared<JsonDocument>();
    if (!document->ParseFile(path, error)) return false;
    const JsonValue& root = document->Root();
    if (!root.IsObject() || (!root.Contains("objects") && !root.Contains("templates"))) {
        error = path + ": not a scene file: it has no \"objects\", and it is not in the " +
                "templates or data folder of " + assets_.Directory();
        return false;
    }
    SceneLoader loader(assets_);
    return loader.LoadDocument(std::move(document), path, error) != nullptr;
}

bool AssetFileCheck::CheckTemplate(const std::string& path, const std::string& name,
                                   std::string& error) {
    // The file itself, not a template of the same name that a scene checked earlier declares.
    assets_.SetCurrentScene(path);
    const TemplateAsset* t = assets_.FindTemplate(name, error);
    if (!t) {
        if (!error.starts_with(path)) error = path + ": " + error;
        return false;
    }
    SceneLoader loader(assets_);
    return loader.BuildTemplate(*t, nullptr, error) != nullptr;
}

bool AssetFileCheck::CheckDataRecord(const std::string& path, const std::string& name,
                                     std::string& error) {
    const ClassInfo* cls = Registry::Find(name);
    if (!cls || cls->kind != ClassInfo::Kind::Record) {
        error = path + ": no record class is named \"" + name + "\", so nothing reads this file";
        return false;
    }
    const JsonValue* record = assets_.FindData(name, error);
    if (!record) {
        if (error.empty()) error = path + ": no such file";
        return false;
    }
    SceneLoader loader(assets_);
    return loader.CheckRecord(*cls, *record, path, error);
}
