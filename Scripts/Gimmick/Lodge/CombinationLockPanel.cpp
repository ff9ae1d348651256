/*
 * Solves the lock when the concrete panel's CheckClear finds every wheel right.
 */
#include "Scripts/Gimmick/Lodge/CombinationLockPanel.h"

void CombinationLockPanel::OnClickButton() {
    if (CheckClear()) Solve();
}
