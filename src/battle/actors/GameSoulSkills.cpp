/*
 * Turns the equipped soul's table numbers into changes of GameSoulSkill's public effect values,
 * which the fight's rules read. SetSkillStat applies the passive part, UseEquippedSkill picks the
 * method for the given type, and TriggerSoulSkill answers hits taken. A timed skill sets its
 * values and starts a routine whose end callback turns them neutral again. Row and Level read the
 * parameters unguarded, so a soul must be set up before a skill method runs. The skills share
 * effect fields, a counter and the routine slots, so they rely on one soul being equipped at a
 * time.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/GameManager.h"
#include "battle/actors/CompanionRoutines.h"
#include "battle/actors/GameMonster.h"
#include "battle/actors/GamePlayer.h"
#include "battle/actors/GamePlayerUser.h"
#include "battle/actors/GameSoulSkill.h"
#include "battle/flow/HitQueue.h"
#include "battle/flow/StageStarts.h"
#include "core/scene/Routines.h"
#include "player/EnemyInfoManager.h"
#include "player/PlayerState.h"
#include "player/models/battle_field/BattleFieldFight.h"
#include "player/rules/effects/PlayerEffectRules.h"
#include "player/rules/skills/SkillCooldownRules.h"

// The soul's skills, each called by the fighter at its own moments of a fight.
namespace ember {

namespace {

using Type = vantel::SoulSkillType;

constexpr const char* SKILL_FX = "fx_treatment";
constexpr float HALF_STEP = 0.5f;
constexpr float WHOLE_STEP = 1;
// A sure chance: debuff chances are given in percent, not as shares of 1.
constexpr float CERTAIN = 100;
// Turns a share from the tables into percent points, as 0.2 into 20.
constexpr float PERCENT = 100;
// The lowest speed factor that EarthFury leaves, so that a slow of 100% or more cannot stop or
// reverse the monsters.
constexpr float MIN_EARTH_FURY_SPEED = 0.1f;
// EndlessErosion reaches its caps in this many equal timed parts.
constexpr float EROSION_STAGES = 3;

// True when either of the two battle-field fights is a flag battle; BerserkerPowerSkill then also
// looks at the hit points that the fighter started with.
bool IsFlagBattle() {
    return BattleFieldFightOf(false).IsFlagBattle || BattleFieldFightOf(true).IsFlagBattle;
}

/// The other side of a fight between players; none in a stage.
GamePlayerUser* OpponentOf(GamePlayer* fighter) {
    // The cast gives null for a null fighter as well as for one that is not a GamePlayerUser, so
    // callers need only test the result.
    auto* user = dynamic_cast<GamePlayerUser*>(fighter);
    return user ? user->Opponent() : nullptr;
}

/// A stun on the other fighter, unless its cool time for stuns holds.
void Stun(GamePlayerUser& target, float seconds) {
    target.UseDebuffSkil(CERTAIN, seconds, EffectType::STUN);
}

}  // namespace

// Does nothing without a soul, with a negative skill id or without a skill row; past that test Row
// and Level have the data that they dereference. Types that have no passive part fall through to
// the default.
void GameSoulSkill::SetSkillStat() {
    if (!_soulUpgradeCache || _soulUpgradeCache->SoulSkillId() < 0 || !_soulSkillData) {
        return;
    }
    switch (_soulSkillData->soulSkillType) {
        case Type::MoonlightFavor:
            SoulFinalDamage = Row(0);
            break;
        case Type::BlueSnakeSureWin:
            Announce();
            SoulFinalDamage = Level(0);
            ATK_SPEED = Level(1);
            break;
        case Type::EndlessErosion:
            // The erosion has no trigger of its own: it starts to grow as soon as the soul is set
            // up.
            StartMain(EndlessErosionRoutine());
            break;
        case Type::RepetitionOfPain:
            MOD_SOUL_EVA = Level(1);
            // The evasion lasts Level(0) seconds from set-up. Its timer sits in the sub cool-time
            // slot because RepetitionOfPainSave puts its own timers into the sub skill slot, and
            // the two may run at the same time.
            StartInto(_subSoulSkillCoolTimeRoutine,
                      TimedRoutine(Level(0), WHOLE_STEP, [this] { MOD_SOUL_EVA = 0; }));
            break;
        case Type::RavagingWind:
            Announce();
            SoulFinalDamage = Level(0);
            ATK_SPEED = Level(1);
            SKILL_COOLTIME_ACCELERATION = Level(2);
            break;
        case Type::ForbiddenMagic:
            Announce();
            ATK_SPEED = Level(0);
            MOD_SOUL_ACC = Level(1);
            break;
        default:
            break;
    }
}

// The chance is the caller's draw; a skill with odds succeeds when it lies below Row(0), so a
// smaller draw is the luckier one. The other skills ignore it.
void GameSoulSkill::UseEquippedSkill(vantel::SoulSkillType type, bool isPvp, float chance) {
    switch (type) {
        case Type::PockyYumYum:
        case Type::FriendshipPunch:
        case Type::RushofThunder:
        case Type::HymnofCorruption:
        case Type::QuickHunt:
        case Type::SealedGaze:
        case Type::AbyssalTorrent:
        case Type::GentlemansGesture:
            // These share one pattern, the first-use rule of ArmedTest with a single cool time, so
            // they are tested together before they part again. The types below keep their own
            // conditions.
            UseArmedSkill(type, isPvp);
            break;
        case Type::MortalFury:
            MortalFury();
            break;
        case Type::WindFlowerPetal:
            WindFlowerPetal();
            break;
        case Type::WeaknessAttack:
            WeaknessAttack();
            break;
        case Type::FireFury:
            FireFury(chance);
            break;
        case Type::WindFury:
            WindFury();
            break;
        case Type::BloodPower:
            BloodPower(chance);
            break;
        case Type::WaterFury:
            WaterFury(chance);
            break;
        case Type::EarthFury:
            EarthFury(chance);
            break;
        case Type::BerserkerPower:
            BerserkerPowerSkill();
            break;
        case Type::MoonlightFavor:
            MoonlightFavor();
            break;
        case Type::RepetitionOfPain:
            RepetitionOfPainEvasion();
            break;
        case Type::EndlessErosion:
            EndlessErosionHeal();
            break;
        default:
            break;
    }
}

// RepetitionOfPain is the one skill that answers a hit. The damage is passed on so that the save
// can judge whether this hit would kill.
void GameSoulSkill::TriggerSoulSkill(GamePlayer&, double damage) {
    if (SoulSkillType == Type::RepetitionOfPain && _soulUpgradeCache &&
        _soulUpgradeCache->SoulSkillId() >= 0) {
        RepetitionOfPainSave(damage);
    }
}

// A parameter of the skill's table row, the same at every soul level. Needs _soulSkillData; an
// index past the end throws.
float GameSoulSkill::Row(size_t index) const {
    return _soulSkillData->skillParams.at(index);
}

// A parameter of the soul's current upgrade level. Needs _soulUpgradeCache; an index past the end
// throws.
float GameSoulSkill::Level(size_t index) const {
    return _soulUpgradeCache->SkillParams().at(index);
}

void GameSoulSkill::Announce() {
    ShowSoulSkillIcon(_soulUpgradeCache->SoulId(), *_soulSkillData, SKILL_FX);
}

void GameSoulSkill::StartCoolTime(float coolTime) {
    StartInto(_soulSkillCoolTimeRoutine, SoulSkillCoolTimeRoutine(coolTime));
}

void GameSoulSkill::StartSubCoolTime(float coolTime) {
    StartInto(_subSoulSkillCoolTimeRoutine, SubSoulSkillCoolTimeRoutine(coolTime, nullptr));
}

Routine GameSoulSkill::TimedRoutine(float duration, float step, float decrement, std::function<bool()> onStep,
                                    std::function<void()> onEnd) {
    return CompanionRoutines::Timed(duration, step, decrement, std::move(onStep), std::move(onEnd));
}

// Step and decrement are equal here, so the duration counts real seconds, rounded up to whole
// steps: 2.5 with a step of 1 ends after 3 seconds.
Routine GameSoulSkill::TimedRoutine(float duration, float step, std::function<void()> onEnd) {
    return TimedRoutine(duration, step, step, nullptr, std::move(onEnd));
}

// Against a player the attack needs a GamePlayerUser as its source; with another kind of fighter
// nothing is struck.
void GameSoulSkill::ExtraNormalAttack(double factor, bool isPvp) {
    HitQueue& hits = GameManager::Instance().Hits();
    auto* self = dynamic_cast<GamePlayerUser*>(_player);
    if (isPvp && self) {
        hits.AttackPlayerUser(0, *self, factor);
    } else if (!isPvp) {
        hits.AttackMonster(0, factor);
    }
}

void GameSoulSkill::UseArmedSkill(vantel::SoulSkillType type, bool isPvp) {
    // Each names its own cool time: the row's, or a level parameter.
    float coolTime = _soulSkillData->coolTime;
    // FriendshipPunch keeps its damage factor in Level(0), so its cool time moves to Level(1).
    // PockyYumYum stays with the row's value, and the rest use Level(0).
    if (type == Type::FriendshipPunch) {
        coolTime = Level(1);
    } else if (type != Type::PockyYumYum) {
        coolTime = Level(0);
    }
    // ArmedTest starts the cool time whether or not it lets the skill act, so a refusal costs one
    // full cool time and must not be repeated for the same decision.
    if (!ArmedTest(coolTime)) {
        return;
    }
    switch (type) {
        case Type::PockyYumYum:
            PockyYumYum();
            break;
        case Type::FriendshipPunch:
            Announce();
            ExtraNormalAttack(Level(0), isPvp);
            break;
        case Type::RushofThunder:
            RushofThunder();
            break;
        case Type::HymnofCorruption:
            HymnofCorruption();
            break;
        case Type::QuickHunt:
            QuickHunt();
            break;
        case Type::SealedGaze:
            SealedGaze();
            break;
        case Type::AbyssalTorrent:
            ExtraNormalAttack(Level(1), isPvp);
            Announce();
            break;
        case Type::GentlemansGesture:
            GentlemansGesture(isPvp);
            break;
        default:
            break;
    }
}

void GameSoulSkill::PockyYumYum() {
    Announce();
    // Heals once by a share of the maximum hit points; only the damage bonus below is timed.
    Heal(Row(1));
    SoulFinalDamage = Row(3);
    StartMain(TimedRoutine(Row(2), HALF_STEP, [this] { SoulFinalDamage = 0; }));
}

void GameSoulSkill::RushofThunder() {
    // The table holds a share, while this value is in percent points: 0.2 becomes 20.
    MOD_REGISTANC_PVP_DAMAGE_REDUCTION = Level(2) * PERCENT;
    Announce();
    StartMain(TimedRoutine(Level(1), HALF_STEP, [this] { MOD_REGISTANC_PVP_DAMAGE_REDUCTION = 0; }));
}

void GameSoulSkill::HymnofCorruption() {
    StunChance = CERTAIN;
    SoulFinalDamage = Level(3);
    StunTime = Level(1);
    Announce();
    StartMain(TimedRoutine(Level(2), HALF_STEP, [this] { SoulFinalDamage = 0; }));
}

void GameSoulSkill::QuickHunt() {
    HEAD_SHOT_CHANCE = Level(2);
    Announce();
    StartMain(TimedRoutine(Level(1), HALF_STEP, [this] { HEAD_SHOT_CHANCE = 0; }));
}

void GameSoulSkill::SealedGaze() {
    SilenceChance = CERTAIN;
    SilenceAddDamage = Level(3);
    SilenceTime = Level(1);
    Announce();
}

// Stuns up to Level(1) monsters, or the opponent in a fight between players, then gives the
// fighter a barrier and faster cool times. Both last until the barrier is spent or its time is
// over.
void GameSoulSkill::GentlemansGesture(bool isPvp) {
    const int count = static_cast<int>(Level(1));
    const float seconds = Level(2);
    if (isPvp) {
        if (GamePlayerUser* opponent = OpponentOf(_player)) {
            Stun(*opponent, seconds);
        }
    } else {
        const std::vector<GameMonster*> targets =
            GameManager::Instance().Hits().AttackMonster(0, 0, 0, count);
        // The attack may return more or fewer monsters than asked for, so the loop is bounded by
        // both. A negative count is raised to 0 before the cast, which would otherwise turn it
        // into a huge number.
        const size_t reached = std::min(targets.size(), static_cast<size_t>(std::max(count, 0)));
        for (size_t i = 0; i < reached; ++i) {
            targets[i]->UseDebuffSkil(CERTAIN, seconds, EffectType::STUN, false);
        }
    }
    Announce();
    SoulBarrier = _player->GetMaxHp() * Level(4);
    SKILL_COOLTIME_ACCELERATION = Level(5);
    const auto end = [this] {
        SKILL_COOLTIME_ACCELERATION = 0;
        SoulBarrier = 0;
    };
    // Each second takes only half a second off, so Level(3) of 5 lasts up to 10 seconds. The step
    // test ends it early once the barrier is gone, and the end callback then drops the
    // acceleration too.
    StartMain(TimedRoutine(Level(3), WHOLE_STEP, HALF_STEP, [this] { return SoulBarrier > 0; }, end));
}

// Gains one stack per use, up to Level(3), and keeps the stacks until the soul is reset. At the
// cap it still announces itself and renews its cool time.
void GameSoulSkill::MortalFury() {
    if (!ArmedTest(Level(0))) {
        return;
    }
    _soulSkillStat = std::clamp(_soulSkillStat + 1, 0, static_cast<int>(Level(3)));
    Announce();
    // Computed from the stack count rather than added to the old value, so the cap on stacks also
    // caps the bonus: 3 stacks of 0.1 give 0.3.
    ATK_SPEED = Level(1) * static_cast<float>(_soulSkillStat);
    StrokeofNightmareDamage = Level(2) * static_cast<float>(_soulSkillStat);
}

void GameSoulSkill::WindFlowerPetal() {
    // The first call of a fight opens a waiting time of Level(4) seconds, and _isStart makes sure
    // that this happens once. If the fighter's CanSoulSkill is already set before that, _isStart
    // stays false and the skill does nothing.
    if (!_player->CanSoulSkill && !_isSubSoulSkillCoolTime && !_isStart) {
        _isStart = true;
        StartSubCoolTime(Level(4));
    }
    if (_isSubSoulSkillCoolTime || !_isStart) {
        return;
    }
    if (!ArmedTest(Level(0))) {
        return;
    }
    Announce();
    ATK_SPEED = Level(3);
    // The fighter's own state: the user's in a stage, its snapshot in a fight between players.
    _player->FighterData().SkillCooldowns().UpdateRandomSkillCooltimeClear();
    StartMain(TimedRoutine(Level(2), HALF_STEP, [this] { ATK_SPEED = 0; }));
}

// Arms at most one attack: while CanWeaknessAttack is set, further calls return before they touch
// the cool time.
void GameSoulSkill::WeaknessAttack() {
    if (CanWeaknessAttack) {
        return;
    }
    const std::vector<float>& byLevel = _soulSkillData->upgradeParam;
    const int last = static_cast<int>(byLevel.size()) - 1;
    // The cool time is listed by soul level, and a level past the list takes the last entry: with
    // 3 entries, level 5 reads index 2. The inner maximum keeps the clamp's bounds in order for an
    // empty list, where at then throws.
    StartCoolTime(byLevel.at(std::clamp(_soulUpgradeCache->Level(), 0, std::max(last, 0))));
    // The first use in a fight only marks the fighter and waits out the cool time; a later call
    // finds the mark and arms the attack.
    if (_player->CanWeaknessAttack) {
        CanWeaknessAttack = true;
        Announce();
    } else {
        _player->CanWeaknessAttack = true;
    }
}

void GameSoulSkill::FireFury(float chance) {
    // Only these values depend on the draw; the cool time, the timer and the announcement follow
    // in either case.
    if (chance < Row(0)) {
        FireFuryPower = Row(2);
        TargetCount = static_cast<int>(Row(1));
        EnemyIncreaseDamage = Row(4);
    }
    StartCoolTime(_soulSkillData->coolTime);
    StartMain(TimedRoutine(Row(3), WHOLE_STEP, [this] { EnemyIncreaseDamage = 0; }));
    Announce();
}

void GameSoulSkill::WindFury() {
    // The short cool time paces the stacks, while the row's longer-named coolTime paces the bonus
    // at full stacks, in the sub slot.
    StartCoolTime(_soulSkillData->subCoolTime);
    StartMain(WindFuryRoutine());
    Announce();
}

// Adds a stack and holds the attack speed for Row(1) seconds. A use that replaces this routine
// during the wait keeps the stacks, since only the end of the wait clears them; so the next use
// must come in time to build them up.
Routine GameSoulSkill::WindFuryRoutine() {
    float left = Row(1);
    const int most = static_cast<int>(Row(3));
    _windFuryStat = std::min(_windFuryStat + 1, most);
    ATK_SPEED = Row(2) * static_cast<float>(_windFuryStat);
    // With a cap of 3, the third use in a row also grants the Row(5) damage for Row(4) seconds. It
    // has its own timer, so new stacks do not cut it short, and its own cool time, so staying at
    // the cap does not repeat it at once.
    if (_windFuryStat >= most && !_isSubSoulSkillCoolTime) {
        StartSubCoolTime(_soulSkillData->coolTime);
        StrokeofNightmareDamage = Row(5);
        StartSub(TimedRoutine(Row(4), WHOLE_STEP, [this] { StrokeofNightmareDamage = 0; }));
    }
    while (left > 0) {
        co_await KvUtill::GetWaitForSeconds(WHOLE_STEP);
        left -= WHOLE_STEP;
    }
    _windFuryStat = 0;
    ATK_SPEED = 0;
}

// Works in two parts: a lucky draw heals and adds to a running total, and a large enough total
// turns into a barrier.
void GameSoulSkill::BloodPower(float chance) {
    if (chance < Row(0)) {
        StartCoolTime(_soulSkillData->subCoolTime);
        Announce();
        // Heal returns what it really healed, so only that amount counts towards the barrier.
        BloodPowerAccrueHP += Heal(Row(1));
    }
    const double maxHp = _player->GetMaxHp();
    // Tested on failed draws too. With 1000 maximum hit points and Row(2) of 0.5, the barrier
    // needs 500 healed. During the sub cool time the total is kept and goes on growing.
    if (BloodPowerAccrueHP < maxHp * Row(2) || _isSubSoulSkillCoolTime) {
        return;
    }
    StartSubCoolTime(_soulSkillData->coolTime);
    BloodPowerEffectRegistance = Row(5) * PERCENT;
    BloodPowerAccrueHP = 0;
    SoulBarrier = maxHp * Row(3);
    // The barrier can break between steps, so the resistance is dropped at the next whole second.
    // Returning true lets the timer run its full length all the same.
    const auto onStep = [this] {
        if (SoulBarrier <= 0) {
            BloodPowerEffectRegistance = 0;
        }
        return true;
    };
    const auto end = [this] {
        SoulBarrier = 0;
        BloodPowerEffectRegistance = 0;
    };
    StartMain(TimedRoutine(Row(4), WHOLE_STEP, WHOLE_STEP, onStep, end));
}

void GameSoulSkill::WaterFury(float chance) {
    if (chance >= Row(0)) {
        return;
    }
    StartCoolTime(_soulSkillData->coolTime);
    StartMain(WaterFuryRoutine());
    Announce();
}

// Heals first and waits after, so Row(2) of 3 heals at 0, 1 and 2 seconds; the damage reduction
// follows at 3 seconds and lasts Row(4) seconds.
Routine GameSoulSkill::WaterFuryRoutine() {
    float left = Row(2);
    while (left > 0) {
        Heal(Row(1));
        co_await KvUtill::GetWaitForSeconds(WHOLE_STEP);
        left -= WHOLE_STEP;
    }
    ReduceDamage = Row(5);
    StartSub(TimedRoutine(Row(4), WHOLE_STEP, [this] { ReduceDamage = 0; }));
}

void GameSoulSkill::EarthFury(float chance) {
    // A running reduction doubles as the mark that the skill is active, so a second use cannot
    // begin before the end callback sets it to 0.
    if (chance >= Row(0) || ReduceDamage > 0) {
        return;
    }
    ReduceDamage = Row(2);
    const auto onStep = [this] {
        // Checked once a second while the reduction runs: enough damage gathered, as a share of
        // the maximum hit points, sets off the wider attack and the slow. The sub cool time keeps
        // the following steps from setting it off again.
        if (EarthFuryAccrueDamage > _player->GetMaxHp() * Row(3) && !_isSubSoulSkillCoolTime) {
            StartSubCoolTime(_soulSkillData->coolTime);
            TargetCount = static_cast<int>(Row(4));
            // A slow of 0.3 leaves a factor of 0.7, one of 0.95 is held at 0.1. The factor is
            // written before SetMonsterSpeed is called, here and when it is restored.
            EarthFuryReduceSpeed = std::max(1 - Row(6), MIN_EARTH_FURY_SPEED);
            GameManager::Instance().Stages().SetMonsterSpeed();
            StartSub(TimedRoutine(Row(5), WHOLE_STEP, [this] {
                TargetCount = 1;
                EarthFuryReduceSpeed = 1;
                GameManager::Instance().Stages().SetMonsterSpeed();
            }));
        }
        return true;
    };
    const auto end = [this] {
        // The gathered damage is cleared with the reduction, so each use starts its count from 0.
        EarthFuryAccrueDamage = 0;
        ReduceDamage = 0;
    };
    StartMain(TimedRoutine(Row(1), WHOLE_STEP, WHOLE_STEP, onStep, end));
    Announce();
}

void GameSoulSkill::BerserkerPowerSkill() {
    const double threshold = _player->GetMaxHp() * Row(1);
    // Acts once, when the hit points fall below Row(1) of the maximum; the count is kept on the
    // fighter, so setting up the soul again does not renew it. In a flag battle, a fighter that
    // began at or below the threshold gets nothing: with 1000 and 0.3, a start at 250 rules it
    // out.
    if (_player->CurHp >= threshold || _player->SoulberserkerPowerCount != 0 ||
        (IsFlagBattle() && _player->StartHp <= threshold)) {
        return;
    }
    _player->SoulberserkerPowerCount = 1;
    Announce();
    SoulFinalDamage = Row(3);
    // Two phases in turn: the damage bonus for Row(2) seconds, then one heal and the speed and
    // damage values for Row(5) seconds. The second timer is started from the end of the first.
    StartMain(TimedRoutine(Row(2), WHOLE_STEP, [this] {
        SoulFinalDamage = 0;
        Heal(Row(4));
        ATK_SPEED = Row(6);
        StrokeofNightmareDamage = Row(7);
        StartSub(TimedRoutine(Row(5), WHOLE_STEP, [this] {
            ATK_SPEED = 0;
            StrokeofNightmareDamage = 0;
        }));
    }));
}

void GameSoulSkill::MoonlightFavor() {
    StartMain(TimedRoutine(_soulSkillData->createDelay, WHOLE_STEP, [this] {
        // Read when the delay is over, so revivals during the delay count. Row(2) of 1.5 with 2
        // revivals gives 3; without a revival the floor of 1 keeps the factor neutral.
        MoonlightFavorResurrectionDamage =
            std::max(Row(2) * static_cast<float>(EnemyResurrectionCount), 1.0f);
        Announce();
        StartInto(_subSoulSkillCoolTimeRoutine,
                  TimedRoutine(Row(1), WHOLE_STEP, [this] { MoonlightFavorResurrectionDamage = 1; }));
    }));
}

void GameSoulSkill::RepetitionOfPainEvasion() {
    ++_soulSkillStat;
    const int healEvery = static_cast<int>(Level(2));
    const int boostEvery = static_cast<int>(Level(4));
    // The tests for a positive interval also guard the remainder against division by zero. With an
    // interval of 3, calls 3, 6 and 9 act.
    if (healEvery > 0 && _soulSkillStat % healEvery == 0) {
        // The base is the missing hit points, not the maximum: at 400 of 1000, a share of 0.1
        // heals 60.
        Heal(Level(3), _player->GetMaxHp() - _player->CurHp);
    }
    if (boostEvery > 0 && _soulSkillStat % boostEvery == 0) {
        MOD_PVP_FINAL_DMG = std::min(MOD_PVP_FINAL_DMG + Level(5), Level(6));
    }
}

// Saves the fighter once per fight from a deadly hit: it sets the hit points to a fixed share,
// makes the fighter immune for Level(9) seconds, then heals and leaves a barrier for Level(12)
// seconds.
void GameSoulSkill::RepetitionOfPainSave(double damage) {
    if (!_player) {
        return;
    }
    const double saved = _player->GetMaxHp() * Level(8);
    // Counts as deadly when the hit would empty the hit points, or when they are already at or
    // below the saved amount. With 1000 maximum and Level(8) of 0.1, any hit at 90 qualifies, as
    // does a hit of 500 at 500; both leave 100.
    const bool lethal = _player->CurHp <= saved || _player->CurHp - damage <= 0;
    if (!lethal || IsDamageImmunityActive || _player->CanSoulSkill) {
        return;
    }
    _player->CurHp = saved;
    Announce();
    IsDamageImmunityActive = true;
    // Marks the fighter, not only this soul, so the save stays used up after another set-up.
    _player->CanSoulSkill = true;
    MOD_PVP_FINAL_DMG = Level(6);
    StartSub(TimedRoutine(Level(9), HALF_STEP, [this] {
        Heal(Level(10));
        IsDamageImmunityActive = false;
        SoulBarrier = _player->GetMaxHp() * Level(11);
        StartSub(TimedRoutine(Level(12), WHOLE_STEP, [this] { SoulBarrier = 0; }));
    }));
}

// Raises three reductions in timed stages up to their caps, then releases one final burst.
// EndlessErosionHeal raises the same values between stages and can so bring the burst forward.
Routine GameSoulSkill::EndlessErosionRoutine() {
    float elapsed = 0;
    float check = Level(6);
    _soulSkillStat = 1;
    while (RESTORATION_REDUCE_HP < Level(1)) {
        co_await KvUtill::GetWaitForSeconds(HALF_STEP);
        elapsed += HALF_STEP;
        // Strictly past the mark: with Level(6) of 5, the stages come at 5.5, 10.5 and 15.5
        // seconds.
        if (elapsed <= check) {
            continue;
        }
        const auto stage = static_cast<float>(_soulSkillStat);
        // Stage 2 of a cap of 0.3 gives 0.2. The maximum keeps a value that the heals have already
        // carried further.
        RESTORATION_REDUCE_HP = std::max(RESTORATION_REDUCE_HP, Level(1) / EROSION_STAGES * stage);
        MOD_REDUCE_PVP_ATTACK_SPEED =
            std::max(MOD_REDUCE_PVP_ATTACK_SPEED, Level(3) / EROSION_STAGES * stage);
        MOD_PVP_FINAL_DMG = std::max(MOD_PVP_FINAL_DMG, Level(5) / EROSION_STAGES * stage);
        Announce();
        ++_soulSkillStat;
        check = Level(6) * static_cast<float>(_soulSkillStat);
    }
    // If a soul skill has already marked this fighter, the values stay at their caps but the burst
    // is left out.
    if (_player && _player->CanSoulSkill) {
        co_return;
    }
    // Stops EndlessErosionHeal from here on; its minimum against Level(5) would cut off the extra
    // damage added in the next line.
    CanSoulSkill = true;
    MOD_PVP_FINAL_DMG += Level(9);
    StunChance = CERTAIN;
    StrokeofNightmareDamage = Level(10);
    StunTime = Level(7);
    StartSub(TimedRoutine(Level(8), HALF_STEP, [this] {
        StrokeofNightmareDamage = 0;
        // Returns to the erosion's cap rather than to 0: a cap of 0.3 with an extra 0.2 goes from
        // 0.5 back to 0.3.
        MOD_PVP_FINAL_DMG = Level(5);
    }));
    if (_player) {
        _player->CanSoulSkill = true;
    }
}

// Each call adds one step to the three values, each held at the cap that the timed stages use too.
// It has no cool time and ends with the burst.
void GameSoulSkill::EndlessErosionHeal() {
    if (CanSoulSkill) {
        return;
    }
    RESTORATION_REDUCE_HP = std::min(RESTORATION_REDUCE_HP + Level(0), Level(1));
    MOD_REDUCE_PVP_ATTACK_SPEED = std::min(MOD_REDUCE_PVP_ATTACK_SPEED + Level(2), Level(3));
    MOD_PVP_FINAL_DMG = std::min(MOD_PVP_FINAL_DMG + Level(4), Level(5));
    Announce();
}

}  // namespace ember
