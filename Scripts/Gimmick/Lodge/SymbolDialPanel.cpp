/*
 * Runs the symbol locks: a tap advances one mark, redraws that button, plays the press sound and
 * compares the whole row with the target. Marks and target are both sized from the rules, so they
 * can be compared index by index.
 */
#include "Scripts/Gimmick/Lodge/SymbolDialPanel.h"

#include <string>

#include "platform/AudioSource.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Image.h"

SymbolDialPanel::SymbolDialPanel(const SymbolDialRules& rules)
    : PuzzlePanel(rules.panel, "クリアしたよ"),
      currentMarks(rules.target.size(), 0),
      clearMarks(rules.target.begin(), rules.target.end()),
      dial_(rules) {}

void SymbolDialPanel::OnClickButton(int position) {
    if (position < 0 || position >= static_cast<int>(currentMarks.size())) {
        Debug::LogError(gameObject().Path() + ": no button at position " +
                        std::to_string(position));
        return;
    }
    ChangeMark(position);
    ShowMarkImage(position);
    PlayPress();
    if (IsClear()) {
        // The success sound comes from here, so a member's step table that also played it would
        // sound twice.
        Cleared();
        PlaySuccess();
    }
}

void SymbolDialPanel::ChangeMark(int position) {
    // Unchecked index: OnClickButton has already refused positions outside the row.
    std::int32_t& mark = currentMarks[static_cast<std::size_t>(position)];
    ++mark;
    // With a markCount of 4, mark 3 becomes 4 and wraps to 0.
    if (mark >= dial_.markCount) mark = 0;
}

void SymbolDialPanel::ShowMarkImage(int position) {
    const auto at = static_cast<std::size_t>(position);
    // A missing image is skipped, but its mark has still changed and still counts.
    if (at < buttons.size() && buttons[at]) buttons[at]->sprite = GetSource(currentMarks[at]);
}

const Picture& SymbolDialPanel::GetSource(std::int32_t mark) const {
    // Static because a reference to it is returned.
    static const Picture none;
    const auto at = static_cast<std::size_t>(mark);
    return at < markSources.size() ? markSources[at] : none;
}

bool SymbolDialPanel::IsClear() const {
    for (std::size_t i = 0; i < currentMarks.size(); ++i)
        if (currentMarks[i] != clearMarks[i]) return false;
    return true;
}

void SymbolDialPanel::Cleared() {
    Solve();
}
