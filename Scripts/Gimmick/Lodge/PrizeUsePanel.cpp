/*
 * Restores the closed look first, then, if the panel is solved, one of two open looks chosen by
 * the prize's item flag.
 */
#include "Scripts/Gimmick/Lodge/PrizeUsePanel.h"

#include "Scripts/Save/SaveManager.h"

void PrizeUsePanel::RestoreLook() {
    const PuzzleRules& rules = prize_.use.panel;
    RunSteps(rules.restoreAlways);
    if (!IsSolved()) return;
    RunSteps(SaveManager::instance->GetItemFlag(prize_.prize) ? prize_.restorePrizeTaken
                                                              : rules.restoreIfSolved);
}
