#pragma once

// What the battle field's model asks of its screens and of the other features' models.

namespace ember::BattleFieldScreens {

/// Pushes `UIBattlePassShopPopup`.
void OpenBattlePassShop();

/// The fight that the server no longer allows: hides `BattleFieldView` and its stop timer, and when the game
/// manager's `EndPanelOn` is set, opens `UIBattleFieldPanel` (open and detail) and clears it.
void CloseBattleFieldFight();

/// Starts the beast demon event model's `AsyncQuestClear` for `ChallengeBattlefield`, once.
void CountBattleFieldChallengeForBeastDemonEvent();

}  // namespace ember::BattleFieldScreens
