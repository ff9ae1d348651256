/*
 * Loads the scene into a temporary engine with a store in memory, so the player's preferences are
 * not touched. It then puts each camera in turn on top and gathers what SmallTapTargets reports
 * for that view.
 */
#include "engine/hosts/SmallTargetsPerCamera.h"

#include <limits>

#include "engine/input/Picking.h"
#include "engine/runtime/Engine.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"

namespace {
// Walks the tree parents first and takes inactive objects too, which is why the caller has to
// switch them on.
void Collect(GameObject& o, std::vector<Camera*>& out) {
    for (const auto& c : o.Components())
        if (auto* camera = dynamic_cast<Camera*>(c.get())) out.push_back(camera);
    for (const auto& child : o.Children()) Collect(*child, out);
}
}  // namespace

std::vector<std::string> SmallTargetsPerCamera(AssetDatabase& assets, const std::string& path,
                                               glm::vec2 screenDp) {
    MemoryPreferenceStore prefs;
    Engine::Services services;
    services.prefs = &prefs;
    services.assets = &assets;
    Engine engine(services);
    std::string error;
    // A file that does not load gives an empty list, and the reason is dropped.
    if (!engine.LoadScene(path, error)) return {};
    engine.RunFrame(0.0);
    std::vector<Camera*> cameras;
    for (const auto& root : engine.Roots()) Collect(*root, cameras);
    std::vector<std::string> out;
    for (Camera* camera : cameras) {
        // This camera becomes the one the player looks through, on screen with its objects.
        for (GameObject* o = &camera->gameObject(); o; o = o->Parent())
            if (!o->ActiveSelf()) o->SetActive(true);
        const bool enabled = camera->enabled;
        const int depth = camera->depth;
        camera->enabled = true;
        // No other camera can have a greater depth than this.
        camera->depth = std::numeric_limits<int>::max();
        for (const std::string& warning : SmallTapTargets(engine, screenDp))
            out.push_back(warning + " as " + camera->gameObject().Path() + " shows it");
        // Put back so that this camera does not compete with the next one measured.
        camera->enabled = enabled;
        camera->depth = depth;
    }
    return out;
}
