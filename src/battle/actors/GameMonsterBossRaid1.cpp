#include "battle/actors/GameMonsterBossRaid1.h"

#include <cmath>

#include "battle/GameManager.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/GamePlayer.h"
#include "battle/flow/StageStarts.h"
#include "core/resources/ResourceManager.h"
#include "engine/animation/Animator.h"
#include "engine/async/Time.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"

namespace ember {
namespace {

constexpr float ZOOM_SECONDS = 0.5f;
constexpr float SPECIAL_ZOOM_SHARE = 0.95f;
constexpr float SPECIAL_SLOW_SECONDS = 0.5f;
constexpr float SUMMON_ZOOM_SHARE = 0.8f;
constexpr float SLOW_TIME_SCALE = 0.2f;
constexpr float MINION_FIRST_GAP = 0.7f;
constexpr float MINION_GAP = 0.3f;
constexpr int MINION_SORTING_ORDER = 1;
constexpr const char* SUMMON_FX = "fx_black2";
constexpr double TICKS_PER_SECOND = 10'000'000;
constexpr double BASE_DAMAGE_SHARE = 100;

}  // namespace

REGISTER_COMPONENT(GameMonsterBossRaid1);

void GameMonsterBossRaid1::PrepareEntrance() {
    SetBossHp(RaidHp());
    SetState(MonsterState::SPECIAL_APPEAR_START);
}

bool GameMonsterBossRaid1::EndsAttackRoutines(MonsterState state) {
    return state == MonsterState::DIE || state == MonsterState::GROGGY_START ||
           state == MonsterState::GROGGY || state == MonsterState::GROGGY_END;
}

double GameMonsterBossRaid1::RaidHp() const {
    return GameVariables::MaxBossRaidHp1;
}

GameMonsterBossRaid1::Zoom GameMonsterBossRaid1::ZoomIn(float share, float seconds) {
    const float size = CameraSize();
    const Zoom zoom{.top = TopPosition(), .startSize = size, .endSize = size * share};
    StartRoutine(ChangeTopPosRoutine(zoom.top, zoom.top, zoom.startSize, zoom.endSize, seconds));
    return zoom;
}

void GameMonsterBossRaid1::ZoomBack(const Zoom& zoom, float seconds) {
    StartRoutine(ChangeTopPosRoutine(zoom.top, zoom.top, zoom.endSize, zoom.startSize, seconds));
}

Routine GameMonsterBossRaid1::SpecialAttackRoutine() {
    SetTimeScale(SLOW_TIME_SCALE);
    const Zoom zoom = ZoomIn(SPECIAL_ZOOM_SHARE, ZOOM_SECONDS);
    co_await WaitSecondsRealtime(SPECIAL_SLOW_SECONDS);
    RestoreGameSpeed();
    ZoomBack(zoom, ZOOM_SECONDS);
}

Routine GameMonsterBossRaid1::SummonAttackRoutine(Summon summon) {
    co_await WaitSecondsRealtime(summon.firstWait);
    const Zoom zoom = ZoomIn(SUMMON_ZOOM_SHARE, ZOOM_SECONDS);
    SetTimeScale(SLOW_TIME_SCALE);
    co_await WaitSecondsRealtime(summon.slowSeconds);

    RestoreGameSpeed();
    if (Node* fx = ResourceManager::Instance().AddFx(ResourceType::PREFAB_GLOBAL, SUMMON_FX, &GetNode())) {
        fx->SetLocalPosition({});
    }
    Fighter().StartKnockBack(summon.knockBack, true);
    SummonMinions(summon.minionId, summon.count);
    ZoomBack(zoom, ZOOM_SECONDS);
}

void GameMonsterBossRaid1::SummonMinions(int64_t minionId, int count) {
    GameManager& game = GameManager::Instance();
    for (int each = 1; each <= count; ++each) {
        GameMonster* minion =
            game.Stages().CreateMonster(minionId, MonsterLevel, false, MINION_SORTING_ORDER);
        if (!minion) {
            continue;
        }
        const Vector3 at = GetNode().LocalPosition() -
                           Vector3{MINION_FIRST_GAP + MINION_GAP * static_cast<float>(each), 0, 0};
        minion->SetPosition(at.x, at.y, at.z);
        game.MonsterList().insert(game.MonsterList().begin(), minion);
    }
}

Routine GameMonsterBossRaid1::WalkInRoutine(WalkIn walk) {
    const float distance = walk.distanceShare * std::abs(Fighter().GetNode().Position().x - targetStartPos.x);
    GetNode().SetPosition(targetStartPos + Vector3{distance, 0, 0});
    const float speed = GameVariables::DefaultMoveSpeed * walk.speedShare;
    SetState(MonsterState::SPECIAL_APPEAR_START);
    EnterWaiting();
    if (walk.animationSpeed) {
        SetAnimationSpeed(*walk.animationSpeed);
    }
    StepLeft(speed);
    while (GetNode().Position().x > targetStartPos.x + walk.slowZone) {
        co_await NextFrame();
        StepLeft(speed);
    }
    if (walk.landsInZone) {
        co_return;
    }
    SetState(MonsterState::SPECIAL_APPEAR_END);
    if (walk.animationSpeed) {
        SetAnimationSpeed(*walk.animationSpeed);
    }
    StepLeft(speed);
    while (GetNode().Position().x > targetStartPos.x) {
        co_await NextFrame();
        StepLeft(speed);
    }
}

void GameMonsterBossRaid1::StepLeft(float speed) {
    GetNode().SetPosition(GetNode().Position() - Vector3{speed * Time::DeltaTime(), 0, 0});
}

void GameMonsterBossRaid1::SetAnimationSpeed(float speed) {
    if (Actor) {
        Actor->ModelAnimator->SetSpeed(speed);
    }
}

double GameMonsterBossRaid1::DamageGrowth(double perSecond) {
    return static_cast<double>(GameManager::Instance().GamePlayTimeTick) / TICKS_PER_SECOND * perSecond +
           BASE_DAMAGE_SHARE;
}

std::optional<GameMonsterBossRaid1::SkillTurn> GameMonsterBossRaid1::TakeSkillInTurn(int& attackCount) {
    const MonsterInfoData* monster = TableManager::MonsterInfoTable().TryGetValue(MonsterId);
    if (!monster || monster->skillIds.empty()) {
        return std::nullopt;
    }
    const size_t count = monster->skillIds.size();
    const auto index = static_cast<size_t>(attackCount) % count;
    ++attackCount;
    UseSkillId = monster->skillIds[index];
    return SkillTurn{.index = index, .count = count};
}

}  // namespace ember
