#pragma once

#include "player/models/world_battle_field/WorldBattleField.h"
#include "screens/battle_field/FieldRecordListPopup.h"

namespace ember {

/// The group's field's records.
using WorldBattleFieldRecordSource =
    FieldRecordSource<Player::WorldBattleField::MonsterList, vantel::ResponseGetWorldBattleFieldRecord>;

/// The world battle field monsters the player has fought: see `FieldRecordListPopup`.
class UIWorldBattleFieldRecordListPopup : public FieldRecordListPopup<WorldBattleFieldRecordSource> {};

}  // namespace ember
