// The lodge as a player's finger meets it: from every viewpoint of the ring and in every
// close-up, each thing a tap can reach is at least 48 dp on screen. Targets that come alive
// later (a prize once its panel opens, a doorway once its door does) are measured too, and so
// are the menu's panels and the title screen.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Cameras/CameraManager.h"
#include "Scripts/Cameras/ZoomCameraSetter.h"
#include "Scripts/Menu/Menu.h"
#include "Scripts/Menu/TitleMenu.h"
#include "Scripts/Save/SaveManager.h"
#include "engine/input/Picking.h"
#include "engine/input/TapAim.h"
#include "platform/Clickable.h"
#include "platform/BoxCollider.h"
#include "platform/GameObject.h"
#include "support/PuzzleRoom.h"

namespace {

const glm::vec2 kScreen{390.0f, 844.0f};

std::string ScenePath(const std::string& name) {
    return std::string(HEARTHSIDE_ASSETS_DIR) + "/scenes/" + name + ".json";
}

void ForEachObject(GameObject& o, const std::function<void(GameObject&)>& f) {
    f(o);
    for (int i = 0; i < o.ChildCount(); ++i) ForEachObject(*o.Child(i), f);
}

// Every collider a tap could ever use switched on, so that what a panel turns on when it
// opens is measured from the close-up that shows it.
void EnableEveryTapCollider(Engine& engine) {
    for (const auto& root : engine.Roots())
        ForEachObject(*root, [](GameObject& o) {
            if (!o.GetComponent<Clickable>()) return;
            if (auto* box = o.GetComponent<BoxCollider>()) box->enabled = true;
        });
}

// The warnings of the current camera: SmallTapTargets names only what a tap from here lands on,
// so a speck behind a wall is not counted.
std::vector<std::string> SmallReachable(Engine& engine) {
    return SmallTapTargets(engine, kScreen);
}

TEST(LodgeReach, EveryTargetOfEveryViewpointCloseUpAndMenuIsLargeEnough) {
    PuzzleRoom room(ScenePath("Main"));
    EnableEveryTapCollider(room.engine());
    // A first start shows how to play over everything, and a tap anywhere closes it: it is
    // measured on its own below, with the menu's panels.
    GameObject* howTo = SaveManager::instance->HowToCanvas;
    ASSERT_NE(howTo, nullptr);
    ASSERT_TRUE(howTo->ActiveSelf());
    howTo->SetActive(false);
    room.Frame();
    std::vector<std::string> small;
    auto check = [&](const std::string& where) {
        room.Frame();
        for (const std::string& w : SmallReachable(room.engine())) small.push_back(where + ": " + w);
    };
    CameraManager& cameras = *CameraManager::instance;
    ASSERT_EQ(cameras.cameraPositions.size(), 4u);
    for (std::size_t view = 0; view < cameras.cameraPositions.size(); ++view) {
        check("viewpoint " + std::to_string(view));
        cameras.TurnRight();
    }
    // Each close-up as its own camera shows it.
    int closeUps = 0;
    std::set<Camera*> seen;
    for (Behaviour* b : room.engine().Behaviours()) {
        auto* setter = dynamic_cast<ZoomCameraSetter*>(b);
        if (!setter || !setter->zoomCamera || !seen.insert(setter->zoomCamera).second) continue;
        cameras.SetZoomCamera(setter->zoomCamera);
        check(setter->gameObject().Path());
        cameras.OnBack();
        ++closeUps;
    }
    EXPECT_GE(closeUps, 44) << "every panel has a close-up";
    // Something is measured: the ring's arrows are targets a tap lands on.
    EXPECT_TRUE(AimTap(room.engine(), *room.engine().FindObject("/UI/Right"), kScreen).lands);
    // The menu's panels, one at a time over the ring's first view.
    Menu* menu = nullptr;
    for (Behaviour* b : room.engine().Behaviours())
        if (auto* m = dynamic_cast<Menu*>(b)) menu = m;
    ASSERT_NE(menu, nullptr);
    for (GameObject* panel : {menu->menuBGPanel, menu->homePanel, menu->hintPanel,
                              menu->settingPanel, menu->hintMessage, menu->HowToCanvas,
                              menu->HintFailedPanel}) {
        ASSERT_NE(panel, nullptr);
        const bool was = panel->ActiveSelf();
        panel->SetActive(true);
        check(panel->Path());
        panel->SetActive(was);
    }
    EXPECT_EQ(small, std::vector<std::string>{});
}

TEST(LodgeReach, EveryTargetOfTheTitleAndTheClearScreenIsLargeEnough) {
    for (const char* scene : {"Title", "Clear"}) {
        PuzzleRoom room(ScenePath(scene));
        room.Frame();
        EXPECT_EQ(SmallReachable(room.engine()), std::vector<std::string>{}) << scene;
        // The title's confirmation of a new game, shown over it.
        for (Behaviour* b : room.engine().Behaviours())
            if (auto* title = dynamic_cast<TitleMenu*>(b); title && title->newGamePanel) {
                title->newGamePanel->SetActive(true);
                room.Frame();
                EXPECT_EQ(SmallReachable(room.engine()), std::vector<std::string>{})
                    << "the new game confirmation";
            }
    }
}

}  // namespace
