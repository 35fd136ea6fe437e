#include "engine/json/JsonValue.h"
#include "player/models/battle_field/BattleFieldFight.h"
#include "player/models/battle_field/FieldFightOf.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "player/ports/LoginModels.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/WorldBattleFieldRows.h"

// What the login and the fight ask of the world battle field model.

namespace ember {

using Player::BattleField;
using Player::WorldBattleField;

/// A load without the world battle field leaves the status cache without a status, so it does not open.
void LoginModels::InitWorldBattleField(const JsonValue& worldBattlefield) {
    WorldBattleField::Init(worldBattlefield.As<std::optional<vantel::ResponseGetWorldBattleFieldStatus>>());
}

const BattleFieldFight& WorldBattleFieldFight() {
    // Outside the world battle field a fight reads nothing of it, not even its tables.
    static const BattleFieldFight notInContent;
    const bool inContent = *WorldBattleField::IsWorldBattleField || *WorldBattleField::IsWorldBattleFieldFlag;
    if (!inContent) {
        return notInContent;
    }
    static BattleFieldFight fight;
    const vantel::WorldBattleFieldConstData& rules = *SharedData().worldBattleFieldConstData;
    fight = {.IsInContent = *WorldBattleField::IsWorldBattleField,
             .EnableFlag = rules.enableFlag,
             .CurrentMonsterCache = FightMonsterOf(*WorldBattleField::CurrentMonsterCache),
             .IsFlagBattle = *WorldBattleField::IsWorldBattleFieldFlag,
             .StartIncreasingWave = static_cast<int>(BattleField::StartIncreasingWave()),
             .BattleFieldDamagerRate = BattleField::BattleFieldDamagerRate(),
             .ReservationEndTime = static_cast<double>(*BattleField::ReservationEndTime),
             .FlagBattleStatus = FightFlagBattleOf(*WorldBattleField::BattleFieldFlagBattleStatus)};
    SetFightFlags(*WorldBattleField::MapBattleFieldFlagStatusById, fight);
    return fight;
}

void ClearBattleFieldMarks() {
    *BattleField::IsBattleField = false;
    *BattleField::IsBattleFieldFlag = false;
    *WorldBattleField::IsWorldBattleFieldFlag = false;
}

}  // namespace ember
