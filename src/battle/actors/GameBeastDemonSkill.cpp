/*
 * Runs the skill of a fighter's equipped beast demon and looks after its model. Show loads the
 * equipped level and has the fighter's GameActor attach the model. At each attack decision
 * UseBeastDemonSkill offers every skill type, and only the equipped one gets through, provided
 * that its cool time is over. Act then either hands a hit to the HitQueue or sets an effect value
 * and starts the routine that zeroes it again. The routines run on the player and write to members
 * of this object, so SetBeastDemonUpgradeCache stops them and resets those values whenever the
 * equipment changes.
 */
#include "battle/actors/GameBeastDemonSkill.h"

#include <algorithm>
#include <array>
#include <utility>

#include "battle/GameManager.h"
#include "battle/actors/CompanionRoutines.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/GamePlayer.h"
#include "battle/actors/GamePlayerUser.h"
#include "battle/flow/HitQueue.h"
#include "battle/ports/BattleHud.h"
#include "core/scene/Routines.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "player/PlayerState.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/rules/server_companions/CompanionRules.h"

namespace ember {

namespace {

using Type = vantel::SoulSkillType;
using FighterState = GamePlayer::PlayerState;

constexpr const char* SKILL_FX = "fx_treatment";
constexpr float STEP = 0.5f;
constexpr Vector3 ICON_OFFSET{0, 0.15f, 0};

// Asked at every attack decision, in this order.
constexpr std::array<Type, 8> DECISION = {
    Type::beastDemonSkill_0, Type::beastDemonSkill_1, Type::beastDemonSkill_2, Type::beastDemonSkill_3,
    Type::beastDemonSkill_4, Type::beastDemonSkill_5, Type::beastDemonSkill_6, Type::beastDemonSkill_7};

// These three states count as moving; every other one, attacks included, shows the companion idle.
bool IsMoving(FighterState state) {
    return state == FighterState::MOVE || state == FighterState::READY || state == FighterState::WALK;
}

}  // namespace

bool GameBeastDemonSkill::HasEquipped(const GamePlayer& owner) const {
    return owner.FighterData().Companions().EquipBeastDemonUpgradeCache() != nullptr;
}

void GameBeastDemonSkill::Show(GamePlayer& owner) {
    _beastDemonUpgradeCache.reset();
    SetBeastDemonUpgradeCache(std::nullopt, &owner);
    std::optional<Player::BeastDemonUpgradeCache> cache;
    if (const vantel::BeastDemonUpgradeData* level =
            owner.FighterData().Companions().EquipBeastDemonUpgradeCache()) {
        cache.emplace(*level);
    }
    SetBeastDemonUpgradeCache(cache, &owner);
    SetBeastDemon(owner, cache);
}

void GameBeastDemonSkill::SetBeastDemon(GamePlayer& owner,
                                        const std::optional<Player::BeastDemonUpgradeCache>& cache) {
    if (IsSummoned()) {
        Hide();
    }
    if (!cache || !owner.Actor) {
        return;
    }
    const Player::BeastDemonCache& record = Player::BeastDemon::GetBeastDemonCache(cache->BeastDemonId());
    owner.Actor->SetBeastDemon(record.ResId());
    actorObj = owner.Actor->BeastDemonModel();
    // Inactive children are searched too, so the animator is found even while the anchor above it
    // is switched off, as after a death.
    _animator = actorObj ? actorObj->GetComponentInChildren<Animator>(Inactive::INCLUDE) : nullptr;
}

// Drops more than the model: the level, the skill, the running effects and the link to the player
// go too. Until a player is set again, StartInto starts nothing.
void GameBeastDemonSkill::Hide() {
    if (actorObj) {
        actorObj->Destroy();
    }
    actorObj = {};
    _animator = {};
    _beastDemonUpgradeCache.reset();
    SetBeastDemonUpgradeCache(std::nullopt, nullptr);
}

void GameBeastDemonSkill::PlayAnimation(int fighterState) {
    if (!IsSummoned()) {
        return;
    }
    // The plain int carries a GamePlayer::PlayerState; READY, for instance, gives the MOVE state
    // and the "move" clip.
    const bool moving = IsMoving(static_cast<FighterState>(fighterState));
    curState = moving ? ModelState::MOVE : ModelState::IDLE;
    if (_animator) {
        _animator->Play(GetAnimationName(fighterState));
    }
}

std::string GameBeastDemonSkill::GetAnimationName(int fighterState) {
    return IsMoving(static_cast<FighterState>(fighterState)) ? "move" : "idle";
}

// Brings the skill back to its unused state, then takes over the new level if there is one.
// Stopped routines don't run their endings, so the effect values and both cool time flags have to
// be reset by hand here. A level without skill data leaves the type Undefined, and
// UseBeastDEmonSkill then refuses every call.
void GameBeastDemonSkill::SetBeastDemonUpgradeCache(
    const std::optional<Player::BeastDemonUpgradeCache>& cache, GamePlayer* player) {
    ResetEffects();
    StopRoutines();
    CanBeastDemonSkill = false;
    _isBeastDemonSkillCoolTime = false;
    _isSubBeastDemonSkillCoolTime = false;
    BeastDemonSkillType = Type::Undefined;
    _beastDemonUpgradeCache.reset();
    _beastDemonSkillData = nullptr;
    _player = player;
    if (cache) {
        _beastDemonUpgradeCache = cache;
        _beastDemonSkillData = cache->SoulSkillData();
        if (_beastDemonSkillData) {
            BeastDemonSkillType = _beastDemonSkillData->soulSkillType;
            SetSkillStat();
        }
    }
}

void GameBeastDemonSkill::SetSkillStat() {
    if (!_beastDemonUpgradeCache || _beastDemonUpgradeCache->BeastDemonSkillId() < 0) {
        return;
    }
}

void GameBeastDemonSkill::ResetEffects() {
    FIXED_DMG = 0;
    ATK_SPEED = 0;
    TOTAL_ATK_SPEED = 0;
    SKILL_COOLTIME_ACCELERATION = 0;
    REDUCE_SKILL_COOLTIME = 0;
    REDUCE_SKILL_COOLTIME_ACCELERATION = 0;
    BeastDemonBarrier = 0;
}

void GameBeastDemonSkill::StopRoutines() {
    CompanionRoutines::StopAll({&_beastDemonSkillRoutine, &_beastDemonSkillCoolTimeRoutine,
                                &_subBeastDemonSkillRoutine, &_subBeastDemonSkillCoolTimeRoutine});
}

// Replaces whatever runs in the slot. The old routine is stopped without its ending, so it can't
// zero the effect value that Act has just set for the new one.
void GameBeastDemonSkill::StartInto(RoutineSlot& slot, Routine routine) {
    if (_player) {
        Common::StopAndStartCoroutine(*_player, slot, std::move(routine));
    }
}

// Reads one number of the equipped level, so a level has to be set. Entry 0 is the cool time of
// every skill; the meaning of the others depends on the skill, as Act shows.
float GameBeastDemonSkill::Level(size_t index) const {
    return _beastDemonUpgradeCache->SkillParams().at(index);
}

void GameBeastDemonSkill::UseBeastDemonSkill(GamePlayer&, bool isPvp) {
    // The types in DECISION are all different, so at most one of these calls passes the type test.
    for (const Type type : DECISION) {
        UseBeastDEmonSkill(type, isPvp);
    }
}

void GameBeastDemonSkill::UseBeastDEmonSkill(vantel::SoulSkillType type, bool isPvp) {
    if (!_beastDemonUpgradeCache || _beastDemonUpgradeCache->BeastDemonSkillId() < 0 ||
        _isBeastDemonSkillCoolTime || !_beastDemonSkillData || type != _beastDemonSkillData->soulSkillType) {
        return;
    }
    // Drawn on every accepted call, as for the other companions, though no beast demon skill reads it.
    Random::Value();
    // The first-use rule: a beast demon equipped after another one acted in this fight waits one cool time.
    if (CanBeastDemonSkill || !_player || !_player->CanBeastDemonSkill) {
        Act(type, isPvp);
        if (_player) {
            _player->CanBeastDemonSkill = true;
        }
    }
    // Starts whether or not the skill acted, and counts from the use, not from the end of the
    // effect: a cool time of 10 seconds with an effect of 4 leaves 6 without it.
    StartInto(_beastDemonSkillCoolTimeRoutine, BeastDemonSkillCoolTimeRoutine(Level(0)));
    CanBeastDemonSkill = true;
}

// Entry 1 is a share of HP for the attacks and barriers but the length in seconds for the speed
// and cool time effects. Barriers keep their length in entry 2, where the others keep their
// strength.
void GameBeastDemonSkill::Act(vantel::SoulSkillType type, bool isPvp) {
    switch (type) {
        case Type::beastDemonSkill_0:
            HpShareAttack(Level(1), 0, isPvp);
            break;
        case Type::beastDemonSkill_1:
            // With 800 HP left and a share of 0.25 the barrier is 200. It has to be set before the
            // routine starts, which ends at its first step if it finds no barrier.
            BeastDemonBarrier = _player->CurHp * Level(1);
            StartInto(_beastDemonSkillRoutine, AddBarrierRoutine());
            break;
        case Type::beastDemonSkill_2:
            ATK_SPEED = Level(2);
            StartInto(_beastDemonSkillRoutine, AddAttckSpeedRoutine());
            break;
        case Type::beastDemonSkill_3:
            SKILL_COOLTIME_ACCELERATION = Level(2);
            StartInto(_beastDemonSkillRoutine, AddSkillCoolTimeAccelerationRoutine());
            break;
        case Type::beastDemonSkill_4:
            HpShareAttack(0, Level(1), isPvp);
            break;
        case Type::beastDemonSkill_5:
            // Unlike skill 1, this one measures the barrier by maximum HP, so it doesn't shrink as
            // the fighter loses health.
            BeastDemonBarrier = _player->GetMaxHp() * Level(1);
            REDUCE_SKILL_COOLTIME_ACCELERATION = Level(3);
            StartInto(_beastDemonSkillRoutine, AddBarrierRoutine());
            break;
        case Type::beastDemonSkill_6:
            TOTAL_ATK_SPEED = Level(2);
            StartInto(_beastDemonSkillRoutine, AddTotalAttckSpeedRoutine());
            break;
        case Type::beastDemonSkill_7:
            SKILL_COOLTIME_ACCELERATION = Level(2);
            REDUCE_SKILL_COOLTIME = Level(3);
            StartInto(_beastDemonSkillRoutine, AddSkillCoolTimeAccelerationRoutine());
            break;
        default:
            // Leaves before the icon, so a type with no case shows nothing.
            return;
    }
    ShowBeastDemonSkillIcon(_beastDemonUpgradeCache->BeastDemonId(), *_beastDemonSkillData, SKILL_FX);
}

// Passes on a hit worth a share of current or of maximum HP; Act gives one of them and leaves the
// other 0.
void GameBeastDemonSkill::HpShareAttack(double curHpShare, double maxHpShare, bool isPvp) {
    constexpr bool OWN_HP = true;
    HitQueue& hits = GameManager::Instance().Hits();
    auto* self = dynamic_cast<GamePlayerUser*>(_player);
    if (isPvp && self) {
        hits.AttackPlayerUser(0, *self, 0, maxHpShare, 0, curHpShare, OWN_HP);
    } else if (!isPvp) {
        hits.AttackMonster(0, 0, maxHpShare, 0, 0, 0, curHpShare, OWN_HP);
    }
}

// The routine writes to this member through its address, so the object has to outlive it. While
// the flag is set, UseBeastDEmonSkill turns every call away.
Routine GameBeastDemonSkill::BeastDemonSkillCoolTimeRoutine(float coolTime) {
    return CompanionRoutines::CoolTime(&_isBeastDemonSkillCoolTime, coolTime);
}

Routine GameBeastDemonSkill::SubBeastDemonSkillCoolTimeRoutine(float coolTime) {
    return CompanionRoutines::CoolTime(&_isSubBeastDemonSkillCoolTime, coolTime);
}

// For effects that only time can end, hence no step test. A length of 3 seconds makes six waits of
// STEP, then onEnd.
Routine GameBeastDemonSkill::TimedEffect(std::function<void()> onEnd) {
    return CompanionRoutines::Timed(Level(1), STEP, STEP, nullptr, std::move(onEnd));
}

// Serves skills 1 and 5, so its ending also clears the value that only skill 5 sets. That value
// lasts no longer than the barrier: if hits use it up after 1.2 seconds, both end at the step at
// 1.5.
Routine GameBeastDemonSkill::AddBarrierRoutine() {
    // Ends at the first step after the hits used the barrier up.
    return CompanionRoutines::Timed(
        Level(2), STEP, STEP, [this] { return BeastDemonBarrier > 0; },
        [this] {
            BeastDemonBarrier = 0;
            REDUCE_SKILL_COOLTIME_ACCELERATION = 0;
        });
}

Routine GameBeastDemonSkill::AddAttckSpeedRoutine() {
    return TimedEffect([this] { ATK_SPEED = 0; });
}

Routine GameBeastDemonSkill::AddTotalAttckSpeedRoutine() {
    return TimedEffect([this] { TOTAL_ATK_SPEED = 0; });
}

// Shared by skills 3 and 7. Only 7 sets the second value, and zeroing it after 3 changes nothing.
Routine GameBeastDemonSkill::AddSkillCoolTimeAccelerationRoutine() {
    return TimedEffect([this] {
        SKILL_COOLTIME_ACCELERATION = 0;
        REDUCE_SKILL_COOLTIME = 0;
    });
}

void GameBeastDemonSkill::ShowBeastDemonSkillIcon(int id, const vantel::SoulSkillData& row,
                                                  std::string_view effectName) {
    if (!_player) {
        return;
    }
    // Without a model, the effect and the icon appear at the fighter itself.
    Node& anchor = actorObj ? *actorObj : _player->GetNode();
    CompanionRoutines::PlaySkillFx(anchor, effectName);
    BattleHud::ShowBeastDemonSkillUseIcon(id, row, anchor.Position() + ICON_OFFSET);
}

void GameBeastDemonSkill::GetBeastDemonSkillDebugLog(std::string_view) const {}

}  // namespace ember
