/*
 * Runs a monster in battle: its set-up from the tables, its animation states, its hit points, its
 * timed effects and its attacks on the player. Init must come first, because it fills the hit
 * points and builds the state machine that Update drives each frame. SetState is the one door for
 * state changes: it records the state, lets the state class play its clip, then stops attacks on
 * death or groggy. An attack runs from the range check in Update through a timed routine to the
 * attack state, whose clip events queue the actual hits. Damage enters through GetHurt, which
 * bleeding uses too.
 */
#include "battle/actors/GameMonster.h"

#include <algorithm>
#include <cmath>

#include "battle/GameManager.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/GameMonsterStatusBar.h"
#include "battle/actors/GamePlayer.h"
#include "battle/flow/HitQueue.h"
#include "core/log/DebugWrapper.h"
#include "core/resources/ResourceManager.h"
#include "engine/animation/Animator.h"
#include "engine/async/Time.h"
#include "engine/base/Random.h"
#include "engine/scene/Bindings.h"
#include "player/UserInfoManager.h"
#include "player/models/battle_field/BattleFieldFight.h"
#include "player/models/ego/EgoDungeonFight.h"
#include "player/rules/missions/AchievementRules.h"
#include "tables/GameVariables.h"
#include "tables/GuildBossLevels.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/SoulSkillType.h"
#include "tables/types/AchievementType.h"
#include "tables/types/ThemeContentsType.h"
#include "tables/values/SkillEffects.h"

namespace ember {

REGISTER_COMPONENT(GameMonster);

namespace {

using MonsterState = GameMonster::MonsterState;

// The animator parameter is written only when it differs from the wanted speed by more than this,
// so an unchanged speed costs no write per frame.
constexpr float ATTACK_SPEED_PARAMETER_EPSILON = 1e-6f;
// Below this best stage level the hit points of weakened monsters are not divided at all; at 11
// the division starts at once with the full power of the level, not gradually.
constexpr int64_t MIN_WEAKEN_STAGE_LEVEL = 11;
constexpr double WEAKEN_EXPONENT = 1.2;
constexpr double WEAKEN_BOSS_FACTOR = 0.2;
constexpr int HARD_THEME_DIFFICULTY = 7;
// Scales both the ready time and the casting time from difficulty 7 upwards, so 2 seconds of
// casting become 1.
constexpr float HARD_THEME_ATTACK_TIME_FACTOR = 0.5f;
constexpr float HEAVY_ATTACK_KNOCKBACK = 0.5f;
constexpr int POWER_ATTACK_LEVEL_1 = 100;
constexpr int POWER_ATTACK_LEVEL_2 = 250;
constexpr float BLEEDING_TICK_SECONDS = 1;
// This and the next constant are positions in the wing skill's parameters: the first gives the
// bleeding's duration, the second its damage per tick as a factor on MaxHp.
constexpr size_t BLEEDING_TIME_PARAM = 1;
constexpr size_t BLEEDING_SHARE_PARAM = 3;

/// A state that plays its clip and, when the clip has played through, moves on, if it names a next.
class MonsterClipState : public FiniteState<GameMonster> {
public:
    // Without a next state the monster stays here until something outside the state calls
    // SetState, which is how idle, flying idle and both deaths hold.
    MonsterClipState(MonsterState own, std::optional<MonsterState> next) : own(own), next(next) {}

    void EnterState() override { owner->PlayAnimation(own); }
    void UpdateState() override {
        // The end is judged by the clip name of the owner's CurState, so CurState must already
        // match this state when it is updated.
        if (next && owner->IsCurrentAnimationEnded()) {
            owner->SetState(*next);
        }
    }
    void ExitState() override {}

protected:
    MonsterState own;
    std::optional<MonsterState> next;
};

class MonsterIdleState : public MonsterClipState {
public:
    MonsterIdleState() : MonsterClipState(MonsterState::IDLE, std::nullopt) {}
};

class MonsterHurtState : public MonsterClipState {
public:
    MonsterHurtState() : MonsterClipState(MonsterState::HURT, MonsterState::IDLE) {}
};

class MonsterDieState : public MonsterClipState {
public:
    MonsterDieState() : MonsterClipState(MonsterState::DIE, std::nullopt) {}
};

class MonsterLiftState : public MonsterClipState {
public:
    MonsterLiftState() : MonsterClipState(MonsterState::LIFT, MonsterState::FLY_IDLE) {}
};

class MonsterFlyIdleState : public MonsterClipState {
public:
    MonsterFlyIdleState() : MonsterClipState(MonsterState::FLY_IDLE, std::nullopt) {}
};

class MonsterFlyAttackState : public MonsterClipState {
public:
    MonsterFlyAttackState() : MonsterClipState(MonsterState::FLY_ATTACK, MonsterState::FLY_IDLE) {}
};

class MonsterFlyHurtState : public MonsterClipState {
public:
    MonsterFlyHurtState() : MonsterClipState(MonsterState::FLY_HURT, MonsterState::FLY_IDLE) {}
};

class MonsterFlyDieState : public MonsterClipState {
public:
    MonsterFlyDieState() : MonsterClipState(MonsterState::FLY_DIE, std::nullopt) {}
};

class MonsterLandingState : public MonsterClipState {
public:
    MonsterLandingState() : MonsterClipState(MonsterState::LANDING, MonsterState::IDLE) {}
};

class MonsterTransformState : public MonsterClipState {
public:
    MonsterTransformState() : MonsterClipState(MonsterState::TRANSFORM, MonsterState::TRANSFORM_READY) {}
};

class MonsterAttackState : public MonsterClipState {
public:
    MonsterAttackState() : MonsterClipState(MonsterState::ATTACK, MonsterState::IDLE) {}

    // The speed is applied on entry so that the first frame of the clip already runs at
    // AttackSpeed.
    void EnterState() override {
        MonsterClipState::EnterState();
        owner->ApplyAttackSpeed();
    }
    // AttackSpeed may change while the clip plays, so it is applied again each frame. The base
    // update comes last because it may leave this state.
    void UpdateState() override {
        owner->ApplyAttackSpeed();
        MonsterClipState::UpdateState();
    }
    // The skill belongs to one attack only. The clip name and the hit events of the attack both
    // read UseSkillId, so it must stay set until the state is left.
    void ExitState() override { owner->UseSkillId = 0; }
};

// Covers the two ends of a groggy phase, chosen by its own state: the start clip leads to the
// hold, and the end clip leads back to idle. The hold between them waits for RemainGroggyTime
// instead.
class MonsterGroggyState : public MonsterClipState {
public:
    using MonsterClipState::MonsterClipState;

    void UpdateState() override {
        if (own == MonsterState::GROGGY_START && owner->IsCurrentAnimationEnded()) {
            owner->SetState(MonsterState::GROGGY);
            return;
        }
        if (own == MonsterState::GROGGY_END && owner->IsCurrentAnimationEnded()) {
            owner->SetState(MonsterState::IDLE);
        }
    }
};

/// The groggy phase itself ends with its time, not with its clip.
class MonsterGroggyHoldState : public MonsterClipState {
public:
    MonsterGroggyHoldState() : MonsterClipState(MonsterState::GROGGY, std::nullopt) {}

    // Update lowers RemainGroggyTime before it runs the state machine, so the phase ends in the
    // same frame in which the time reaches zero.
    void UpdateState() override {
        if (owner->RemainGroggyTime <= 0) {
            owner->SetState(MonsterState::GROGGY_END);
        }
    }
};

/// The appearing of a boss: once its end clip has played, it stands idle while the appear routine goes on.
class MonsterSpecialStartState : public MonsterClipState {
public:
    explicit MonsterSpecialStartState(MonsterState own) : MonsterClipState(own, std::nullopt) {}

    void UpdateState() override {
        if (own == MonsterState::SPECIAL_APPEAR_END && owner->IsCurrentAnimationEnded()) {
            // Only the clip changes. CurState stays SPECIAL_APPEAR_END, and since
            // CheckUserInAttackRange asks for IDLE, the boss starts no attack until SetState(IDLE)
            // is called.
            owner->PlayAnimation(MonsterState::IDLE);
        }
    }
};

// Uses Find rather than Instance, so without a game manager the answer is simply false.
bool IsRounding() {
    const GameManager* game = GameManager::Find();
    return game && game->CurState() == GameState::ROUNDING;
}

bool IsNormalAttack(int64_t skillId) {
    return skillId == GameVariables::MonsterNormalAttackId1 ||
           skillId == GameVariables::MonsterNormalAttackId2 ||
           skillId == GameVariables::MonsterNormalAttackId3 ||
           skillId == GameVariables::MonsterNormalAttackId4;
}

// Picks the stronger blow that replaces the second hit of a normal attack. The limits belong to
// the upper step: level 99 gets the first skill, 100 the second, and 250 the third.
int64_t PowerAttackOf(int monsterLevel) {
    if (monsterLevel < POWER_ATTACK_LEVEL_1) {
        return GameVariables::MonsterPowerAttackId1;
    }
    if (monsterLevel < POWER_ATTACK_LEVEL_2) {
        return GameVariables::MonsterPowerAttackId2;
    }
    return GameVariables::MonsterPowerAttackId3;
}

/// Whether any entry ran out and was removed.
template <class List>
bool CountDown(List& list, float EffectData::* timer) {
    bool removed = false;
    // Walks from the back so that an erase moves only entries already visited. With three entries,
    // removing index 1 shifts the old index 2, and the loop goes on with index 0 without skipping
    // one.
    for (auto each = list.size(); each-- > 0;) {
        // The timer to lower is chosen by the caller: effectList counts down RemainTime, while
        // coolTimeList counts down CoolTime on its own copies.
        list[each].*timer = std::max(list[each].*timer - Time::DeltaTime(), 0.0f);
        if (list[each].*timer <= 0) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(each));
            removed = true;
        }
    }
    return removed;
}

}  // namespace

GameMonster::GameMonster() = default;

GameMonster::~GameMonster() = default;

void GameMonster::Bind(Bindings& b) {
    Component::Bind(b);
    // The status bar is optional, so the code checks it before each use.
    b.Optional("StatusBar", StatusBar);
}

void GameMonster::Init(int64_t monsterId, int monsterLevel, bool isBoss, int64_t stageId, int sortingOrder) {
    const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(stageId);
    if (!stage) {
        return;
    }
    MonsterId = monsterId;
    MonsterLevel = monsterLevel;
    IsBoss = isBoss;
    StageId = stageId;
    Element = stage->StageElementType;
    // A monster that is set up again may still have an attack pending; it must not fire with the
    // new data.
    attackRoutine.StopAndClear();
    HitCount = 0;
    StackCount = 0;
    AttackSpeed = 1;

    const MonsterInfoData* monster = TableManager::MonsterInfoTable().TryGetValue(MonsterId);
    const MonsterLevelInfoData* level = TableManager::MonsterLevelInfoTable().TryGetValue(MonsterLevel);
    if (!monster || !level) {
        return;
    }
    // The model and its event handler are made only while there is no Actor. A later Init keeps
    // both and just resets the values.
    if (!Actor) {
        Node* model = ResourceManager::Instance().GetGameObject(ResourceType::PREFAB_CHARACTER,
                                                                monster->ResName, &GetNode());
        Actor = model ? model->GetComponentInChildren<GameActor>(Inactive::INCLUDE) : nullptr;
        if (Actor) {
            // The handler tests its reference before the call, so an animation event that comes
            // after the monster is gone is dropped.
            Actor->SetAnimationEvent([monster = Ref<GameMonster>(this)](const std::string& name) {
                if (monster) {
                    monster->OnRecvAnimationEvent(name);
                }
            });
            model->SetActive(true);
        }
    }
    RemainGroggyTime = 0;
    effectList.clear();
    coolTimeList.clear();
    // Depends on StageId and IsBoss, which are therefore set above.
    MaxHp = ComputeMaxHp(monster->BaseHp, level->ModHp);
    CurHp = MaxHp;
    // EstimatedHp starts level with CurHp; WillDie reads it, and GetHurt keeps it from lying above
    // the real value.
    EstimatedHp = MaxHp;
    Range = monster->Range;
    if (StatusBar) {
        StatusBar->Init(effectList);
    }
    // The states must be registered before SetState, and the Actor must exist by then for the idle
    // clip to play.
    InitStateMachine();
    SetState(MonsterState::IDLE);
    if (Actor) {
        Actor->Init(sortingOrder);
    }
}

// The level modifier is a percentage. With a base of 6400 and a modifier of 100 the result is
// 6400; on a weakened stage with a best stage level of 32 it is divided by 32^1.2 = 64, giving
// 100, and a boss keeps a fifth of that, 20. The content multiplier comes last and applies to
// monsters that are not weakened too.
double GameMonster::ComputeMaxHp(double baseHp, double modHp) const {
    double hp = baseHp * modHp / 100;
    if (IsWeakenMonster()) {
        const auto maxStageLevel = static_cast<double>(
            UserInfoManager::Instance().Achievements().GetAchievementValue(AchievementType::MAX_STAGE_LEVEL));
        if (maxStageLevel >= MIN_WEAKEN_STAGE_LEVEL) {
            hp /= std::pow(maxStageLevel, WEAKEN_EXPONENT);
        }
        if (IsBoss) {
            hp *= WEAKEN_BOSS_FACTOR;
        }
    }
    return hp * ContentHpMultiplier();
}

// The first battle field in progress whose current monster has the StrongHP attribute decides,
// with the non-world field asked before the world one. Otherwise the ego dungeon's factor applies,
// which is 1 outside that dungeon.
double GameMonster::ContentHpMultiplier() {
    for (const bool isWorld : {false, true}) {
        const BattleFieldFight& field = BattleFieldFightOf(isWorld);
        if (field.IsInContent &&
            field.CurrentMonsterCache.AttributeType == BattleFieldMonsterCache::Attribute::StrongHP) {
            return field.CurrentMonsterCache.Param0;
        }
    }
    return EgoDungeonHpMultiplier();
}

double GameMonster::EgoDungeonHpMultiplier() {
    const GameManager* game = GameManager::Find();
    return game && game->ContentsType == ThemeContentsType::EgoDungeon ? EgoDungeonMonsterHpMultiplier() : 1;
}

// Clears the machine first, so a second Init does not pile up states. TRANSFORM_READY reuses the
// idle state class, but CurState still differs from IDLE, so a monster waiting there does not
// begin an attack.
void GameMonster::InitStateMachine() {
    using enum MonsterState;
    stateMachine.Clear()
        .AddFiniteState(IDLE, std::make_shared<MonsterIdleState>())
        .AddFiniteState(HURT, std::make_shared<MonsterHurtState>())
        .AddFiniteState(DIE, std::make_shared<MonsterDieState>())
        .AddFiniteState(ATTACK, std::make_shared<MonsterAttackState>())
        .AddFiniteState(LIFT, std::make_shared<MonsterLiftState>())
        .AddFiniteState(FLY_IDLE, std::make_shared<MonsterFlyIdleState>())
        .AddFiniteState(FLY_ATTACK, std::make_shared<MonsterFlyAttackState>())
        .AddFiniteState(FLY_HURT, std::make_shared<MonsterFlyHurtState>())
        .AddFiniteState(FLY_DIE, std::make_shared<MonsterFlyDieState>())
        .AddFiniteState(LANDING, std::make_shared<MonsterLandingState>())
        .AddFiniteState(TRANSFORM_READY, std::make_shared<MonsterIdleState>())
        .AddFiniteState(TRANSFORM, std::make_shared<MonsterTransformState>())
        .AddFiniteState(GROGGY_START, std::make_shared<MonsterGroggyState>(GROGGY_START, std::nullopt))
        .AddFiniteState(GROGGY, std::make_shared<MonsterGroggyHoldState>())
        .AddFiniteState(GROGGY_END, std::make_shared<MonsterGroggyState>(GROGGY_END, std::nullopt))
        .AddFiniteState(SPECIAL_APPEAR_START,
                        std::make_shared<MonsterSpecialStartState>(SPECIAL_APPEAR_START))
        .AddFiniteState(SPECIAL_APPEAR_END, std::make_shared<MonsterSpecialStartState>(SPECIAL_APPEAR_END))
        .Init(*this, IDLE);
}

// The order matters: effects and groggy time run down first, so a stun that expires in this frame
// no longer blocks the range check, and the state machine sees the new groggy time.
void GameMonster::Update() {
    UpdateMonsterEffect();
    UpdateRemainGroggyTime();
    CheckUserInAttackRange();
    stateMachine.Update();
    UpdateMonsterEffectCoolTime();
}

void GameMonster::SetState(MonsterState state) {
    // Set before the machine changes, because the states and the clip checks read CurState.
    CurState = state;
    stateMachine.ChangeState(state);
    switch (state) {
        case MonsterState::DIE:
        case MonsterState::FLY_DIE:
            if (StatusBar) {
                StatusBar->Hide();
            }
            // A pending attack routine would otherwise go on casting and later put the dead
            // monster into ATTACK.
            StopAttack();
            if (Actor) {
                Actor->Die(true, DIE_SLIDE_POWER);
            }
            break;
        case MonsterState::GROGGY_START:
        case MonsterState::GROGGY:
        case MonsterState::GROGGY_END:
            StopAttack();
            break;
        default:
            break;
    }
}

std::string GameMonster::GetAnimationName(MonsterState state) const {
    switch (state) {
        case MonsterState::IDLE:
            return "idle";
        case MonsterState::HURT:
            return "hurt";
        case MonsterState::DIE:
            return "die";
        // The clip comes from the skill in use, so UseSkillId must be set before the state changes
        // to ATTACK. An unknown skill gives an empty name, and PlayAnimation then leaves the
        // current clip running.
        case MonsterState::ATTACK: {
            const SkillInfoData* skill = TableManager::SkillInfoTable().TryGetValue(UseSkillId);
            return skill ? skill->AniName : std::string();
        }
        case MonsterState::LIFT:
            return "lift";
        case MonsterState::FLY_IDLE:
            return "fly_idle";
        case MonsterState::FLY_ATTACK:
            return "fly_attack";
        case MonsterState::FLY_HURT:
            return "fly_hurt";
        case MonsterState::FLY_DIE:
            return "fly_die";
        case MonsterState::LANDING:
            return "landing";
        case MonsterState::TRANSFORM:
            return "transform";
        case MonsterState::GROGGY_START:
            return "groggy_start";
        case MonsterState::GROGGY:
            return "groggy";
        case MonsterState::GROGGY_END:
            return "groggy_end";
        case MonsterState::SPECIAL_APPEAR_START:
            return "special_appear_start";
        case MonsterState::SPECIAL_APPEAR_END:
            return "special_appear_end";
        default:
            return {};
    }
}

void GameMonster::PlayAnimation(MonsterState state) {
    // The second idle of a transformation has no clip of its own.
    const std::string name =
        GetAnimationName(state == MonsterState::TRANSFORM_READY ? MonsterState::IDLE : state);
    if (!name.empty() && name != "0" && Actor) {
        Actor->ModelAnimator->Play(name);
    }
}

// A state without a clip name does not count as ended, nor does a monster without a model.
bool GameMonster::IsCurrentAnimationEnded() const {
    const std::string name = GetAnimationName(CurState);
    return Actor && !name.empty() && Actor->ModelAnimator->HasEnded(name);
}

void GameMonster::ApplyAttackSpeed() {
    Animator& animator = *Actor->ModelAnimator;
    if (std::abs(animator.GetFloat("AttackSpeed") - AttackSpeed) > ATTACK_SPEED_PARAMETER_EPSILON) {
        animator.SetFloat("AttackSpeed", AttackSpeed);
    }
}

void GameMonster::SetPosition(float x, float y, float z) {
    GetNode().SetLocalPosition({x, y, z});
}

// The clip's events decide when a blow lands. The first event strikes with the chosen skill; the
// second turns a normal attack into the power attack for the monster's level, while another skill
// strikes again with knockback. The spit and transform events are known but do nothing here, and
// any other name is logged.
void GameMonster::OnRecvAnimationEvent(const std::string& eventName) {
    HitQueue& hits = GameManager::Instance().Hits();
    if (eventName == "attack_1") {
        hits.AttackPlayer(*this, UseSkillId, 0);
    } else if (eventName == "attack_2") {
        if (IsNormalAttack(UseSkillId)) {
            hits.AttackPlayer(*this, PowerAttackOf(MonsterLevel), 0);
        } else {
            hits.AttackPlayer(*this, UseSkillId, HEAVY_ATTACK_KNOCKBACK);
        }
    } else if (eventName != "spit_1" && eventName != "spit_2" && eventName != "transform") {
        DebugWrapper::LogError(eventName + " 은 알 수 없는 이벤트 이름");
    }
}

void GameMonster::StartAttack() {
    const MonsterInfoData* monster = TableManager::MonsterInfoTable().TryGetValue(MonsterId);
    if (!monster || monster->skillIds.empty()) {
        return;
    }
    // Each entry of the list has the same chance, so a skill listed twice comes up twice as often.
    const int index = Random::Range(0, static_cast<int>(monster->skillIds.size()));
    UseSkillId = monster->skillIds[static_cast<size_t>(index)];
    SetState(MonsterState::ATTACK);
}

double GameMonster::GetAddModDamage() const {
    return 100;
}

// An inactive node counts as dead whatever its hit points, which also keeps effects from being
// added to it or counted down.
bool GameMonster::IsDead() const {
    return CurHp <= 0 || !ActiveInHierarchy();
}

// Asks whether the estimated hit points are used up although CurHp may still be positive.
// AttackRoutine uses it to hold back the attack of a monster about to fall; a boss is exempt and
// still attacks.
bool GameMonster::WillDie() const {
    return EstimatedHp <= 0 && !IsBoss;
}

bool GameMonster::IsFlying() const {
    // Relies on the order of the enum: the flying states must stay together between LIFT and
    // LANDING, and a state inserted there would count as flying.
    return CurState >= MonsterState::LIFT && CurState <= MonsterState::LANDING;
}

bool GameMonster::IsGroggy() const {
    return RemainGroggyTime > 0 || CurState == MonsterState::GROGGY_START ||
           CurState == MonsterState::GROGGY || CurState == MonsterState::GROGGY_END;
}

std::optional<ThemeContentsType> GameMonster::StageContents() const {
    const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(StageId);
    const ThemeInfoData* theme = stage ? TableManager::ThemeInfoTable().TryGetValue(stage->ThemeId) : nullptr;
    if (!theme) {
        return std::nullopt;
    }
    return theme->ThemeContentsType;
}

// Carries the damage beyond the boss's last hit point into the following levels. From level 5 with
// 250 left over and 100, 120 and 150 hit points at levels 6, 7 and 8, it takes 100, then 120, and
// stops at level 8 with 30 against 150, leaving 120.
void GameMonster::ClimbGuildBossLevels(double overkill) {
    const int beyondRows = GuildBossLevels::Count() + 1;
    int level = MonsterLevel + 1;
    double hp = GuildBossLevels::HpOf(level);
    // The climb limit bounds the loop, since the level stops rising one past the table and huge
    // damage could otherwise go round there for very long.
    for (int climbs = 0; overkill - hp > 0 && climbs < MAX_GUILD_BOSS_CLIMBS; ++climbs) {
        overkill -= hp;
        level = std::min(level + 1, beyondRows);
        hp = GuildBossLevels::HpOf(level);
    }
    MonsterLevel = level;
    // When the leftover equals the level's hit points, or the limit was reached with more left,
    // the boss gets the level's full hit points, so it does not leave here at zero while the level
    // has any.
    const double left = hp - overkill > 0 ? hp - overkill : hp;
    // The maximum is set to the remainder as well, so the gauge appears full at the new level.
    MaxHp = left;
    EstimatedHp = left;
    CurHp = left;
}

// Dungeons for experience and gold always weaken their monsters; adventure does so only on stages
// that are not boss stages. A stage or theme without a row weakens nothing.
bool GameMonster::IsWeakenMonster() const {
    const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(StageId);
    const ThemeInfoData* theme = stage ? TableManager::ThemeInfoTable().TryGetValue(stage->ThemeId) : nullptr;
    if (!theme) {
        return false;
    }
    switch (theme->ThemeContentsType) {
        case ThemeContentsType::EXP_DUNGEON:
        case ThemeContentsType::GOLD_DUNGEON:
            return true;
        case ThemeContentsType::ADVENTURE:
            return !stage->IsBossStage;
        default:
            return false;
    }
}

void GameMonster::GetHurt(double damage) {
    // Zero damage does not count as a hit either, since CountHit is reached only past this point.
    if (damage == 0 || CurState == MonsterState::DIE) {
        return;
    }
    // Taken before CurHp is cut to zero: 50 damage on 30 hit points leaves 20 for the guild boss's
    // next levels.
    const double overkill = std::max(damage - CurHp, 0.0);
    CurHp = std::max(CurHp - damage, 0.0);
    EstimatedHp = std::min(EstimatedHp, CurHp);
    // This must come before the gauge and the death check: the climb refills CurHp, so the raid
    // boss goes on fighting instead of dying.
    if (CurHp <= 0 && StageContents() == ThemeContentsType::GUILDBOSS_RAID) {
        ClimbGuildBossLevels(overkill);
    }
    if (StatusBar) {
        StatusBar->HpBar->SetGaugeBar(CurHp, MaxHp);
    }
    if (IsDead()) {
        SetState(MonsterState::DIE);
    } else if (!IsGroggy() && CurState == MonsterState::IDLE) {
        SetState(MonsterState::HURT);
    }
    if (!IsDead() && Actor) {
        Actor->GetHurt(true);
    }
    CountHit();
}

// Counts each damaging hit and asks the player's wing whether that count sets off its skill. If
// so, bleeding starts with a share of MaxHp per tick: 5000 hit points and a share of 0.02 give
// 100.
void GameMonster::CountHit() {
    ++HitCount;
    if (GamePlayer* player = GameManager::Instance().Player) {
        GameWingSkill& wing = player->Wing;
        if (wing.UseHitCountSkill(HitCount)) {
            StartBleeding(static_cast<float>(wing.SkillParam(BLEEDING_TIME_PARAM)),
                          MaxHp * wing.SkillParam(BLEEDING_SHARE_PARAM));
        }
    }
}

void GameMonster::StopAttack() {
    attackRoutine.StopAndClear();
    HideCastingBar();
}

void GameMonster::HideCastingBar() {
    if (StatusBar) {
        StatusBar->CastingBar->Hide();
    }
}

void GameMonster::RefreshEffectIcons() {
    if (StatusBar) {
        StatusBar->UpdateEffectIcon();
    }
}

void GameMonster::AddDemonPowerEffect(vantel::SoulSkillType type) {
    if (IsRounding() && IsAlive() && StatusBar) {
        StatusBar->UpdateDemonPowerIcon(type);
    }
}

// The value is 0 when the effect is absent, but an active effect may hold 0 too, so callers should
// go by the returned bool.
bool GameMonster::HasEffect(EffectType type, double& value) const {
    const auto found = std::ranges::find(effectList, type, &EffectData::EffectType);
    value = found == effectList.end() ? 0 : found->EffectValue;
    return found != effectList.end();
}

bool GameMonster::HasEffectCoolTime(EffectType type) const {
    return std::ranges::find(coolTimeList, type, &EffectData::EffectType) != coolTimeList.end();
}

void GameMonster::AddEffect(EffectType type, int level, float time, float coolTime) {
    if (!IsRounding() || IsDead()) {
        return;
    }
    // An effect of the same type is replaced, not stacked: the new time and value count even if
    // the old effect had longer to run.
    std::erase_if(effectList, [type](const EffectData& each) { return each.EffectType == type; });
    ShowBuffIcon(type, "rage");
    const double value = CommonGame::GetEffectValue(static_cast<int64_t>(type), level);
    const EffectData effect(type, value, time, false, coolTime);
    effectList.push_back(effect);
    // The cool time lives in a separate list, so it can outlast the effect itself. It blocks
    // UseDebuffSkil, but a direct AddEffect does not ask for it.
    if (coolTime > 0) {
        coolTimeList.push_back(effect);
    }
    RefreshEffectIcons();
}

void GameMonster::UseDebuffSkil(float chance, float time, EffectType type, bool canBoss) {
    const float roll = Random::Range(0.0f, 100.0f);
    // The comparison is strict, so a chance of 0 cannot succeed. The effect is added at level 1
    // with no cool time of its own, and a boss takes it only when canBoss is set.
    if (chance > roll && !HasEffectCoolTime(type) && (!IsBoss || canBoss)) {
        AddEffect(type, 1, time, 0);
    }
}

void GameMonster::ShowBuffIcon(EffectType type, const std::string& effectName) {
    GameManager::Instance().Hits().ShowBuffIcon(static_cast<int>(type), effectName, GetNode());
}

void GameMonster::StartBleeding(float time, double damage) {
    // A new bleeding replaces the running one rather than adding to it, and a negative damage is
    // raised to zero so that it cannot heal.
    RestartRoutine(bleedingRoutine, BleedingRoutine(time, std::max(damage, 0.0)));
}

// The first tick falls at once and the others a second apart, so a part of a second still earns a
// tick: 2.5 seconds give three, at 0, 1 and 2. Ticks go through GetHurt and so raise HitCount as
// well.
Routine GameMonster::BleedingRoutine(float time, double damage) {
    for (float left = time; left > 0; left -= BLEEDING_TICK_SECONDS) {
        GetHurt(damage);
        co_await WaitSeconds(BLEEDING_TICK_SECONDS);
    }
}

void GameMonster::AddGroggyReachingCount(int) {}

void GameMonster::UpdateMonsterEffect() {
    if (!IsDead() && CountDown(effectList, &EffectData::RemainTime)) {
        RefreshEffectIcons();
    }
}

void GameMonster::UpdateMonsterEffectCoolTime() {
    if (!IsDead()) {
        CountDown(coolTimeList, &EffectData::CoolTime);
    }
}

void GameMonster::UpdateRemainGroggyTime() {
    if (RemainGroggyTime > 0) {
        RemainGroggyTime = std::max(RemainGroggyTime - Time::DeltaTime(), 0.0f);
    }
}

void GameMonster::CheckUserInAttackRange() {
    // A running attackRoutine means that an attack is already being prepared; without this check
    // each idle frame would start another.
    if (!IsRounding() || CurState != MonsterState::IDLE || IsDead() || attackRoutine.IsRunning()) {
        return;
    }
    GamePlayer* player = GameManager::Instance().Player;
    if (!player) {
        return;
    }
    const float distance = std::abs(player->GetNode().Position().x - GetNode().Position().x);
    // A coarse limit that holds whatever the monster's Range, followed by the player's knockback,
    // during which no new attack begins.
    if (distance > ATTACK_TRIGGER_DISTANCE || player->State() == GamePlayer::PlayerState::KNOCKBACK) {
        return;
    }
    if (const MonsterInfoData* monster = TableManager::MonsterInfoTable().TryGetValue(MonsterId)) {
        // A first skill id of 0, like an empty list, marks a monster that does not attack.
        if (monster->skillIds.empty() || monster->skillIds.front() == 0) {
            return;
        }
    }
    double unused = 0;
    if (HasEffect(EffectType::SHOCK, unused) || HasEffect(EffectType::STUN, unused) ||
        HasEffect(EffectType::SILENCE, unused)) {
        return;
    }
    // Half of both widths is the distance at which the bodies touch, and each step of Range above
    // 1 adds one monster interval. With widths of 1 and 1.4, an interval of 1.5 and Range 3, that
    // is 0.5 + 0.7 + 3 + 0.01 = 4.21. The small extra lets an exact touch count despite rounding.
    const float reach = player->Width() / 2 + Width() / 2 +
                        GameVariables::StageMonsterInterval * static_cast<float>(Range - 1) + 0.01f;
    if (distance <= reach) {
        StartRoutine(attackRoutine, AttackRoutine());
    }
}

// Waits the ready time, fills the casting bar, then starts the attack if the round is still on. A
// flinch meanwhile does not cancel it, but death and groggy do, through StopAttack.
Routine GameMonster::AttackRoutine() {
    const MonsterInfoData* monster = TableManager::MonsterInfoTable().TryGetValue(MonsterId);
    if (!monster) {
        attackRoutine.Clear();
        co_return;
    }
    float factor = 1;
    if (const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(StageId)) {
        if (const ThemeInfoData* theme = TableManager::ThemeInfoTable().TryGetValue(stage->ThemeId)) {
            factor = theme->Difficulty < HARD_THEME_DIFFICULTY ? 1 : HARD_THEME_ATTACK_TIME_FACTOR;
        }
    }
    const float castingTime = factor * monster->AttackCastingTime;
    co_await WaitSeconds(factor * monster->AttackReadyTime);

    double unused = 0;
    for (float elapsed = 0; elapsed < castingTime && !IsDead();) {
        // Shock freezes the cast where it stands and it resumes afterwards. Stun and silence are
        // asked only before the routine starts, so they do not halt a cast under way.
        if (!HasEffect(EffectType::SHOCK, unused)) {
            // Capped at the casting time, so the bar ends exactly full.
            elapsed = std::min(elapsed + Time::DeltaTime(), castingTime);
            if (StatusBar) {
                StatusBar->CastingBar->SetGaugeBar(elapsed, castingTime);
            }
        }
        co_await NextFrame();
    }
    if (IsDead()) {
        co_return;
    }
    // The slot is released before the attack, so the range check can start the next routine once
    // the monster is idle again.
    attackRoutine.Clear();
    HideCastingBar();
    if (IsRounding() && !WillDie()) {
        StartAttack();
    }
}

// The height of the model's top point above the monster's own position, or 0 when the model has
// none.
float GameMonster::Top() const {
    return Actor && Actor->Top ? Actor->Top->Position().y - GetNode().Position().y : 0;
}

float GameMonster::Width() const {
    return Actor ? Actor->ColliderWidth() : 0;
}

}  // namespace ember
