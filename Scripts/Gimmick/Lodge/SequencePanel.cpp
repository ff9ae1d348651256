/*
 * Checks button presses one by one against a stored answer and calls Solve on the press that
 * completes it.
 */
#include "Scripts/Gimmick/Lodge/SequencePanel.h"

#include <string>

#include "Scripts/Save/SaveManager.h"
#include "platform/Debug.h"

SequencePanel::SequencePanel(const SequenceRules& rules)
    : PuzzlePanel(rules.panel, "クリア"),
      continuousInput(rules.answer.size(), 0),
      correctAnswer(rules.answer.begin(), rules.answer.end()),
      sequence_(rules) {}

void SequencePanel::OnContinuosInputButton(int inputType) {
    if (sequence_.needsUsedItem && !SaveManager::instance->GetUseItemFlag(*sequence_.needsUsedItem))
        return;
    // After a full match the position equals the answer's length, so a press let through then
    // would write past the last slot.
    if (doesContinuousInput) return;
    Debug::Log(std::to_string(inputType));
    continuousInput[static_cast<std::size_t>(currentInputPosition)] = inputType;
    ++currentInputPosition;
    if (sequence_.pressSound) PlayPress();

    const auto matched = static_cast<std::size_t>(m);
    // With the answer 2, 1, 0, pressing 2, 2 fails at index 1, yet the second 2 counts as the
    // first match.
    if (continuousInput[matched] != correctAnswer[matched]) {
        // The attempt ends; a press of the answer's first value begins the next one.
        currentInputPosition = m = inputType == correctAnswer[0] ? 1 : 0;
        return;
    }
    ++m;
    if (m < static_cast<std::int32_t>(correctAnswer.size())) return;
    Solve();
}
