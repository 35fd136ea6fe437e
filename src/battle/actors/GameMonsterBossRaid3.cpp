/*
 * Sets up the third raid boss around the shared elemental entrance and attack. The entrance
 * effects and music run in a slot of their own beside the entrance routine, and SetState here
 * clears only the two attack slots. Damage is scored once by the base GetHurt and once more here.
 */
#include "battle/actors/GameMonsterBossRaid3.h"

#include <array>
#include <utility>

#include "battle/GameManager.h"
#include "battle/actors/GamePlayer.h"
#include "core/camera/CameraHandler.h"
#include "core/log/DebugWrapper.h"
#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"

namespace ember {
namespace {

constexpr double DAMAGE_GROWTH_PER_SECOND = 1.5;

}  // namespace

REGISTER_COMPONENT(GameMonsterBossRaid3);

void GameMonsterBossRaid3::PrepareEntrance() {
    GameMonsterBossRaid1::PrepareEntrance();
    attackCount = 0;
    // Init starts ElementalEntrance after this, and its StopBgm comes well ahead of the music that
    // this sequence plays 2.1 seconds in.
    RestartRoutine(subAppearRoutine, SubAppearRoutine());
}

double GameMonsterBossRaid3::RaidHp() const {
    return GameVariables::MaxBossRaidHp3;
}

void GameMonsterBossRaid3::SetState(MonsterState state) {
    GameMonsterBossRaid1::SetState(state);
    if (EndsAttackRoutines(state)) {
        summonAttackRoutine.StopAndClear();
        specialAttackRoutine.StopAndClear();
    }
}

void GameMonsterBossRaid3::GetHurt(double damage) {
    GameMonsterBossRaid1::GetHurt(damage);
    CountScore(damage);
}

void GameMonsterBossRaid3::StartAttack() {
    StartElementalAttack({attackCount, summonAttackRoutine, specialAttackRoutine},
                         {.firstWait = 0.2f, .minionId = MINION_ID});
}

// At 1.5 a second the value is 100 at the start and 190 after 60 seconds of play.
double GameMonsterBossRaid3::GetAddModDamage() const {
    return DamageGrowth(DAMAGE_GROWTH_PER_SECOND);
}

Routine GameMonsterBossRaid3::AppearStartRoutine() {
    return ElementalEntrance();
}

GameMonsterContent::GroggyStaging GameMonsterBossRaid3::Groggy() const {
    return CloseUpGroggy();
}

}  // namespace ember
