#pragma once

#include "player/models/battle_field/BattleField.h"
#include "screens/battle_field/FieldRecordListPopup.h"

namespace ember {

/// The server's own field's records.
using BattleFieldRecordSource =
    FieldRecordSource<Player::BattleField::MonsterList, vantel::ResponseGetBattleFieldRecord>;

/// The battle field monsters the player has fought: see `FieldRecordListPopup`.
class UIBattleFieldRecordListPopup : public FieldRecordListPopup<BattleFieldRecordSource> {};

}  // namespace ember
