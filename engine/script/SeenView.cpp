// `print seen`: whether the player sees what `print tappable` lists where a finger goes for
// it, from an id pass of the current view.
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/input/TargetSight.h"
#include "engine/render/Bitmap.h"
#include "engine/render/IdPass.h"
#include "engine/runtime/Engine.h"
#include "engine/script/OneLine.h"
#include "engine/script/ScriptHost.h"
#include "engine/script/ScriptRunner.h"
#include "platform/GameObject.h"
#include "platform/ScriptLanguage.h"

namespace {
std::string PathOr(const GameObject* o) {
    return o ? OneLine(o->Path()) : "-";
}

// One IdPass serves both steps: the host draws it into the bitmap, and SightOfTargets reads that
// bitmap back against the same pass. Either failure leaves as a ScriptError, so no partial list is
// returned.
std::optional<std::string> DescribeSeen(ScriptContext& context) {
    // The cast is unchecked: this view may only be run with a context that really is a
    // ScriptRunner.
    ScriptRunner& runner = static_cast<ScriptRunner&>(context);
    ScriptHost& host = runner.host();
    // drawIds is optional for a host, so it is tested before it is called.
    if (!host.drawIds) throw ScriptError{"print seen: this host draws no id pass"};
    const IdPass pass(TapObjects(runner.engine()));
    Bitmap drawn;
    std::string error;
    if (!host.drawIds(pass, drawn, error)) throw ScriptError{"print seen: " + error};
    const std::vector<TargetSight> sights =
        SightOfTargets(runner.engine(), host.ScreenDp(), pass, drawn);
    std::string out = "seen " + std::to_string(sights.size());
    for (const TargetSight& s : sights) {
        char rest[64];
        // Floored first because %.0f rounds: a share of 0.996 would print as 100%, but prints as
        // 99%, so 100% is kept for a target that is wholly visible.
        std::snprintf(rest, sizeof rest, " covers %.0f%%", std::floor(s.covers * 100.0f));
        // A null picked or drawn object becomes "-" through PathOr, so neither column is ever left
        // empty.
        out += "\n" + PathOr(s.target.object) + (s.Seen() ? " seen" : " unseen") + " picks " +
               PathOr(s.picked) + " drawn " + PathOr(s.drawn) + rest +
               (s.drawsItself ? "" : " area");
    }
    return out;
}

[[maybe_unused]] const bool registered = ScriptLanguage::AddPrintView(
    {"seen",
     "= seen N, then N lines = PATH seen|unseen picks P drawn D covers C% [area]: for each "
     "target print tappable lists, what a tap at its rectangle's centre runs (P), what an id "
     "pass of the view shows there (D; - for nothing or scenery), the share of its rectangle "
     "showing itself, and area for a target that draws nothing of its own; seen when P is the "
     "target and D is too (for an area, D is no other target)",
     DescribeSeen, true});
}  // namespace
