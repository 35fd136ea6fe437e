/*
 * Carries a fighter's skill from the request to the strike, the heal or the timed effect, and
 * applies the running stage damage. Taps enter through OnUseSkill, automatic uses through
 * DecideAttackState and DecideToUseSkillWhileMove; both routes pass CanUseSkill before UseSkill
 * spends the cooldown and branches by skill type. UseAttackSkill links the steps: the attack
 * decision clears it, UseSkill fills it for attacks and dashes, and a value still at zero leads to
 * a plain attack. The companions are asked after that choice, and their extra strikes go straight
 * to StrikeWithSkill. Stage damage meets the companions' barriers first and the hit points last.
 */
#include <algorithm>

#include "battle/GameManager.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/GamePlayerUser.h"
#include "battle/effects/UIDamageFontManager.h"
#include "battle/flow/HitQueue.h"
#include "battle/ports/BattleHud.h"
#include "core/log/DebugWrapper.h"
#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"
#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "player/PlayerState.h"
#include "player/rules/effects/PlayerEffectRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/skills/SkillCooldownRules.h"
#include "player/rules/skills/SkillLevels.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"
#include "tables/values/SkillEffects.h"
#include "ui/events/EventData.h"
#include "ui/notices/UINoticeManager.h"

// What the demon does with skills: the checks, the three ways of using one, the buffs and heals, the
// companions' extra attacks, berserk mode and the drain that every stage deals.

namespace ember {
namespace {

constexpr TextId STUNNED_TEXT{10345};
constexpr TextId SILENCED_TEXT{10418};
constexpr const char* BUFF_FX = "fx_buff";
// A sound name of "0" in a skill row counts as no sound, just as an empty one does.
constexpr const char* NO_SOUND = "0";
// Added to ATTACK1 as an offset of 0 to 2, so the plain attack states have to stay consecutive in
// the enum.
constexpr int ATTACK_CHOICES = 3;
// Effect types above these are debuffs: a cure looks for the first and lifts from the second on.
constexpr int64_t HIGHEST_BUFF = 999;
// An effect of type 999 can therefore be lifted by a cure, but it does not by itself make an
// automatic cure fire.
constexpr int64_t HIGHEST_LIFTED_BUFF = 998;

double BattleStat(PlayerState& fighter, StatType type) {
    return fighter.TotalStats().GetTotalBattleStat(type);
}

bool IsBlocked(PlayerState& fighter) {
    return BattleStat(fighter, StatType::STUN) != 0 || BattleStat(fighter, StatType::SILENCE) != 0;
}

const SkillInfoData* SkillRow(int64_t skillId) {
    return TableManager::SkillInfoTable().TryGetValue(skillId);
}

// Without a game manager this answers false, so callers need no check of their own.
bool IsRounding() {
    const GameManager* game = GameManager::Find();
    return game && game->CurState() == GameState::ROUNDING;
}

bool HasDebuff(PlayerState& fighter) {
    return std::ranges::any_of(fighter.Effects().GetPlayerEffectList(), [](const EffectData& effect) {
        return static_cast<int64_t>(effect.EffectType) > HIGHEST_BUFF;
    });
}

/// Takes what a barrier can hold from the damage.
void Absorb(double& damage, double& barrier) {
    // Damage 50 against a barrier of 30 leaves 20 damage and an empty barrier; damage 20 against
    // the same barrier leaves no damage and a barrier of 10. Equal amounts bring both to zero.
    if (barrier <= 0) {
        return;
    }
    if (damage >= barrier) {
        damage -= barrier;
        barrier = 0;
    } else {
        barrier -= damage;
        damage = 0;
    }
}

}  // namespace

// The stun and silence texts appear only after a refusal, since a buff may still go through in
// either state. With both active the stun text wins, and a refusal for other reasons, such as a
// cooldown, stays silent.
void GamePlayer::OnUseSkill(const UseSkillEventData& data) {
    if (CanUseSkill(data.SkillId)) {
        UseSkill(data.SkillId);
    } else if (BattleStat(FighterData(), StatType::STUN) != 0) {
        UINoticeManager::ShowDefaultNotice(STUNNED_TEXT);
    } else if (BattleStat(FighterData(), StatType::SILENCE) != 0) {
        UINoticeManager::ShowDefaultNotice(SILENCED_TEXT);
    }
}

// Id 0 stands for no skill and is refused before the table is asked.
bool GamePlayer::CanUseSkill(int64_t skillId) const {
    const SkillInfoData* skill = skillId == 0 ? nullptr : SkillRow(skillId);
    if (!skill) {
        return false;
    }
    // Buffs skip the whole strike test: they work while another skill plays, under stun or
    // silence, and with no monster alive. They still have to be equipped and off cooldown.
    const bool isBuff = skill->SkillType == SkillType::BUFF;
    if (CurState == PlayerState::SKILL && !isBuff) {
        return false;
    }
    // Qualified because inside the class the plain name PlayerState means the action states, such
    // as SKILL and DASH, not the player's data.
    ember::PlayerState& fighter = FighterData();
    const bool canStrike = skill->SkillType != SkillType::PASSIVE && !IsBlocked(fighter) &&
                           (skill->SkillType == SkillType::DASH || FindAliveMonster());
    return (isBuff || canStrike) && fighter.Skills().IsEquippedSkill(skillId) &&
           fighter.SkillCooldowns().GetRemainSkillCooltime(skillId) <= 0 &&
           fighter.SkillCooldowns().GetSkillDelayTime(skillId) <= 0;
}

// An extra test for automatic use only, so a tap can still spend a heal or a cure that would be
// wasted. Attacks and other buffs pass.
bool GamePlayer::CanAutoUseSkillWithCondition(int64_t skillId) const {
    const SkillInfoData* skill = SkillRow(skillId);
    if (!skill) {
        return false;
    }
    if (skill->SkillType != SkillType::BUFF) {
        return true;
    }
    switch (static_cast<EffectType>(skill->EffectId1)) {
        case EffectType::HEAL: {
            const EffectInfoData* effect = TableManager::EffectInfoTable().TryGetValue(skill->EffectId1);
            if (!effect || effect->TriggerType != EffectTriggerType::INSTANT) {
                return false;
            }
            const int level = SkillLevelWithin(*skill, FighterData().Skills().GetSkillLevel(skillId));
            // The heal waits until it fits whole. With 1000 maximum and 900 current hit points, a
            // heal of 150 is held back, as only 100 are missing. The bonus from GREATER_HEAL_RATIO
            // is not counted here.
            return CommonGame::GetEffectValue(skill->EffectId1, level) <= GetMaxHp() - CurHp;
        }
        case EffectType::REMOVE_CURSE:
            return HasDebuff(FighterData());
        default:
            return true;
    }
}

// Cooldown, stun and equipment are not tested again here, so callers ask CanUseSkill first.
void GamePlayer::UseSkill(int64_t skillId) {
    const SkillInfoData* skill = SkillRow(skillId);
    if (!skill || !IsRounding() || skill->SkillType == SkillType::PASSIVE) {
        return;
    }
    ember::PlayerState& fighter = FighterData();
    // The cooldown and the shared delay start before the skill acts, so they are spent even when a
    // buff row carries no effect.
    fighter.SkillCooldowns().ResetSkillCoolTime(skillId, CooldownEffects(), OpponentData());
    fighter.SkillCooldowns().ResetSkillDelayTime();
    switch (skill->SkillType) {
        case SkillType::NORMAL_ATTACK:
        case SkillType::ATTACK:
        case SkillType::RANDOM_ATTACK:
            // An attack strikes within this same call, while a dash only records itself and
            // changes the state.
            UseAttackSkill = skillId;
            SetState(PlayerState::SKILL);
            StrikeWithSkill(skillId);
            break;
        case SkillType::DASH:
            UseAttackSkill = skillId;
            SetState(PlayerState::DASH);
            break;
        case SkillType::BUFF:
            if (skill->EffectId1 > 0) {
                UseBuffSkill(skillId);
            }
            break;
        default:
            break;
    }
    LastSkillId = skillId;
}

void GamePlayer::UseBuffSkill(int64_t skillId) {
    const SkillInfoData* skill = SkillRow(skillId);
    const EffectInfoData* effect =
        skill ? TableManager::EffectInfoTable().TryGetValue(skill->EffectId1) : nullptr;
    ember::PlayerState& fighter = FighterData();
    const UserSkillInfo* record = fighter.Skills().GetSkillInfo(skillId);
    if (!effect || !record) {
        return;
    }
    ShowBuffIcon(static_cast<EffectType>(skill->EffectId1), BUFF_FX);
    if (!skill->SoundName.empty() && skill->SoundName != NO_SOUND) {
        SoundManager::Instance().PlaySoundEffectWhenPanelClosed(skill->SoundName, 0, 1);
    }
    const auto type = static_cast<EffectType>(skill->EffectId1);
    // Shared by the continuous branches so that each can choose what happens before and after the
    // effect is added.
    const auto addEffect = [&] {
        const int level = SkillLevelWithin(*skill, record->Level);
        AddSkillEffect(skill->EffectId1, level, fighter.SkillCooldowns().GetSkillEffectTime(skillId));
    };
    switch (effect->TriggerType) {
        case EffectTriggerType::CONTINUOUS:
            if (type == EffectType::REMOVE_CURSE) {
                const std::vector<EffectData>& active = fighter.Effects().GetPlayerEffectList();
                const auto curse = std::ranges::find_if(active, [](const EffectData& each) {
                    return static_cast<int64_t>(each.EffectType) > HIGHEST_LIFTED_BUFF;
                });
                // One use lifts a single debuff, the first in the list. The iterator points into
                // the live list, so it must not be used after the removal.
                if (curse != active.end()) {
                    fighter.Effects().RemovePlayerEffect(curse->EffectType);
                }
                addEffect();
            } else if (type == EffectType::MOD_MAX_HP) {
                // The maximum is read on both sides of the new effect and the difference is
                // healed. If it grows from 1000 to 1200, the fighter gains 200 hit points along
                // with it.
                const double before = GetMaxHp();
                addEffect();
                HealBy(GetMaxHp() - before);
            } else {
                addEffect();
            }
            break;
        case EffectTriggerType::INSTANT: {
            if (type != EffectType::HEAL) {
                DebugWrapper::LogError(
                    Format("{0} 는 즉시 사용으로 설정되어있으나 설정이 되지 않고 있음", skill->EffectId1));
                return;
            }
            double heal =
                CommonGame::GetEffectValue(skill->EffectId1, SkillLevelWithin(*skill, record->Level));
            // The stat is a percentage of maximum hit points: a value of 5 with a maximum of 1000
            // adds 50 to the heal.
            if (const double greater = BattleStat(fighter, StatType::GREATER_HEAL_RATIO); greater > 0) {
                heal += greater * GetMaxHp() * 0.01;
                DebugWrapper::Log(Format("그레이터 힐 적용된 회복량 : {0}", heal));
            }
            HealBy(heal);
            break;
        }
        default:
            DebugWrapper::LogError(Format("{0} 은 알 수 없는 타입", static_cast<int>(effect->TriggerType)));
            break;
    }
}

// AddHp returns the factor that applied to the heal, and the number on screen is scaled by it. An
// amount of 200 with a factor of 0.5 shows 100.
void GamePlayer::HealBy(double amount) {
    const double factor = AddHp(amount);
    // Between players a heal that the other side cancels whole shows no number.
    if (IsPvpFighter() && amount * factor <= 0) {
        return;
    }
    if (UIDamageFontManager* fonts = UIDamageFontManager::Find()) {
        Node* top = Actor && Actor->Top ? Actor->Top.Get() : &GetNode();
        fonts->ShowDamageFont(DamageFontType::NORMAL_HEAL, amount * factor, &GetNode(), top->Position());
    }
}

void GamePlayer::ShowBuffIcon(EffectType effectType, std::string_view fxName) {
    GameManager::Instance().Hits().ShowBuffIcon(static_cast<int>(effectType), std::string(fxName), GetNode());
}

void GamePlayerUser::ShowBuffIcon(EffectType type, std::string_view baseFxName) {
    GamePlayer::ShowBuffIcon(type, baseFxName);
}

bool GamePlayer::UsesSkillsByItself() const {
    return IsPvpFighter() || FighterData().Flags().IsAutoUseSkillMode();
}

const SkillInfoData* GamePlayer::AutoUsableSkill(const UserEquippedSkillInfo* slot) const {
    // A fighter of a fight between players takes no taps, so each of its slots counts as automatic.
    const bool isAuto = slot && (slot->IsAuto || IsPvpFighter());
    // The isAuto test has to come first: it is false for a null slot, which keeps the reads after
    // it from touching one.
    if (!isAuto || slot->SkillId == 0 || slot->RemainCooltime > 0 || slot->SkillDelayTime > 0) {
        return nullptr;
    }
    const SkillInfoData* skill = SkillRow(slot->SkillId);
    return skill && CanUseSkill(slot->SkillId) && CanAutoUseSkillWithCondition(slot->SkillId) ? skill
                                                                                              : nullptr;
}

// Picks at most one attack skill, in slot order, and falls back to a random plain attack. Dashes
// are left to DecideToUseSkillWhileMove.
void GamePlayer::DecideAttackState() {
    UseAttackSkill = 0;
    if (UsesSkillsByItself()) {
        // Slots are asked one by one, as each use starts the pause that holds the others back.
        for (const UserEquippedSkillInfo* slot : FighterData().Skills().GetEquippedSkills()) {
            const SkillInfoData* skill = AutoUsableSkill(slot);
            if (!skill || skill->SkillType == SkillType::DASH || skill->SkillType == SkillType::PASSIVE) {
                continue;
            }
            // A buff leaves UseAttackSkill at zero, so the loop goes on to later slots after it;
            // an attack skill fills it and ends the loop.
            if (skill->SkillType == SkillType::BUFF || UseAttackSkill == 0) {
                UseSkill(skill->Id);
            }
            if (UseAttackSkill > 0) {
                break;
            }
        }
    }
    // Also reached when only buffs were used, so a buff never costs the fighter its attack.
    if (UseAttackSkill == 0) {
        SetState(static_cast<PlayerState>(static_cast<int>(PlayerState::ATTACK1) +
                                          Random::Range(0, ATTACK_CHOICES)));
    }
    UseObjectSkill();
}

void GamePlayer::DecideToUseSkillWhileMove() {
    if (!IsRounding()) {
        return;
    }
    if (!UsesSkillsByItself()) {
        return;
    }
    // The first usable dash or buff ends the search, so a call uses one skill at most.
    for (const UserEquippedSkillInfo* slot : FighterData().Skills().GetEquippedSkills()) {
        const SkillInfoData* skill = AutoUsableSkill(slot);
        if (skill && (skill->SkillType == SkillType::DASH || skill->SkillType == SkillType::BUFF)) {
            UseSkill(skill->Id);
            return;
        }
    }
}

void GamePlayer::UseObjectSkill() {
    const bool isPvp = IsPvpFighter();
    Soul.UseSoulSkill(*this, isPvp);
    Ego.UseEgoSkill(*this, isPvp);
    Wing.UseWingSkill(*this, isPvp);
    BeastDemon.UseBeastDemonSkill(*this, isPvp);
    // Both flags are read after the companions have been asked, so one raised during those calls
    // already counts here. Each is cleared before its strike, so one arming gives one strike.
    if (CanWeaknessAttack) {
        CanWeaknessAttack = false;
        UseWeaknessAttack();
    }
    if (Wing.CanImmortalWingSkill) {
        Wing.CanImmortalWingSkill = false;
        UseImmortalWingSkill();
    }
}

// Cooldowns, delays and the automatic setting are ignored on purpose of the bonus strikes: any
// equipped attack skill qualifies.
std::vector<int64_t> GamePlayer::AttackSkillCandidates() const {
    std::vector<int64_t> candidates;
    for (const UserEquippedSkillInfo* slot : FighterData().Skills().GetEquippedSkills()) {
        const SkillInfoData* skill = slot ? SkillRow(slot->SkillId) : nullptr;
        if (skill && skill->SkillType != SkillType::BUFF && skill->SkillType != SkillType::DASH &&
            skill->SkillType != SkillType::PASSIVE) {
            candidates.push_back(slot->SkillId);
        }
    }
    return candidates;
}

void GamePlayer::AttackWithAnyAttackSkill() {
    const std::vector<int64_t> candidates = AttackSkillCandidates();
    if (candidates.empty()) {
        return;
    }
    // The upper bound is exclusive: three candidates give an index from 0 to 2. An empty list has
    // to be turned away before this.
    const int pick = Random::Range(0, static_cast<int>(candidates.size()));
    // Going past UseSkill means that this strike resets no cooldown, changes no state and leaves
    // LastSkillId as it was.
    StrikeWithSkill(candidates[static_cast<size_t>(pick)]);
}

void GamePlayer::UseWeaknessAttack() {
    AttackWithAnyAttackSkill();
}

// Collected anew at each skill use, so a companion effect that starts or ends counts from the next
// cooldown reset.
CompanionCooldownEffects GamePlayer::CooldownEffects() const {
    return {.soulAcceleration = Soul.SKILL_COOLTIME_ACCELERATION,
            .wingAcceleration = Wing.SKILL_COOLTIME_ACCELERATION,
            .beastDemonAcceleration = BeastDemon.SKILL_COOLTIME_ACCELERATION,
            .wingSlowdown = Wing.REDUCE_SKILL_COOLTIME_ACCELERATION,
            .beastDemonSlowdown = BeastDemon.REDUCE_SKILL_COOLTIME_ACCELERATION,
            .beastDemonReduction = BeastDemon.REDUCE_SKILL_COOLTIME};
}

void GamePlayer::UseImmortalWingSkill() {
    // A negative id means that there is no earlier skill to repeat, and a random equipped attack
    // skill takes its place.
    if (LastSkillId >= 0) {
        StrikeWithSkill(LastSkillId);
    } else {
        AttackWithAnyAttackSkill();
    }
}

void GamePlayer::StrikeWithSkill(int64_t skillId) {
    GameManager::Instance().Hits().AttackMonster(skillId);
}

void GamePlayer::AddSkillEffect(int64_t effectId, int level, float seconds) {
    FighterData().Effects().AddPlayerEffect(effectId, level, seconds);
}

void GamePlayer::StartBerserkMode() {
    RestartRoutine(berserkPlayerRoutine, BerserkPlayerRoutine());
}

Routine GamePlayer::BerserkPlayerRoutine() {
    const SkillInfoData* skill = SkillRow(BERSERK_SKILL_ID);
    ember::PlayerState& fighter = FighterData();
    const UserSkillInfo* record = fighter.Skills().GetSkillInfo(BERSERK_SKILL_ID);
    if (!fighter.Skills().HasSkill(BERSERK_SKILL_ID) || !skill || !record) {
        co_return;
    }
    // Has to run before the length is computed, as the wing's duration share is read right after
    // it. A base of 10 seconds with a share of 0.2 gives 12.
    Wing.BloodTime(*this);
    const float seconds = fighter.SkillCooldowns().GetSkillEffectTime(BERSERK_SKILL_ID) *
                          static_cast<float>(1 + Wing.BloodTimeBerserkerDuration);
    AddSkillEffect(skill->EffectId1, SkillLevelWithin(*skill, record->Level), seconds);
    ShowBuffIcon(static_cast<EffectType>(skill->EffectId1), BUFF_FX);
    // The effect list decides how long the flashing lasts, not a timer of this routine. Death or
    // the end of the round also stops it, checked after each wait.
    while (fighter.Effects().HasPlayerEffect(EffectType::BERSERK)) {
        if (Actor) {
            Actor->GetHurt(false);
        }
        co_await WaitSecondsRealtime(BERSERK_FLASH_SECONDS);
        if (CurHp <= 0 || !IsRounding()) {
            co_return;
        }
    }
}

// The barriers are drained in a fixed order and each gets only what the one before let through.
// Damage 100 against 30, 50 and 40 empties the first two, leaves 20 in the wing's and returns 0.
double GamePlayer::AbsorbByBarriers(double damage) {
    Absorb(damage, Soul.SoulBarrier);
    Absorb(damage, BeastDemon.BeastDemonBarrier);
    Absorb(damage, Wing.WingBarrier);
    return damage;
}

void GamePlayer::UpdateStageDamage(double defaultDamage, int monsterLevel, int waveLevel) {
    if (!IsRounding() || CurState == PlayerState::IDLE || CurState == PlayerState::WALK) {
        return;
    }
    const MonsterLevelInfoData* level = TableManager::MonsterLevelInfoTable().TryGetValue(monsterLevel);
    if (!level) {
        return;
    }
    // The row value and the default are amounts per second, scaled to the frame: 90 plus 10 over
    // 0.02 seconds is 2, before the wave factor.
    double damage = (level->StageDamage + defaultDamage) * Time::DeltaTime();
    damage *= GameManager::Instance().WaveDotDamageFactor(waveLevel);
    damage = AbsorbByBarriers(damage);
    // The soul sees what the barriers let through, before any hit points are lost, so an immunity
    // that it raises here already covers this frame. The barriers have been drained by then either
    // way.
    Soul.TriggerSoulSkill(*this, damage);
    if (!Soul.IsDamageImmunityActive) {
        // The upper bound also trims hit points that exceed a lowered maximum, and the lower one
        // stops them at zero.
        CurHp = std::max(std::min(CurHp - damage, GetMaxHp()), 0.0);
    }
    // These run even when barriers or immunity took all the damage, and they see the hit points as
    // just updated.
    Soul.BerserkerPower(*this);
    Wing.RealEncroachingAbyss(*this);
    Wing.BrilliantDarkness(*this);
}

}  // namespace ember
