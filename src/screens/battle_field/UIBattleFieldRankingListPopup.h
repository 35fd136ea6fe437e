#pragma once

#include "screens/battle_field/FieldRankingListPopup.h"
#include "sdk/cloud/battle_field/BattleFieldRecords.h"

namespace ember {

/// The server's own field: names stand as they are, every sheet is on the player's server, and a refused
/// load says so.
using BattleFieldRankingSource =
    FieldRankingSource<vantel::BattleFieldRankingDto, vantel::ResponseGetBattleFieldRank>;

/// The ranking of the battle field monster whose detail is open: see `FieldRankingListPopup`.
class UIBattleFieldRankingListPopup : public FieldRankingListPopup<BattleFieldRankingSource> {};

}  // namespace ember
