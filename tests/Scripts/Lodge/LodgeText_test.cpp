// Text a phone can read: every word or number the lodge shows is at least 12 dp tall in its
// capital letters, as the camera that shows it best projects it: from a viewpoint of the ring,
// or from a close-up where it is (a piece the ring shows as a copy, on the close-up of the live
// piece its tap opens). Measured from the pictures' own text shapes on the faces of the shapes
// that wear them, and from the labels of the interface; in a new game, in the lodge solved, and
// with the covers the player lifts lifted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <glm/mat4x4.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Cameras/CameraManager.h"
#include "Scripts/Cameras/ZoomCameraSetter.h"
#include "Scripts/Items/PickupObj.h"
#include "Scripts/Messages/Plates/Plate.h"
#include "Scripts/Save/SaveManager.h"
#include "engine/input/ColliderShapes.h"
#include "engine/input/UiLayout.h"
#include "engine/input/ViewCamera.h"
#include "engine/render/Font.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/AssetDatabase.h"
#include "platform/Camera.h"
#include "platform/CylinderRenderer.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/SceneManager.h"
#include "platform/Text.h"
#include "platform/WedgeRenderer.h"
#include "support/CloseUpOpened.h"
#include "support/PuzzleRoom.h"
#include "support/RecordText.h"

namespace {

constexpr float kLeastCapDp = 12.0f;

std::string ScenePath(const std::string& name) {
    return std::string(HEARTHSIDE_ASSETS_DIR) + "/scenes/" + name + ".json";
}

void ForEachObject(GameObject& o, const std::function<void(GameObject&)>& f) {
    f(o);
    for (int i = 0; i < o.ChildCount(); ++i) ForEachObject(*o.Child(i), f);
}

float CapShare() {  // a capital letter's height per unit of font size
    return static_cast<float>(Font::Regular()->Render(U'H', 100.0f).height) / 100.0f;
}

// One text of a picture worn by a shape: its cap height's ends and its middle on the face, in
// the world.
struct WorldText {
    std::string name;  // "PATH: TEXT"
    const MeshRenderer* mesh = nullptr;
    glm::vec3 top{0.0f}, bottom{0.0f}, middle{0.0f}, facing{0.0f};
};

// Where a point of the picture (dp from its top left, of a picture size) lies on the shape,
// in the shape's unit box.
glm::vec3 OnFace(const MeshRenderer& mesh, glm::vec2 at, glm::vec2 size) {
    const float u = at.x / size.x - 0.5f, v = 0.5f - at.y / size.y;
    if (dynamic_cast<const CylinderRenderer*>(&mesh)) {
        const float turn = u * 3.14159265f;  // the picture wraps the half towards -z
        return {0.5f * std::sin(turn), v, -0.5f * std::cos(turn)};
    }
    if (dynamic_cast<const WedgeRenderer*>(&mesh)) return {u, v, v};  // on the slope
    return {u, v, -0.5f};
}

// An item's own picture is read in the item box and the zoom view, where it is large.
bool InPickup(const GameObject& o) {
    for (const GameObject* a = &o; a; a = a->Parent())
        if (a->GetComponent<PickupObj>()) return true;
    return false;
}

std::vector<WorldText> TextsOnShapes(Engine& engine, const AssetDatabase& assets) {
    std::vector<WorldText> out;
    const float cap = CapShare();
    for (const auto& root : engine.Roots())
        ForEachObject(*root, [&](GameObject& o) {
            const auto* mesh = o.GetComponent<MeshRenderer>();
            if (!mesh || !mesh->picture.IsSet() || InPickup(o)) return;
            const nlohmann::ordered_json* drawing = assets.PictureDescription(mesh->picture.name);
            if (!drawing || !drawing->contains("shapes")) return;
            glm::vec2 size(64.0f);
            if (drawing->contains("size"))
                size = {(*drawing)["size"][0].get<float>(), (*drawing)["size"][1].get<float>()};
            const glm::mat4 model =
                o.transform().LocalToWorld() * glm::mat4(glm::mat3(1.0f)) *
                glm::mat4(glm::vec4(mesh->size.x, 0, 0, 0), glm::vec4(0, mesh->size.y, 0, 0),
                          glm::vec4(0, 0, mesh->size.z, 0), glm::vec4(0, 0, 0, 1));
            for (const auto& shape : (*drawing)["shapes"]) {
                if (!shape.contains("text") || !shape["text"].is_string()) continue;
                const std::string text = shape["text"].get<std::string>();
                if (text.find_first_not_of(" ") == std::string::npos) continue;
                const glm::vec2 at(shape["at"][0].get<float>(), shape["at"][1].get<float>());
                const float half =
                    0.5f * cap * (shape.contains("size") ? shape["size"].get<float>() : 16.0f);
                auto world = [&](glm::vec2 p) {
                    return glm::vec3(model * glm::vec4(OnFace(*mesh, p, size), 1.0f));
                };
                WorldText t;
                t.name = o.Path() + ": " + text;
                t.mesh = mesh;
                t.top = world(at - glm::vec2(0, half));
                t.bottom = world(at + glm::vec2(0, half));
                t.middle = world(at);
                t.facing = world(at + glm::vec2(1, 0));  // across the letters
                out.push_back(t);
            }
        });
    return out;
}

// The shapes drawn now, as a ray meets them.
struct Solid {
    const MeshRenderer* mesh;
    glm::mat4 toLocal;
    SolidShape shape;
};

std::vector<Solid> DrawnSolids(Engine& engine) {
    std::vector<Solid> out;
    for (const auto& root : engine.Roots())
        ForEachObject(*root, [&](GameObject& o) {
            const auto* mesh = o.GetComponent<MeshRenderer>();
            if (mesh && mesh->enabled && o.ActiveInHierarchy())
                out.push_back({mesh, glm::inverse(o.transform().LocalToWorld()), ShapeOf(*mesh)});
        });
    return out;
}

// Whether a shape of the world, other than the text's own, stands between the eye and it.
bool Hidden(const std::vector<Solid>& solids, const WorldText& t, glm::vec3 eye) {
    const glm::vec3 to = t.middle - eye;
    const float distance = glm::length(to);
    const glm::vec3 dir = to / distance;
    for (const Solid& s : solids) {
        float at = 0;
        if (s.mesh != t.mesh &&
            RayHitsSolid(s.toLocal, s.shape, glm::vec3(0.0f), s.mesh->size, eye, dir, at) &&
            at > 0.0f && at < distance - 0.01f) {
            return true;
        }
    }
    return false;
}

// A piece of furniture that the ring shows as a copy, whose tap opens a close-up of the live
// piece beside its camera (a child of the camera's parent of the same name): the copy's texts
// are read there. By the copy's path, the live piece's.
std::map<std::string, std::string> CopiesReadOnTheirStage(Engine& engine) {
    std::map<std::string, std::string> out;
    for (Behaviour* b : engine.Behaviours()) {
        auto* setter = dynamic_cast<ZoomCameraSetter*>(b);
        if (!setter || !setter->zoomCamera) continue;
        GameObject& copy = setter->gameObject();
        const GameObject* stage = setter->zoomCamera->gameObject().Parent();
        const GameObject* live = stage ? stage->FindChild(copy.name) : nullptr;
        if (live && live != &copy) out[copy.Path()] = live->Path();
    }
    return out;
}

// A copy's text is seen at its best where its live piece's same text is.
void ReadCopiesOnTheirStage(const std::map<std::string, std::string>& copies,
                            std::map<std::string, float>& best) {
    for (auto& [name, tall] : best)
        for (const auto& [copy, live] : copies)
            if (name.rfind(copy + "/", 0) == 0) {
                const auto twin = best.find(live + name.substr(copy.size()));
                if (twin != best.end()) tall = std::max(tall, twin->second);
            }
}

// The tallest each text of the lodge is seen, in dp, from every viewpoint of the ring and every
// close-up, as the scene stands; the interface's labels as the ring's first view lays them out.
void MeasureTexts(PuzzleRoom& room, glm::vec2 screen, std::map<std::string, float>& best) {
    Engine& engine = room.engine();
    SaveManager::instance->HowToCanvas->SetActive(false);
    for (int i = 0; i < 180; ++i) room.Frame();  // doors and lids opened at restore swing open
    AssetDatabase assets(HEARTHSIDE_ASSETS_DIR);
    std::string error;
    ASSERT_TRUE(assets.Load(error)) << error;
    const std::vector<WorldText> texts = TextsOnShapes(engine, assets);
    ASSERT_GE(texts.size(), 20u) << "the lodge's clues and signs carry text";
    const std::vector<Solid> solids = DrawnSolids(engine);
    for (const WorldText& t : texts) best.emplace(t.name, 0.0f);
    auto measure = [&](const Camera& camera) {
        const ViewProjection vp = ViewProjection::Of(camera, engine, screen);
        for (const WorldText& t : texts) {
            glm::vec2 top, bottom, middle;
            if (!vp.Project(t.top, top) || !vp.Project(t.bottom, bottom) ||
                !vp.Project(t.middle, middle) || middle.x < 0 || middle.y < 0 ||
                middle.x > screen.x || middle.y > screen.y)
                continue;
            const float tall = glm::length(top - bottom);
            if (tall <= best[t.name]) continue;
            // The face must turn to the eye (our frame is left-handed: up the letters times
            // across them points out of the face).
            const glm::vec3 normal = glm::cross(t.top - t.middle, t.facing - t.middle);
            if (glm::dot(normal, vp.eye - t.middle) <= 0.0f || Hidden(solids, t, vp.eye)) continue;
            best[t.name] = tall;
        }
    };
    CameraManager& cameras = *CameraManager::instance;
    for (std::size_t view = 0; view < cameras.cameraPositions.size(); ++view) {
        measure(*SceneManager::MainCamera());
        cameras.TurnRight();
    }
    for (const auto& root : engine.Roots())
        ForEachObject(*root, [&](GameObject& o) {
            if (auto* camera = o.GetComponent<Camera>(); camera && !camera->isMain)
                measure(*camera);
        });
    // The interface's labels as the ring and each close-up lay them out.
    const float cap = CapShare();
    auto labels = [&] {
        for (const UiElement& e : LayoutUi(engine, screen))
            if (auto* text = dynamic_cast<Text*>(e.graphic); text && !text->text.empty()) {
                float& b = best[e.object->Path() + ": " + text->text];
                b = std::max(b, cap * text->fontSize * e.scale);
            }
    };
    labels();
    std::set<Camera*> opened;
    for (Behaviour* b : engine.Behaviours())
        if (auto* setter = dynamic_cast<ZoomCameraSetter*>(b);
            setter && setter->zoomCamera && opened.insert(setter->zoomCamera).second) {
            CloseUpOpened open(room, *setter->zoomCamera);
            labels();
        }
    ReadCopiesOnTheirStage(CopiesReadOnTheirStage(engine), best);
}

TEST(LodgeText, EveryTextIsTwelveDpTallWhereItIsSeenBest) {
    const glm::vec2 screen{390.0f, 844.0f};
    std::map<std::string, float> best;
    // In a new game (a clue a panel covers up is not seen there) and in the lodge solved.
    PuzzleRoom room(ScenePath("Main"));
    MeasureTexts(room, screen, best);
    room.prefs().Set("SAVE_DATA", AllSolvedRecord());
    room.Restart();
    MeasureTexts(room, screen, best);
    // And with every cover the player lifts lifted (the camp table's dome over its note, in
    // front of the small box's numbers).
    int lifted = 0;
    for (Behaviour* b : room.engine().Behaviours())
        if (auto* plate = dynamic_cast<Plate*>(b)) {
            plate->OnClickObj();
            ++lifted;
        }
    ASSERT_GT(lifted, 0) << "the camp table's dome is a cover the player lifts";
    MeasureTexts(room, screen, best);

    for (const auto& [name, tall] : best)
        if (tall < kLeastCapDp) {
            char dp[48];
            std::snprintf(dp, sizeof dp, " is %.1f dp tall at most", tall);
            ADD_FAILURE() << name << dp;
        }
}

}  // namespace
