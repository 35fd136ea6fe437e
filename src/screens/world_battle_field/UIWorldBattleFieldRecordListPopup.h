#pragma once

#include <memory>

#include "player/models/world_battle_field/WorldBattleField.h"
#include "screens/battle_field/FieldRecordListPopup.h"

namespace ember {

/// The group's field's records.
struct WorldBattleFieldRecordSource {
    using MonsterList = Player::WorldBattleField::MonsterList;
    using Response = vantel::ResponseGetWorldBattleFieldRecord;

    static Task<Response> Load();
    static const MonsterList& Records();
    static void OpenDetail(std::shared_ptr<Player::WorldBattleField::WorldBattleFieldMonsterCache> cache);
};

/// The world battle field monsters the player has fought: see `FieldRecordListPopup`.
class UIWorldBattleFieldRecordListPopup : public FieldRecordListPopup<WorldBattleFieldRecordSource> {};

}  // namespace ember
