// `print tappable`: what a newcomer can tap from where the camera stands, by the names a script
// uses, so that nobody has to read scene files to learn them.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/mat4x4.hpp>
#include <limits>
#include <optional>
#include <vector>

#include "engine/input/TapAim.h"
#include "engine/input/UiLayout.h"
#include "engine/input/ViewCamera.h"
#include "engine/runtime/Engine.h"
#include "engine/script/OneLine.h"
#include "engine/script/ScriptHost.h"
#include "engine/script/ScriptRunner.h"
#include "platform/BoxCollider.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/ScriptLanguage.h"

namespace {
struct Target {
    const GameObject* object = nullptr;
    glm::vec4 rect{0.0f};  // x, y of the top left, width, height in dp
    bool ui = false;
    float order = 0.0f;  // UI: topmost first; world: distance from the camera
};

void Visit(const GameObject& o, std::vector<const GameObject*>& out) {
    if (o.IsDestroyed() || !o.ActiveInHierarchy()) return;
    out.push_back(&o);
    for (const auto& child : o.Children()) Visit(*child, out);
}

// The screen rectangle of a collider's projected corners; false when part of it is behind
// the camera.
bool WorldRect(const GameObject& o, const ViewProjection& vp, glm::vec4& rect, float& distance) {
    const auto* box = o.GetComponent<BoxCollider>();
    const glm::mat4 world = o.transform().LocalToWorld();
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner =
            box->center +
            box->size * 0.5f * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        glm::vec2 p;
        if (!vp.Project(glm::vec3(world * glm::vec4(corner, 1.0f)), p)) return false;
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    rect = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    distance = glm::length(glm::vec3(world * glm::vec4(box->center, 1.0f)) - vp.eye);
    return true;
}

std::optional<std::string> DescribeTappable(ScriptContext& context) {
    ScriptRunner& runner = static_cast<ScriptRunner&>(context);
    const Engine& engine = runner.engine();
    const glm::vec2 screen = runner.host().ScreenDp();
    std::vector<Target> targets;
    const std::vector<UiElement> layout = LayoutUi(engine, screen);
    for (std::size_t i = 0; i < layout.size(); ++i)
        if (AimTap(engine, *layout[i].object, screen).lands)
            targets.push_back({layout[i].object, layout[i].rect, true,
                               -static_cast<float>(i)});  // drawn last is on top
    const Camera* camera = FindViewCamera(engine);
    std::vector<const GameObject*> objects;
    for (const auto& root : engine.Roots()) Visit(*root, objects);
    for (const GameObject* o : objects) {
        if (!camera || o->GetComponent<RectTransform>() || !o->GetComponent<BoxCollider>())
            continue;
        Target t{o, {}, false, 0.0f};
        if (WorldRect(*o, ViewProjection::Of(*camera, engine, screen), t.rect, t.order) &&
            AimTap(engine, *o, screen).lands)
            targets.push_back(t);
    }
    std::stable_sort(targets.begin(), targets.end(), [](const Target& a, const Target& b) {
        return a.ui != b.ui ? a.ui : a.order < b.order;
    });
    std::string out = "tappable " + std::to_string(targets.size());
    for (const Target& t : targets) {
        char rect[96];
        std::snprintf(rect, sizeof rect, " %.0f,%.0f %.0fx%.0f", std::round(t.rect.x),
                      std::round(t.rect.y), std::round(t.rect.z), std::round(t.rect.w));
        out += "\n" + OneLine(t.object->Path()) + rect + (t.ui ? " ui" : " world");
    }
    return out;
}

[[maybe_unused]] const bool registered = ScriptLanguage::AddPrintView(
    {"tappable",
     "= tappable N, then N lines = PATH X,Y WxH ui|world, nearest first: every object a tap "
     "from the current camera lands on, with its rectangle in dp (X,Y its top left)",
     DescribeTappable, true});
}  // namespace
