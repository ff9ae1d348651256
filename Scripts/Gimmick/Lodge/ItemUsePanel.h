#pragma once

#include "Scripts/Gimmick/Lodge/PuzzlePanel.h"
#include "Scripts/Items/Item.h"

// What an item-use panel adds to its puzzle rules: the item it takes. Its solve steps begin
// with taking the item out of the box (UseItem) and its success sound, and end with saving the
// item's used flag, which is the panel's solved state; the panels that keep a state read it
// with SolvedByUse.
struct ItemUseRules {
    PuzzleRules panel;
    Item::Type needed;
};

// The family of places worked by using an item on them: the player selects the item in the
// item box and taps the place. With the needed item selected the tap runs the solve steps; with
// another item, or none, it does nothing at all and the selection stays.
class ItemUsePanel : public PuzzlePanel {
  public:
    void OnClick();

  protected:
    explicit ItemUsePanel(const ItemUseRules& rules) : PuzzlePanel(rules.panel, {}), use_(rules) {}

    // The tap operation, which each member binds to its own object's tap.
    template <class T>
    static void DescribeClick(ClassBuilder<T>& c) {
        InheritedOperation(c, "OnClick", &ItemUsePanel::OnClick);
    }

  private:
    const ItemUseRules& use_;
};
