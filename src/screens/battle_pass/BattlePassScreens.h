#pragma once

// Where other screens open the battle field's battle pass.

namespace ember::BattlePassScreens {

/// The battle pass shop, pushed as it is.
void OpenBattlePassShopPopup();

}  // namespace ember::BattlePassScreens
