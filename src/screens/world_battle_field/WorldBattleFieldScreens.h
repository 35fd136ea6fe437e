#pragma once

// What the battle field selection asks of the world battle field's screens.

namespace ember::WorldBattleFieldScreens {

/// Opens the world battle field record list, when it is at hand.
void OpenRecordList();

/// Shows or hides the world battle field icon of the main screen, when there is one.
void SetActiveIcon(bool active);

}  // namespace ember::WorldBattleFieldScreens
