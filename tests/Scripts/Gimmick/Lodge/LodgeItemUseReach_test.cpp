// The item-use fixture as a player meets it: from every wall and in every close-up, each thing
// that takes a tap is at least 48 dp on screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Cameras/CameraManager.h"
#include "Scripts/Cameras/ZoomCameraSetter.h"
#include "engine/input/Picking.h"
#include "platform/GameObject.h"
#include "support/PuzzleRoom.h"

namespace {

// Width and height of the portrait screen against which every target's size is measured.
const glm::vec2 kScreen{390.0f, 844.0f};

// Failures are gathered in one list while the test walks the walls, so one run names every small
// target with its wall or close-up.
TEST(LodgeItemUseReach, EveryTapTargetOfEveryWallAndCloseUpIsLargeEnough) {
    PuzzleRoom room(PuzzleRoom::ItemUseFixturePath());
    std::vector<std::string> small;
    auto check = [&](const std::string& where) {
        for (const std::string& w : SmallTapTargets(room.engine(), kScreen))
            small.push_back(where + ": " + w);
    };
    CameraManager& cameras = *CameraManager::instance;
    int closeUps = 0;
    for (std::size_t wall = 0; wall < cameras.cameraPositions.size(); ++wall) {
        check("wall " + std::to_string(wall));
        for (Behaviour* b : room.engine().Behaviours()) {
            auto* setter = dynamic_cast<ZoomCameraSetter*>(b);
            if (!setter) continue;
            const glm::vec3 at = setter->gameObject().transform().Position();
            // Only furniture within 5 units in x of this wall's camera is opened; a setter 6 units
            // away is skipped on this pass.
            if (std::abs(at.x - cameras.cameraPositions[wall]->Position().x) > 5.0f) continue;
            setter->OnClickObj();
            room.Frame();
            check(setter->gameObject().Path());
            // Back out to the wall before the next close-up or turn.
            cameras.OnBack();
            ++closeUps;
        }
        // One turn per pass keeps the view in step with the wall index.
        cameras.TurnRight();
    }
    // Without this count, a filter that matched no setter would leave the close-ups unchecked and
    // the list still empty.
    EXPECT_EQ(closeUps, 17);
    EXPECT_EQ(small, std::vector<std::string>{});
}

}  // namespace
