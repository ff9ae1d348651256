#pragma once

#include <span>

#include "Scripts/Gimmick/Lodge/ItemUsePanel.h"

// What a prize place adds to the item-use rules: the item of the pickup it hides, and the look
// it restores when it was opened and that prize has been taken. Opened with the prize still
// there, it restores the panel's restoreIfSolved.
struct PrizeUseRules {
    ItemUseRules use;
    Item::Type prize;
    std::span<const PuzzleStep> restorePrizeTaken;
};

// The item-use places that hide a prize pickup behind them. At scene start they tell three
// cases apart by two flags: closed (the needed item unused, whatever the prize's flag says),
// open with the prize still there, and open with the prize taken.
class PrizeUsePanel : public ItemUsePanel {
  public:
    void RestoreLook() override;

  protected:
    explicit PrizeUsePanel(const PrizeUseRules& rules) : ItemUsePanel(rules.use), prize_(rules) {}

  private:
    const PrizeUseRules& prize_;
};
