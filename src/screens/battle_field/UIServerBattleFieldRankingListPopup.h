#pragma once

// The server ranking list of the world battle field's group.

namespace ember::ServerBattleFieldRanking {

/// Opens the list, when it is at hand.
void Open();

}  // namespace ember::ServerBattleFieldRanking
