#include "engine/scene/AssetDatabase.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/scene/AnimationClip.h"
#include "engine/scene/ClipReader.h"
#include "engine/scene/JsonDocument.h"
#include "engine/scene/JsonText.h"
#include "engine/scene/TemplateAsset.h"

using nlohmann::ordered_json;

AssetDatabase::AssetDatabase(std::string directory)
    : directory_(std::move(directory)),
      pictures_(std::make_shared<ordered_json>(ordered_json::object())),
      sounds_(std::make_shared<ordered_json>(ordered_json::object())) {}

AssetDatabase::~AssetDatabase() = default;

namespace {
// Names come from scene files: one too long for a path is simply not there, never a throw.
bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// A bare name picks a file in a folder of ours; a slash, "..", or a NUL (which would cut the
// path short) would let it pick any other.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos &&
           name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
}

// A missing manifest is an empty one; a broken one is an error.
bool LoadManifest(const std::string& path, const char* member, ordered_json& out,
                  std::string& error) {
    if (!Exists(path)) {
        out = ordered_json::object();
        return true;
    }
    ordered_json doc;
    if (!ParseJsonFile(path, doc, error)) return false;
    if (!doc.is_object() || !doc.contains(member) || !doc[member].is_object()) {
        error = path + ": expected an object with member \"" + member + "\"";
        return false;
    }
    out = doc[member];
    return true;
}
}  // namespace

bool AssetDatabase::Load(std::string& error) {
    auto pictures = std::make_shared<ordered_json>(), sounds = std::make_shared<ordered_json>();
    if (!LoadManifest(directory_ + "/pictures.json", "pictures", *pictures, error) ||
        !LoadManifest(directory_ + "/sounds.json", "sounds", *sounds, error))
        return false;
    pictures_ = std::move(pictures);
    sounds_ = std::move(sounds);
    return true;
}

std::unique_ptr<AssetDatabase> AssetDatabase::Fresh() const {
    auto fresh = std::make_unique<AssetDatabase>(directory_);
    fresh->sceneFolders_ = sceneFolders_;
    fresh->firstSceneFolders_ = firstSceneFolders_;
    fresh->pictures_ = pictures_;
    fresh->sounds_ = sounds_;
    return fresh;
}

std::string AssetDatabase::ScenePath(const std::string& nameOrPath) const {
    if (nameOrPath.find('/') != std::string::npos || nameOrPath.ends_with(".json"))
        return nameOrPath;
    for (const auto& folder : firstSceneFolders_) {
        std::string first = folder + "/" + nameOrPath + ".json";
        if (std::filesystem::exists(first)) return first;
    }
    std::string own = directory_ + "/scenes/" + nameOrPath + ".json";
    if (Exists(own)) return own;
    for (const auto& folder : sceneFolders_) {
        std::string other = folder + "/" + nameOrPath + ".json";
        if (Exists(other)) return other;
    }
    return own;  // missing: the loader names the place it was looked for
}

std::string AssetDatabase::TemplatePath(const std::string& name) const {
    return directory_ + "/templates/" + name + ".json";
}

std::string AssetDatabase::DataPath(const std::string& name) const {
    return directory_ + "/data/" + name + ".json";
}

const JsonValue* AssetDatabase::FindData(const std::string& name, std::string& error) {
    if (auto it = dataRecords_.find(name); it != dataRecords_.end()) return &it->second->Root();
    std::string path = DataPath(name);
    if (!IsPlainName(name) || !Exists(path)) return nullptr;
    auto document = std::make_unique<JsonDocument>();
    if (!document->ParseFile(path, error)) return nullptr;
    return &(dataRecords_[name] = std::move(document))->Root();
}

bool AssetDatabase::HasPicture(const std::string& name) const {
    return pictures_->contains(name);
}
bool AssetDatabase::HasSound(const std::string& name) const {
    return sounds_->contains(name);
}

const ordered_json* AssetDatabase::PictureDescription(const std::string& name) const {
    auto it = pictures_->find(name);
    return it == pictures_->end() ? nullptr : &*it;
}

const ordered_json* AssetDatabase::SoundDescription(const std::string& name) const {
    auto it = sounds_->find(name);
    return it == sounds_->end() ? nullptr : &*it;
}

std::set<std::string> AssetDatabase::PictureNames() const {
    std::set<std::string> out;
    for (auto it = pictures_->begin(); it != pictures_->end(); ++it) out.insert(it.key());
    return out;
}

std::set<std::string> AssetDatabase::SoundNames() const {
    std::set<std::string> out;
    for (auto it = sounds_->begin(); it != sounds_->end(); ++it) out.insert(it.key());
    return out;
}

const TemplateAsset* AssetDatabase::FindTemplate(const std::string& name, std::string& error) {
    if (auto scene = sceneTemplates_.find(currentScene_); scene != sceneTemplates_.end()) {
        if (auto it = scene->second.find(name); it != scene->second.end()) return it->second.get();
    }
    if (auto it = fileTemplates_.find(name); it != fileTemplates_.end()) return it->second.get();
    if (!IsPlainName(name)) {
        error = "unknown template \"" + name + "\"";
        return nullptr;
    }
    std::string path = TemplatePath(name);
    if (!Exists(path)) {
        error = "unknown template \"" + name + "\"";
        return nullptr;
    }
    auto document = std::make_shared<JsonDocument>();
    if (!document->ParseFile(path, error)) return nullptr;
    auto t = std::make_unique<TemplateAsset>();
    t->name = name;
    t->file = path;
    t->tree = &document->Root();
    t->document = std::move(document);
    return (fileTemplates_[name] = std::move(t)).get();
}

const TemplateAsset* AssetDatabase::AddSceneTemplate(const std::string& scenePath,
                                                     std::unique_ptr<TemplateAsset> t) {
    auto& slot = sceneTemplates_[scenePath][t->name];
    // A reloaded scene may still have clones of the old one alive; keep both.
    if (slot) {
        auto& retired = sceneTemplates_[scenePath + "#retired" + std::to_string(retiredCount_++)];
        retired[t->name] = std::move(slot);
    }
    slot = std::move(t);
    return slot.get();
}

const AnimationClip* AssetDatabase::FindClip(const std::string& name, std::string& error) {
    if (auto scene = sceneClips_.find(currentScene_); scene != sceneClips_.end()) {
        if (auto it = scene->second.find(name); it != scene->second.end()) return it->second;
    }
    if (auto it = fileClips_.find(name); it != fileClips_.end()) return it->second;
    const std::string path = directory_ + "/clips/" + name + ".json";
    if (name.empty() || name.find('/') != std::string::npos ||
        name.find("..") != std::string::npos || !std::filesystem::exists(path)) {
        error = "unknown clip \"" + name + "\"";
        return nullptr;
    }
    JsonDocument document;
    if (!document.ParseFile(path, error)) return nullptr;
    auto clip = std::make_unique<AnimationClip>();
    if (auto fault = ReadClip(document.Root(), name, *clip)) {
        error = path + ": " + (fault->where.empty() ? "" : fault->where + ": ") + fault->what;
        return nullptr;
    }
    clips_.push_back(std::move(clip));
    return fileClips_[name] = clips_.back().get();
}

void AssetDatabase::AddSceneClip(const std::string& scenePath,
                                 std::unique_ptr<AnimationClip> clip) {
    sceneClips_[scenePath][clip->name] = clip.get();
    clips_.push_back(std::move(clip));
}

void AssetDatabase::ClearSceneClips(const std::string& scenePath) {
    sceneClips_.erase(scenePath);
}
