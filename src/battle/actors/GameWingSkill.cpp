/*
 * Runs the wing of a fighter: its model, its passive values and the one skill of the equipped
 * type. SetWingUpgradeCache clears the former state, stores the fighter and applies the passive;
 * after that the fighter offers skill types at its moments, and UseWingSkill lets through only the
 * equipped one, outside its cool time. Skills write public effect values, and routines on the
 * fighter's node take timed ones back. What must outlast a change of wing, such as the use counts
 * and the mark that a wing skill has acted, is kept on the fighter instead.
 */
#include "battle/actors/GameWingSkill.h"

#include <algorithm>
#include <array>
#include <utility>

#include "battle/GameManager.h"
#include "battle/actors/CompanionRoutines.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/GameMonster.h"
#include "battle/actors/GamePlayer.h"
#include "battle/actors/GamePlayerUser.h"
#include "battle/flow/HitQueue.h"
#include "battle/ports/BattleHud.h"
#include "core/scene/Routines.h"
#include "engine/base/Random.h"
#include "player/PlayerState.h"
#include "player/models/battle_field/BattleFieldFight.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "tables/shared/WingRows.h"

namespace ember {

namespace {

using Type = vantel::SoulSkillType;

constexpr const char* SKILL_FX = "fx_treatment";
constexpr float HALF_STEP = 0.5f;
constexpr float WHOLE_STEP = 1;
// Turns shares from the tables into percent points, as 0.1 into 10.
constexpr float PERCENT = 100;
constexpr float CERTAIN = 100;  // The darkness slash's chance, in percent.

// One entry of the DECISION list, which UseWingSkill walks from first to last.
struct Moment {
    Type type;
    bool pvpAware;  // Asked with the fight's pvp flag; the others always as a stage skill.
};

// The skills that an attack decision offers, in the fighters' order.
constexpr std::array<Moment, 8> DECISION = {{{Type::DevilsBlessing, false},
                                             {Type::LightningStrike, false},
                                             {Type::GreedyChain, false},
                                             {Type::BoneFlappingWings, false},
                                             {Type::DragonBlessing, false},
                                             {Type::ImmortalWingSkill, false},
                                             {Type::DarkEmbrace, true},
                                             {Type::IronWallDefense, true}}};

bool IsFlagBattle() {
    return BattleFieldFightOf(false).IsFlagBattle || BattleFieldFightOf(true).IsFlagBattle;
}

}  // namespace

// Looks at the fighter's own data, not at this object, so it answers before Show as well.
bool GameWingSkill::HasEquipped(const GamePlayer& owner) const {
    return owner.FighterData().Companions().EquipWingUpgradeCache() != nullptr;
}

// The level row is copied into an optional that stays empty when no wing is equipped; the set-up
// then leaves every effect neutral. The look is set last and comes from a separate choice, so it
// may differ from the wing whose skill works.
void GameWingSkill::Show(GamePlayer& owner) {
    _wingUpgradeCache.reset();
    SetWingUpgradeCache(std::nullopt, &owner);
    std::optional<Player::WingUpgradeCache> cache;
    if (const vantel::WingUpgradeData* level = owner.FighterData().Companions().EquipWingUpgradeCache()) {
        cache.emplace(*level);
    }
    SetWingUpgradeCache(cache, &owner);
    SetLook(owner);
}

void GameWingSkill::SetLook(GamePlayer& owner) {
    if (IsSummoned()) {
        Hide();
    }
    const auto* look = owner.FighterData().Companions().EquipLookWingCache();
    if (!look || !owner.Actor) {
        // Without a chosen look or an actor to carry it, no model is shown.
        return;
    }
    owner.Actor->SetWing(look->id);
    // The actor builds the model; it is kept here so that Hide can destroy it and the skill
    // effects can play on it.
    actorObj = owner.Actor->WingModel();
}

// Drops the skill together with the model. The null fighter makes StartInto ignore further
// routines until the next set-up.
void GameWingSkill::Hide() {
    if (actorObj) {
        actorObj->Destroy();
    }
    actorObj = {};
    _wingUpgradeCache.reset();
    SetWingUpgradeCache(std::nullopt, nullptr);
}

// Clears everything before it reads the new wing, so no value or timer of the old one carries
// over. The argument must not be _wingUpgradeCache itself, which is emptied before the argument is
// tested.
void GameWingSkill::SetWingUpgradeCache(const std::optional<Player::WingUpgradeCache>& cache,
                                        GamePlayer* player) {
    ResetEffects();
    // Must come before the new values are set: the end callbacks of the old routines write to the
    // same fields and would wipe them later.
    StopRoutines();
    CanWingSkill = false;
    // Cleared by hand, because the routines that time these flags have just been stopped.
    _isWingSkillCoolTime = false;
    _isSubWingSkillCoolTime = false;
    WingSkillType = Type::Undefined;
    _wingUpgradeCache.reset();
    _wingSkillData = nullptr;
    // Stored first: a passive announces itself over the fighter.
    _player = player;
    if (cache) {
        _wingUpgradeCache = cache;
        _wingSkillData = cache->SoulSkillData();
        // A wing without a skill row keeps the type Undefined, so no passive is applied and
        // Guarded refuses later calls.
        if (_wingSkillData) {
            WingSkillType = _wingSkillData->soulSkillType;
            SetSkillStat();
        }
    }
    // The lightning's decay survives a set-up that follows a fight in which it acted.
    if (player && !player->CanWingSkill) {
        _debuffStat = 0;
    }
}

// Neutral is 0 for what is added, 1 for AbyssDamage, which is a factor, and -1 for SkillId. The
// lightning's _debuffStat is left out on purpose of the reset, as SetWingUpgradeCache decides on
// it separately.
void GameWingSkill::ResetEffects() {
    _abyssStat = 0;
    _hitCount = 0;
    MOD_DAMAGE_REDUCTION = 0;
    AbyssDamage = 1;
    AbyssFinalDmg = 0;
    BloodTimeBerserkerPower = 0;
    BloodTimeBerserkerDuration = 0;
    WingPower = 0;
    AttackSpeed = 0;
    WingFinalDamage = 0;
    ReduceAttackSpeed = 0;
    ReduceFinalDamage = 0;
    StrokeofNightmareDamage = 0;
    MOD_REGISTANC_PVP_DAMAGE_REDUCTION = 0;
    SkillId = -1;
    AddSkillRange = 0;
    AddSkillPower = 0;
    MOD_REGISTANCE_FIXED_DMG = 0;
    CanImmortalWingSkill = false;
    SKILL_COOLTIME_ACCELERATION = 0;
    REDUCE_SKILL_COOLTIME_ACCELERATION = 0;
    MOD_PVP_FINAL_DMG = 0;
    SKILL_CHANCE_DARKNESS_SLASH = 0;
    WingBarrier = 0;
    _isEncroachingAbyss = false;
    _isFirst = false;
    _wingSkillStat = 0;
}

void GameWingSkill::StopRoutines() {
    CompanionRoutines::StopAll({&_wingSkillRoutine, &_wingSkillCoolTimeRoutine, &_subWingSkillRoutine,
                                &_subWingSkillCoolTimeRoutine});
}

// Stops what runs in the slot before it starts the new routine, so using a skill again renews its
// time instead of adding a second timer. Without a fighter the routine is dropped.
void GameWingSkill::StartInto(RoutineSlot& slot, Routine routine) {
    if (_player) {
        Common::StopAndStartCoroutine(*_player, slot, std::move(routine));
    }
}

void GameWingSkill::StartCoolTime(float coolTime) {
    StartInto(_wingSkillCoolTimeRoutine, SoulSkillCoolTimeRoutine(coolTime));
}

// The condition for Row, Level and Announce, which dereference the cache and the row without a
// test.
bool GameWingSkill::Guarded() const {
    return _wingUpgradeCache && _wingUpgradeCache->SoulSkillId() >= 0 && _wingSkillData;
}

float GameWingSkill::Row(size_t index) const {
    return _wingSkillData->skillParams.at(index);
}

float GameWingSkill::Level(size_t index) const {
    return _wingUpgradeCache->SkillParams().at(index);
}

// The lenient form of Row: it gives 0 without a wing or for an index past the end, where Row would
// fail.
double GameWingSkill::SkillParam(size_t index) const {
    if (!_wingSkillData || index >= _wingSkillData->skillParams.size()) {
        return 0;
    }
    return Row(index);
}

void GameWingSkill::Announce() {
    ShowWingSkillIcon(_wingUpgradeCache->WingId(), *_wingSkillData, SKILL_FX);
}

// Needs no test of the row: WingSkillType differs from Undefined only when SetWingUpgradeCache
// found one. The values set here have no timer and hold until the next reset.
void GameWingSkill::SetSkillStat() {
    if (!_wingUpgradeCache || _wingUpgradeCache->SoulSkillId() < 0) {
        return;
    }
    switch (WingSkillType) {
        case Type::IceSnakeBreath:
            SkillId = static_cast<int>(Level(2));
            AddSkillRange = static_cast<int>(Level(0));
            AddSkillPower = Level(1);
            Announce();
            break;
        case Type::ShadowAfterimage:
            WingPower = Level(0);
            StrokeofNightmareDamage = Level(1);
            SKILL_COOLTIME_ACCELERATION = Level(2);
            ReduceAttackSpeed = Level(3);
            REDUCE_SKILL_COOLTIME_ACCELERATION = Level(4);
            MOD_REGISTANC_PVP_DAMAGE_REDUCTION = Level(5);
            break;
        case Type::EternalRest:
            AttackSpeed = Level(0);
            REDUCE_SKILL_COOLTIME_ACCELERATION = Level(1);
            ReduceAttackSpeed = Level(2);
            break;
        case Type::IronWallDefense:
            // Only the lasting speed bonus; the barrier of this type comes from ActArmed at an
            // attack decision.
            AttackSpeed = Level(0);
            break;
        default:
            break;
    }
}

// Offers every listed type in turn. Since a wing has one type, at most one entry gets past the
// type test, and the rest return at once.
void GameWingSkill::UseWingSkill(GamePlayer&, bool isPvp) {
    for (const Moment& moment : DECISION) {
        UseWingSkill(moment.type, moment.pvpAware && isPvp);
    }
}

void GameWingSkill::BloodTime(GamePlayer&) {
    UseWingSkill(Type::BloodTime, false);
}

void GameWingSkill::RealEncroachingAbyss(GamePlayer&) {
    UseWingSkill(Type::RealEncroachingAbyss, false);
}

void GameWingSkill::BrilliantDarkness(GamePlayer&) {
    UseWingSkill(Type::BrilliantDarkness, false);
}

// The gate for all skills used by type. The order matters: Guarded must pass before the row is
// read, and the random draw comes after the refusals, so refused calls use up no random number.
void GameWingSkill::UseWingSkill(vantel::SoulSkillType type, bool isPvp) {
    if (!Guarded() || _isWingSkillCoolTime || type != _wingSkillData->soulSkillType || !_player) {
        return;
    }
    // Drawn on every accepted call, as for the other companions, though no wing skill reads it.
    Random::Value();
    // True means that the type was handled there, even if it only started its cool time, so the
    // switch below must not see it.
    if (ActArmed(type, isPvp)) {
        return;
    }
    switch (type) {
        case Type::LightningStrike:
            // Once per fight: LightningStrike sets this mark itself, and its routine carries on
            // alone from then on.
            if (!_player->CanWingSkill) {
                LightningStrike();
            }
            break;
        case Type::RealEncroachingAbyss: {
            const double threshold = _player->GetMaxHp() * Row(3);
            // Until the threshold is crossed, each call sets the standing values again. Afterwards
            // they are left alone, or the next call would overwrite the raised reduction.
            if (_player->WingAbyssCount == 0) {
                MOD_DAMAGE_REDUCTION = Row(0) * PERCENT;
                WingPower = Row(1);
            }
            // In a flag battle the fighter must have started above the threshold: with 1000
            // maximum hit points and Row(3) of 0.3, a start at 300 or less never triggers it.
            const bool startedAbove = !IsFlagBattle() || _player->StartHp > threshold;
            if (_player->CurHp < threshold && _player->WingAbyssCount == 0 && startedAbove) {
                _player->WingAbyssCount = 1;
                Announce();
                AbyssFinalDmg = Row(6);
                // The extra share is added to the standing one: 0.1 and 0.2 give 30 percent, and
                // the routine returns it to 10.
                MOD_DAMAGE_REDUCTION = (Row(0) + Row(5)) * PERCENT;
                StartMain(RealEncroachingAbyssRoutine());
            }
            break;
        }
        case Type::BloodTime:
            // The count is on the fighter, so a new set-up of the wing does not grant the skill
            // again.
            if (_player->WingBloodTimeCount == 0) {
                _player->WingBloodTimeCount = 1;
                Announce();
                BloodTimeBerserkerPower = Row(1);
                BloodTimeBerserkerDuration = Row(2);
            }
            break;
        case Type::BrilliantDarkness:
            // _isFirst is cleared by ResetEffects, so these values are set once per set-up rather
            // than once per fight.
            if (!_isFirst) {
                _isFirst = true;
                AttackSpeed = Row(0);
                WingPower = Row(1);
            }
            break;
        case Type::EncroachingAbyss:
        case Type::ExcessiveBleeding:
            EncroachingAbyssStack();
            break;
        default:
            break;
    }
}

// Lets a wing act at once if no wing skill has acted in this fight, or if this wing has already
// had its first turn. A wing put on after another one acted fails here once; ActArmed then sets
// its CanWingSkill, and it acts after one cool time.
bool GameWingSkill::Armed() {
    const bool acts = CanWingSkill || !_player->CanWingSkill;
    if (acts) {
        _player->CanWingSkill = true;
    }
    return acts;
}

// IronWallDefense takes Level(1) because its Level(0) is the passive attack speed. DevilsBlessing
// takes the row's value, as its Level(0) is the length of its effect.
float GameWingSkill::ArmedCoolTime(vantel::SoulSkillType type) const {
    if (type == Type::DevilsBlessing) {
        return _wingSkillData->coolTime;
    }
    return type == Type::IronWallDefense ? Level(1) : Level(0);
}

// Handles the types that follow the first-use rule and reports whether the type is one of them.
// The first switch is the filter on which the second relies: a type added only to the filter would
// end in the second's default and raise the iron wall.
bool GameWingSkill::ActArmed(vantel::SoulSkillType type, bool isPvp) {
    switch (type) {
        case Type::DevilsBlessing:
        case Type::GreedyChain:
        case Type::BoneFlappingWings:
        case Type::DragonBlessing:
        case Type::ImmortalWingSkill:
        case Type::DarkEmbrace:
        case Type::IronWallDefense:
            break;
        default:
            return false;
    }
    if (Armed()) {
        switch (type) {
            case Type::DevilsBlessing:
                AttackSpeed = Level(1);
                WingFinalDamage = Level(2);
                ReduceAttackSpeed = Level(4);
                ReduceFinalDamage = Level(5);
                Announce();
                StartMain(DevilsBlessingRoutine(Level(0)));
                break;
            case Type::GreedyChain:
                GreedyChain();
                break;
            case Type::BoneFlappingWings:
                // No timer is started, so the attack speed gathers over the uses and stays until
                // the next reset.
                AddCappedAttackSpeed();
                Announce();
                break;
            case Type::DragonBlessing:
                AddCappedAttackSpeed();
                // The final damage comes with the use that fills the speed: with steps of 0.25 and
                // a cap of 0.5, that is the second one.
                if (AttackSpeed >= Level(2)) {
                    WingFinalDamage = Level(3);
                }
                Announce();
                break;
            case Type::ImmortalWingSkill:
                CanImmortalWingSkill = true;
                Announce();
                break;
            case Type::DarkEmbrace:
                AttackSpeed = Level(4);
                Announce();
                StartMain(DarkEmbraceRoutine(isPvp));
                break;
            default:  // IronWallDefense
                Announce();
                // The barrier is filled before its routine starts, because that routine ends as
                // soon as it finds the barrier empty.
                WingBarrier = _player->GetMaxHp() * Level(2);
                StartMain(IronWallDefenseRoutine());
                break;
        }
    }
    // Runs after a refusal as well, which gives a wing changed during the fight its one cool time
    // of waiting.
    StartCoolTime(ArmedCoolTime(type));
    CanWingSkill = true;
    return true;
}

void GameWingSkill::GreedyChain() {
    // Stacks grow only while the attack speed reduction is below its cap. The routine sets that
    // reduction to 0 at its end but keeps the stacks, so a later use goes on from the old count.
    if (ReduceAttackSpeed < Level(2)) {
        _wingSkillStat += 1;
    }
    const auto stacks = static_cast<float>(_wingSkillStat);
    // With a step of 0.1 and a cap of 0.25, the uses give 0.1, 0.2 and 0.25. The fixed damage
    // value follows the same stack count but has its own cap.
    ReduceAttackSpeed = std::min(Level(1) * stacks, Level(2));
    MOD_REGISTANCE_FIXED_DMG = std::min(Level(3) * stacks, Level(4));
    Announce();
    StartMain(DevilsBlessingRoutine(Level(0)));
}

void GameWingSkill::AddCappedAttackSpeed() {
    AttackSpeed = std::min(AttackSpeed + Level(1), Level(2));
}

void GameWingSkill::LightningStrike() {
    // With the decay at 0, ApplyLightningDecay sets the full values; the routine lowers them from
    // there.
    _debuffStat = 0;
    Announce();
    ApplyLightningDecay();
    StartMain(LightningStrikeRoutine());
    _player->CanWingSkill = true;
}

// Works from the full table values each time, so the fall is linear and does not compound. With
// Level(4) of 0.2 and 2 periods, a value of 0.5 becomes 0.3; from 5 periods on it is held at 0.
void GameWingSkill::ApplyLightningDecay() {
    const float fall = Level(4) * static_cast<float>(_debuffStat);
    const auto decayed = [fall](float full) { return std::max(full - fall * full, 0.0f); };
    WingPower = decayed(Level(0));
    StrokeofNightmareDamage = decayed(Level(1));
    AttackSpeed = decayed(Level(2));
    MOD_REGISTANC_PVP_DAMAGE_REDUCTION = decayed(Level(3));
}

// Counts hits, and every Row(0) of them buys a stack of damage with some of the fighter's own hit
// points, up to Row(2) stacks.
void GameWingSkill::EncroachingAbyssStack() {
    const int cap = static_cast<int>(Row(2));
    _hitCount += 1;
    // At full stacks the damage reduction ends with the next call, while AbyssDamage keeps its
    // highest value.
    if (_abyssStat >= cap) {
        MOD_DAMAGE_REDUCTION = 0;
        return;
    }
    if (static_cast<float>(_hitCount) < Row(0)) {
        return;
    }
    _abyssStat += 1;
    _hitCount = 0;
    const double maxHp = _player->GetMaxHp();
    // The price may not push the hit points below this floor, which equals the price of all stacks
    // together: 1000 maximum, 5 stacks and a share of 0.05 give 250.
    const double floor = maxHp * cap * Row(3);
    double hurt = _isEncroachingAbyss ? 0 : maxHp * Row(3);
    if (hurt > 0 && _player->CurHp - hurt < floor) {
        // Pays only down to the floor: at 280 with a price of 50 and a floor of 250, the fighter
        // loses 30. From then on stacks are free, and a free stack brings no damage reduction.
        hurt = std::max(_player->CurHp - floor, 0.0);
        _isEncroachingAbyss = true;
    }
    _player->GetHurt(hurt);
    const auto stacks = static_cast<float>(_abyssStat);
    MOD_DAMAGE_REDUCTION = hurt > 0 ? Row(4) * stacks * PERCENT : 0;
    // A factor, so the 1 is the neutral part: 3 stacks of 0.1 give 1.3.
    AbyssDamage = Row(1) * stacks + 1;
    Announce();
}

// True tells the caller that the skill was used and its cool time started; false means another
// type, a running cool time or fewer than Row(0) hits.
bool GameWingSkill::UseHitCountSkill(int hitCount) {
    if (!Guarded() || _isWingSkillCoolTime || _wingSkillData->soulSkillType != Type::ExcessiveBleeding ||
        static_cast<float>(hitCount) < Row(0)) {
        return false;
    }
    Announce();
    StartCoolTime(_wingSkillData->coolTime);
    return true;
}

// Each call raises the damage against players by Level(6), up to Level(7). The sure darkness slash
// is tied to the sub cool time, so it is granted at most once per Level(8) seconds, while the
// damage grows on every call.
void GameWingSkill::TriggerWingSkill() {
    if (!Guarded() || _wingSkillData->soulSkillType != Type::ShadowAfterimage) {
        return;
    }
    MOD_PVP_FINAL_DMG = std::min(MOD_PVP_FINAL_DMG + Level(6), Level(7));
    if (!_isSubWingSkillCoolTime) {
        SKILL_CHANCE_DARKNESS_SLASH = CERTAIN;
        StartInto(_subWingSkillCoolTimeRoutine, SubSoulSkillCoolTimeRoutine(Level(8)));
    }
}

Routine GameWingSkill::SoulSkillCoolTimeRoutine(float coolTime) {
    return CompanionRoutines::CoolTime(&_isWingSkillCoolTime, coolTime);
}

Routine GameWingSkill::SubSoulSkillCoolTimeRoutine(float coolTime) {
    return CompanionRoutines::CoolTime(&_isSubWingSkillCoolTime, coolTime);
}

// Ends the raised state after Row(4) seconds by going back to the standing reduction, not to 0.
// WingAbyssCount stays at 1, so the state does not return in this fight.
Routine GameWingSkill::RealEncroachingAbyssRoutine() {
    return CompanionRoutines::Timed(Row(4), WHOLE_STEP, WHOLE_STEP, nullptr, [this] {
        MOD_DAMAGE_REDUCTION = Row(0) * PERCENT;
        AbyssFinalDmg = 0;
    });
}

// Shared with GreedyChain, for which it takes back the attack speed reduction; that skill's fixed
// damage value is not touched here.
Routine GameWingSkill::DevilsBlessingRoutine(float duration) {
    return CompanionRoutines::Timed(duration, HALF_STEP, HALF_STEP, nullptr, [this] {
        AttackSpeed = 0;
        WingFinalDamage = 0;
        ReduceAttackSpeed = 0;
        ReduceFinalDamage = 0;
    });
}

// Level(5) must be above 0, since the wait inside the loop is the only point where this routine
// gives way to others.
Routine GameWingSkill::LightningStrikeRoutine() {
    // Restarts after each period for as long as the lightning stays equipped; a set-up stops it.
    do {
        for (float left = Level(5); left > 0; left -= HALF_STEP) {
            co_await KvUtill::GetWaitForSeconds(HALF_STEP);
        }
        _debuffStat += 1;
        ApplyLightningDecay();
    } while (WingSkillType == Type::LightningStrike);
}

// Strikes at the start of each second, so Level(1) of 3 strikes at 0, 1 and 2 seconds, and the
// attack speed ends at 3. The shock is for monsters only; an opposing player just takes the
// attack.
Routine GameWingSkill::DarkEmbraceRoutine(bool isPvp) {
    const float factor = Level(3);
    const float shockTime = Level(6);
    // UseDebuffSkil takes its chance in percent, so a share of 0.3 is passed as 30.
    const float shockChance = Level(5) * PERCENT;
    HitQueue& hits = GameManager::Instance().Hits();
    for (float left = Level(1); left > 0; left -= WHOLE_STEP) {
        auto* self = dynamic_cast<GamePlayerUser*>(_player);
        if (isPvp && self) {
            hits.AttackPlayerUser(0, *self, factor);
        } else if (!isPvp) {
            for (GameMonster* target : hits.AttackMonster(0, factor)) {
                target->UseDebuffSkil(shockChance, shockTime, EffectType::SHOCK, true);
            }
        }
        co_await KvUtill::GetWaitForSeconds(WHOLE_STEP);
    }
    AttackSpeed = 0;
}

Routine GameWingSkill::IronWallDefenseRoutine() {
    // Each second takes half a second off, so the barrier stands up to twice its time.
    return CompanionRoutines::Timed(
        Level(3), WHOLE_STEP, HALF_STEP, [this] { return WingBarrier > 0; }, [this] { WingBarrier = 0; });
}

void GameWingSkill::ShowWingSkillIcon(int id, const vantel::SoulSkillData& row, std::string_view effectName) {
    if (!_player) {
        return;
    }
    // The effect plays on the wing model, or on the fighter when there is none, as when a passive
    // announces itself before Show has set the look. The icon is placed above the fighter in both
    // cases.
    Node& anchor = actorObj ? *actorObj : _player->GetNode();
    CompanionRoutines::PlaySkillFx(anchor, effectName);
    const Vector3 aboveFighter = _player->GetNode().Position() + Vector3{0, _player->Top(), 0};
    BattleHud::ShowWingSkillUseIcon(id, row, aboveFighter);
}

void GameWingSkill::GetWingSkillDebugLog(std::string_view) const {}

}  // namespace ember
