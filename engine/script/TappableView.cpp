// `print tappable`: what a newcomer can tap from where the camera stands, by the names a script
// uses, so that nobody has to read scene files to learn them.
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/input/TapTargets.h"
#include "engine/runtime/Engine.h"
#include "engine/script/OneLine.h"
#include "engine/script/ScriptHost.h"
#include "engine/script/ScriptRunner.h"
#include "platform/GameObject.h"
#include "platform/ScriptLanguage.h"

namespace {
std::optional<std::string> DescribeTappable(ScriptContext& context) {
    ScriptRunner& runner = static_cast<ScriptRunner&>(context);
    const std::vector<TapTarget> targets =
        ListTapTargets(runner.engine(), runner.host().ScreenDp());
    std::string out = "tappable " + std::to_string(targets.size());
    for (const TapTarget& t : targets) {
        char rect[96];
        std::snprintf(rect, sizeof rect, " %.0f,%.0f %.0fx%.0f", std::round(t.rect.x),
                      std::round(t.rect.y), std::round(t.rect.z), std::round(t.rect.w));
        out += "\n" + OneLine(t.object->Path()) + rect + (t.ui ? " ui" : " world");
    }
    return out;
}

// The variable exists for its initialiser, which adds the view to the table during static
// initialisation; nothing reads it afterwards.
[[maybe_unused]] const bool registered = ScriptLanguage::AddPrintView(
    {"tappable",
     "= tappable N, then N lines = PATH X,Y WxH ui|world, nearest first: every object a tap "
     "from the current camera lands on, with its rectangle in dp (X,Y its top left)",
     DescribeTappable, true});
}  // namespace
