#pragma once

// What the world battle field's model asks of its screens.

namespace ember::WorldBattleFieldScreens {

/// Refreshes the world battle field's icon of `UISelectBattleFieldPopup`, when one is open.
void SetUIWorldBattleFieldIcon();

/// The fight that the server no longer allows: hides `BattleFieldView` and its stop timer, and when the game
/// manager's `EndPanelOn` is set, opens `UIWorldBattleFieldPanel` (open and detail) and clears it.
void CloseWorldBattleFieldFight();

}  // namespace ember::WorldBattleFieldScreens
