#include "battle/actors/GameMonsterContent.h"

#include <algorithm>

#include "battle/CameraFit.h"
#include "battle/GameManager.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/GameMonsterStatusBar.h"
#include "battle/actors/GamePlayer.h"
#include "battle/ports/BattleHud.h"
#include "core/camera/CameraHandler.h"
#include "core/math/EasingCurve.h"
#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"
#include "engine/async/Time.h"
#include "player/UserInfoManager.h"
#include "player/rules/speed_mode/SpeedModeRules.h"
#include "tables/GameVariables.h"
#include "tables/wording/ColorHelpers.h"

namespace ember {
namespace {

constexpr int GROGGY_BASE_COUNT = 40;
constexpr int GROGGY_COUNT_PER_LEVEL = 5;
constexpr float FALL_HEIGHT = 5;
constexpr float FALL_SECONDS = 0.15f;
/// The demon comes this share of the boss's width close before the boss drops.
constexpr float DROP_DISTANCE_SHARE = 0.7f;
constexpr float LANDING_SHAKE_POWER = 0.12f;
constexpr float LANDING_SHAKE_SECONDS = 0.15f;
constexpr int SHAKE_COUNT = 8;
constexpr float GAUGE_FILL_SECONDS = 2;
constexpr float LANDING_TIME_SCALE = 0.1f;
constexpr float GROGGY_TIME_SCALE = 0.2f;
constexpr float RESTING_SECONDS = 2;
constexpr float SCORE_SHOWN_SECONDS = 1.5f;
constexpr float CAMERA_RESET_SECONDS = 1;
constexpr const char* RAID_MUSIC = "ZR_Battle_BGM";
constexpr const char* LANDING_FX = "fx_black2";

CameraHandler* TheCamera() {
    return CameraHandler::Find();
}

void SetCameraSize(float size, float tweenTime) {
    if (CameraHandler* camera = TheCamera()) {
        camera->SetOrthographicValue(size, tweenTime);
    }
}

void MoveCameraOffset(Vector3 start, Vector3 end, float time) {
    if (CameraHandler* camera = TheCamera()) {
        camera->ChangeOffset(start, end, time);
    }
}

/// A step of a zoom over frames; the last one also looks again at where the camera looks, as the camera's own
/// zoom does, since that takes a layout pass.
void StepCameraSize(float size, bool isLast) {
    CameraHandler* camera = TheCamera();
    if (!camera) {
        return;
    }
    if (isLast) {
        camera->SetOrthographicValue(size, 0);
    } else {
        camera->StepOrthographicValue(size);
    }
}

void ShakeCamera(float power, float time, int count) {
    if (CameraHandler* camera = TheCamera()) {
        camera->ShakeCamera(power, time, count);
    }
}

}  // namespace

REGISTER_COMPONENT(GameMonsterContent);

void GameMonsterContent::Init(int64_t monsterId, int monsterLevel, bool isBoss, int64_t stageId,
                              int sortingOrder) {
    GameMonster::Init(monsterId, monsterLevel, isBoss, stageId, sortingOrder);
    GroggyLevel = 1;
    GroggyReachingCount = 0;
    AccDamage = 0;
    Combo = 0;
    targetStartPos = GetNode().Position();
    PrepareEntrance();
    RestartRoutine(appearStartRoutine, AppearStartRoutine());
}

void GameMonsterContent::PrepareEntrance() {
    SetState(MonsterState::IDLE);
}

void GameMonsterContent::SetBossHp(double hp) {
    MaxHp = hp;
    EstimatedHp = hp;
    CurHp = hp;
}

void GameMonsterContent::GetHurt(double damage) {
    GameMonster::GetHurt(damage);
    CountScore(damage);
}

void GameMonsterContent::CountScore(double damage) {
    if (GameManager::Instance().CurState() != GameState::ROUNDING) {
        return;
    }
    AccDamage += damage;
    BattleHud::SetDamageTextValue(AccDamage);
    if (!IsGroggy()) {
        Combo = 0;
    } else if (damage > 0) {
        ++Combo;
    }
}

int GameMonsterContent::GetMaxGroggyReachingCount() const {
    return GroggyLevel * GROGGY_COUNT_PER_LEVEL + GROGGY_BASE_COUNT;
}

void GameMonsterContent::AddGroggyReachingCount(int count) {
    if (IsGroggy()) {
        return;
    }
    GroggyReachingCount += count;
    if (GroggyReachingCount >= GetMaxGroggyReachingCount()) {
        ++GroggyLevel;
        GroggyReachingCount = 0;
        RemainGroggyTime = GROGGY_SECONDS;
        SetState(MonsterState::GROGGY_START);
        RestartRoutine(groggyRoutine, GroggyRoutine());
    }
    BattleHud::SetMonsterGroggyGaugeBar(GroggyReachingCount, GetMaxGroggyReachingCount());
    BattleHud::ShowMonsterGroggyGaugeBarEffect();
}

GamePlayer& GameMonsterContent::Fighter() const {
    return GameManager::Instance().ThePlayer();
}

Vector3 GameMonsterContent::TopPosition() const {
    return Actor && Actor->Top ? Actor->Top->LocalPosition() : Vector3{};
}

void GameMonsterContent::RestoreGameSpeed() {
    Time::SetTimeScale(UserInfoManager::Instance().SpeedMode().GetGameSpeed());
}

float GameMonsterContent::CameraSize() {
    const CameraHandler* camera = TheCamera();
    return camera ? camera->OrthographicValue() : GameVariables::DefaultOrthographicSize;
}

void GameMonsterContent::SetTimeScale(float scale) {
    Time::SetTimeScale(scale);
}

void GameMonsterContent::StartEntrance() {
    if (StatusBar) {
        StatusBar->Hide();
    }
    BattleHud::SetMonsterGroggyGaugeBarColor(CustomColorType::YELLOW);
}

void GameMonsterContent::EnterWaiting() {
    GameManager::Instance().SetState(GameState::WAITING, GameResult::NONE);
    if (SoundManager* sound = SoundManager::Find()) {
        sound->PlayBgm(RAID_MUSIC, true, true, 1);
    }
}

Routine GameMonsterContent::AppearStartRoutine() {
    StartEntrance();
    co_await NextFrame();

    const Vector3 start = targetStartPos + Vector3{0, FALL_HEIGHT, 0};
    const Vector3 end = targetStartPos;
    GetNode().SetPosition(start);
    SetState(MonsterState::SPECIAL_APPEAR_START);
    EnterWaiting();
    co_await WaitSeconds(1);

    const GamePlayer& fighter = Fighter();
    while (GetNode().Position().x - fighter.GetNode().Position().x >= DROP_DISTANCE_SHARE * Width()) {
        co_await NextFrame();
    }
    for (float timer = 0; timer < FALL_SECONDS;) {
        timer = std::min(timer + Time::DeltaTime(), FALL_SECONDS);
        GetNode().SetPosition(Common::GetValue(EaseType::EaseOutCirc, start, end, timer / FALL_SECONDS));
        co_await NextFrame();
    }
    Land({});
    co_await WaitSecondsRealtime(1);
    co_await FinishEntrance();
}

void GameMonsterContent::Land(const Landing& landing) {
    if (landing.entersAppearEnd) {
        SetState(MonsterState::SPECIAL_APPEAR_END);
    }
    ResetCameraOrthSize();
    ShakeCamera(LANDING_SHAKE_POWER, LANDING_SHAKE_SECONDS, SHAKE_COUNT);
    GamePlayer& fighter = Fighter();
    fighter.StartKnockBack(landing.knockBack, true);
    BattleHud::ShowBossStart(MonsterId);
    BattleHud::ShowRaidGauge();
    BattleHud::InitPlayerGaugeBar(fighter.CurHp, fighter.GetMaxHp());
    InitBossGauge();
    BattleHud::InitMonsterGroggyGaugeBar(GroggyReachingCount, GetMaxGroggyReachingCount());
    BattleHud::FillMonsterGaugeBar(0, GAUGE_FILL_SECONDS, 1);
    if (Node* fx = ResourceManager::Instance().AddFx(ResourceType::PREFAB_GLOBAL, LANDING_FX, &GetNode())) {
        fx->SetLocalPosition({});
    }
    if (landing.slowsDown) {
        SetTimeScale(LANDING_TIME_SCALE);
    }
}

void GameMonsterContent::InitBossGauge() {
    BattleHud::InitMonsterGaugeBar(CurHp, MaxHp);
}

Routine GameMonsterContent::FinishEntrance() {
    Fighter().SetState(GamePlayer::PlayerState::IDLE);
    co_await WaitSecondsRealtime(RESTING_SECONDS);

    RestoreGameSpeed();
    BattleHud::SetActiveRaidDamageText(true);
    BattleHud::SetDamageTextValue(0);
    co_await WaitSecondsRealtime(SCORE_SHOWN_SECONDS);

    SetState(MonsterState::IDLE);
    Fighter().SetState(GamePlayer::PlayerState::MOVE);
    GameManager::Instance().SetState(GameState::ROUNDING, GameResult::NONE);
}

Routine GameMonsterContent::GroggyRoutine() {
    const GroggyStaging staging = Groggy();
    const float maxGroggyTime = RemainGroggyTime;
    const Vector3 topStart = TopPosition();
    const Vector3 topEnd = topStart - Vector3{0, staging.topDrop, 0};
    const Vector3 offsetStart{};
    const float startSize = CameraSize();
    const float endSize =
        staging.zoomShare ? startSize * *staging.zoomShare : GameVariables::DefaultOrthographicSize;

    StartRoutine(ChangeTopPosRoutine(topStart, topEnd, startSize, endSize, staging.topSeconds));
    SetCameraSize(GameVariables::DefaultOrthographicSize, staging.cameraMoveSeconds);
    MoveCameraOffset(offsetStart, staging.cameraOffsetEnd, staging.cameraMoveSeconds);
    ShakeCamera(staging.shakePower, staging.shakeSeconds, SHAKE_COUNT);
    BattleHud::SetMonsterGroggyGaugeBarColor(CustomColorType::DARK_RED);
    SetTimeScale(GROGGY_TIME_SCALE);
    co_await WaitSecondsRealtime(staging.slowSeconds);

    RestoreGameSpeed();
    while (true) {
        BattleHud::SetMonsterGroggyGaugeBar(RemainGroggyTime, maxGroggyTime);
        OnGroggyFrame(maxGroggyTime);
        if (RemainGroggyTime <= 0) {
            break;
        }
        co_await NextFrame();
    }
    co_await ChangeTopPosRoutine(topEnd, topStart, endSize, startSize, staging.topSeconds);
    MoveCameraOffset(staging.cameraOffsetEnd, offsetStart, staging.cameraMoveSeconds);
    BattleHud::SetMonsterGroggyGaugeBarColor(CustomColorType::YELLOW);
    OnGroggyEnd();
}

Routine GameMonsterContent::ChangeTopPosRoutine(Vector3 startPos, Vector3 endPos, float startOrthSize,
                                                float targetOrthSize, float time) {
    for (float timer = 0; timer < time;) {
        timer = std::min(timer + Time::DeltaTime(), time);
        if (Actor && Actor->Top) {
            Actor->Top->SetLocalPosition(Common::GetValue(EaseType::Linear, startPos, endPos, timer / time));
        }
        const float size =
            EasingCurve::GetValue(EaseType::EaseOutCirc, startOrthSize, targetOrthSize, timer / time);
        StepCameraSize(size, timer >= time);
        co_await NextFrame();
    }
}

void GameMonsterContent::ResetCameraOrthSize() {
    const std::vector<float> heights{Top()};
    const float size = CommonGame::GetBestOthographicSize(Fighter().Top(), heights);
    SetCameraSize(size * CameraOrthRatio, CAMERA_RESET_SECONDS);
}

}  // namespace ember
