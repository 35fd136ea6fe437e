/*
 * Fills the hit points from the virtual RaidHp, so a derived boss supplies its own, then enters
 * the appearance state.
 */
#include "battle/actors/GameMonsterBossRaid1.h"

#include "tables/GameVariables.h"

namespace ember {

REGISTER_COMPONENT(GameMonsterBossRaid1);

void GameMonsterBossRaid1::PrepareEntrance() {
    SetBossHp(RaidHp());
    SetState(MonsterState::SPECIAL_APPEAR_START);
}

double GameMonsterBossRaid1::RaidHp() const {
    return GameVariables::MaxBossRaidHp1;
}

}  // namespace ember
