#include "engine/json/JsonValue.h"
#include "player/models/battle_field/BattleFieldFight.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "player/ports/LoginModels.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/WorldBattleFieldRows.h"

// What the login and the fight ask of the world battle field model.

namespace ember {

namespace {

using Player::BattleField;
using Player::WorldBattleField;

BattleFieldMonsterCache MonsterOfFight() {
    const std::shared_ptr<WorldBattleField::WorldBattleFieldMonsterCache>& monster =
        *WorldBattleField::CurrentMonsterCache;
    if (!monster) {
        return {};
    }
    return {.AttributeType = static_cast<BattleFieldMonsterCache::Attribute>(monster->AttributeType()),
            .Param0 = monster->Param0(),
            .RegionId = monster->RegionId(),
            .IsBoss = monster->IsBoss()};
}

BattleFieldFlagBattleStatus FlagBattleOfFight() {
    const vantel::BattleFieldFlagBattleStatusDto& started = *WorldBattleField::BattleFieldFlagBattleStatus;
    return {.attackerDebuffCount = started.attackerDebuffCount,
            .defenderDebuffCount = started.defenderDebuffCount,
            .currentHpRatio = started.recordUuid.empty() ? BattleFieldFlagBattleStatus::FULL_HP_RATIO
                                                         : started.currentHpRatio};
}

}  // namespace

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
             .CurrentMonsterCache = MonsterOfFight(),
             .IsFlagBattle = *WorldBattleField::IsWorldBattleFieldFlag,
             .StartIncreasingWave = static_cast<int>(BattleField::StartIncreasingWave()),
             .BattleFieldDamagerRate = BattleField::BattleFieldDamagerRate(),
             .DailyPlayableSeconds =
                 static_cast<double>(WorldBattleField::Status().GetCorrectionDailyPlayableSeconds()),
             .ReservationEndTime = static_cast<double>(*BattleField::ReservationEndTime),
             .FlagBattleStatus = FlagBattleOfFight()};
    for (const auto& [region, flag] : *WorldBattleField::MapBattleFieldFlagStatusById) {
        fight.MapBattleFieldFlagStatusById[region] = {.IsMyFlag = flag->IsMyFlag()};
    }
    return fight;
}

}  // namespace ember
