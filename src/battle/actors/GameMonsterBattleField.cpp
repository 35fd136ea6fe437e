/*
 * Runs the battle field boss from its entrance to its scoring. Init prepares the waves, then
 * starts the entrance coroutine, which moves the boss to its start position, sits through timed
 * pauses and ends by switching the game to ROUNDING. SetScore depends on that switch, since
 * outside ROUNDING it ignores blows while the battle field is stopped. Update passes the demon a
 * stage damage that follows WaveLevel. Rules and HpFactor keep nothing between calls and read
 * their sources each time.
 */
#include "battle/actors/GameMonsterBattleField.h"

#include <algorithm>
#include <cmath>

#include "battle/GameManager.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/GameMonsterStatusBar.h"
#include "battle/actors/GamePlayer.h"
#include "battle/flow/BattleFieldStage.h"
#include "battle/ports/BattleHud.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/scene/Node.h"
#include "player/models/battle_field/BattleField.h"
#include "player/models/battle_field/BattleFieldFight.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/BattleFieldRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/ThemeContentsType.h"

namespace ember {
namespace {

using Player::BattleField;

constexpr int GROGGY_BASE_COUNT = 150;
constexpr int GROGGY_COUNT_PER_LEVEL = 50;
constexpr double STAGE_DAMAGE = 1000;
/// The boss starts this many times its distance from the demon away, and runs in this many times a walk.
constexpr float RUN_IN_DISTANCE = 20;
constexpr float RUN_IN_SPEED = 20;
constexpr float ARRIVAL_MARGIN = 0.1f;
constexpr double RESTING_SECONDS = 2;
constexpr double RANKING_SHOWN_SECONDS = 1.5;
constexpr float BONUS_PER_SECOND = 3;
constexpr float WHOLE_PERCENT = 100;
constexpr double TICKS_PER_SECOND = 10'000'000;

const vantel::BattleFieldConstData& Constants() {
    return *SharedData().battleFieldConstData;
}

}  // namespace

REGISTER_COMPONENT(GameMonsterBattleField);

void GameMonsterBattleField::Init(int64_t monsterId, int monsterLevel, bool isBoss, int64_t stageId,
                                  int sortingOrder) {
    GameMonsterContent::Init(monsterId, monsterLevel, isBoss, stageId, sortingOrder);
    StartWaves();
    SetState(MonsterState::IDLE);
    BattleHud::ResetBattleFieldRanking(BattleFieldFightOf(true).IsInContent);
    RestartRoutine(appearStartRoutine, AppearStartRoutine());
}

int GameMonsterBattleField::GetMaxGroggyReachingCount() const {
    // GroggyLevel 0 needs 150 and each level adds 50, so level 2 needs 250.
    return GroggyLevel * GROGGY_COUNT_PER_LEVEL + GROGGY_BASE_COUNT;
}

void GameMonsterBattleField::Update() {
    GameMonsterContent::Update();
    const GameManager* game = GameManager::Find();
    if (!game || game->CurStageId() <= 0) {
        return;
    }
    const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(game->CurStageId());
    if (stage && game->Player) {
        // The wave argument counts from zero: WaveLevel 0 and 1 both pass 0, and 5 passes 4.
        game->Player->UpdateStageDamage(STAGE_DAMAGE, stage->MonsterLv, std::max(WaveLevel - 1, 0));
    }
}

Routine GameMonsterBattleField::AppearStartRoutine() {
    StartEntrance();
    co_await NextFrame();

    GamePlayer& fighter = Fighter();
    const float distance = std::abs(fighter.GetNode().Position().x - targetStartPos.x);
    // Distance and speed are scaled by the same 20, so the run lasts about as long as a walk over
    // the unscaled distance. With the demon 3 away, the boss starts 60 to the right and covers
    // that at 20 times DefaultMoveSpeed.
    GetNode().SetPosition(targetStartPos + Vector3{RUN_IN_DISTANCE * distance, 0, 0});
    const float speed = GameVariables::DefaultMoveSpeed * RUN_IN_SPEED;
    SetState(MonsterState::IDLE);
    EnterWaiting();
    while (true) {
        GetNode().SetPosition(GetNode().Position() - Vector3{speed * Time::DeltaTime(), 0, 0});
        // Tested after the move and with <=, because one long frame can carry the boss past the
        // target, and an equality test might then never end the loop.
        if (GetNode().Position().x <= targetStartPos.x + ARRIVAL_MARGIN) {
            break;
        }
        co_await NextFrame();
    }
    SetState(MonsterState::IDLE);
    if (Actor && Actor->ModelAnimator) {
        Actor->ModelAnimator->SetSpeed(1);
    }
    Land({.entersAppearEnd = false, .namesWave = true});
    // Counted in real time, as the game speed is restored only after the next wait.
    co_await WaitSecondsRealtime(1);

    fighter.SetState(GamePlayer::PlayerState::IDLE);
    co_await WaitSecondsRealtime(RESTING_SECONDS);
    RestoreGameSpeed();
    BattleHud::SetActiveBattleFieldRanking(true);
    co_await WaitSecondsRealtime(RANKING_SHOWN_SECONDS);
    SetState(MonsterState::IDLE);
    fighter.SetState(GamePlayer::PlayerState::MOVE);
    GameManager::Instance().SetState(GameState::ROUNDING, GameResult::NONE);
}

GameMonsterWaves::WaveRules GameMonsterBattleField::Rules() const {
    const vantel::BattleFieldConstData& constants = Constants();
    return {.wavePerLevel = constants.wavePerLevel,
            .increaseCycle = constants.increaseCycle,
            .increaseLevel = constants.increaseLevel,
            .maxIncreaseLevel = constants.maxIncreaseLevel,
            .calculateCount = constants.calculateCount,
            .knockbackCount = constants.knockbackCount,
            .knockbackPower = constants.knockbackPower,
            .isKnockback = constants.isKnockback,
            .isFixedMonsterLevel = BattleField::IsfixedMonsterLevel(),
            .startIncreasingWave = BattleField::StartIncreasingWave(),
            .hpRate = BattleField::BattleFieldHPRate()};
}

double GameMonsterBattleField::HpFactor() const {
    double factor = 1;
    // Both fights are checked and their factors multiply: StrongHP in each, with Param0 of 2 and
    // 3, gives 6, while neither leaves 1.
    for (const bool isWorld : {false, true}) {
        const BattleFieldFight& fight = BattleFieldFightOf(isWorld);
        if (fight.IsInContent &&
            fight.CurrentMonsterCache.AttributeType == BattleFieldMonsterCache::Attribute::StrongHP) {
            factor *= fight.CurrentMonsterCache.Param0;
        }
    }
    return factor;
}

double GameMonsterBattleField::GetAddModDamage() const {
    // The result is a percentage: 600,000,000 ticks are 60 seconds, so 60 * 3 + 100 gives 280, and
    // zero ticks give 100.
    return GameManager::Instance().GamePlayTimeTick / static_cast<float>(TICKS_PER_SECOND) *
               BONUS_PER_SECOND +
           WHOLE_PERCENT;
}

void GameMonsterBattleField::SetScore(double damage) {
    if (GameManager::Instance().CurState() != GameState::ROUNDING && *BattleField::IsStop) {
        return;
    }
    const double frozen = *BattleField::Score;
    // A stored Score above zero wins over the one computed from the stage, so the HUD keeps
    // showing it while blows still add to AccDamage.
    const double score =
        frozen > 0 ? frozen
                   : static_cast<double>(BattleFieldStage::GetBattleFieldScore(GameManager::Instance()));
    AccDamage += damage;
    BattleHud::SetBattleFieldScore(score);
    // Combo grows only by blows above zero during a groggy spell. A zero blow leaves it unchanged,
    // and a call outside the spell clears it.
    if (!IsGroggy()) {
        Combo = 0;
    } else if (damage > 0) {
        ++Combo;
    }
}

}  // namespace ember
