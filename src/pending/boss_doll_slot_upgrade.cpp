/*
 * Reports no slot upgrade popup; opening one drops its callbacks without calling them.
 */
#include "screens/boss_dolls/BossDollSlotUpgrade.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember::BossDollScreens {

bool HasBossDollSlotUpgradePopup() {
    return false;
}

void OpenBossDollSlotUpgradePopup(BossDollType, PanelCallbacks) {}

}  // namespace ember::BossDollScreens
