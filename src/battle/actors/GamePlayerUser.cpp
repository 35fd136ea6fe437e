/*
 * Runs one side of a fight between two players. Init fixes the side, and own totals and the
 * opponent are then looked up through isEnemy on each use, so Init has to come before the fight.
 * The attack clip's event leads to the blow in the hit queue. A blow received passes the soul's
 * immunity and the barriers, then counts towards the opponent's bleeding wing. Healing and attack
 * speed weigh the fighter's own stats against the opponent's.
 */
#include "battle/actors/GamePlayerUser.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/GameDoll.h"
#include "battle/flow/HitQueue.h"
#include "engine/base/Random.h"
#include "player/EnemyInfoManager.h"
#include "player/models/battle_field/BattleFieldFight.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/effects/PlayerEffectRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tables/shared/SoulSkillType.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"

namespace ember {

namespace {

constexpr double PERCENT = 100;
// Floor of the factor left by the opponent's slow: a net slow of 95 percent leaves 0.1, not 0.05.
constexpr float MIN_ATTACK_SPEED_REDUCTION = 0.1f;
constexpr float BLEEDING_TICK_SECONDS = 1;
constexpr size_t BLEEDING_TIME_PARAM = 1;
constexpr size_t BLEEDING_SLOW_PARAM = 2;
constexpr size_t BLEEDING_SHARE_PARAM = 3;

bool IsFlagBattle() {
    return BattleFieldFightOf(false).IsFlagBattle || BattleFieldFightOf(true).IsFlagBattle;
}

}  // namespace

REGISTER_COMPONENT(GamePlayerUser);

// SetIsEnemy alone switches stats and opponent at once, but body, companions and hit points stay
// those of the old side until Init runs.
EnemyInfoManager& GamePlayerUser::Snapshot() const {
    GameManager& flow = GameManager::Instance();
    return isEnemy ? flow.EnemyData() : flow.UserData();
}

ember::PlayerState& GamePlayerUser::FighterData() const {
    return Snapshot();
}

void GamePlayerUser::Init(Vector3 position, bool enemy) {
    // The soul's ArmedTest lets a skill act at once while this flag is false, so clearing it gives
    // the first soul skill of the fight no waiting round.
    CanSoulSkill = false;
    CanEgoSkill = false;
    CanWingSkill = false;
    CanBeastDemonSkill = false;
    EgoSkillCount = 0;
    LastSkillId = -1;
    // Must precede the appearance, the companions and GetMaxHp below, which read the snapshot that
    // this flag selects.
    isEnemy = enemy;
    HitCount = 0;
    BleedingDebuff = 1;
    GetNode().SetLocalPosition(position);
    WearAppearance(static_cast<int>(Snapshot().Character().GetAppearanceType()));
    SetSoul();
    SetWing();
    SetEgo();
    SetBeastDemon();
    EnsureStateMachine();
    CurHp = GetMaxHp();
    if (Doll) {
        Doll->SetActive(false);
    }
    for (const Ref<GameDoll>& bossDoll : BossDollList) {
        if (bossDoll) {
            bossDoll->SetActive(false);
        }
    }
    CanWeaknessAttack = true;
}

void GamePlayerUser::OnStart() {
    UIEventManager::Register(UIEventType::EVENT_UPDATE_PLAYER_EFFECT, this,
                             &GamePlayerUser::OnUpdatePlayerEffectEvent);
}

void GamePlayerUser::Update() {
    stateMachine.Update();
}

void GamePlayerUser::OnUpdatePlayerEffectEvent(const UpdatePlayerEffectEventData& data) {
    // An inactive fighter ignores the event, so a late effect cannot push its state machine into
    // STUN.
    if (!GetNode().ActiveInHierarchy()) {
        return;
    }
    for (const EffectData& effect : data.EffectList) {
        if (effect.IsEnemy == isEnemy && IsStunnedBy(effect)) {
            SetState(PlayerState::STUN);
        }
    }
}

void GamePlayerUser::StrikeWithSkill(int64_t skillId) {
    GameManager::Instance().Hits().AttackPlayerUser(skillId, *this);
}

void GamePlayerUser::AddSkillEffect(int64_t effectId, int level, float seconds) {
    Snapshot().Effects().AddPlayerEffect(effectId, level, seconds, *this, 0);
}

ember::PlayerState* GamePlayerUser::OpponentData() const {
    const GamePlayerUser* opponent = Opponent();
    return opponent ? &opponent->Snapshot() : nullptr;
}

// Gives null while the other side has no fighter. Healing, attack speed and bleeding check for
// that and then go without the opponent's part.
GamePlayerUser* GamePlayerUser::Opponent() const {
    GameManager& flow = GameManager::Instance();
    return isEnemy ? flow.UserPlayer.Get() : flow.EnemyPlayer.Get();
}

double GamePlayerUser::Stat(StatType type) const {
    return Snapshot().TotalStats().GetTotalBattleStat(type);
}

void GamePlayerUser::OnAnimationEvent(const std::string& eventName) {
    if (eventName == "attack_1") {
        AttackPlayerUser();
    }
}

void GamePlayerUser::AttackPlayerUser() {
    // While an attack skill is set, the clip's event must not add a normal blow to it.
    if (UseAttackSkill != 0) {
        return;
    }
    using enum vantel::SoulSkillType;
    // UseSoulSkill accepts only the equipped soul's type, so at most one of these three calls does
    // anything.
    Soul.UseSoulSkill(*this, FireFury, false);
    Soul.UseSoulSkill(*this, BloodPower, false);
    Soul.UseSoulSkill(*this, MortalFury, false);
    Ego.TriggerEgoSkill(SoulPunishment, true, {});
    // Skill id 0 stands for the normal blow. WindFury depends on its outcome and so is offered
    // afterwards, and not on an evaded blow.
    if (GameManager::Instance().Hits().AttackPlayerUser(0, *this) != DamageType::EVADE) {
        Soul.UseSoulSkill(*this, WindFury, false);
    }
}

void GamePlayerUser::GetHurt(double damage, int64_t) {
    // Asked before the immunity is read, so an immunity raised by this very blow already stops it.
    // A blow stopped that way does not count in HitCount either.
    Soul.TriggerSoulSkill(*this, damage);
    if (Soul.IsDamageImmunityActive) {
        return;
    }
    TakeHit(AbsorbByBarriers(damage));

    // Counts blows that the barriers swallowed whole too. The attacker's wing decides from this
    // count whether the bleeding starts.
    ++HitCount;
    GamePlayerUser* opponent = Opponent();
    if (opponent && opponent->Wing.UseHitCountSkill(HitCount)) {
        RestartRoutine(bleedingRoutine, BleedingRoutine());
    }
}

void GamePlayerUser::UseDebuffSkil(float chance, float time, EffectType type) {
    constexpr float PERCENT_SCALE = 100;
    ember::PlayerState& state = Snapshot();
    // With chance 30, a draw of 0.25 gives 25 and passes, while 0.31 gives 31 and fails. Called on
    // the fighter that suffers the effect, whose own snapshot receives it.
    if (Random::Value() * PERCENT_SCALE > chance || state.Effects().HasPlayerEffectCoolTime(type)) {
        return;
    }
    // The effect type's number serves as the effect id, at level 1.
    state.Effects().AddPlayerEffect(static_cast<int64_t>(type), 1, time, *this, 0);
}

Routine GamePlayerUser::BleedingRoutine() {
    // The bleeding is the opponent's wing skill; its values are read once, as the blow lands.
    const GamePlayerUser* source = Opponent();
    if (!source) {
        co_return;
    }
    const GameWingSkill& wing = source->Wing;
    const double share = wing.SkillParam(BLEEDING_SHARE_PARAM);
    // A slow of 0.25 gives 0.75; a slow above 1 stops at 0 instead of turning negative.
    BleedingDebuff = static_cast<float>(std::max(1 - wing.SkillParam(BLEEDING_SLOW_PARAM), 0.0));
    // The first tick lands at once. A time of 2.5 gives ticks with 2.5, 1.5 and 0.5 left, so three
    // ticks, and the debuff lifts after 3 seconds.
    for (auto left = static_cast<float>(wing.SkillParam(BLEEDING_TIME_PARAM)); left > 0;
         left -= BLEEDING_TICK_SECONDS) {
        // The resistance is read anew on each tick: share 0.02 with resistance 25 gives 0.015, or
        // 150 of 10000 hit points. A resistance above 100 gives 0, not healing.
        const double tick = std::max(share - Stat(StatType::MOD_REDUCE_BLEEDING_DMG) * share / PERCENT, 0.0);
        // The one-argument GetHurt leaves HitCount alone, so the bleeding cannot feed the count
        // that starts it.
        GamePlayer::GetHurt(std::max(tick * GetMaxHp(), 0.0));
        co_await WaitSeconds(BLEEDING_TICK_SECONDS);
    }
    BleedingDebuff = 1;
}

double GamePlayerUser::AddHp(double heal) {
    double factor = 1;
    if (const GamePlayerUser* opponent = Opponent()) {
        // Stats are in percent, the soul's value is a fraction. A stat of 30, a soul value of 0.1
        // and a resistance of 15 give 0.25, so a heal of 1000 restores 750. Surplus resistance
        // does not raise healing above its full amount.
        const double reduction = opponent->Stat(StatType::RESTORATION_REDUCE_HP) / PERCENT +
                                 opponent->Soul.RESTORATION_REDUCE_HP -
                                 Stat(StatType::MOD_REGISTANCE_PVP_RESTORATION_HP_REDUCE) / PERCENT;
        factor = std::max(1 - std::max(reduction, 0.0), 0.0);
    }
    if (GamePlayerUser* opponent = Opponent()) {
        // Offered after the factor is worked out, so a reduction that it raises counts from the
        // next healing on.
        opponent->Soul.UseSoulSkill(*opponent, vantel::SoulSkillType::EndlessErosion, false);
    }
    CurHp = std::max(std::min(CurHp + heal * factor, GetMaxHp()), 0.0);
    if (IsFlagBattle()) {
        // In a flag battle StartHp follows healing upwards but is not lowered here.
        StartHp = std::max(StartHp, CurHp);
    }
    return factor;
}

std::pair<double, double> GamePlayerUser::ResurrectionAddHp(double hp) {
    // Calls the base version on purpose: the override would apply the opponent's reduction and
    // offer its EndlessErosion.
    GamePlayer::AddHp(hp);
    return {hp, 1};
}

bool GamePlayerUser::StartKnockBack(float power, bool forced) {
    if (IsDead() || IsStun() || CurState == PlayerState::DASH) {
        return false;
    }
    // A HOLD_GRAB of 40 resists draws up to 40, and 100 resists them all. Forcing skips only this
    // test, not the refusals above.
    if (!forced && Stat(StatType::HOLD_GRAB) >= Random::Range(0.0f, 100.0f)) {
        return false;
    }
    // Stored before the state change, so that entering KNOCKBACK already finds the new power.
    KnockbackPower = power;
    SetState(PlayerState::KNOCKBACK);
    return true;
}

double GamePlayerUser::GetMaxHp() const {
    return MaxHpOf([this](StatType type) { return Stat(type); }, true);
}

float GamePlayerUser::GetAttackSpeed() const {
    const auto stat = [this](StatType type) { return static_cast<float>(Stat(type)); };
    // Each share builds on the result before it: 120 gives 1.2, a final share of 10 makes it 1.32,
    // and a share of 25 between players makes it 1.65.
    const float base = stat(StatType::ATK_SPEED) / 100;
    const float withFinal = base + stat(StatType::FINAL_ATK_SPEED) * base / 100;
    const float withPvp = withFinal + stat(StatType::MOD_PVP_ATK_MOVE_SPEED) * withFinal / 100;
    const float speed =
        BoostedAttackSpeed(withPvp, Snapshot().Effects().HasPlayerEffect(EffectType::BERSERK));
    const GamePlayerUser* opponent = Opponent();
    float reduction = 1;
    float earthFury = 1;
    float wingSlow = 0;
    if (opponent) {
        const float share = static_cast<float>(opponent->Stat(StatType::MOD_REDUCE_PVP_ATTACK_SPEED)) / 100 +
                            opponent->Soul.MOD_REDUCE_PVP_ATTACK_SPEED -
                            stat(StatType::MOD_REGISTANCE_PVP_ATTACK_SPEED_REDUCE) / 100;
        reduction = std::max(1 - std::max(share, 0.0f), MIN_ATTACK_SPEED_REDUCTION);
        earthFury = opponent->Soul.EarthFuryReduceSpeed;
        wingSlow = opponent->Wing.ReduceAttackSpeed;
    }
    // The wing's slow is taken from the companions' multiplier, not from the finished speed: 1.2
    // less 0.2 multiplies by 1. That bracket can fall to 0 or below, which the floor in the next
    // line catches.
    const float result = speed * earthFury * reduction * (CompanionSpeedShare() - wingSlow);
    return std::max(result, MIN_ATTACK_SPEED);
}

}  // namespace ember
