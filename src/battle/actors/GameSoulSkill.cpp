/*
 * Keeps the skill of the soul companion that a fighter wears. Show loads the equipped soul's level
 * and then its look; loading first wipes the effects, flags and routines of the soul before.
 * During a fight, callers offer skill types at fixed moments, and only the equipped type gets
 * through, outside its cool time. Active effects are plain values that the fighter and its
 * opponent read in their own formulas, so each must return to its neutral value on a change of
 * soul. Routines run on the stored fighter.
 */
#include "battle/actors/GameSoulSkill.h"

#include <algorithm>
#include <array>
#include <utility>

#include "battle/actors/CompanionRoutines.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/GamePlayer.h"
#include "battle/ports/BattleHud.h"
#include "core/scene/Routines.h"
#include "engine/base/Random.h"
#include "player/PlayerState.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "tables/shared/SoulRows.h"

namespace ember {

namespace {

using enum vantel::SoulSkillType;

/// The announcement rises this far above the soul.
constexpr Vector3 ICON_OFFSET{0, 0.15f, 0};

// The flag is what the skill is told, not the kind of fight: six entries of PVP_DECISION still
// pass false.
struct Moment {
    vantel::SoulSkillType type;
    bool isPvp;
};

// The skills that an attack decision offers, in the order that each fighter calls them.
constexpr std::array<Moment, 10> STAGE_DECISION = {{{WeaknessAttack, false},
                                                    {PockyYumYum, false},
                                                    {FriendshipPunch, false},
                                                    {HymnofCorruption, false},
                                                    {WindFlowerPetal, false},
                                                    {RushofThunder, false},
                                                    {QuickHunt, false},
                                                    {SealedGaze, false},
                                                    {AbyssalTorrent, false},
                                                    {GentlemansGesture, false}}};
// The same ten types as for stages, with RushofThunder moved ahead of FriendshipPunch and four
// entries passing true.
constexpr std::array<Moment, 10> PVP_DECISION = {{{WeaknessAttack, false},
                                                  {PockyYumYum, false},
                                                  {RushofThunder, false},
                                                  {FriendshipPunch, true},
                                                  {HymnofCorruption, false},
                                                  {WindFlowerPetal, true},
                                                  {QuickHunt, false},
                                                  {SealedGaze, false},
                                                  {AbyssalTorrent, true},
                                                  {GentlemansGesture, true}}};

}  // namespace

// Asks the player's companions rather than the state kept here, so the answer holds even before
// Show has run.
bool GameSoulSkill::HasEquipped(const GamePlayer& owner) const {
    return owner.FighterData().Companions().EquipSoulUpgradeCache() != nullptr;
}

void GameSoulSkill::Show(GamePlayer& owner) {
    _soulUpgradeCache.reset();
    SetSoulUpgradeCache(std::nullopt, &owner);
    const vantel::SoulUpgradeData* level = owner.FighterData().Companions().EquipSoulUpgradeCache();
    // Stays empty without an equipped soul: the fighter is then stored, but no skill is accepted.
    std::optional<Player::SoulUpgradeCache> cache;
    if (level) {
        cache.emplace(*level);
    }
    SetSoulUpgradeCache(cache, &owner);
    // The look is chosen apart from the equipped soul, so a fighter without one can still show a
    // model.
    SetLook(owner);
}

void GameSoulSkill::SetLook(GamePlayer& owner) {
    if (IsSummoned()) {
        Hide();
    }
    const auto* look = owner.FighterData().Companions().EquipLookSoulCache();
    if (!look || !owner.Actor) {
        return;
    }
    owner.Actor->SetSoul(look->id);
    // Fetched only after the actor has been given the new soul. Skill effects and icons are
    // anchored to this model.
    actorObj = owner.Actor->SoulModel();
}

// Drops the skill together with the model: afterwards UseSoulSkill refuses all types until a soul
// is loaded again.
void GameSoulSkill::Hide() {
    if (actorObj) {
        actorObj->Destroy();
    }
    actorObj = {};
    _soulUpgradeCache.reset();
    SetSoulUpgradeCache(std::nullopt, nullptr);
}

void GameSoulSkill::SetSoulUpgradeCache(const std::optional<Player::SoulUpgradeCache>& cache,
                                        GamePlayer* player) {
    ResetEffects();
    // A cool time still running holds a pointer to the flags cleared below and could end the next
    // soul's cool time early, so the routines stop first.
    StopRoutines();
    CanWeaknessAttack = false;
    CanSoulSkill = false;
    _isStart = false;
    _isSoulSkillCoolTime = false;
    _isSubSoulSkillCoolTime = false;
    SoulSkillType = Undefined;
    _soulUpgradeCache.reset();
    _soulSkillData = nullptr;
    // Stored first: the fighter hosts the routines that a passive starts.
    _player = player;
    if (cache) {
        _soulUpgradeCache = cache;
        _soulSkillData = cache->SoulSkillData();
        // Without a row the type stays Undefined and UseSoulSkill refuses, so a missing row only
        // disables the skill.
        if (_soulSkillData) {
            SoulSkillType = _soulSkillData->soulSkillType;
            // Comes last, as a passive needs the type, the row and the fighter to be in place.
            SetSkillStat();
        }
    }
}

// Factors go back to 1 and additions to 0. A new effect value needs its line here, or it would
// carry over to the next soul.
void GameSoulSkill::ResetEffects() {
    FireFuryPower = 1;
    TargetCount = 1;
    EnemyIncreaseDamage = 0;
    ReduceDamage = 0;
    StrokeofNightmareDamage = 0;
    EarthFuryAccrueDamage = 0;
    // The opponent's attack speed is multiplied by this, so 1 means no slow, while 0 would press
    // it down to the minimum speed.
    EarthFuryReduceSpeed = 1;
    BloodPowerAccrueHP = 0;
    SoulBarrier = 0;
    BloodPowerEffectRegistance = 0;
    MoonlightFavorResurrectionDamage = 1;
    EnemyResurrectionCount = 0;
    SoulFinalDamage = 0;
    ATK_SPEED = 0;
    MOD_REGISTANC_PVP_DAMAGE_REDUCTION = 0;
    StunChance = 0;
    StunTime = 0;
    SilenceChance = 0;
    SilenceTime = 0;
    SilenceAddDamage = 0;
    // A fraction, unlike the stat of the same name: 0.1 takes 10 percent off the opponent's
    // healing.
    RESTORATION_REDUCE_HP = 0;
    MOD_REDUCE_PVP_ATTACK_SPEED = 0;
    MOD_PVP_FINAL_DMG = 0;
    HEAD_SHOT_CHANCE = 0;
    MOD_SOUL_EVA = 0;
    // Left set, this would make a fighter between players ignore every further blow.
    IsDamageImmunityActive = false;
    SKILL_COOLTIME_ACCELERATION = 0;
    MOD_SOUL_ACC = 0;
    _soulSkillStat = 0;
    _windFuryStat = 0;
}

// A new routine slot has to join this list, or its routine would outlive the soul that started it.
void GameSoulSkill::StopRoutines() {
    CompanionRoutines::StopAll({&_soulSkillRoutine, &_soulSkillCoolTimeRoutine, &_subSoulSkillRoutine,
                                &_subSoulSkillCoolTimeRoutine});
}

void GameSoulSkill::UseSoulSkill(GamePlayer& owner, bool isPvp) {
    for (const Moment& moment : isPvp ? PVP_DECISION : STAGE_DECISION) {
        // Passes the entry's own flag, since the parameter only picks the table. The types in a
        // table differ, so one pass uses at most the one equipped skill.
        UseSoulSkill(owner, moment.type, moment.isPvp);
    }
}

void GameSoulSkill::UseSoulSkill(GamePlayer&, vantel::SoulSkillType type, bool isPvp) {
    // A negative skill id counts as no skill. The owner passed in is ignored: the skill works on
    // the fighter stored by SetSoulUpgradeCache.
    if (!_soulUpgradeCache || _soulUpgradeCache->SoulSkillId() < 0 || _isSoulSkillCoolTime ||
        !_soulSkillData || type != _soulSkillData->soulSkillType) {
        return;
    }
    // Drawn on every accepted call, whether or not the skill uses it.
    const float chance = Random::Value();
    UseEquippedSkill(type, isPvp, chance);
}

void GameSoulSkill::BerserkerPower(GamePlayer& owner) {
    UseSoulSkill(owner, vantel::SoulSkillType::BerserkerPower, false);
}

// Tells whether a skill may act now or only begins its cool time. In a new fight the fighter's
// flag is false, so the first call acts and sets both flags. After a change of soul only this
// object's flag is cleared: the first call then gives false, and the next one acts.
bool GameSoulSkill::ArmedTest(float coolTime) {
    const bool acts = CanSoulSkill || !_player || !_player->CanSoulSkill;
    if (acts && _player) {
        _player->CanSoulSkill = true;
    }
    // Started even when the skill does not act, so a soul put on in mid-fight waits out one cool
    // time first.
    StartInto(_soulSkillCoolTimeRoutine, SoulSkillCoolTimeRoutine(coolTime));
    CanSoulSkill = true;
    return acts;
}

void GameSoulSkill::StartInto(RoutineSlot& slot, Routine routine) {
    // Without a fighter to host it, the routine is not started and the slot keeps what it held.
    if (_player) {
        Common::StopAndStartCoroutine(*_player, slot, std::move(routine));
    }
}

Routine GameSoulSkill::SoulSkillCoolTimeRoutine(float coolTime) {
    return CompanionRoutines::CoolTime(&_isSoulSkillCoolTime, coolTime);
}

Routine GameSoulSkill::SubSoulSkillCoolTimeRoutine(float coolTime, std::function<void()> callback) {
    // Has a flag of its own, which UseSoulSkill does not check, so a sub skill's cool time does
    // not block the main one. The routine keeps the flag's address, so this object must stay in
    // place while it runs.
    return CompanionRoutines::CoolTime(&_isSubSoulSkillCoolTime, coolTime, std::move(callback));
}

void GameSoulSkill::ShowSoulSkillIcon(int id, const vantel::SoulSkillData& row, std::string_view effectName) {
    if (!_player) {
        return;
    }
    // Without a soul model the effect and the icon appear at the fighter itself.
    Node& anchor = actorObj ? *actorObj : _player->GetNode();
    CompanionRoutines::PlaySkillFx(anchor, effectName);
    BattleHud::ShowSoulSkillUseIcon(id, row, anchor.Position() + ICON_OFFSET);
}

void GameSoulSkill::GetSoulSkillDebugLog(std::string_view) const {}

double GameSoulSkill::Heal(float share, std::optional<double> base) {
    if (!_player) {
        return 0;
    }
    // A given base replaces the maximum hit points: share 0.05 heals 500 of 10000, but 100 with a
    // base of 2000. A negative result becomes 0.
    const double amount = std::max(base.value_or(_player->GetMaxHp()) * share, 0.0);
    const double before = _player->CurHp;
    _player->AddHp(amount);
    // Measured, because AddHp may lower the amount or cut it at the maximum: 500 asked for at 9900
    // of 10000 gives 100. At full hit points no number is shown, though the gauge effect still
    // plays.
    const double healed = _player->CurHp - before;
    BattleHud::ShowPlayerGaugeBarEffect();
    if (healed > 0) {
        BattleHud::ShowDamage(DamageFontType::NORMAL_HEAL, healed,
                              _player->GetNode().Position() + Vector3{0, _player->Top(), 0},
                              &_player->GetNode());
    }
    return healed;
}

}  // namespace ember
