#include "engine/json/JsonValue.h"
#include "player/models/battle_field/BattleField.h"
#include "player/models/battle_field/BattleFieldFight.h"
#include "player/models/battle_field/FieldFightOf.h"
#include "player/ports/LoginModels.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/FlagBattleRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

// What the login and the fight ask of the battle field model.

namespace ember {

using Player::BattleField;

BattleFieldFlagBattleStatus FightFlagBattleOf(const vantel::BattleFieldFlagBattleStatusDto& started) {
    return {.attackerDebuffCount = started.attackerDebuffCount,
            .defenderDebuffCount = started.defenderDebuffCount,
            .currentHpRatio = started.recordUuid.empty() ? BattleFieldFlagBattleStatus::FULL_HP_RATIO
                                                         : started.currentHpRatio};
}

/// A load without the battle field leaves the status cache without a status, so the battle field does not
/// open.
void LoginModels::InitBattleField(const JsonValue& battlefield) {
    BattleField::Init(battlefield.As<std::optional<vantel::ResponseGetBattleFieldStatus>>());
}

const BattleFieldFight& BattleFieldFightOf(bool isWorld) {
    if (isWorld) {
        return WorldBattleFieldFight();
    }
    // Outside the battle field a fight reads nothing of it, not even its tables, which a fight need not load.
    // A flag fight is inside it: it reads its flag battle's status.
    static const BattleFieldFight notInContent;
    if (!*BattleField::IsBattleField && !*BattleField::IsBattleFieldFlag) {
        return notInContent;
    }
    static BattleFieldFight fight;
    fight = {.IsInContent = *BattleField::IsBattleField,
             .EnableFlag = BattleField::EnableFlag(),
             .CurrentMonsterCache = FightMonsterOf(*BattleField::CurrentMonsterCache),
             .IsFlagBattle = *BattleField::IsBattleFieldFlag,
             .StartIncreasingWave = static_cast<int>(BattleField::StartIncreasingWave()),
             .BattleFieldDamagerRate = BattleField::BattleFieldDamagerRate(),
             .ReservationEndTime = static_cast<double>(*BattleField::ReservationEndTime),
             .FlagBattleStatus = FightFlagBattleOf(*BattleField::BattleFieldFlagBattleStatus)};
    SetFightFlags(*BattleField::MapBattleFieldFlagStatusById, fight);
    return fight;
}

int BattleFieldFlagBossDmgBuffRatio() {
    return SharedData().battleFieldFlagConstData->bossDmgBuffRatio;
}

}  // namespace ember
