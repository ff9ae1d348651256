// What a close-up looks at it shows whole: no shape of what it frames is cut by the edges of
// the screen or stands at the eye, on every screen of the table, so that the view reads as the
// things in it rather than as blocks clipped at its edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "Scripts/Save/SaveManager.h"
#include "engine/input/ViewCamera.h"
#include "engine/runtime/Engine.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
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

// How the view shows a shape, by the corners of its box.
enum class Framed { Whole, Out, Cut };

Framed FramedBy(const ViewProjection& vp, const glm::mat4& box) {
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
                const glm::mat4 box =
                    o.transform().LocalToWorld() * glm::scale(glm::mat4(1.0f), mesh->size);
                switch (FramedBy(vp, box)) {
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

}  // namespace
