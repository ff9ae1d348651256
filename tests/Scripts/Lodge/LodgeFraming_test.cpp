// What a view looks at it shows whole: no shape of what a close-up frames is cut by the edges
// of the screen or stands at the eye, on every screen of the table, so that the view reads as
// the things in it rather than as blocks clipped at its edges; and the buttons and the item box
// drawn over the world leave the signs and locks a player reads clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Cameras/CameraManager.h"
#include "Scripts/Save/SaveManager.h"
#include "engine/input/UiLayout.h"
#include "engine/input/ViewCamera.h"
#include "engine/runtime/Engine.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/MeshRenderer.h"
#include "platform/SceneManager.h"
#include "platform/Text.h"
#include "support/CloseUpOpened.h"
#include "support/PuzzleRoom.h"
#include "support/ScreenTable.h"

namespace {

std::string MainScene() {
    return std::string(HEARTHSIDE_ASSETS_DIR) + "/scenes/Main.json";
}

void ForEachShown(GameObject& o, const std::function<void(GameObject&)>& f) {
    if (!o.ActiveSelf()) return;
    f(o);
    for (int i = 0; i < o.ChildCount(); ++i) ForEachShown(*o.Child(i), f);
}

glm::mat4 BoxOf(GameObject& o) {
    auto* mesh = o.GetComponent<MeshRenderer>();
    return o.transform().LocalToWorld() * glm::scale(glm::mat4(1.0f), mesh->size);
}

// How the view shows a shape, by the corners of its box: `rect` gets the corners' bounds on
// screen, in dp from the top left.
enum class Framed { Whole, Out, Cut };

Framed FramedBy(const ViewProjection& vp, const glm::mat4& box, glm::vec4* rect = nullptr) {
    const glm::mat4 viewProj = vp.projection * vp.view;
    int inside = 0, behind = 0;
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (int c = 0; c < 8; ++c) {
        const glm::vec4 corner((c & 1) ? 0.5f : -0.5f, (c & 2) ? 0.5f : -0.5f,
                               (c & 4) ? 0.5f : -0.5f, 1.0f);
        const glm::vec4 clip = viewProj * box * corner;
        if (clip.w <= 0.01f) {
            ++behind;
            continue;
        }
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        lo = glm::min(lo, ndc), hi = glm::max(hi, ndc);
        inside += std::abs(ndc.x) <= 1.0f && std::abs(ndc.y) <= 1.0f;
    }
    if (rect) {
        const glm::vec2 a((lo.x + 1.0f) * 0.5f * vp.screenDp.x,
                          (1.0f - hi.y) * 0.5f * vp.screenDp.y);
        const glm::vec2 b((hi.x + 1.0f) * 0.5f * vp.screenDp.x,
                          (1.0f - lo.y) * 0.5f * vp.screenDp.y);
        *rect = glm::vec4(a, b - a);
    }
    if (inside == 8) return Framed::Whole;
    if (behind == 8) return Framed::Out;
    const bool overlaps = lo.x < 1.0f && hi.x > -1.0f && lo.y < 1.0f && hi.y > -1.0f;
    return overlaps ? Framed::Cut : Framed::Out;
}

struct View {
    const char* camera;
    const char* subject;  // everything under it is what the view looks at
};

const View kViews[] = {
    {"/Bedroom/Bed/Under/CloseUp", "/Bedroom/Bed/Under"},
};

TEST(LodgeFraming, ACloseUpShowsWhatItLooksAtWholeOnEveryScreen) {
    PuzzleRoom room(MainScene());
    SaveManager::instance->HowToCanvas->SetActive(false);
    room.Frame();
    std::vector<std::string> cut;
    for (const View& view : kViews) {
        auto* camera = room.Object(view.camera).GetComponent<Camera>();
        ASSERT_NE(camera, nullptr) << view.camera;
        CloseUpOpened open(room, *camera);
        room.Frame();
        int whole = 0;
        for (const TableScreen& s : ScreenTable()) {
            room.engine().SetSafeArea(s.insets);
            const ViewProjection vp = ViewProjection::Of(*camera, room.engine(), s.size);
            ForEachShown(room.Object(view.subject), [&](GameObject& o) {
                auto* mesh = o.GetComponent<MeshRenderer>();
                if (!mesh || !mesh->enabled) return;
                switch (FramedBy(vp, BoxOf(o))) {
                    case Framed::Whole:
                        ++whole;
                        break;
                    case Framed::Cut:
                        cut.push_back(s.name + ": " + o.Path());
                        break;
                    case Framed::Out:
                        break;
                }
            });
        }
        room.engine().SetSafeArea(glm::vec4(0.0f));
        EXPECT_GT(whole, 0) << view.camera << " shows nothing it looks at";
    }
    EXPECT_EQ(cut, std::vector<std::string>{});
}

// What the ring's layer draws over the world: its buttons, the item box and its slots (not a
// veil stretched over the whole screen).
std::vector<std::pair<std::string, glm::vec4>> DrawnOver(const Engine& engine, glm::vec2 screen) {
    std::vector<std::pair<std::string, glm::vec4>> out;
    for (const UiElement& e : LayoutUi(engine, screen)) {
        auto* image = dynamic_cast<const Image*>(e.graphic);
        auto* text = dynamic_cast<const Text*>(e.graphic);
        const bool drawn = (image && (image->sprite.IsSet() || image->fillWhenEmpty)) ||
                           (text && !text->text.empty());
        if (e.cameraSpace || !drawn || e.alpha <= 0.0f ||
            e.rect.z * e.rect.w > 0.9f * screen.x * screen.y)
            continue;
        out.emplace_back(e.object->Path(), e.rect);
    }
    return out;
}

std::string Dp(const glm::vec4& r) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f,%.0f %.0fx%.0f", r.x, r.y, r.z, r.w);
    return text;
}

bool Overlap(const glm::vec4& a, const glm::vec4& b) {
    return std::min(a.x + a.z, b.x + b.z) > std::max(a.x, b.x) &&
           std::min(a.y + a.w, b.y + b.w) > std::max(a.y, b.y);
}

// Signs and locks a player reads, each with the close-up that shows it.
struct Read {
    const char* shape;
    const char* closeUp;
};

const Read kRead[] = {
    {"/LivingRoom/East/BathDoor/Hinge/Door/Sign", "/LivingRoom/East/BathDoor/KeysCloseUp"},
    {"/LivingRoom/East/BathDoor/Hinge/Door/KeyPlate", "/LivingRoom/East/BathDoor/KeysCloseUp"},
    {"/LivingRoom/North/BackDoor/Hinge/Door/LockBox", "/LivingRoom/North/BackDoor/LockCloseUp"},
    {"/LivingHearth/Entrance/BedDoor/Hinge/Sign", "/LivingHearth/Entrance/BedDoor/Lock/CloseUp"},
    {"/LivingHearth/Entrance/BedDoor/Hinge/LetterLock",
     "/LivingHearth/Entrance/BedDoor/Lock/CloseUp"},
};

// From every viewpoint of the ring that sees it, and whole in its close-up, on every upright
// screen of the table (sideways the close-ups are cut short: the item box stands over their
// lower half), nothing of the interface is drawn over it.
TEST(LodgeFraming, TheInterfaceIsDrawnOverNoSignOrLockAPlayerReads) {
    PuzzleRoom room(MainScene());
    SaveManager::instance->HowToCanvas->SetActive(false);
    room.Frame();
    std::vector<std::string> faults;
    int seenInRing = 0;
    auto check = [&](const Camera& camera, const std::string& where, bool wholly) {
        for (const TableScreen& s : ScreenTable()) {
            if (s.size.x > s.size.y) continue;
            room.engine().SetSafeArea(s.insets);
            room.Frame();
            const ViewProjection vp = ViewProjection::Of(camera, room.engine(), s.size);
            const auto over = DrawnOver(room.engine(), s.size);
            for (const Read& r : kRead) {
                if (wholly && where != r.closeUp) continue;
                glm::vec4 rect;
                const Framed framed = FramedBy(vp, BoxOf(room.Object(r.shape)), &rect);
                if (wholly && framed != Framed::Whole)
                    faults.push_back(s.name + ", " + where + ": " + r.shape + " is cut");
                if (framed == Framed::Out) continue;
                seenInRing += !wholly;
                for (const auto& [path, ui] : over)
                    if (Overlap(rect, ui))
                        faults.push_back(s.name + ", " + where + ": " + path + " at " + Dp(ui) +
                                         " over " + r.shape + " at " + Dp(rect));
            }
        }
        room.engine().SetSafeArea(glm::vec4(0.0f));
    };
    CameraManager& cameras = *CameraManager::instance;
    for (std::size_t view = 0; view < cameras.cameraPositions.size(); ++view) {
        check(*SceneManager::MainCamera(), "viewpoint " + std::to_string(view), false);
        cameras.TurnRight();
    }
    EXPECT_GT(seenInRing, 0) << "the ring sees none of them";
    std::set<std::string> closeUps;
    for (const Read& r : kRead) closeUps.insert(r.closeUp);
    for (const std::string& path : closeUps) {
        auto* camera = room.Object(path).GetComponent<Camera>();
        ASSERT_NE(camera, nullptr) << path;
        CloseUpOpened open(room, *camera);
        check(*camera, path, true);
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace
