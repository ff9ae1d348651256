#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/SceneIndex.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"

class AssetDatabase;
class JsonDocument;
class JsonElementSink;
class JsonValue;
class Engine;
struct ClassInfo;
struct TemplateAsset;

// Objects built from a scene file or a template, not yet part of any running scene.
struct BuiltScene {
    std::string name;
    std::string path;
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<Behaviour*> behaviours;  // file order
    // What may start playing with the scene (animators, animations, sound sources), file order,
    // so that starting a scene of thousands of objects need not walk them all again.
    std::vector<Component*> players;
    // Every object, each before its children, and the components of each listed kind (the
    // cameras, canvases, colliders, ...), in file order: the scene joins the engine's lists
    // from these without going through its objects again.
    std::vector<GameObject*> objects;
    std::vector<Component*> listed[SceneIndex::kListedKinds];
};

// A fault found in a file, and where: the file its values come from, the line and column of the
// value at fault (0 where it has no place), the object's path and the field below it.
struct SceneFault {
    std::string file;
    int line = 0, column = 0;
    std::string object, field, message;
    std::string text;  // the whole message, as a load that stops at it gives it
};

// Reads scene files:
//   { "templates": {NAME: object, ...},       // optional, clone sources of this scene
//     "objects": [object, ...] }
//   object: { "name": "Sofa", "active": false, "position": [x,y,z], "rotation": [x,y,z] (degrees),
//             "scale": [x,y,z], "keepOnLoad": true,
//             "components": [{"class": "MeshRenderer", FIELD: VALUE, ...}, ...],
//             "children": [object, ...] }
// References are object paths ("/Lodge/Sofa") or asset names; bindings are
//   {"target": "/UI/Panel", "call": "DemoPanel.Press", "arg": 1}.
// Every reference and binding is resolved here. Any fault gives an error naming the file,
// the object path and the field, and nothing is returned. Files and texts are built an object
// of "objects" at a time, as the reader gets to the end of each.
class SceneLoader {
  public:
    // The longest name or text a file may give, in bytes; a label far longer only costs time.
    static constexpr std::size_t kMaxTextBytes = 16384;

    explicit SceneLoader(AssetDatabase& assets) : assets_(assets) {}

    // From now on LoadDocument, BuildTemplate and CheckRecord go on past a fault, as far as
    // the file lets them, and keep every one here (a checker's use: nothing built is kept).
    void CollectFaults(std::vector<SceneFault>* faults) { faults_ = faults; }

    std::unique_ptr<BuiltScene> LoadFile(const std::string& path, std::string& error);
    std::unique_ptr<BuiltScene> LoadText(const std::string& text, const std::string& path,
                                         std::string& error);
    // Inside a template "." is its root and "./A/B" a path below it; absolute paths name objects
    // of the running scene (live may be null while checking a file).
    std::unique_ptr<BuiltScene> BuildTemplate(const TemplateAsset& source, Engine* live,
                                              std::string& error);
    std::unique_ptr<BuiltScene> LoadDocument(std::shared_ptr<const JsonDocument> document,
                                             const std::string& path, std::string& error);
    // A data record read as the record class `cls`, as a field of that class would read it;
    // object paths in it are left unresolved, as no scene is there to ask.
    bool CheckRecord(const ClassInfo& cls, const JsonValue& record, const std::string& path,
                     std::string& error);

  private:
    // Reads the file or text into a document, handing the sink each object as it is read (or
    // none, to read it whole).
    using Parser = std::function<bool(JsonDocument&, JsonElementSink*, std::string& error)>;
    std::unique_ptr<BuiltScene> LoadStreamed(const Parser& parse, const std::string& path,
                                             std::string& error);

    AssetDatabase& assets_;
    std::vector<SceneFault>* faults_ = nullptr;
};
