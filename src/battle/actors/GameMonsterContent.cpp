/*
 * Stages a boss fight whose score is the damage dealt. Init resets the counters, lets
 * PrepareEntrance set the boss up and starts the entrance routine, which ends by opening the
 * round. From then on GetHurt feeds the score, while AddGroggyReachingCount fills a gauge that,
 * once full, starts GroggyRoutine. The rest is a kit of entrances and attack patterns that derived
 * bosses choose from in their overrides. Attack routines keep their zoom, slow motion and hidden
 * shadow in local objects, so that stopping a routine part way undoes them.
 */
#include "battle/actors/GameMonsterContent.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "battle/CameraFit.h"
#include "battle/GameManager.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/GameMonsterStatusBar.h"
#include "battle/actors/GamePlayer.h"
#include "battle/flow/SlowMotion.h"
#include "battle/flow/StageStarts.h"
#include "battle/ports/BattleHud.h"
#include "core/camera/CameraHandler.h"
#include "core/log/DebugWrapper.h"
#include "core/math/EasingCurve.h"
#include "core/resources/ResourceManager.h"
#include "core/resources/ResourceType.h"
#include "core/sound/SoundManager.h"
#include "core/texts/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "player/UserInfoManager.h"
#include "player/rules/effects/PlayerEffectRules.h"
#include "player/rules/speed_mode/SpeedModeRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"
#include "tables/wording/ColorHelpers.h"
#include "ui/notices/UINoticeManager.h"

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
constexpr float ZOOM_SECONDS = 0.5f;
constexpr float SPECIAL_ZOOM_SHARE = 0.95f;
constexpr float SPECIAL_SLOW_SECONDS = 0.5f;
constexpr float SUMMON_ZOOM_SHARE = 0.8f;
constexpr float SLOW_TIME_SCALE = 0.2f;
constexpr float MINION_FIRST_GAP = 0.7f;
constexpr float MINION_GAP = 0.3f;
constexpr int MINION_SORTING_ORDER = 1;
constexpr const char* SUMMON_FX = "fx_black2";
// A tick is 100 nanoseconds.
constexpr double TICKS_PER_SECOND = 10'000'000;
constexpr double BASE_DAMAGE_SHARE = 100;

constexpr float STUN_KNOCKBACK = 1.2f;
constexpr float STUN_DELAY = 0.2f;
constexpr float STUN_SECONDS = 2;
constexpr float STUN_HOLD_SECONDS = 1.5f;
constexpr float STUN_ZOOM_SHARE = 0.8f;
constexpr float STUN_SLOW_SECONDS = 0.5f;
constexpr float STUN_AFTER_SECONDS = 0.7f;
constexpr float LIFT_ZOOM_SECONDS = 1.3f;
constexpr float LIFT_SECONDS = 1.6f;
constexpr float STRIKE_SECONDS = 0.35f;
constexpr float ZOOM_BACK_SECONDS = 0.05f;
constexpr float AFTER_STRIKE_SECONDS = 0.65f;
constexpr float REST_SECONDS = 1;

/// Hides a lifted boss's shadow while it lives, so that a lift cut short by a groggy or a death still
/// leaves the boss standing on its shadow.
class HiddenShadow {
public:
    // A null shadow is accepted, and then neither end does anything.
    explicit HiddenShadow(Ref<Node> shadow) : _shadow(std::move(shadow)) {
        if (_shadow) {
            _shadow->SetActive(false);
        }
    }
    // A copy would show the shadow again when it went, while the other object still meant to hide
    // it.
    HiddenShadow(const HiddenShadow&) = delete;
    HiddenShadow& operator=(const HiddenShadow&) = delete;
    ~HiddenShadow() {
        if (_shadow) {
            _shadow->SetActive(true);
        }
    }

private:
    Ref<Node> _shadow;
};

/// The six elemental skills and the effect that each puts on the boss.
constexpr std::array<std::pair<int64_t, const char*>, 6> ELEMENT_SKILLS{{
    {GameMonsterContent::SpecialAttackSkillId1, "monster_167_dark_effect"},
    {GameMonsterContent::SpecialAttackSkillId2, "monster_167_fire_effect"},
    {GameMonsterContent::SpecialAttackSkillId3, "monster_167_ice_effect"},
    {GameMonsterContent::SpecialAttackSkillId4, "monster_167_light_effect"},
    {GameMonsterContent::SpecialAttackSkillId5, "monster_167_lightning_effect"},
    {GameMonsterContent::SpecialAttackSkillId6, "monster_167_wind_effect"},
}};
constexpr const char* EARTH_RISING_FX = "monster_167_earth_effect_2";
constexpr const char* FIRE_FX = "monster_167_fire_effect";
constexpr const char* EARTH_STANDING_FX = "monster_167_earth_effect_3";
constexpr float EARTH_SECONDS = 2.1f;
constexpr float MUSIC_SECONDS = 3.8f;
constexpr float FIRE_SECONDS = 0.1f;
constexpr float SKILL_SHAKE_DELAY = 0.2f;
constexpr float SKILL_SHAKE_POWER = 0.03f;
constexpr float SKILL_SHAKE_SECONDS = 0.15f;
constexpr float FROZEN_WAKE_DISTANCE = 2;
constexpr float FROZEN_WAKE_ANIMATION_SPEED = 2;
constexpr float FROZEN_WAKE_SECONDS = 0.85f;
constexpr float FROZEN_LANDING_KNOCKBACK = 0.25f;
constexpr float FROZEN_LANDING_SECONDS = 0.6f;
constexpr float ELEMENTAL_WAKE_DISTANCE = 1.2f;
constexpr float ELEMENTAL_WAKE_SECONDS = 0.85f;
constexpr float ELEMENTAL_LANDING_KNOCKBACK = 1;
constexpr float ELEMENTAL_LANDING_SECONDS = 0.3f;
constexpr float ELEMENTAL_APPEAR_END_SECONDS = 0.2f;
constexpr float ELEMENTAL_STANDING_TIME_SCALE = 0.1f;
constexpr float ELEMENTAL_STANDING_SECONDS = 0.6f;
constexpr float MEETING_FIGHTER_STEP = 2;
constexpr float MEETING_DISTANCE = 0.3f;
constexpr float WALK_IN_SLOW_ZONE = 0.8f;
constexpr int CYCLE_OF_FIVE = 5;
constexpr int CYCLE_SUMMON_TURN = 1;
constexpr int CYCLE_SECOND_SKILL_TURN = 3;
constexpr int CYCLE_STUN_TURN = 4;
constexpr int ELEMENTAL_SUMMON_CYCLE = 7;
// Indices into the skill list, counted from 0: the second skill summons and the fourth lifts the
// boss.
constexpr size_t HIDING_SUMMON_SKILL = 1;
constexpr size_t HIDING_SKILL = 3;
constexpr TextId LEVEL_UP_NOTICE{10571};
constexpr const char* LEVEL_UP_ICON = "ui_icon_boss_raid_100";
/// The boss's level after each groggy, by the groggy level that follows it.
constexpr std::array<int, 9> LEVEL_BY_GROGGY{1, 300, 700, 1200, 2700, 4100, 6300, 7800, 9000};
// Used from groggy level 10 on, past the end of the table.
constexpr int TOP_LEVEL = 10000;
constexpr float GROGGY_KNOCKBACK_AFTER = 0.65f;
constexpr float GROGGY_KNOCKBACK = 1;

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

// The order matters. targetStartPos must be read before an entrance moves the node, since the
// entrances measure from it, and PrepareEntrance must set the hit points before the routine that
// shows them in the gauge. GroggyLevel starts at 1 and only rises, so it can serve as a divisor in
// StartWideningAttack.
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

// The three values are set together, so the boss starts with a full gauge.
void GameMonsterContent::SetBossHp(double hp) {
    MaxHp = hp;
    EstimatedHp = hp;
    CurHp = hp;
}

void GameMonsterContent::GetHurt(double damage) {
    GameMonster::GetHurt(damage);
    CountScore(damage);
}

// Counts damage only while the round is on, so hits during the entrance add nothing. A hit outside
// a groggy sets the combo back to 0; within one, a hit of 0 damage leaves it as it is. A derived
// boss that calls this again after the base GetHurt scores the same hit twice.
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

// Level 1 needs 1 * 5 + 40 = 45, level 2 needs 50.
int GameMonsterContent::GetMaxGroggyReachingCount() const {
    return GroggyLevel * GROGGY_COUNT_PER_LEVEL + GROGGY_BASE_COUNT;
}

// Fills the gauge and starts a groggy when it is full. Counts that arrive during a groggy are
// dropped, and so is any surplus: at 44 of 45, a count of 10 starts the groggy and the gauge
// begins again from 0, not 9.
void GameMonsterContent::AddGroggyReachingCount(int count) {
    if (IsGroggy()) {
        return;
    }
    GroggyReachingCount += count;
    if (GroggyReachingCount >= GetMaxGroggyReachingCount()) {
        ++GroggyLevel;
        GroggyReachingCount = 0;
        // Must be set before GroggyRoutine starts, which takes it as the full length of the
        // groggy.
        RemainGroggyTime = GROGGY_SECONDS;
        // In the raid bosses this state stops the attack routines, and a Zoom cut short puts the
        // camera size back. GroggyRoutine has to start after that, because it reads the camera
        // size as the one to return to.
        SetState(MonsterState::GROGGY_START);
        RestartRoutine(groggyRoutine, GroggyRoutine());
    }
    // The level has already risen here, so the start of a first groggy shows 0 of 50, not 0 of 45.
    BattleHud::SetMonsterGroggyGaugeBar(GroggyReachingCount, GetMaxGroggyReachingCount());
    BattleHud::ShowMonsterGroggyGaugeBarEffect();
}

GamePlayer& GameMonsterContent::Fighter() const {
    return GameManager::Instance().ThePlayer();
}

// Falls back to the zero vector for a boss without an actor or a top node; ChangeTopPosRoutine
// makes the same test before it writes.
Vector3 GameMonsterContent::TopPosition() const {
    return Actor && Actor->Top ? Actor->Top->LocalPosition() : Vector3{};
}

// The normal speed is the one the player's speed mode gives, which need not be 1.
void GameMonsterContent::RestoreGameSpeed() {
    Time::SetTimeScale(UserInfoManager::Instance().SpeedMode().GetGameSpeed());
}

// Without a camera the default size stands in, so zoom sizes can still be worked out.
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

// CountScore ignores hits in this state; FinishEntrance ends it.
void GameMonsterContent::EnterWaiting() {
    GameManager::Instance().SetState(GameState::WAITING, GameResult::NONE);
    if (SoundManager* sound = SoundManager::Find()) {
        sound->PlayBgm(RAID_MUSIC, true, true, 1);
    }
}

Routine GameMonsterContent::AppearStartRoutine() {
    return FallingEntrance({});
}

// Holds the boss above its place until the demon is near, drops it, then lands and opens the
// round. Start and end differ only in height, so the distance along x can be measured while the
// boss hangs in the air.
Routine GameMonsterContent::FallingEntrance(Landing landing) {
    StartEntrance();
    co_await NextFrame();

    const Vector3 start = targetStartPos + Vector3{0, FALL_HEIGHT, 0};
    const Vector3 end = targetStartPos;
    GetNode().SetPosition(start);
    SetState(MonsterState::SPECIAL_APPEAR_START);
    EnterWaiting();
    co_await WaitSeconds(1);

    const GamePlayer& fighter = Fighter();
    // With a width of 2 the boss drops once the demon is closer than 1.4. The difference is
    // signed, so a demon already past the boss ends the wait too.
    while (GetNode().Position().x - fighter.GetNode().Position().x >= DROP_DISTANCE_SHARE * Width()) {
        co_await NextFrame();
    }
    for (float timer = 0; timer < FALL_SECONDS;) {
        // Capping the timer makes the last ratio exactly 1, so the boss ends on targetStartPos
        // whatever the frame length.
        timer = std::min(timer + Time::DeltaTime(), FALL_SECONDS);
        GetNode().SetPosition(Common::GetValue(EaseType::EaseOutCirc, start, end, timer / FALL_SECONDS));
        co_await NextFrame();
    }
    Land(landing);
    co_await WaitSecondsRealtime(1);
    co_await FinishEntrance();
}

// Shakes the camera, knocks the demon back and brings up the raid's gauges, which show the hit
// points set in PrepareEntrance. With slowsDown the game is left at a tenth of its speed: the
// caller must go on to FinishEntrance, which restores it, and must wait in real time until then.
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
    if (landing.namesWave) {
        BattleHud::InitMonsterGaugeBar(CurHp, MaxHp, *this);
    } else {
        InitBossGauge();
    }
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

// The last step shared by the entrances. It lets the demon rest, restores the game speed, shows
// the score at 0 and only then starts the fight.
Routine GameMonsterContent::FinishEntrance() {
    Fighter().SetState(GamePlayer::PlayerState::IDLE);
    co_await WaitSecondsRealtime(RESTING_SECONDS);

    RestoreGameSpeed();
    BattleHud::SetActiveRaidDamageText(true);
    ResetScoreText();
    co_await WaitSecondsRealtime(SCORE_SHOWN_SECONDS);

    // Both fighters get their states before the game enters ROUNDING, the state from which
    // CountScore begins to count.
    SetState(MonsterState::IDLE);
    Fighter().SetState(GamePlayer::PlayerState::MOVE);
    GameManager::Instance().SetState(GameState::ROUNDING, GameResult::NONE);
}

// Clears only the text; AccDamage itself is set to 0 in Init.
void GameMonsterContent::ResetScoreText() {
    BattleHud::SetDamageTextValue(0);
}

// Sinks the boss's top and moves the camera, holds slow motion for a while, then follows
// RemainGroggyTime in the gauge until it runs out and takes the same moves back. The start values
// are read before anything moves, since they are the ones to return to.
Routine GameMonsterContent::GroggyRoutine() {
    const GroggyStaging staging = Groggy();
    const float maxGroggyTime = RemainGroggyTime;
    const Vector3 topStart = TopPosition();
    const Vector3 topEnd = topStart - Vector3{0, staging.topDrop, 0};
    const Vector3 offsetStart{};
    const float startSize = CameraSize();
    // With a share of 0.8, a camera size of 5 ends at 4; without a share the zoom ends at the
    // default size.
    const float endSize =
        staging.zoomShare ? startSize * *staging.zoomShare : GameVariables::DefaultOrthographicSize;

    // Runs beside this routine, so the shake and slow motion begin at once; the return move below
    // is awaited instead, so OnGroggyEnd comes after the boss is upright.
    StartRoutine(ChangeTopPosRoutine(topStart, topEnd, startSize, endSize, staging.topSeconds));
    SetCameraSize(GameVariables::DefaultOrthographicSize, staging.cameraMoveSeconds);
    MoveCameraOffset(offsetStart, staging.cameraOffsetEnd, staging.cameraMoveSeconds);
    ShakeCamera(staging.shakePower, staging.shakeSeconds, SHAKE_COUNT);
    BattleHud::SetMonsterGroggyGaugeBarColor(CustomColorType::DARK_RED);
    // Held in an optional so that it can end here before the routine does; if the routine is
    // stopped first, its destruction ends the slow motion.
    std::optional<SlowMotion> slowMotion(std::in_place, GROGGY_TIME_SCALE);
    co_await WaitSecondsRealtime(staging.slowSeconds);

    slowMotion.reset();
    while (true) {
        // Gauge and hook run before the test, so both also see the final pass, when no time
        // remains.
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

// Moves the top linearly and eases the camera size over the same time. With a time of 0.5 and
// frames of 0.2 the ratios are 0.4, 0.8 and 1, the cap on the timer making the last step exact. A
// time of 0 skips the loop and changes nothing.
Routine GameMonsterContent::ChangeTopPosRoutine(Vector3 startPos, Vector3 endPos, float startOrthSize,
                                                float targetOrthSize, float time) {
    for (float timer = 0; timer < time;) {
        timer = std::min(timer + Time::DeltaTime(), time);
        if (Actor && Actor->Top) {
            Actor->Top->SetLocalPosition(Common::GetValue(EaseType::Linear, startPos, endPos, timer / time));
        }
        const float size =
            EasingCurve::GetValue(EaseType::EaseOutCirc, startOrthSize, targetOrthSize, timer / time);
        // The capped timer equals time on the last step, which is how that step is recognised.
        StepCameraSize(size, timer >= time);
        co_await NextFrame();
    }
}

// Works out a size from the heights of both the demon and the boss, then scales it by
// CameraOrthRatio.
void GameMonsterContent::ResetCameraOrthSize() {
    const std::vector<float> heights{Top()};
    const float size = CommonGame::GetBestOthographicSize(Fighter().Top(), heights);
    SetCameraSize(size * CameraOrthRatio, CAMERA_RESET_SECONDS);
}

// Derived bosses ask this in SetState and stop their attack slots if it is true. An attack routine
// must not enter one of these states itself, or it would stop itself; ATTACK, LIFT, FLY_ATTACK and
// IDLE leave it running.
bool GameMonsterContent::EndsAttackRoutines(MonsterState state) {
    return state == MonsterState::DIE || state == MonsterState::GROGGY_START ||
           state == MonsterState::GROGGY || state == MonsterState::GROGGY_END;
}

// Zooms the camera to a share of its present size; a size of 5 with a share of 0.8 goes to 4.
// Passing the same top twice keeps the boss in place, so ChangeTopPosRoutine only zooms. endSize
// is computed from startSize, so startSize has to be declared first in the class.
GameMonsterContent::Zoom::Zoom(GameMonsterContent& owner, float share, float seconds)
    : boss(owner), top(owner.TopPosition()), startSize(CameraSize()), endSize(startSize * share) {
    boss.StartRoutine(zoomingIn, boss.ChangeTopPosRoutine(top, top, startSize, endSize, seconds));
}

GameMonsterContent::Zoom::~Zoom() {
    // After Back the return is under way in a routine of the boss, and jumping to the start size
    // would cut it off.
    if (isBack) {
        return;
    }
    // The boss may be going with its scene: only the routine and the camera are touched.
    zoomingIn.StopAndClear();
    StepCameraSize(startSize, true);
}

// The return is started on the boss and not kept in zoomingIn, so it can go on after this object
// is gone.
void GameMonsterContent::Zoom::Back(float seconds) {
    isBack = true;
    boss.StartRoutine(boss.ChangeTopPosRoutine(top, top, endSize, startSize, seconds));
}

// Adds only the camera work to an attack. The wait is in real time, so the slow motion lasts half
// a second and is not stretched by its own time scale.
Routine GameMonsterContent::SpecialAttackRoutine() {
    std::optional<SlowMotion> slowMotion(std::in_place, SLOW_TIME_SCALE);
    Zoom zoom(*this, SPECIAL_ZOOM_SHARE, ZOOM_SECONDS);
    co_await WaitSecondsRealtime(SPECIAL_SLOW_SECONDS);
    slowMotion.reset();
    zoom.Back(ZOOM_SECONDS);
}

// Waits, zooms in under slow motion, then knocks the demon back before the minions are placed in
// front of the boss. Until the minions are made, a stop by groggy or death means that none appear,
// and the local objects restore camera and speed.
Routine GameMonsterContent::SummonAttackRoutine(Summon summon) {
    co_await WaitSecondsRealtime(summon.firstWait);
    Zoom zoom(*this, SUMMON_ZOOM_SHARE, ZOOM_SECONDS);
    std::optional<SlowMotion> slowMotion(std::in_place, SLOW_TIME_SCALE);
    co_await WaitSecondsRealtime(summon.slowSeconds);

    slowMotion.reset();
    if (Node* fx = ResourceManager::Instance().AddFx(ResourceType::PREFAB_GLOBAL, SUMMON_FX, &GetNode())) {
        fx->SetLocalPosition({});
    }
    Fighter().StartKnockBack(summon.knockBack, true);
    SummonMinions(summon.minionId, summon.count);
    zoom.Back(ZOOM_SECONDS);
}

// Minions take the boss's level at the time of the call, so a boss that has risen summons stronger
// ones.
void GameMonsterContent::SummonMinions(int64_t minionId, int count) {
    GameManager& game = GameManager::Instance();
    for (int each = 1; each <= count; ++each) {
        GameMonster* minion =
            game.Stages().CreateMonster(minionId, MonsterLevel, false, MINION_SORTING_ORDER);
        // A minion that could not be made leaves its place in the row empty, since the others are
        // placed by their number.
        if (!minion) {
            continue;
        }
        // The row runs to the left of the boss: the first stands 0.7 + 0.3 = 1.0 away, the second
        // 1.3, the tenth 3.7.
        const Vector3 at = GetNode().LocalPosition() -
                           Vector3{MINION_FIRST_GAP + MINION_GAP * static_cast<float>(each), 0, 0};
        minion->SetPosition(at.x, at.y, at.z);
        // Inserting at the front puts the minion made last, the one furthest from the boss, first
        // in the list.
        game.MonsterList().insert(game.MonsterList().begin(), minion);
    }
}

// Puts the boss to the right of its place and walks it left, in two stretches that differ in state
// but not in speed. The second begins slowZone before the place.
Routine GameMonsterContent::WalkInRoutine(WalkIn walk) {
    // The start depends on where the demon stands: with the demon 3 away from the boss's place, a
    // share of 1 starts the boss 3 to the right of it, a share of 20 starts it 60 away.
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
    // The caller then has to enter SPECIAL_APPEAR_END itself, and the boss stays where it reached
    // the zone.
    if (walk.landsInZone) {
        co_return;
    }
    SetState(MonsterState::SPECIAL_APPEAR_END);
    // Applied again after the state change, so that the second stretch plays at the same speed as
    // the first.
    if (walk.animationSpeed) {
        SetAnimationSpeed(*walk.animationSpeed);
    }
    StepLeft(speed);
    while (GetNode().Position().x > targetStartPos.x) {
        co_await NextFrame();
        StepLeft(speed);
    }
}

void GameMonsterContent::StepLeft(float speed) {
    GetNode().SetPosition(GetNode().Position() - Vector3{speed * Time::DeltaTime(), 0, 0});
}

void GameMonsterContent::SetAnimationSpeed(float speed) {
    if (Actor) {
        Actor->ModelAnimator->SetSpeed(speed);
    }
}

// Adds perSecond for each second of play to a base of 100. At 1.5 a second, 600,000,000 ticks are
// 60 seconds and give 190.
double GameMonsterContent::DamageGrowth(double perSecond) {
    return static_cast<double>(GameManager::Instance().GamePlayTimeTick) / TICKS_PER_SECOND * perSecond +
           BASE_DAMAGE_SHARE;
}

// Picks the next skill of the list, starting over at its end: with five skills and an attackCount
// of 7 the index is 2. An unknown monster or an empty list gives no turn and leaves attackCount
// and UseSkillId as they were, so a returned count is at least 1. attackCount must not be
// negative, as it is cast to an unsigned type.
std::optional<GameMonsterContent::SkillTurn> GameMonsterContent::TakeSkillInTurn(int& attackCount) {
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

Routine GameMonsterContent::StunAttackRoutine() {
    Fighter().StartKnockBack(STUN_KNOCKBACK, true);
    co_await WaitSecondsRealtime(STUN_DELAY);
    UserInfoManager::Instance().Effects().AddPlayerEffect(STUN_EFFECT_ID, 1, STUN_SECONDS);
    co_await WaitSecondsRealtime(STUN_HOLD_SECONDS);

    Zoom zoom(*this, STUN_ZOOM_SHARE, ZOOM_SECONDS);
    std::optional<SlowMotion> slowMotion(std::in_place, SLOW_TIME_SCALE);
    co_await WaitSecondsRealtime(STUN_SLOW_SECONDS);
    slowMotion.reset();
    co_await WaitSecondsRealtime(STUN_AFTER_SECONDS);
    zoom.Back(ZOOM_SECONDS);
}

// Lifts the boss, strikes from the air and sets it down again, 2.6 seconds of game time before the
// final rest. The routine goes through the states itself, and none of them is one that
// EndsAttackRoutines names.
Routine GameMonsterContent::HideAndAttackRoutine() {
    // Read before the zoom to the default size, so that the strike can bring the camera back to
    // it.
    const float size = CameraSize();
    SetCameraSize(GameVariables::DefaultOrthographicSize, LIFT_ZOOM_SECONDS);
    if (StatusBar) {
        StatusBar->Hide();
    }
    std::optional<HiddenShadow> hiddenShadow(std::in_place, Actor ? Actor->ShadowObj : Ref<Node>());
    SetState(MonsterState::LIFT);
    co_await WaitSeconds(LIFT_SECONDS);

    SetState(MonsterState::FLY_ATTACK);
    co_await WaitSeconds(STRIKE_SECONDS);
    SetCameraSize(size, ZOOM_BACK_SECONDS);
    co_await WaitSeconds(AFTER_STRIKE_SECONDS);

    SetState(MonsterState::IDLE);
    // Shows the shadow as soon as the boss stands, without waiting for the rest to pass.
    hiddenShadow.reset();
    co_await WaitSeconds(REST_SECONDS);
}

// The index must stay below 6, so this relies on Random::Range leaving out its upper bound.
int64_t GameMonsterContent::DrawElementSkill() {
    return ELEMENT_SKILLS[static_cast<size_t>(Random::Range(0, static_cast<int>(ELEMENT_SKILLS.size())))]
        .first;
}

// Puts the effect that belongs to UseSkillId on the boss and shakes the camera shortly after.
// UseSkillId must be set before the routine starts. A skill without a row ends it silently; one
// with a row but no element is logged.
Routine GameMonsterContent::SkillAttackRoutine() {
    if (!TableManager::SkillInfoTable().TryGetValue(UseSkillId)) {
        co_return;
    }
    const auto element =
        std::ranges::find(ELEMENT_SKILLS, UseSkillId, &std::pair<int64_t, const char*>::first);
    if (element == ELEMENT_SKILLS.end()) {
        DebugWrapper::LogError(Format("{0} 가 정의 되어 있지 않아 스킬 사용 불가", UseSkillId));
        co_return;
    }
    PlaceFx(element->second);
    co_await WaitSeconds(SKILL_SHAKE_DELAY);
    if (CameraHandler* camera = CameraHandler::Find()) {
        camera->ShakeCamera(SKILL_SHAKE_POWER, SKILL_SHAKE_SECONDS, SHAKE_COUNT);
    }
}

Node* GameMonsterContent::PlaceFx(const char* name) {
    Node* fx = ResourceManager::Instance().AddFx(ResourceType::PREFAB_GLOBAL, name, &GetNode());
    if (fx) {
        fx->SetLocalPosition({});
    }
    return fx;
}

// Plays the effects beside the entrance on a clock of its own, in real time: the music starts at
// 2.1 seconds, the fire at 5.9, and the standing earth replaces the rising one at 6.0.
Routine GameMonsterContent::SubAppearRoutine() {
    ClearFxList();
    const Ref<Node> earth = PlaceFx(EARTH_RISING_FX);
    fxObjList.push_back(earth);
    co_await WaitSecondsRealtime(EARTH_SECONDS);

    if (SoundManager* sound = SoundManager::Find()) {
        sound->PlayBgm(RAID_MUSIC, true, true, 1);
    }
    co_await WaitSecondsRealtime(MUSIC_SECONDS);

    fxObjList.emplace_back(PlaceFx(FIRE_FX));
    co_await WaitSecondsRealtime(FIRE_SECONDS);

    // The effect may have been missing from the start or gone by now, so the reference is tested
    // after the waits.
    if (earth) {
        earth->SetActive(false);
    }
    fxObjList.emplace_back(PlaceFx(EARTH_STANDING_FX));
}

// Switches the effects off and does not destroy them. Entries can be null, because a failed
// PlaceFx is stored as well.
void GameMonsterContent::ClearFxList() {
    for (const Ref<Node>& fx : fxObjList) {
        if (fx) {
            fx->SetActive(false);
        }
    }
    fxObjList.clear();
}

void GameMonsterContent::OnDisable() {
    GameMonster::OnDisable();
    // Without this, effects of an entrance broken off by disabling the boss would stay active.
    ClearFxList();
}

Routine GameMonsterContent::FrozenEntrance() {
    StartEntrance();
    co_await NextFrame();

    SetState(MonsterState::SPECIAL_APPEAR_START);
    // Comes after the state change, so it is the entrance animation that stands still.
    SetAnimationSpeed(0);
    EnterWaiting();
    co_await WaitSeconds(1);

    const GamePlayer& fighter = Fighter();
    while (GetNode().Position().x - fighter.GetNode().Position().x >= FROZEN_WAKE_DISTANCE) {
        co_await NextFrame();
    }
    SetAnimationSpeed(FROZEN_WAKE_ANIMATION_SPEED);
    co_await WaitSecondsRealtime(FROZEN_WAKE_SECONDS);

    Land({.entersAppearEnd = false, .knockBack = FROZEN_LANDING_KNOCKBACK});
    co_await WaitSecondsRealtime(FROZEN_LANDING_SECONDS);
    co_await FinishEntrance();
    // The doubled speed lasts through FinishEntrance, so it is set back only after the boss is
    // IDLE.
    SetAnimationSpeed(1);
}

// Enters WAITING directly and not through EnterWaiting, which would start the raid music at once;
// SubAppearRoutine plays it at its own moment. The old music is stopped first so that the effects
// begin in silence.
Routine GameMonsterContent::ElementalEntrance() {
    StartEntrance();
    if (SoundManager* sound = SoundManager::Find()) {
        sound->StopBgm();
    }
    co_await NextFrame();

    SetState(MonsterState::SPECIAL_APPEAR_START);
    GameManager::Instance().SetState(GameState::WAITING, GameResult::NONE);
    co_await WaitSeconds(1);

    const GamePlayer& fighter = Fighter();
    while (GetNode().Position().x - fighter.GetNode().Position().x >= ELEMENTAL_WAKE_DISTANCE) {
        co_await NextFrame();
    }
    co_await WaitSecondsRealtime(ELEMENTAL_WAKE_SECONDS);

    Land({.entersAppearEnd = false, .knockBack = ELEMENTAL_LANDING_KNOCKBACK, .slowsDown = false});
    co_await WaitSecondsRealtime(ELEMENTAL_LANDING_SECONDS);
    SetState(MonsterState::SPECIAL_APPEAR_END);
    co_await WaitSecondsRealtime(ELEMENTAL_APPEAR_END_SECONDS);
    SetState(MonsterState::IDLE);
    // Land was told not to slow the game, because the end of the appearance plays at full speed
    // first. The slowdown starts here, and FinishEntrance lifts it.
    SetTimeScale(ELEMENTAL_STANDING_TIME_SCALE);
    co_await WaitSecondsRealtime(ELEMENTAL_STANDING_SECONDS);
    co_await FinishEntrance();
}

// The boss keeps its place and the demon does the walking, from a start moved 2 to the right. The
// distance is taken without its sign, so it does not matter on which side the demon stands.
Routine GameMonsterContent::MeetingEntrance() {
    StartEntrance();
    if (SoundManager* sound = SoundManager::Find()) {
        sound->StopBgm();
    }
    co_await NextFrame();

    GamePlayer& fighter = Fighter();
    fighter.GetNode().SetPosition(fighter.GetNode().Position() + Vector3{MEETING_FIGHTER_STEP, 0, 0});
    SetState(MonsterState::SPECIAL_APPEAR_START);
    EnterWaiting();
    while (std::abs(GetNode().Position().x - fighter.GetNode().Position().x) > MEETING_DISTANCE) {
        co_await NextFrame();
    }
    Land({});
    co_await WaitSecondsRealtime(1);
    co_await FinishEntrance();
}

Routine GameMonsterContent::WalkInEntrance() {
    StartEntrance();
    co_await NextFrame();

    co_await WalkInRoutine({.slowZone = WALK_IN_SLOW_ZONE});
    // The walk has already entered SPECIAL_APPEAR_END.
    Land({.entersAppearEnd = false});
    co_await WaitSecondsRealtime(1);
    co_await FinishEntrance();
}

// Turns 0 and 2 use the first skill, turn 1 summons with the second, turn 3 uses the third and
// turn 4 stuns with the fourth. The monster's row therefore has to list at least four skills.
void GameMonsterContent::StartCycleOfFive(AttackSlots slots, const Summon& summon) {
    const MonsterInfoData* monster = TableManager::MonsterInfoTable().TryGetValue(MonsterId);
    if (!monster) {
        return;
    }
    const int turn = slots.count % CYCLE_OF_FIVE;
    size_t skill = 0;
    if (turn == CYCLE_SUMMON_TURN) {
        skill = 1;
    } else if (turn == CYCLE_SECOND_SKILL_TURN) {
        skill = 2;
    } else if (turn == CYCLE_STUN_TURN) {
        skill = 3;
    }
    // A missing skill starts no attack and does not advance the count.
    if (skill >= monster->skillIds.size()) {
        return;
    }
    UseSkillId = monster->skillIds[skill];
    SetState(MonsterState::ATTACK);
    if (turn == CYCLE_SUMMON_TURN) {
        RestartRoutine(slots.summon, SummonAttackRoutine(summon));
    } else if (turn == CYCLE_STUN_TURN) {
        RestartRoutine(slots.special, StunAttackRoutine());
    }
    ++slots.count;
}

// Counts 0, 7, 14 and so on summon with the first skill, so the fight opens with a summon; the six
// attacks between draw their element at random, and the same one may come twice running.
void GameMonsterContent::StartElementalAttack(AttackSlots slots, const Summon& summon) {
    const MonsterInfoData* monster = TableManager::MonsterInfoTable().TryGetValue(MonsterId);
    if (!monster || monster->skillIds.empty()) {
        return;
    }
    const int64_t summonSkill = monster->skillIds.front();
    UseSkillId = slots.count % ELEMENTAL_SUMMON_CYCLE != 0 ? DrawElementSkill() : summonSkill;
    SetState(MonsterState::ATTACK);
    // Decided by the skill and not by the count, so a drawn element with the id of the first skill
    // would summon as well.
    if (UseSkillId == summonSkill) {
        RestartRoutine(slots.summon, SummonAttackRoutine(summon));
    } else {
        RestartRoutine(slots.special, SkillAttackRoutine());
    }
    ++slots.count;
}

// Limits the pattern to as many skills as GroggyLevel. At level 1 each attack uses skill 0; at
// level 3 with five skills, turns 0 to 4 use skills 0, 1, 2, 0, 1, and then the list starts over.
void GameMonsterContent::StartWideningAttack(AttackSlots slots, const Summon& summon) {
    const MonsterInfoData* monster = TableManager::MonsterInfoTable().TryGetValue(MonsterId);
    if (!monster || monster->skillIds.empty()) {
        return;
    }
    const int turn = slots.count % static_cast<int>(monster->skillIds.size());
    ++slots.count;
    // The remainder can't exceed turn, which is below the size of the list, so the index stays
    // valid however high GroggyLevel goes.
    const auto skill = static_cast<size_t>(turn % GroggyLevel);
    UseSkillId = monster->skillIds[skill];
    if (skill == 1) {
        RestartRoutine(slots.summon, SummonAttackRoutine(summon));
    } else if (skill >= 2) {
        RestartRoutine(slots.special, SpecialAttackRoutine());
    }
    SetState(MonsterState::ATTACK);
}

// With four skills the order is special, summon, special, lift.
void GameMonsterContent::StartHidingAttack(AttackSlots slots, const Summon& summon) {
    const std::optional<SkillTurn> turn = TakeSkillInTurn(slots.count);
    if (!turn) {
        return;
    }
    if (turn->index == HIDING_SKILL) {
        RestartRoutine(slots.special, HideAndAttackRoutine());
        // Returns before ATTACK is set, because the routine enters LIFT and FLY_ATTACK itself.
        return;
    }
    SetState(MonsterState::ATTACK);
    if (turn->index == HIDING_SUMMON_SKILL) {
        RestartRoutine(slots.summon, SummonAttackRoutine(summon));
    } else {
        RestartRoutine(slots.special, SpecialAttackRoutine());
    }
}

// Level 2, after the first groggy, gives 300, level 9 gives 9000 and anything above gives 10000. A
// level below 1 would wrap the index, so it is tested separately.
void GameMonsterContent::SetMonsterLevelByGroggyLevel() {
    const auto index = static_cast<size_t>(GroggyLevel - 1);
    MonsterLevel = GroggyLevel >= 1 && index < LEVEL_BY_GROGGY.size() ? LEVEL_BY_GROGGY[index] : TOP_LEVEL;
}

// The level rises in any case; only the notice is left out for a dead boss or one without a row.
void GameMonsterContent::RiseByGroggyLevel() {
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

// Called on each frame of a groggy. With a groggy of 10 seconds it acts on the first frame with
// less than 9.35 left, then the caller's flag blocks it until that is reset.
void GameMonsterContent::KnockBackOnceInGroggy(float maxGroggyTime, bool& hasKnockedBack) {
    if (!hasKnockedBack && maxGroggyTime - RemainGroggyTime > GROGGY_KNOCKBACK_AFTER) {
        hasKnockedBack = true;
        Fighter().StartKnockBack(GROGGY_KNOCKBACK, true);
    }
}

}  // namespace ember
