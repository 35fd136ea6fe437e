/*
 * Takes the call to open the shop and does nothing.
 */
#include "screens/battle_pass/BattlePassScreens.h"

namespace ember::BattlePassScreens {

void OpenBattlePassShopPopup() {}

}  // namespace ember::BattlePassScreens
