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
#include "engine/input/Taps.h"
#include "engine/input/ViewCamera.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Clickable.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "support/CloseUpOpened.h"
#include "support/PuzzleRoom.h"
#include "support/ScriptRun.h"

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
// Each close-up of the room once, opened as the player reaches it, with what it shows; returns
// how many there were.
int ForEachCloseUp(PuzzleRoom& room, const std::function<void(ZoomCameraSetter&)>& f) {
    int closeUps = 0;
    std::set<Camera*> seen;
    for (Behaviour* b : room.engine().Behaviours()) {
        auto* setter = dynamic_cast<ZoomCameraSetter*>(b);
        if (!setter || !setter->zoomCamera || !seen.insert(setter->zoomCamera).second) continue;
        CloseUpOpened open(room, *setter->zoomCamera);
        EXPECT_EQ(FindViewCamera(room.engine()), setter->zoomCamera) << setter->gameObject().Path();
        f(*setter);
        ++closeUps;
    }
    return closeUps;
}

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
        for (const std::string& w : SmallReachable(room.engine()))
            small.push_back(where + ": " + w);
    };
    CameraManager& cameras = *CameraManager::instance;
    ASSERT_EQ(cameras.cameraPositions.size(), 4u);
    for (std::size_t view = 0; view < cameras.cameraPositions.size(); ++view) {
        check("viewpoint " + std::to_string(view));
        cameras.TurnRight();
    }
    // Each close-up as its own camera shows it, opened as the player reaches it.
    const int closeUps =
        ForEachCloseUp(room, [&](ZoomCameraSetter& setter) { check(setter.gameObject().Path()); });
    EXPECT_GE(closeUps, 44) << "every panel has a close-up";
    // Something is measured: the ring's arrows are targets a tap lands on.
    EXPECT_TRUE(AimTap(room.engine(), *room.engine().FindObject("/UI/Right"), kScreen).lands);
    // The menu's panels, one at a time over the ring's first view.
    Menu* menu = nullptr;
    for (Behaviour* b : room.engine().Behaviours())
        if (auto* m = dynamic_cast<Menu*>(b)) menu = m;
    ASSERT_NE(menu, nullptr);
    for (GameObject* panel :
         {menu->menuBGPanel, menu->homePanel, menu->hintPanel, menu->settingPanel,
          menu->hintMessage, menu->HowToCanvas, menu->HintFailedPanel}) {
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

// Whether a tap at that point runs the bindings of `o`.
bool TapRuns(Engine& engine, glm::vec2 point, const GameObject& o) {
    PickResult hit = PickAt(engine, point, kScreen);
    return hit.object == &o && CanTap(engine, o).ran;
}

bool OpensCamera(const GameObject& o, const Camera* camera) {
    const auto* clickable = o.GetComponent<Clickable>();
    if (!clickable) return false;
    for (const Binding& b : clickable->onClick.bindings)
        if (b.operation && b.operation->opensView && b.operation->opensView(b.target) == camera)
            return true;
    return false;
}

// Points all through a collider's box, as the view camera projects them onto the screen.
std::vector<glm::vec2> PointsOver(Engine& engine, const GameObject& o) {
    std::vector<glm::vec2> out;
    const auto* box = o.GetComponent<BoxCollider>();
    const Camera* camera = FindViewCamera(engine);
    if (!box || !camera) return out;
    const ViewProjection vp = ViewProjection::Of(*camera, engine, kScreen);
    const glm::mat4 world = o.transform().LocalToWorld();
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            for (int k = 0; k < 3; ++k) {
                const glm::vec3 at =
                    box->center + box->size *
                                      glm::vec3(i / 4.0f - 0.5f, j / 4.0f - 0.5f, k / 2.0f - 0.5f) *
                                      0.96f;
                glm::vec2 p;
                if (vp.Project(glm::vec3(world * glm::vec4(at, 1.0f)), p) && p.x >= 0 && p.y >= 0 &&
                    p.x < kScreen.x && p.y < kScreen.y)
                    out.push_back(p);
            }
    return out;
}

// In no close-up does a tap anywhere on what opens it run (every collider a tap could ever use
// switched on): each such tap would cost one more back, up to the stack's limit, and would let
// a sealed dial be set again and give its prize twice.
TEST(LodgeReach, NoTapInAnyCloseUpOpensThatCloseUpAgain) {
    PuzzleRoom room(ScenePath("Main"));
    EnableEveryTapCollider(room.engine());
    SaveManager::instance->HowToCanvas->SetActive(false);
    std::vector<GameObject*> tappable;
    for (const auto& root : room.engine().Roots())
        ForEachObject(*root, [&](GameObject& o) {
            if (o.GetComponent<Clickable>() && o.GetComponent<BoxCollider>())
                tappable.push_back(&o);
        });
    std::set<std::string> reopening;
    int openersSeen = 0;
    const int closeUps = ForEachCloseUp(room, [&](ZoomCameraSetter& s) {
        ZoomCameraSetter* setter = &s;
        for (GameObject* o : tappable) {
            if (!o->ActiveInHierarchy() || !OpensCamera(*o, setter->zoomCamera)) continue;
            const std::vector<glm::vec2> points = PointsOver(room.engine(), *o);
            openersSeen += !points.empty();
            for (glm::vec2 p : points)
                if (TapRuns(room.engine(), p, *o)) {
                    reopening.insert(setter->zoomCamera->gameObject().Path() + " by " + o->Path());
                    break;
                }
        }
    });
    EXPECT_GE(closeUps, 44);
    // Something was measured: the openers of most close-ups show in them.
    EXPECT_GE(openersSeen, 25);
    EXPECT_EQ(reopening, std::set<std::string>{});
}

// The two ways a player met it, tap by tap from a new game: nine taps on the sofa, and the wood
// box's dial set again after it opened, for a second spanner.
TEST(LodgeReach, TappingWhatACloseUpShowsNeverStacksItOrGivesAPrizeTwice) {
    const std::string sofa = "/LivingRoom/North/Sofa";
    const std::string box = "/LivingRoom/Stages/SofaSideboardStage/SofaSideboard/WoodBox";
    std::string nineTaps = "tap /Menu/HowTo/Close\n";
    for (int i = 0; i < 9; ++i) nineTaps += "tap " + sofa + "\n";
    nineTaps += "print camera\ntap /UI/Back\nprint camera\n";
    std::string twice = "tap /Menu/HowTo/Close\ntap /LivingRoom/North/SofaSideboard\n";
    twice += "tap " + box + "\ntap " + box + "\n";
    const int target[] = {2, 3, 2, 1, 3};  // the box's row, as the sideboard's clue tells it
    for (int button = 0; button < 5; ++button)
        for (int i = 0; i < target[button]; ++i)
            twice += "tap " + box + "/Dial/Button" + std::to_string(button) + "\n";
    twice += "wait 1\ntap " + box + "/SpanaLodge\n";
    for (int i = 0; i < 4; ++i) twice += "tap " + box + "/Dial/Button0\n";
    twice += "wait 1\ntap " + box + "/SpanaLodge\nprint slots\n";
    struct Case {
        const char* name;
        std::string script;
        std::vector<std::string> answers;
    };
    const std::string again = "= not tappable: its close-up is open already";
    const std::string gone = "= not tappable: not in view";
    const Case cases[] = {
        {"nine taps on the sofa",
         nineTaps,
         {again, again, again, again, again, again, again, again, "= camera depth 1 view 0",
          "= camera depth 0 view 0"}},
        {"the wood box's dial set again",
         twice,
         {again, gone, gone, gone, gone, "= not tappable: collider disabled",
          "= slots SpanaLodge - - - - - - - - - selected none shown none"}},
    };
    for (const Case& c : cases) {
        ScriptResult r = RunScript("scene Main\n" + c.script);
        EXPECT_EQ(r.status, 0) << c.name << ": " << r.err;
        EXPECT_EQ(r.LinesStarting("= "), c.answers) << c.name;
        EXPECT_EQ(r.LinesStarting("error: "), std::vector<std::string>{}) << c.name;
    }
}

}  // namespace
