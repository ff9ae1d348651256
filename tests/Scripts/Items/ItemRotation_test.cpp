#include "Scripts/Items/ItemRotation.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <glm/trigonometric.hpp>
#include <string>

#include "Scripts/Items/ItemBox.h"
#include "Scripts/Items/PickupObj.h"
#include "Scripts/Items/ZoomPanel.h"
#include "engine/input/Picking.h"
#include "engine/input/PointerFeed.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/SceneManager.h"
#include "support/ItemsFixture.h"
#include "support/LiveScene.h"

namespace {

bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

// Takes the named pickup and opens its slot in the zoom view (two taps).
void TakeAndOpen(const std::string& pickup, int slot) {
    for (Behaviour* b : SceneManager::AllBehaviours())
        if (auto* p = dynamic_cast<PickupObj*>(b); p && p->gameObject().name == pickup)
            p->OnClickObj();
    ItemBox::instance->OnSlotClick(slot);
    ItemBox::instance->OnSlotClick(slot);
}

// The fixture with the Knife taken and opened in the zoom view.
struct ZoomOpen {
    LiveScene live{ItemsFixturePath()};
    ZoomOpen() {
        TakeAndOpen("Knife", 0);
        live.Frame();
    }
    Transform& parent() { return *ZoomPanel::instance->zoomObjParent; }
    GameObject& item() { return *ZoomPanel::instance->zoomItem; }
    ItemRotation& rotation() { return *SceneManager::FindBehaviour<ItemRotation>(); }
    // The side of the zoom object that faced the viewer at the start (its -z side).
    glm::vec3 Facing() { return item().transform().Rotation() * glm::vec3(0, 0, -1); }
};

struct DragCase {
    const char* name;
    float canvasYaw;  // degrees; the zoom view's orientation follows the current camera
    float dx, dy;
    // Where the facing side ends, in the canvas's own frame (x right, y up, -z to the viewer).
    glm::vec3 expected;
};

TEST(ItemRotationDrag, TheFacingSideFollowsThePointer) {
    const float s = glm::sin(glm::radians(30.0f)), c = glm::cos(glm::radians(30.0f));
    const DragCase cases[] = {
        // One unit of axis is 30 degrees at the default speed.
        {"right turns it right", 0, 1, 0, {s, 0, -c}},
        {"left turns it left", 0, -1, 0, {-s, 0, -c}},
        {"up turns it up", 0, 0, 1, {0, s, -c}},
        {"down turns it down", 0, 0, -1, {0, -s, -c}},
        {"right with the view turned about up", 90, 1, 0, {s, 0, -c}},
        {"up with the view turned about up", 90, 0, 1, {0, s, -c}},
    };
    for (const auto& k : cases) {
        ZoomOpen zoom;
        Transform& canvas = *zoom.rotation().canvas;
        canvas.SetLocalRotation(Transform::Euler({0, k.canvasYaw, 0}));
        // Start from the object facing the viewer of the turned view.
        zoom.parent().SetRotation(canvas.Rotation());
        zoom.live.Frame(true, k.dx, k.dy);
        const glm::vec3 local = glm::inverse(canvas.Rotation()) * zoom.Facing();
        EXPECT_TRUE(Near(local, k.expected))
            << k.name << ": " << local.x << " " << local.y << " " << local.z;
    }
}

// The pointer's scale is the engine's: a player's drag across the zoom panel's width turns the
// item once around, a quarter of the width a quarter turn.
TEST(ItemRotationDrag, ADragAcrossThePanelTurnsTheItemOnceAround) {
    ZoomOpen zoom;
    const float width =
        zoom.live.engine().FindObject("/Zoom/Panel")->GetComponent<RectTransform>()->size.x;
    PointerFeed finger;
    finger.Move({200, 400});
    const glm::vec3 quarterTurns[] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
    for (const glm::vec3& expected : quarterTurns) {
        finger.Drag({width / 4, 0});
        RunFrameWithPointer(zoom.live.engine(), finger, {390, 844}, 1.0 / 60);
        const glm::vec3 facing = zoom.Facing();
        EXPECT_TRUE(Near(facing, expected)) << facing.x << " " << facing.y << " " << facing.z;
    }
}

TEST(ItemRotationDrag, TurnsAboutItsOwnPosition) {
    ZoomOpen zoom;
    const glm::vec3 pivot = zoom.rotation().transform().Position();
    // Move the parent off the pivot: a quarter turn about up swings it round the pivot.
    zoom.parent().SetPosition(pivot + glm::vec3(0, 0, 1));
    zoom.rotation().speed = 90.0f;
    zoom.live.Frame(true, -1, 0);
    EXPECT_TRUE(Near(zoom.parent().Position(), pivot + glm::vec3(1, 0, 0)));
}

TEST(ItemRotationDrag, NothingTurnsWithoutADrag) {
    struct Still {
        const char* name;
        bool held;
        float dx, dy;
    };
    const Still cases[] = {
        {"pointer held still", true, 0, 0},
        {"pointer moving but not held", false, 1, 1},
    };
    for (const auto& k : cases) {
        ZoomOpen zoom;
        const glm::quat before = zoom.parent().Rotation();
        const glm::vec3 at = zoom.parent().Position();
        zoom.live.Frame(k.held, k.dx, k.dy);
        EXPECT_EQ(zoom.parent().Rotation(), before) << k.name;
        EXPECT_EQ(zoom.parent().Position(), at) << k.name;
    }
}

TEST(ItemRotationDrag, TheNextItemShownKeepsTheTurn) {
    ZoomOpen zoom;
    zoom.live.Frame(true, 1, 0);
    const glm::quat turned = zoom.parent().Rotation();
    TakeAndOpen("Ball", 1);
    zoom.live.Frame();
    EXPECT_EQ(zoom.parent().Rotation(), turned);
    EXPECT_EQ(zoom.item().name, "ZoomBall");
    EXPECT_TRUE(
        Near(zoom.item().transform().Rotation() * glm::vec3(0, 0, 1), turned * glm::vec3(0, 0, 1)));
}

}  // namespace
