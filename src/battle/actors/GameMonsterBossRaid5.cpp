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

constexpr TextId LEVEL_UP_NOTICE{10571};
constexpr const char* LEVEL_UP_ICON = "ui_icon_boss_raid_100";
constexpr int GROGGY_BASE_COUNT = 40;
constexpr int GROGGY_COUNT_PER_LEVEL = 20;
constexpr double DAMAGE_GROWTH_PER_SECOND = 1.5;
/// The boss's level after each groggy, by the groggy level that follows it.
constexpr std::array<int, 9> LEVEL_BY_GROGGY{1, 300, 700, 1200, 2700, 4100, 6300, 7800, 9000};
constexpr int TOP_LEVEL = 10000;

}  // namespace

REGISTER_COMPONENT(GameMonsterBossRaid5);

void GameMonsterBossRaid5::PrepareEntrance() {
    GameMonsterBossRaid1::PrepareEntrance();
    attackCount = 0;
    specialAttackRoutine.StopAndClear();
    summonAttackRoutine.StopAndClear();
}

double GameMonsterBossRaid5::RaidHp() const {
    return GameVariables::MaxBossRaidHp100;
}

void GameMonsterBossRaid5::Update() {
    GameMonsterBossRaid1::Update();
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
    const MonsterInfoData* monster = TableManager::MonsterInfoTable().TryGetValue(MonsterId);
    if (!monster || monster->skillIds.empty()) {
        return;
    }
    const int turn = attackCount % static_cast<int>(monster->skillIds.size());
    ++attackCount;
    const auto skill = static_cast<size_t>(turn % GroggyLevel);
    UseSkillId = monster->skillIds[skill];
    if (skill == 1) {
        RestartRoutine(summonAttackRoutine,
                       SummonAttackRoutine(
                           {.firstWait = 0.1f, .slowSeconds = 1.2f, .knockBack = 4, .minionId = MINION_ID}));
    } else if (skill >= 2) {
        RestartRoutine(specialAttackRoutine, SpecialAttackRoutine());
    }
    SetState(MonsterState::ATTACK);
}

double GameMonsterBossRaid5::GetAddModDamage() const {
    return DamageGrowth(DAMAGE_GROWTH_PER_SECOND);
}

int GameMonsterBossRaid5::GetMaxGroggyReachingCount() const {
    return GroggyLevel * GROGGY_COUNT_PER_LEVEL + GROGGY_BASE_COUNT;
}

Routine GameMonsterBossRaid5::AppearStartRoutine() {
    return MeetingEntrance();
}

GameMonsterContent::GroggyStaging GameMonsterBossRaid5::Groggy() const {
    return {.topDrop = 0, .cameraOffsetEnd = {0.05f, 0, 0}};
}

void GameMonsterBossRaid5::OnGroggyEnd() {
    SetMonsterLevelByGroggyLevel();
    const MonsterInfoData* monster = TableManager::MonsterInfoTable().TryGetValue(MonsterId);
    if (!monster || IsDead()) {
        return;
    }
    const std::string name =
        CommonUI::AddColorToString(GameVariables::HexColorString_BrightRed, Localization::Dev(monster->Name));
    UINoticeManager::ShowImageNotice(ResourceType::ATLAS_PUBLIC, LEVEL_UP_ICON,
                                     Localization::Dev(LEVEL_UP_NOTICE, name));
}

void GameMonsterBossRaid5::SetMonsterLevelByGroggyLevel() {
    const auto index = static_cast<size_t>(GroggyLevel - 1);
    MonsterLevel = GroggyLevel >= 1 && index < LEVEL_BY_GROGGY.size() ? LEVEL_BY_GROGGY[index] : TOP_LEVEL;
}

}  // namespace ember
