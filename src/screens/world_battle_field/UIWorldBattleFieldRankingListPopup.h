#pragma once

#include "screens/battle_field/FieldRankingListPopup.h"
#include "sdk/cloud/world_battle_field/WorldBattleFieldRecords.h"

namespace ember {

/// The group's field: characters of every server of the group, so each name carries its server and a
/// character's sheet opens on its own server. A refusal keeps the loading look; the back key still closes
/// the popup.
using WorldBattleFieldRankingSource =
    FieldRankingSource<vantel::WorldBattleFieldRankingDto, vantel::ResponseGetWorldBattleFieldRank>;

/// The ranking of the world battle field monster whose detail is open: see `FieldRankingListPopup`.
class UIWorldBattleFieldRankingListPopup : public FieldRankingListPopup<WorldBattleFieldRankingSource> {};

}  // namespace ember
