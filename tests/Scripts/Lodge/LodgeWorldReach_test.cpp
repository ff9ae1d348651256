// The lodge's world on every screen of the table: what a finger reaches on the reference
// screen, from each viewpoint and in each close-up, is still 48 dp or more wherever it is in
// reach, and on every upright screen at least the reference's height it is all still in reach.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Scripts/Cameras/CameraManager.h"
#include "Scripts/Cameras/ZoomCameraSetter.h"
#include "Scripts/Save/SaveManager.h"
#include "engine/input/Picking.h"
#include "engine/input/ScreenFrame.h"
#include "engine/input/TapAim.h"
#include "platform/BoxCollider.h"
#include "platform/Clickable.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "support/PuzzleRoom.h"
#include "support/ScreenTable.h"

namespace {

const glm::vec2 kReference = ScreenFrame::kReference;

void Collect(GameObject& o, std::vector<GameObject*>& out) {
    if (o.GetComponent<Clickable>() && o.GetComponent<BoxCollider>() &&
        !o.GetComponent<RectTransform>())
        out.push_back(&o);
    for (int i = 0; i < o.ChildCount(); ++i) Collect(*o.Child(i), out);
}

// The world targets a tap reaches from the current camera on the reference screen.
std::vector<GameObject*> ReachedOnTheReference(Engine& engine) {
    engine.SetSafeArea(glm::vec4(0.0f));
    std::vector<GameObject*> all, out;
    for (const auto& root : engine.Roots()) Collect(*root, all);
    for (GameObject* o : all)
        if (AimTap(engine, *o, kReference).lands) out.push_back(o);
    return out;
}

bool AtLeastTheReferencesHeight(const TableScreen& s) {
    return s.size.y > s.size.x && s.size.y / ScreenFrame::ScaleFor(s.size) >= kReference.y - 0.5f;
}

TEST(LodgeWorldReach, WhatTheReferenceScreenReachesStaysLargeAndOnTallScreensInReach) {
    PuzzleRoom room(std::string(HEARTHSIDE_ASSETS_DIR) + "/scenes/Main.json");
    SaveManager::instance->HowToCanvas->SetActive(false);
    Engine& engine = room.engine();
    std::vector<std::string> faults;
    int measured = 0;
    auto check = [&](const std::string& where) {
        room.Frame();
        const std::vector<GameObject*> targets = ReachedOnTheReference(engine);
        measured += static_cast<int>(targets.size());
        for (const TableScreen& s : ScreenTable()) {
            engine.SetSafeArea(s.insets);
            for (const std::string& w : SmallTapTargets(engine, s.size))
                for (GameObject* o : targets)
                    if (w.rfind("tap target " + o->Path() + " is ", 0) == 0)
                        faults.push_back(s.name + ", " + where + ": " + w);
            if (!AtLeastTheReferencesHeight(s)) continue;
            for (GameObject* o : targets)
                if (TapAim aim = AimTap(engine, *o, s.size); !aim.lands)
                    faults.push_back(s.name + ", " + where + ": " + o->Path() + " is " +
                                     aim.reason);
        }
    };
    CameraManager& cameras = *CameraManager::instance;
    for (std::size_t view = 0; view < cameras.cameraPositions.size(); ++view) {
        check("viewpoint " + std::to_string(view));
        cameras.TurnRight();
    }
    std::set<Camera*> seen;
    for (Behaviour* b : engine.Behaviours()) {
        auto* setter = dynamic_cast<ZoomCameraSetter*>(b);
        if (!setter || !setter->zoomCamera || !seen.insert(setter->zoomCamera).second) continue;
        cameras.SetZoomCamera(setter->zoomCamera);
        check(setter->gameObject().Path());
        cameras.OnBack();
    }
    EXPECT_GT(measured, 100) << "the ring and the close-ups have targets to measure";
    EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace
