// The lodge's world on every screen of the table: what a finger reaches on the reference
// screen, from each viewpoint and in each close-up (its objects, and the keys and dials of its
// canvas), is in reach on every screen, at some pan of the view where the screen is too short
// for all of it, and 48 dp or more there.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Cameras/CameraManager.h"
#include "Scripts/Cameras/ZoomCameraSetter.h"
#include "Scripts/Save/SaveManager.h"
#include "engine/input/Picking.h"
#include "engine/input/ScreenFrame.h"
#include "engine/input/TapAim.h"
#include "engine/input/ViewCamera.h"
#include "engine/input/WorldPan.h"
#include "platform/BoxCollider.h"
#include "platform/Canvas.h"
#include "platform/Clickable.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "support/PuzzleRoom.h"
#include "support/ScreenTable.h"

namespace {

const glm::vec2 kReference = ScreenFrame::kReference;

// The world's targets: colliders, and the buttons of canvases that are part of a camera's view
// (a close-up's keys and dials).
void Collect(GameObject& o, bool onWorldCanvas, std::vector<GameObject*>& out) {
    if (const auto* canvas = o.GetComponent<Canvas>()) onWorldCanvas = canvas->withWorld;
    const bool ui = o.GetComponent<RectTransform>() != nullptr;
    if (o.GetComponent<Clickable>() &&
        (ui ? onWorldCanvas : o.GetComponent<BoxCollider>() != nullptr))
        out.push_back(&o);
    for (int i = 0; i < o.ChildCount(); ++i) Collect(*o.Child(i), onWorldCanvas, out);
}

// The world targets a tap reaches from the current camera on the reference screen.
std::vector<GameObject*> ReachedOnTheReference(Engine& engine) {
    engine.SetSafeArea(glm::vec4(0.0f));
    std::vector<GameObject*> all, out;
    for (const auto& root : engine.Roots()) Collect(*root, false, all);
    for (GameObject* o : all)
        if (AimTap(engine, *o, kReference).lands) out.push_back(o);
    return out;
}

// The pans a player can leave the view at, from the middle outwards, close enough together
// that a target's centre comes into the clear at one of them.
std::vector<float> PanSweep(float reach) {
    constexpr float kStepDp = 24.0f;
    std::vector<float> out{0.0f};
    for (float d = kStepDp; d < reach + kStepDp; d += kStepDp)
        for (float side : {1.0f, -1.0f}) out.push_back(side * std::min(d, reach));
    return out;
}

TEST(LodgeWorldReach, WhatTheReferenceScreenReachesIsInReachAndLargeOnEveryScreen) {
    PuzzleRoom room(std::string(HEARTHSIDE_ASSETS_DIR) + "/scenes/Main.json");
    SaveManager::instance->HowToCanvas->SetActive(false);
    Engine& engine = room.engine();
    std::vector<std::string> faults;
    std::map<std::string, int> reached;  // by screen: targets a tap lands on, at some pan
    int measured = 0;
    auto check = [&](const std::string& where) {
        room.Frame();
        const std::vector<GameObject*> targets = ReachedOnTheReference(engine);
        measured += static_cast<int>(targets.size());
        const Camera* camera = FindViewCamera(engine);
        for (const TableScreen& s : ScreenTable()) {
            engine.SetSafeArea(s.insets);
            const ScreenFrame frame = ScreenFrame::Of(engine, s.size);
            std::set<GameObject*> left(targets.begin(), targets.end());
            std::map<GameObject*, std::string> why;
            for (float pan : PanSweep(camera ? WorldPan::Reach(frame) : 0.0f)) {
                if (camera) engine.Pan().Set(*camera, frame, pan);
                const std::vector<std::string> small = SmallTapTargets(engine, s.size);
                for (auto it = left.begin(); it != left.end();) {
                    GameObject* o = *it;
                    TapAim aim = AimTap(engine, *o, s.size);
                    if (!aim.lands) {
                        if (pan == 0.0f) why[o] = aim.reason;
                        ++it;
                        continue;
                    }
                    for (const std::string& w : small)
                        if (w.rfind("tap target " + o->Path() + " is ", 0) == 0)
                            faults.push_back(s.name + ", " + where + ": " + w);
                    ++reached[s.name];
                    it = left.erase(it);
                }
            }
            engine.Pan().Reset();
            for (GameObject* o : left)
                faults.push_back(s.name + ", " + where + ": " + o->Path() +
                                 " is at no pan in reach (unpanned: " + why[o] + ")");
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
    for (const TableScreen& s : ScreenTable())
        std::cout << s.name << ": " << reached[s.name] << " of " << measured << " in reach\n";
    EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace
