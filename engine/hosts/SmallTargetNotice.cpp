/*
 * Prints the small-target warnings when the scene path differs from the last one checked, so
 * coming back to a scene prints them again.
 */
#include "engine/hosts/SmallTargetNotice.h"

#include <ostream>

#include "engine/input/Picking.h"
#include "engine/runtime/Engine.h"
#include "engine/script/OneLine.h"

void SmallTargetNotice::Check(const Engine& engine, glm::vec2 screenDp, std::ostream& out) {
    if (engine.ScenePath() == checkedScene_) return;
    checkedScene_ = engine.ScenePath();
    for (const auto& warning : SmallTapTargets(engine, screenDp))
        out << "warning: " << OneLine(warning) << '\n';
}
