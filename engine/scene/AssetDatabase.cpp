/*
 * Finds a game's assets by name below one directory. Load reads the manifests of pictures,
 * surfaces and sounds at once, while templates, clips and data records are read from their files
 * when first asked for and then kept. Templates and clips that a scene brings itself are looked up
 * under the current scene before the shared files, so a scene can have its own version of a name.
 * Pointers handed out point into what the database keeps, and replaced scene templates and clips
 * are held on to for those still using them.
 */
#include "engine/scene/AssetDatabase.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/scene/AnimationClip.h"
#include "engine/scene/ClipReader.h"
#include "engine/scene/JsonDocument.h"
#include "engine/scene/JsonText.h"
#include "engine/scene/ManifestEntries.h"
#include "engine/scene/TemplateAsset.h"

using nlohmann::ordered_json;

// The manifests start as empty objects rather than null pointers, as the lookups use them without
// a check and may be called before Load.
AssetDatabase::AssetDatabase(std::string directory)
    : directory_(std::move(directory)),
      pictures_(std::make_shared<ManifestEntries>()),
      sounds_(std::make_shared<ManifestEntries>()),
      surfaces_(std::make_shared<ManifestEntries>()) {}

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
    // The test for ".." is on the whole text, so a name such as "a..b" is refused too.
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
    // The order matters: indexing with [] throws on a value that is neither an object nor null,
    // and adds a missing member to one that is an object.
    if (!doc.is_object() || !doc.contains(member) || !doc[member].is_object()) {
        error = path + ": expected an object with member \"" + member + "\"";
        return false;
    }
    // Only the entries are handed on, without the object around them.
    out = doc[member];
    return true;
}
}  // namespace

namespace {
// The palette of pictures.json: names for "#rrggbb" or "#rrggbbaa" colours.
bool ReadPalette(const std::string& path, const ordered_json& doc,
                 std::map<std::string, glm::vec4>& out, std::string& error) {
    out.clear();
    if (!doc.contains("palette")) return true;
    if (!doc["palette"].is_object()) {
        error = path + ": \"palette\" must be an object of colours";
        return false;
    }
    for (auto it = doc["palette"].begin(); it != doc["palette"].end(); ++it) {
        // A value that is not a string becomes an empty one, which fails the length test below and
        // gets the same message as a badly written colour.
        const std::string text = it->is_string() ? it->get<std::string>() : "";
        bool hex = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                   text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!hex) {
            error = path + ": palette." + it.key() + ": expected \"#rrggbb\" or \"#rrggbbaa\"";
            return false;
        }
        auto channel = [&](std::size_t at) {
            // Two hex digits make one channel, so "#ff8000" gives 255/255 = 1, 128/255 = about 0.5
            // and 0, with alpha 1 as no fourth pair is given. The digits were checked above, so
            // stoi has nothing to throw about.
            return std::stoi(text.substr(at, 2), nullptr, 16) / 255.0f;
        };
        out[it.key()] = {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
    }
    return true;
}

// Colour settings of drawings and patterns that name a palette colour get its "#rrggbb", so
// the drawing code sees colours only; a name not in the palette is left for it to refuse.
void ResolvePaletteNames(ordered_json& node, const ordered_json& palette) {
    // Only values under these keys are taken as colours; elsewhere a text that happens to match a
    // palette name, such as a caption, stays as it is.
    static const char* const kColourKeys[] = {"fill", "stroke", "background", "colors"};
    if (node.is_array()) {
        for (auto& child : node) ResolvePaletteNames(child, palette);
        return;
    }
    if (!node.is_object()) return;
    // With "sand" as "#d8c090" in the palette, "fill": "sand" becomes "fill": "#d8c090". The
    // palette has been checked by then, so what is put in is a hex colour and needs no second
    // lookup.
    auto resolve = [&](ordered_json& v) {
        if (v.is_string() && !v.get<std::string>().starts_with("#") &&
            palette.contains(v.get<std::string>()))
            v = palette[v.get<std::string>()];
    };
    for (auto it = node.begin(); it != node.end(); ++it) {
        bool colour = false;
        for (const char* key : kColourKeys) colour = colour || it.key() == key;
        if (colour && it->is_array()) {
            // A list of colours is resolved entry by entry, so names and hex values can be mixed
            // in it.
            for (auto& v : *it) resolve(v);
        } else if (colour) {
            resolve(*it);
        } else {
            // Any other member is searched for colours further down, to whatever depth the drawing
            // is nested.
            ResolvePaletteNames(*it, palette);
        }
    }
}

bool LoadPictures(const std::string& path, ordered_json& pictures, ordered_json& surfaces,
                  std::map<std::string, glm::vec4>& palette, ordered_json& paletteNames,
                  std::string& error) {
    // Everything is emptied first, so a missing file gives empty results and not what the caller
    // had before.
    pictures = ordered_json::object();
    surfaces = ordered_json::object();
    paletteNames = ordered_json::object();
    palette.clear();
    if (!std::filesystem::exists(path)) return true;
    ordered_json doc;
    if (!ParseJsonFile(path, doc, error)) return false;
    if (!doc.is_object() || !doc.contains("pictures") || !doc["pictures"].is_object()) {
        error = path + ": expected an object with member \"pictures\"";
        return false;
    }
    // A misspelled section is reported here instead of being left out without a word.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "pictures" && it.key() != "surfaces" && it.key() != "palette") {
            error = path + ": unknown member \"" + it.key() + "\"";
            return false;
        }
    if (doc.contains("surfaces") && !doc["surfaces"].is_object()) {
        error = path + ": \"surfaces\" must be an object of patterns";
        return false;
    }
    // The palette is checked before any name is replaced, as its values are copied into the
    // drawings as they stand.
    if (!ReadPalette(path, doc, palette, error)) return false;
    pictures = doc["pictures"];
    if (doc.contains("surfaces")) surfaces = doc["surfaces"];
    if (doc.contains("palette")) {
        // Handed back in text form as well, for the drawings in the pictures folder, which are
        // resolved later.
        paletteNames = doc["palette"];
        ResolvePaletteNames(pictures, doc["palette"]);
        ResolvePaletteNames(surfaces, doc["palette"]);
    }
    // Pictures and surfaces share one set of names, so a name must mean one or the other.
    for (auto it = surfaces.begin(); it != surfaces.end(); ++it)
        if (pictures.contains(it.key())) {
            error = path + ": \"" + it.key() + "\" is both a picture and a surface";
            return false;
        }
    return true;
}

// pictures/*.json: more drawings, one file per part of the game (a room's posters and notes),
// so that each can be changed on its own. They share pictures.json's palette; a name given
// twice anywhere is an error, as one drawing would silently replace the other.
bool LoadMorePictures(const std::string& folder, const ordered_json& paletteNames,
                      ordered_json& pictures, const ordered_json& surfaces, std::string& error) {
    std::error_code ec;
    // The folder is optional; without it the pictures are just those of the manifest.
    if (!std::filesystem::is_directory(folder, ec)) return true;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path().string());
    // A directory lists its files in no fixed order. Sorted, they are merged in the same order
    // everywhere, and a name given twice is reported against the same file each time.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        ordered_json doc;
        if (!ParseJsonFile(path, doc, error)) return false;
        // With exactly one member allowed, a palette or surfaces placed in one of these files is
        // an error, not something ignored.
        if (!doc.is_object() || doc.size() != 1 || !doc.contains("pictures") ||
            !doc["pictures"].is_object()) {
            error = path + ": expected an object with the one member \"pictures\"";
            return false;
        }
        ordered_json more = doc["pictures"];
        ResolvePaletteNames(more, paletteNames);
        for (auto it = more.begin(); it != more.end(); ++it) {
            // Pictures already holds those of the files before this one, so this finds repeats
            // between two files of the folder as well as with the main manifest.
            if (pictures.contains(it.key()) || surfaces.contains(it.key())) {
                error = path + ": \"" + it.key() + "\" is drawn in another manifest too";
                return false;
            }
            pictures[it.key()] = *it;
        }
    }
    return true;
}
}  // namespace

bool AssetDatabase::Load(std::string& error) {
    auto pictures = std::make_shared<ordered_json>(), sounds = std::make_shared<ordered_json>(),
         surfaces = std::make_shared<ordered_json>();
    ordered_json paletteNames;
    // The order is needed: the second step uses the palette names and entries that the first one
    // fills, and the first failure skips the rest.
    if (!LoadPictures(directory_ + "/pictures.json", *pictures, *surfaces, palette_, paletteNames,
                      error) ||
        !LoadMorePictures(directory_ + "/pictures", paletteNames, *pictures, *surfaces, error) ||
        !LoadManifest(directory_ + "/sounds.json", "sounds", *sounds, error))
        return false;
    // The manifests are put in place after all the files have been read, so a failed load leaves
    // the previous three in use. New objects are made rather than the old ones changed, because a
    // database from Fresh may share those.
    pictures_ = std::make_shared<ManifestEntries>(*pictures);
    sounds_ = std::make_shared<ManifestEntries>(*sounds);
    surfaces_ = std::make_shared<ManifestEntries>(*surfaces);
    return true;
}

// Gives a database for the same directory that shares the manifests already read and copies the
// palette and scene folders. Templates, clips and data records are not carried over, so the new
// one reads their files again when asked.
std::unique_ptr<AssetDatabase> AssetDatabase::Fresh() const {
    auto fresh = std::make_unique<AssetDatabase>(directory_);
    fresh->sceneFolders_ = sceneFolders_;
    fresh->firstSceneFolders_ = firstSceneFolders_;
    fresh->pictures_ = pictures_;
    fresh->sounds_ = sounds_;
    fresh->surfaces_ = surfaces_;
    fresh->palette_ = palette_;
    return fresh;
}

std::string AssetDatabase::ScenePath(const std::string& nameOrPath) const {
    // A path is taken as given, whether or not the file is there; only a bare name is searched
    // for.
    if (nameOrPath.find('/') != std::string::npos || nameOrPath.ends_with(".json"))
        return nameOrPath;
    // These folders come before the game's own scenes and can replace one of the same name. The
    // folders further down are tried last, so they can add scenes but not replace any.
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

// Only puts the path together; FindData checks the name before it touches the file.
std::string AssetDatabase::DataPath(const std::string& name) const {
    return directory_ + "/data/" + name + ".json";
}

// Null has two meanings: for a name that is not plain or has no file, error is left untouched,
// while for a file that cannot be parsed it is passed to the parser to fill. A caller tells them
// apart by starting with an empty error.
const JsonValue* AssetDatabase::FindData(const std::string& name, std::string& error) {
    if (auto it = dataRecords_.find(name); it != dataRecords_.end()) return &it->second->Root();
    std::string path = DataPath(name);
    if (!IsPlainName(name) || !Exists(path)) return nullptr;
    auto document = std::make_unique<JsonDocument>();
    if (!document->ParseFile(path, error)) return nullptr;
    // The document is kept because the returned value is part of it. A file that failed to parse
    // is not kept, so the next call tries it again.
    return &(dataRecords_[name] = std::move(document))->Root();
}

bool AssetDatabase::HasPicture(const std::string& name) const {
    return pictures_->Contains(name);
}
bool AssetDatabase::HasSound(const std::string& name) const {
    return sounds_->Contains(name);
}
bool AssetDatabase::HasSurface(const std::string& name) const {
    return surfaces_->Contains(name);
}

// Leaves out as it was when the name is unknown, so a caller can put a default there first.
bool AssetDatabase::PaletteColour(const std::string& name, glm::vec4& out) const {
    auto it = palette_.find(name);
    if (it == palette_.end()) return false;
    out = it->second;
    return true;
}

const ordered_json* AssetDatabase::SurfaceDescription(const std::string& name) const {
    return surfaces_->Find(name);
}

std::set<std::string> AssetDatabase::SurfaceNames() const {
    return surfaces_->Names();
}

// Palette names in the description were replaced during Load; a colour name still found here was
// not in the palette.
const ordered_json* AssetDatabase::PictureDescription(const std::string& name) const {
    return pictures_->Find(name);
}

const ordered_json* AssetDatabase::SoundDescription(const std::string& name) const {
    return sounds_->Find(name);
}

std::set<std::string> AssetDatabase::PictureNames() const {
    return pictures_->Names();
}

std::set<std::string> AssetDatabase::SoundNames() const {
    return sounds_->Names();
}

const TemplateAsset* AssetDatabase::FindTemplate(const std::string& name, std::string& error) {
    // The scene's own templates come first. Looking up with find, not [], keeps a scene without
    // templates from getting an empty entry.
    if (auto scene = sceneTemplates_.find(currentScene_); scene != sceneTemplates_.end()) {
        if (auto it = scene->second.find(name); it != scene->second.end()) return it->second.get();
    }
    if (auto it = fileTemplates_.find(name); it != fileTemplates_.end()) return it->second.get();
    // Tested after the two lookups, so the rule covers names that would pick a file, while a
    // scene's own template may be called anything.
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
    t->source = path;
    // The tree points into the document, so the template holds both. The address is taken before
    // the next line moves the pointer away; the document itself stays where it is.
    t->tree = &document->Root();
    t->document = std::move(document);
    return (fileTemplates_[name] = std::move(t)).get();
}

const TemplateAsset* AssetDatabase::AddSceneTemplate(const std::string& scenePath,
                                                     std::unique_ptr<TemplateAsset> t) {
    // Makes an empty slot for a name that is new to the scene; a filled one means that the scene
    // was loaded before.
    auto& slot = sceneTemplates_[scenePath][t->name];
    // A reloaded scene may still have clones of the old one alive; keep both.
    if (slot) {
        // The old template moves to a key of its own: with the count at 3, one from "a.json" goes
        // under "a.json#retired3". Its address does not change, so pointers to it stay good, and
        // the rising count keeps later reloads from overwriting it.
        auto& retired = sceneTemplates_[scenePath + "#retired" + std::to_string(retiredCount_++)];
        retired[t->name] = std::move(slot);
    }
    slot = std::move(t);
    return slot.get();
}

// Searches in the same order as FindTemplate: the current scene's clips, the clip files already
// read, then the clips folder. The two maps hold plain pointers, while clips_ owns every clip.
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
    // The document can be dropped on return, since a clip holds its own texts and keys.
    JsonDocument document;
    if (!document.ParseFile(path, error)) return nullptr;
    auto clip = std::make_unique<AnimationClip>();
    if (auto fault = ReadClip(document.Root(), name, *clip)) {
        // The place within the file is given when the reader names one: "path: where: what", or
        // else "path: what".
        error = path + ": " + (fault->where.empty() ? "" : fault->where + ": ") + fault->what;
        return nullptr;
    }
    clips_.push_back(std::move(clip));
    return fileClips_[name] = clips_.back().get();
}

void AssetDatabase::AddSceneClip(const std::string& scenePath,
                                 std::unique_ptr<AnimationClip> clip) {
    // The name and the address are taken before the next line gives the clip away. A second clip
    // of the same name takes over the entry, but the first remains in clips_ for objects still
    // playing it.
    sceneClips_[scenePath][clip->name] = clip.get();
    clips_.push_back(std::move(clip));
}

void AssetDatabase::ClearSceneClips(const std::string& scenePath) {
    // Forgets the names only. The clips stay in clips_, so pointers to them remain good, and a
    // later search for such a name goes on to the clip files.
    sceneClips_.erase(scenePath);
}
