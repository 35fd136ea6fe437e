#include "battle/actors/GameMonsterGuildBossRaid1.h"

#include "battle/ports/BattleHud.h"
#include "tables/GuildBossLevels.h"

namespace ember {
namespace {

constexpr int FIRST_LEVEL = 1;
constexpr int GROGGY_BASE_COUNT = 150;
constexpr int GROGGY_COUNT_PER_LEVEL = 50;

}  // namespace

REGISTER_COMPONENT(GameMonsterGuildBossRaid1);

void GameMonsterGuildBossRaid1::PrepareEntrance() {
    // Every fight climbs from the first level; the stage's level gives only the boss's blows.
    MonsterLevel = FIRST_LEVEL;
    GameMonsterBossRaid6::PrepareEntrance();
}

double GameMonsterGuildBossRaid1::RaidHp() const {
    return GuildBossLevels::HpOf(MonsterLevel);
}

int GameMonsterGuildBossRaid1::GetMaxGroggyReachingCount() const {
    return GroggyLevel * GROGGY_COUNT_PER_LEVEL + GROGGY_BASE_COUNT;
}

void GameMonsterGuildBossRaid1::InitBossGauge() {
    BattleHud::InitMonsterGaugeBar(CurHp, MaxHp, *this);
}

}  // namespace ember
