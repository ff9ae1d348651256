#pragma once

#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "Scripts/Gimmick/Lodge/PuzzlePanel.h"
#include "platform/Assets.h"
#include "platform/Image.h"

// What a symbol dial adds to its puzzle rules: how many members its own Mark has before Max,
// and the target row (N, the number of buttons, is its length). Its solve steps are those of
// Cleared(); the success sound follows them.
struct SymbolDialRules {
    PuzzleRules panel;
    std::int32_t markCount;
    std::span<const std::int32_t> target;
};

// The family of locks opened by setting a row of buttons to the right symbols. A tap moves a
// button on to the next symbol of its lock's Mark list, wrapping from the last to the blank
// Nothing, and after every tap the whole row is compared with the target. Every button starts
// blank, so each must be tapped before the lock can open; taps after it opened are not
// refused (the close-up that holds the buttons can no longer be opened).
//
// Each member declares its own nested `enum class Mark` (Nothing first, Max last); the marks
// are held here as the values of that enumeration.
class SymbolDialPanel : public PuzzlePanel {
  public:
    std::vector<Image*> buttons;       // by position
    std::vector<Picture> markSources;  // by Mark value, Nothing's first
    std::vector<std::int32_t> currentMarks;
    std::vector<std::int32_t> clearMarks;

    void OnClickButton(int position);
    void ChangeMark(int position);
    void ShowMarkImage(int position);
    const Picture& GetSource(std::int32_t mark) const;
    bool IsClear() const;
    void Cleared();

  protected:
    explicit SymbolDialPanel(const SymbolDialRules& rules);

    // The fields and the tap every member has, in their order; TentPanel adds its own two
    // objects after openBox, so it passes them in between.
    template <class T>
    static void DescribeDial(
        ClassBuilder<T>& c,
        std::type_identity_t<void (*)(ClassBuilder<T>&)> extraFields = nullptr) {
        InheritedField(c, "buttons", &SymbolDialPanel::buttons).Required();
        InheritedField(c, "markSources", &SymbolDialPanel::markSources).Required();
        InheritedField(c, "item", &PuzzlePanel::item).Required();
        InheritedField(c, "pushButton", &PuzzlePanel::pushButton);
        InheritedField(c, "openBox", &PuzzlePanel::openBox);
        if (extraFields) extraFields(c);
        InheritedField(c, "ClearedAction", &PuzzlePanel::ClearedAction);
        InheritedOperation(c, "OnClickButton", &SymbolDialPanel::OnClickButton);
    }

  private:
    const SymbolDialRules& dial_;
};
