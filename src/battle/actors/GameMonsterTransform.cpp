/*
 * Splits a monster's change of form into two coroutines joined by an animation event. GetHurt
 * catches the killing blow and starts TransformRoutine, which holds the round, exchanges the body
 * and the table id, and enters TRANSFORM. The "transform" event then starts EndTransformRoutine,
 * which throws the player back and sets the round going again. Attacks and kind checks look up
 * their rows through MonsterId, so after the exchange they follow the second form without further
 * switches. Init and death both stop whatever routines are still running.
 */
#include "battle/actors/GameMonsterTransform.h"

#include "battle/GameManager.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/GameMonsterStatusBar.h"
#include "battle/actors/GamePlayer.h"
#include "battle/flow/SlowMotion.h"
#include "battle/ports/BattleHud.h"
#include "core/camera/CameraHandler.h"
#include "core/log/DebugWrapper.h"
#include "core/resources/ResourceManager.h"
#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "player/UserInfoManager.h"
#include "player/rules/effects/PlayerEffectRules.h"
#include "player/rules/speed_mode/SpeedModeRules.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"

namespace ember {
namespace {

constexpr std::string_view MONSTER_9 = "monster_9_t";
constexpr std::string_view MONSTER_160 = "monster_160_t";
constexpr std::string_view FOURTH_ATTACK = "attack_4";
constexpr Vector3 MONSTER_9_CAMERA_OFFSET{0.46f, 0, 0};
constexpr float MONSTER_9_HOLD_SECONDS = 1.5f;
constexpr float MONSTER_160_KNOCKBACK = 0.6f;
constexpr float MONSTER_160_STUN_AFTER = 0.2f;
constexpr float MONSTER_160_STUN_SECONDS = 2;
constexpr float MONSTER_160_SLOW_AFTER = 1.5f;
constexpr float MONSTER_160_SLOW_SCALE = 0.2f;
constexpr float MONSTER_160_SLOW_SECONDS = 0.5f;
constexpr float MONSTER_160_END_AFTER = 0.7f;
constexpr int MAX_ATTACK_STEP = 2;

// Does nothing when there is no camera handler. Passing an empty vector takes back an earlier
// offset.
void SetCameraOffset(Vector3 offset) {
    if (CameraHandler* camera = CameraHandler::Find()) {
        camera->SetCameraOffset(offset);
    }
}

// Goes back to the speed of the player's speed mode instead of a fixed 1, so a faster setting
// survives the change of form.
void RestoreGameSpeed() {
    Time::SetTimeScale(UserInfoManager::Instance().SpeedMode().GetGameSpeed());
}

}  // namespace

REGISTER_COMPONENT(GameMonsterTransform);

// The base Init runs first because the lines after it read Actor and MonsterId. The second body is
// loaded once and kept: a later Init of the same object finds transformActor set and skips the
// loading.
void GameMonsterTransform::Init(int64_t monsterId, int monsterLevel, bool isBoss, int64_t stageId,
                                int sortingOrder) {
    GameMonster::Init(monsterId, monsterLevel, isBoss, stageId, sortingOrder);
    baseActor = Actor;
    attackCount = 0;
    isTransform = false;
    const MonsterInfoData* monster = TableManager::MonsterInfoTable().TryGetValue(MonsterId);
    if (!transformActor && monster) {
        // A transformId below 1 means that there is no second form. A missing row, prefab or actor
        // component ends the same way, with transformActor null and an error in the log.
        const MonsterInfoData* second =
            monster->transformId >= 1 ? TableManager::MonsterInfoTable().TryGetValue(monster->transformId)
                                      : nullptr;
        Node* model = second ? ResourceManager::Instance().GetGameObject(ResourceType::PREFAB_CHARACTER,
                                                                         second->ResName, &GetNode())
                             : nullptr;
        transformActor = model ? model->GetComponentInChildren<GameActor>(Inactive::INCLUDE) : nullptr;
        if (transformActor) {
            // Stored only once the second body is found, so transformId and transformActor are set
            // together.
            transformId = monster->transformId;
            // The second body reports its animation events to this monster, which is how the
            // "transform" event reaches OnRecvAnimationEvent. The reference is tested before each
            // use because the callback is held by another object.
            transformActor->SetAnimationEvent(
                [self = Ref<GameMonsterTransform>(this)](const std::string& name) {
                    if (self) {
                        self->OnRecvAnimationEvent(name);
                    }
                });
            transformActor->Init(sortingOrder);
        } else {
            DebugWrapper::LogError(
                Format("{0} 몬스터는 변신할 수 없으나 변신용 스크립트가 달려있습니다", MonsterId));
        }
    }
    if (Actor) {
        Actor->SetActive(true);
    }
    // A pooled second form wears the second body already, and keeps it.
    if (transformActor && transformActor != Actor) {
        transformActor->GetNode().SetActive(false);
    }
    // Routines left from an earlier use of the same object must not go on into the new fight.
    StopRoutines();
}

void GameMonsterTransform::StopRoutines() {
    transformRoutine.StopAndClear();
    endTransformRoutine.StopAndClear();
    monster_9_attack_4_routine.StopAndClear();
    monster_160_attack_4_routine.StopAndClear();
}

void GameMonsterTransform::SetState(MonsterState state) {
    GameMonster::SetState(state);
    if (state == MonsterState::DIE) {
        StopRoutines();
        // Stopping the camera routine also skips its own last line, which would have put the
        // offset back, so death does it here.
        SetCameraOffset({});
    }
}

// Blows that land while the change is under way have no effect. Otherwise the first killing blow
// during a running round starts the change, and any other goes to the base class. With 300 hit
// points left, a blow of 300 starts it and one of 299 is ordinary damage.
void GameMonsterTransform::GetHurt(double damage) {
    if (CurState == MonsterState::TRANSFORM_READY || CurState == MonsterState::TRANSFORM) {
        return;
    }
    const GameManager* game = GameManager::Find();
    if (!isTransform && damage >= CurHp && game && game->CurState() == GameState::ROUNDING &&
        CanTransform()) {
        // One point is left so that the monster still has hit points during the wait;
        // TransformRoutine replaces both values with the second form's.
        CurHp = 1;
        EstimatedHp = 1;
        RestartRoutine(transformRoutine, TransformRoutine());
        return;
    }
    GameMonster::GetHurt(damage);
}

// Tests the same two rows that TransformRoutine looks up after its wait. Both forms share
// MonsterLevel; only the monster id changes.
bool GameMonsterTransform::CanTransform() const {
    // Without its second form the change would hold the fight still for good, so the blow kills.
    return transformActor && TableManager::MonsterInfoTable().TryGetValue(transformId) &&
           TableManager::MonsterLevelInfoTable().TryGetValue(MonsterLevel);
}

// The first half of the change. It ends in the TRANSFORM state and leaves the round waiting until
// the animation event starts the second half.
Routine GameMonsterTransform::TransformRoutine() {
    if (StatusBar) {
        StatusBar->Init(effectList);
        StatusBar->Hide();
    }
    // From here GetHurt ignores blows, so nothing can strike the monster down during the wait.
    SetState(MonsterState::TRANSFORM_READY);
    GameManager& game = GameManager::Instance();
    GamePlayer& player = game.ThePlayer();
    player.SetState(GamePlayer::PlayerState::IDLE);
    if (player.Actor) {
        player.Actor->Show();
    }
    game.SetState(GameState::WAITING, GameResult::NONE);
    StopAttack();
    co_await WaitSeconds(TRANSFORM_READY_SECONDS);

    // Body and id change together, before the lookups, which must find the second form's row.
    Actor = transformActor;
    MonsterId = transformId;
    const MonsterInfoData* second = TableManager::MonsterInfoTable().TryGetValue(MonsterId);
    const MonsterLevelInfoData* level = TableManager::MonsterLevelInfoTable().TryGetValue(MonsterLevel);
    if (!second) {
        DebugWrapper::LogError(Format("{0} 는 존재하지 않음", MonsterId));
        co_return;
    }
    if (!level) {
        DebugWrapper::LogError(Format("{0} 은 존재하는 레벨 아님", MonsterLevel));
        co_return;
    }
    // Set only after both rows are found. From now on GetHurt passes a killing blow to the base
    // class, so the change happens once per Init.
    isTransform = true;
    // The second form has its own hit points, never weakened.
    MaxHp = second->BaseHp * level->ModHp / 100 * EgoDungeonHpMultiplier();
    // With a BaseHp of 1000, a ModHp of 250 and a dungeon multiplier of 1, MaxHp is 2500, and both
    // counters start there.
    EstimatedHp = MaxHp;
    CurHp = MaxHp;
    Range = second->Range;
    // The bodies are exchanged before the state changes, so that TRANSFORM begins with the second
    // one active.
    if (baseActor) {
        baseActor->GetNode().SetActive(false);
    }
    if (transformActor) {
        transformActor->GetNode().SetActive(true);
    }
    SetState(MonsterState::TRANSFORM);
    BattleHud::FillMonsterGaugeBar(0, GAUGE_REFILL_SECONDS, 1);
}

void GameMonsterTransform::OnRecvAnimationEvent(const std::string& eventName) {
    GameMonster::OnRecvAnimationEvent(eventName);
    if (eventName == "transform") {
        RestartRoutine(endTransformRoutine, EndTransformRoutine());
    }
}

Routine GameMonsterTransform::EndTransformRoutine() {
    RestoreGameSpeed();
    // The first half must not go on setting states beside the second.
    transformRoutine.StopAndClear();
    GameManager& game = GameManager::Instance();
    GamePlayer& player = game.ThePlayer();
    // Forced, so the player's HOLD_GRAB roll is skipped. A player who is dead, dashing or stunned
    // still stays in place.
    player.StartKnockBack(KNOCKBACK_POWER, true);
    BattleHud::ShowBossStart(MonsterId);
    co_await WaitSeconds(SETTLE_SECONDS);

    // A dead player must not be put back into IDLE.
    if (!player.IsDead()) {
        player.SetState(GamePlayer::PlayerState::IDLE);
    }
    co_await WaitSeconds(RESUME_SECONDS);

    // Asked again because more time has passed since the last test. A dead player ends the game
    // here instead of resuming the round.
    if (player.IsDead()) {
        game.SetState(GameState::GAME_OVER, GameResult::NONE);
        co_return;
    }
    SetState(MonsterState::IDLE);
    player.SetState(GamePlayer::PlayerState::MOVE);
    game.SetState(GameState::ROUNDING, GameResult::NONE);
}

// UseSkillId has to be chosen before the two checks, which read it to recognise a fourth attack.
// Without a row or skills the monster keeps its state.
void GameMonsterTransform::StartAttack() {
    const MonsterInfoData* monster = TableManager::MonsterInfoTable().TryGetValue(MonsterId);
    if (!monster || monster->skillIds.empty()) {
        return;
    }
    // The counter keeps growing and wraps by remainder: with three skills, a count of 4 picks
    // index 1. Its random step keeps the order from being a fixed cycle.
    UseSkillId = monster->skillIds[static_cast<size_t>(attackCount) % monster->skillIds.size()];
    attackCount += Random::Range(1, MAX_ATTACK_STEP + 1);
    SetState(MonsterState::ATTACK);
    CheckMonster9Skill4();
    CheckMonster160Skill4();
}

// Both names are matched by substring: the monster's resource name must contain the kind, and the
// skill's animation name the fourth attack.
bool GameMonsterTransform::IsFourthAttackOf(std::string_view kind) const {
    const MonsterInfoData* monster = TableManager::MonsterInfoTable().TryGetValue(MonsterId);
    if (monster && monster->ResName.find(kind) == std::string::npos) {
        return false;
    }
    const SkillInfoData* skill = TableManager::SkillInfoTable().TryGetValue(UseSkillId);
    return !skill || skill->AniName.find(FOURTH_ATTACK) != std::string::npos;
}

void GameMonsterTransform::CheckMonster9Skill4() {
    if (IsFourthAttackOf(MONSTER_9)) {
        RestartRoutine(monster_9_attack_4_routine, Monster9Attack4Routine());
    }
}

void GameMonsterTransform::CheckMonster160Skill4() {
    if (IsFourthAttackOf(MONSTER_160)) {
        RestartRoutine(monster_160_attack_4_routine, Monster160Attack4Routine());
    }
}

Routine GameMonsterTransform::Monster9Attack4Routine() {
    SetCameraOffset(MONSTER_9_CAMERA_OFFSET);
    co_await WaitSeconds(MONSTER_9_HOLD_SECONDS);
    SetCameraOffset({});
}

// Counted in real seconds from the start, the stun comes at 0.2, the slow motion runs from 1.7 to
// 2.2, and the routine ends at 2.9. The knockback has to precede the stun, since StartKnockBack
// refuses a stunned player.
Routine GameMonsterTransform::Monster160Attack4Routine() {
    // Real time, so that its own slow motion does not stretch its waits.
    GameManager::Instance().ThePlayer().StartKnockBack(MONSTER_160_KNOCKBACK, true);
    co_await WaitSecondsRealtime(MONSTER_160_STUN_AFTER);
    UserInfoManager::Instance().Effects().AddPlayerEffect(static_cast<int64_t>(EffectType::STUN), 1,
                                                          MONSTER_160_STUN_SECONDS);
    co_await WaitSecondsRealtime(MONSTER_160_SLOW_AFTER);
    {
        // The slow motion is tied to this block, so the last wait lies outside it.
        const SlowMotion slowMotion(MONSTER_160_SLOW_SCALE);
        co_await WaitSecondsRealtime(MONSTER_160_SLOW_SECONDS);
    }
    co_await WaitSecondsRealtime(MONSTER_160_END_AFTER);
}

}  // namespace ember
