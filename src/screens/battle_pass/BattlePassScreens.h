#pragma once

// Where other screens open the battle field's battle pass.

namespace ember::BattlePassScreens {

/// The battle pass shop; a pass bought in it reloads the battle field's day once the shop closes.
void OpenBattlePassShopPopup();

}  // namespace ember::BattlePassScreens
