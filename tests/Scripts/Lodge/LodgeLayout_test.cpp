// The title and the ring as every screen of the table shows them, with and without a phone's
// insets and with both banners up: nothing leaves the safe area, every target is large, clear
// of the others and reached where it is seen, and every text fits its box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Cameras/CameraManager.h"
#include "Scripts/Save/SaveManager.h"
#include "engine/runtime/Engine.h"
#include "platform/GameObject.h"
#include "support/LayoutAudit.h"
#include "support/PuzzleRoom.h"
#include "support/ScreenTable.h"

namespace {

std::string ScenePath(const std::string& name) {
    return std::string(HEARTHSIDE_ASSETS_DIR) + "/scenes/" + name + ".json";
}

// The faults of the scene as it stands, on every screen of the table, each line naming it.
std::vector<std::string> OnEveryScreen(PuzzleRoom& room, const std::string& state) {
    std::vector<std::string> out;
    for (const TableScreen& s : ScreenTable()) {
        room.engine().SetSafeArea(s.insets);
        room.engine().SetUiInsets(50.0f, 50.0f);  // both banners up
        for (const std::string& f : AuditLayout(room.engine(), s.size))
            out.push_back(s.name + ", " + state + ": " + f);
    }
    return out;
}

TEST(LodgeLayout, TheTitleItsConfirmationAndItsLinksFitEveryScreen) {
    PuzzleRoom room(ScenePath("Title"));
    room.Frame();
    std::vector<std::string> faults = OnEveryScreen(room, "title");
    for (const char* dialog : {"/UI/NewGamePanel", "/UI/MoreGames"}) {
        GameObject& panel = room.Object(dialog);
        const bool was = panel.ActiveSelf();
        panel.SetActive(true);
        room.Frame();
        for (const std::string& f : OnEveryScreen(room, dialog)) faults.push_back(f);
        panel.SetActive(was);
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST(LodgeLayout, TheRingsLayerFitsEveryScreenFromEveryViewpoint) {
    PuzzleRoom room(ScenePath("Main"));
    SaveManager::instance->HowToCanvas->SetActive(false);
    std::vector<std::string> faults;
    for (int view = 0; view < 4; ++view) {
        room.Frame();
        for (const std::string& f : OnEveryScreen(room, "viewpoint " + std::to_string(view)))
            faults.push_back(f);
        CameraManager::instance->TurnRight();
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace
