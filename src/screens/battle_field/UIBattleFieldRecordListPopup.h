#pragma once

#include <memory>

#include "player/models/battle_field/BattleField.h"
#include "screens/battle_field/FieldRecordListPopup.h"

namespace ember {

/// The server's own field's records.
struct BattleFieldRecordSource {
    using MonsterList = Player::BattleField::MonsterList;
    using Response = vantel::ResponseGetBattleFieldRecord;

    static Task<Response> Load();
    static const MonsterList& Records();
    static void OpenDetail(std::shared_ptr<Player::BattleField::BattleFieldMonsterCache> cache);
};

/// The battle field monsters the player has fought: see `FieldRecordListPopup`.
class UIBattleFieldRecordListPopup : public FieldRecordListPopup<BattleFieldRecordSource> {};

}  // namespace ember
