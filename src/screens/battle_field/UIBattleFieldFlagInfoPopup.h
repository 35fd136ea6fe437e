#pragma once

namespace ember::UIBattleFieldFlagInfoPopup {

/// Pushes the flag holders of a region, the player's own flag state and the flag attacks.
void Open(int region, bool isWorldBattleField);

}  // namespace ember::UIBattleFieldFlagInfoPopup
