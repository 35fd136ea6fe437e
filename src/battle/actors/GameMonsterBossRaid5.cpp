/*
 * Runs a raid boss that grows with each groggy. GroggyLevel rises when a groggy starts and at once
 * widens the choice of skills in StartWideningAttack; MonsterLevel follows when the groggy ends,
 * through OnGroggyEnd. Update passes that level on to the demon, so the rise takes effect from the
 * next frame. GetHurt is not overridden, so a hit is scored once.
 */
#include "battle/actors/GameMonsterBossRaid5.h"

#include <array>
#include <cmath>

#include "battle/GameManager.h"
#include "battle/actors/GamePlayer.h"
#include "core/resources/ResourceType.h"
#include "core/sound/SoundManager.h"
#include "core/texts/Localization.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"
#include "tables/wording/ColorHelpers.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

constexpr int GROGGY_BASE_COUNT = 40;
constexpr int GROGGY_COUNT_PER_LEVEL = 20;
constexpr double DAMAGE_GROWTH_PER_SECOND = 1.5;

}  // namespace

REGISTER_COMPONENT(GameMonsterBossRaid5);

void GameMonsterBossRaid5::PrepareEntrance() {
    GameMonsterBossRaid1::PrepareEntrance();
    attackCount = 0;
    specialAttackRoutine.StopAndClear();
    summonAttackRoutine.StopAndClear();
}

double GameMonsterBossRaid5::RaidHp() const {
    // This boss reads MaxBossRaidHp100; MaxBossRaidHp5 belongs to GameMonsterBossRaid5_Normal.
    return GameVariables::MaxBossRaidHp100;
}

void GameMonsterBossRaid5::Update() {
    GameMonsterBossRaid1::Update();
    // Runs every frame, also when no player is set, so the pointer is tested first.
    if (GamePlayer* fighter = GameManager::Instance().Player) {
        fighter->UpdateStageDamage(0, MonsterLevel, 0);
    }
}

void GameMonsterBossRaid5::SetState(MonsterState state) {
    GameMonsterBossRaid1::SetState(state);
    if (EndsAttackRoutines(state)) {
        summonAttackRoutine.StopAndClear();
        specialAttackRoutine.StopAndClear();
    }
}

void GameMonsterBossRaid5::StartAttack() {
    StartWideningAttack({attackCount, summonAttackRoutine, specialAttackRoutine},
                        {.firstWait = 0.1f, .slowSeconds = 1.2f, .knockBack = 4, .minionId = MINION_ID});
}

double GameMonsterBossRaid5::GetAddModDamage() const {
    return DamageGrowth(DAMAGE_GROWTH_PER_SECOND);
}

// The first groggy takes 1 * 20 + 40 = 60, the second 80.
int GameMonsterBossRaid5::GetMaxGroggyReachingCount() const {
    return GroggyLevel * GROGGY_COUNT_PER_LEVEL + GROGGY_BASE_COUNT;
}

Routine GameMonsterBossRaid5::AppearStartRoutine() {
    return MeetingEntrance();
}

GameMonsterContent::GroggyStaging GameMonsterBossRaid5::Groggy() const {
    return StillGroggy();
}

void GameMonsterBossRaid5::OnGroggyEnd() {
    RiseByGroggyLevel();
}

}  // namespace ember
