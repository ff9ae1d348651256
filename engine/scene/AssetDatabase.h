#pragma once

#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

class JsonDocument;
class JsonValue;
class ManifestEntries;
struct AnimationClip;
struct TemplateAsset;

// The assets folder: scene files, the picture and sound manifests, templates and data records.
//   scenes/NAME.json       scene files
//   pictures.json          {"palette": {NAME: COLOUR, ...}, "pictures": {NAME: drawing, ...},
//                           "surfaces": {NAME: pattern, ...}}; drawings, patterns and scene
//                           files may name a palette colour where a "#rrggbb" colour goes
//   pictures/*.json        {"pictures": {...}}: more drawings, one file per part of the game
//   sounds.json            {"sounds": {NAME: recipe, ...}}
//   templates/NAME.json    one object tree each
//   data/NAME.json         records such as the item catalogue (--check reads each as the
//                          record class NAME)
//   clips/NAME.json        animation clips, one each
class AssetDatabase {
  public:
    explicit AssetDatabase(std::string directory);
    ~AssetDatabase();

    // Reads the manifests; false with a message naming the file when one is broken.
    bool Load(std::string& error);
    // Another database of the same folders and manifests, holding none of the templates and
    // records read here since: each file --check reads starts from a clean one.
    std::unique_ptr<AssetDatabase> Fresh() const;

    const std::string& Directory() const { return directory_; }
    // A bare name means assets/scenes/NAME.json, else NAME.json in a folder added below;
    // anything with a slash or ".json" is a path.
    std::string ScenePath(const std::string& nameOrPath) const;
    // Another folder of scenes found by bare name (the demo's), after assets/scenes/.
    void AddSceneFolder(std::string folder) { sceneFolders_.push_back(std::move(folder)); }
    // A folder of scenes found by bare name before assets/scenes/ (stand-ins for the game's
    // own, such as test fixtures).
    void AddSceneFolderFirst(std::string folder) {
        firstSceneFolders_.push_back(std::move(folder));
    }
    std::string TemplatePath(const std::string& name) const;
    std::string DataPath(const std::string& name) const;
    // The record in data/NAME.json, read once and then kept. Null when there is no such file
    // (error left empty) or when it does not parse (error says where).
    const JsonValue* FindData(const std::string& name, std::string& error);

    bool HasPicture(const std::string& name) const;
    bool HasSound(const std::string& name) const;
    bool HasSurface(const std::string& name) const;
    // The palette's colour of that name (channels 0..1); false when the palette has none.
    bool PaletteColour(const std::string& name, glm::vec4& out) const;
    // The drawing or recipe of one asset, as written in its manifest; null when unknown.
    const nlohmann::ordered_json* PictureDescription(const std::string& name) const;
    const nlohmann::ordered_json* SoundDescription(const std::string& name) const;
    const nlohmann::ordered_json* SurfaceDescription(const std::string& name) const;
    std::set<std::string> PictureNames() const;
    std::set<std::string> SurfaceNames() const;
    std::set<std::string> SoundNames() const;

    // Scene-local templates first, then templates/NAME.json (read once, then kept).
    const TemplateAsset* FindTemplate(const std::string& name, std::string& error);
    // Registers a template a scene file declares; kept for the life of the process, as clones
    // and fields may refer to it.
    const TemplateAsset* AddSceneTemplate(const std::string& scenePath,
                                          std::unique_ptr<TemplateAsset> t);
    void SetCurrentScene(const std::string& scenePath) { currentScene_ = scenePath; }
    // Scene-local clips first (a scene file's "clips"), then clips/NAME.json (read once, then
    // kept). Null with a message naming the file and the place in the clip, or the name.
    const AnimationClip* FindClip(const std::string& name, std::string& error);
    // The clips a scene file declares, read by the loader; kept for the life of the process, as
    // the players of a replaced scene's survivors may still hold them.
    void AddSceneClip(const std::string& scenePath, std::unique_ptr<AnimationClip> clip);
    void ClearSceneClips(const std::string& scenePath);
    // The loader checks each template once; true the first time it asks for that template.
    bool BeginTemplateCheck(const TemplateAsset* t) { return checkedTemplates_.insert(t).second; }
    void ForgetTemplateCheck(const TemplateAsset* t) { checkedTemplates_.erase(t); }

  private:
    std::string directory_;
    std::vector<std::string> sceneFolders_;
    std::vector<std::string> firstSceneFolders_;
    // Shared with the databases made by Fresh; never changed once read.
    std::shared_ptr<const ManifestEntries> pictures_;
    std::shared_ptr<const ManifestEntries> sounds_;
    std::shared_ptr<const ManifestEntries> surfaces_;
    std::map<std::string, glm::vec4> palette_;
    std::map<std::string, std::unique_ptr<TemplateAsset>> fileTemplates_;
    std::map<std::string, std::map<std::string, std::unique_ptr<TemplateAsset>>> sceneTemplates_;
    std::string currentScene_;
    int retiredCount_ = 0;
    std::set<const TemplateAsset*> checkedTemplates_;
    std::map<std::string, std::unique_ptr<JsonDocument>> dataRecords_;
    std::vector<std::unique_ptr<AnimationClip>> clips_;  // every clip ever read
    std::map<std::string, const AnimationClip*> fileClips_;
    std::map<std::string, std::map<std::string, const AnimationClip*>> sceneClips_;
};
