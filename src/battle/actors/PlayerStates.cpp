/*
 * Drives the player's fighter through its states: a state plays its clip on entry and, where it
 * acts at all, decides in its update when to hand control to another. RegisterPlayerStates builds
 * the objects once for a machine, so a state can be entered many times over and must reset its own
 * fields in EnterState. Moving looks for a living monster and leaves the choice of attack to the
 * owner; attacks, skills, dash, knockback and stun lead back to moving or to a further attack.
 * Idle, waiting, ready, dead and walking set no next state themselves, so something outside must
 * move the player on.
 */
#include "battle/actors/PlayerStates.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/GameMonster.h"
#include "battle/flow/HitQueue.h"
#include "core/log/DebugWrapper.h"
#include "core/math/EasingCurve.h"
#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"
#include "engine/async/Time.h"
#include "player/UserInfoManager.h"
#include "player/rules/effects/PlayerEffectRules.h"
#include "player/rules/stages/StageRewardRules.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"

namespace ember {

namespace {

using State = GamePlayer::PlayerState;

constexpr const char* MOVE_SPEED = "MoveSpeed";
constexpr const char* ATTACK_SPEED = "AttackSpeed";
constexpr float DASH_START_SECONDS = 0.05f;
constexpr float DASH_DISTANCE = 1;
constexpr int DASH_END_FRAME = 3;

/// An effect of the fight, when the art has it.
Node* AddFx(std::string_view name, Node* parent) {
    // A missing prefab gives null here, so callers must test the result before they place or hide
    // the effect.
    if (!ResourceManager::Exists(ResourceType::PREFAB_GLOBAL, name)) {
        return nullptr;
    }
    return ResourceManager::Instance().AddFx(ResourceType::PREFAB_GLOBAL, name, parent);
}

float PlayerMoveSpeed() {
    return static_cast<float>(UserInfoManager::Instance().StageRewards().GetPlayerMoveSpeed());
}

/// Plays its clip on entry and does nothing more: idle, waiting, ready and dead.
class PlayerIdleState : public FiniteState<GamePlayer> {
public:
    explicit PlayerIdleState(State own) : own(own) {}

    void EnterState() override { owner->PlayAnimation(own); }
    void UpdateState() override {}
    void ExitState() override {}

private:
    State own;
};

class PlayerReadyState : public PlayerIdleState {
public:
    PlayerReadyState() : PlayerIdleState(State::READY) {}
};

class PlayerDieState : public PlayerIdleState {
public:
    PlayerDieState() : PlayerIdleState(State::DIE) {}
};

class PlayerMoveState : public FiniteState<GamePlayer> {
public:
    void EnterState() override {
        owner->SetAnimatorFloat(MOVE_SPEED, PlayerMoveSpeed());
        owner->PlayAnimation(State::MOVE);
    }
    void UpdateState() override {}
    void FixedUpdateState() override {
        // The speed is read again on every fixed step, so a change during the walk reaches both
        // the animation and the distance covered. The step is taken before the search, so the
        // player still moves in the tick that finds a monster.
        const float speed = PlayerMoveSpeed();
        owner->SetAnimatorFloat(MOVE_SPEED, speed);
        owner->Walk(speed);
        if (owner->FindAliveMonster()) {
            owner->DecideAttackState();
        } else {
            owner->DecideToUseSkillWhileMove();
        }
    }
    void ExitState() override {}
};

/// Walking into a stage that has no fight yet: no decisions, the normal pace.
class PlayerWalkState : public FiniteState<GamePlayer> {
public:
    void EnterState() override {
        // The pace is fixed at 1 here and ignores the stage reward speed that PlayerMoveState
        // uses.
        owner->SetAnimatorFloat(MOVE_SPEED, 1, true);
        owner->PlayAnimation(State::WALK);
    }
    void UpdateState() override {}
    void FixedUpdateState() override { owner->Walk(1); }
    void ExitState() override {}
};

/// A normal attack. Its clip strikes; only its end lets the next attack be chosen.
class PlayerAttackState : public FiniteState<GamePlayer> {
public:
    explicit PlayerAttackState(State own) : own(own) {}

    void EnterState() override {
        owner->PlayAnimation(own);
        owner->SetAnimatorFloat(ATTACK_SPEED, owner->GetAttackSpeed());
    }
    void UpdateState() override {
        // Refreshed on every update, so a change of attack speed takes hold in the middle of a
        // swing.
        owner->SetAnimatorFloat(ATTACK_SPEED, owner->GetAttackSpeed());
        DecideAtEnd(*owner);
    }
    void ExitState() override {}

    // Shared with PlayerSkillState and polled on every update: it does nothing until the clip has
    // ended, then picks another attack if a monster still lives and otherwise goes back to moving.
    // A clip that never reports its end would hold the player in the state.
    static void DecideAtEnd(GamePlayer& player) {
        if (!player.IsCurrentAnimationEnded()) {
            return;
        }
        if (player.FindAliveMonster()) {
            player.DecideAttackState();
        } else {
            player.SetState(State::MOVE);
        }
    }

private:
    State own;
};

class PlayerSkillState : public FiniteState<GamePlayer> {
public:
    void EnterState() override {
        owner->PlayAnimation(State::SKILL);
        // Set once on entry; unlike a normal attack, the update does not refresh it, so later
        // speed changes are not passed on from here.
        owner->SetAnimatorFloat(ATTACK_SPEED, owner->GetAttackSpeed(), true);
    }
    void UpdateState() override { PlayerAttackState::DecideAtEnd(*owner); }
    void ExitState() override {}
};

class PlayerDashState : public FiniteState<GamePlayer> {
public:
    void EnterState() override {
        // The same object serves every dash, so the counters of the last one must be cleared, or
        // the strike would be skipped.
        timer = 0;
        delayCount = 0;
        // Kept for the whole dash, so the sound and the strike use the same skill even if the
        // owner's field changes in between.
        useSkillId = owner->UseAttackSkill;
        owner->PlayAnimation(State::DASH);
        if (owner->Actor) {
            owner->Actor->Hide();
        }
        Node* root = GameManager::Instance().RootSkill;
        // The smoke hangs from the skill root, not from the player, and takes the position held
        // before the dash, so it marks the place the player left.
        for (const char* smoke : {"fx_smoke_vfx_6", "fx_smoke_vfx_8"}) {
            if (Node* fx = AddFx(smoke, root)) {
                fx->SetPosition(owner->GetNode().Position());
            }
        }
        if (const SkillInfoData* skill = TableManager::SkillInfoTable().TryGetValue(useSkillId)) {
            SoundManager::Instance().PlaySoundEffectWhenPanelClosed(skill->SoundName, skill->SoundDelayTime,
                                                                    1);
        }
    }
    // Waits until 0.05 seconds have gathered, then counts updates: the first strikes, the second
    // does nothing and the third returns to moving. With updates of 0.02 seconds the timer fills
    // on the third, which strikes, and the fifth leaves the state.
    void UpdateState() override {
        timer = std::min(timer + Time::DeltaTime(), DASH_START_SECONDS);
        if (timer < DASH_START_SECONDS) {
            return;
        }
        ++delayCount;
        if (delayCount == 1) {
            Strike();
        } else if (delayCount == DASH_END_FRAME) {
            owner->SetState(State::MOVE);
        }
    }
    void ExitState() override {
        // Undoes the hiding of EnterState. It belongs to the exit, so that a dash cut short by
        // another state does not leave the actor invisible.
        if (owner->Actor) {
            owner->Actor->Show();
        }
    }

private:
    void Strike() {
        Node& node = owner->GetNode();
        Vector3 position = node.Position();
        const float targetX = position.x + DASH_DISTANCE;
        // Skips the dead and those about to die, then judges the first remaining monster alone:
        // both paths leave the loop there, so the order of the list decides who is struck.
        for (GameMonster* monster : GameManager::Instance().MonsterList()) {
            if (!monster || !monster->ActiveInHierarchy() || monster->IsDead() || monster->WillDie()) {
                continue;
            }
            const float reach = owner->Width() / 2 + monster->Width() / 2;
            const float monsterX = monster->GetNode().Position().x;
            // The second test catches a monster the dash would run past. The player stops where
            // the two bodies touch: from x 4 with both widths 1, the target is 5 and the reach 1,
            // so a monster at 5.5 is hit and the player is set at 4.5. One at 7 is out of reach,
            // and the player ends at 5.
            if (std::abs(targetX - monsterX) <= reach || targetX >= monsterX) {
                position.x = monsterX - reach;
                node.SetPosition(position);
                GameManager::Instance().Hits().AttackMonster(useSkillId);
                return;
            }
            break;
        }
        position.x = targetX;
        node.SetPosition(position);
    }

    float timer = 0;
    int delayCount = 0;
    int64_t useSkillId = 0;
};

class PlayerKnockBackState : public FiniteState<GamePlayer> {
public:
    void EnterState() override {
        moveTimer = 0;
        if (owner->Actor) {
            owner->Actor->GetHurt(false);
        }
        owner->PlayAnimation(State::KNOCKBACK);
        startPos = owner->GetNode().LocalPosition();
        // The power is a distance along x, read once here, so it must be set on the owner before
        // this state is entered.
        endPos = startPos - Vector3{owner->KnockbackPower, 0, 0};
    }
    void UpdateState() override {
        // Tested before the timer advances, so the update that fills the timer still places the
        // player exactly at the end position, and the next one changes state.
        if (moveTimer >= GamePlayer::KNOCKBACK_SECONDS) {
            owner->SetState(State::MOVE);
            return;
        }
        moveTimer = std::min(moveTimer + Time::DeltaTime(), GamePlayer::KNOCKBACK_SECONDS);
        owner->GetNode().SetLocalPosition(Common::GetValue(EaseType::EaseOutCirc, startPos, endPos,
                                                           moveTimer / GamePlayer::KNOCKBACK_SECONDS));
    }
    void ExitState() override {}

private:
    float moveTimer = 0;
    Vector3 startPos;
    Vector3 endPos;
};

class PlayerStunState : public FiniteState<GamePlayer> {
public:
    void EnterState() override {
        owner->PlayAnimation(State::STUN);
        // The effect hangs from the actor's top node where there is one, else from the player's
        // own node.
        Node* top = owner->Actor && owner->Actor->Top ? owner->Actor->Top.Get() : &owner->GetNode();
        stunFxObj = AddFx("vertigo", top);
    }
    void UpdateState() override {
        // A fighter between players stands its ground, so it strikes again at once.
        if (!owner->FighterData().Effects().HasPlayerEffect(EffectType::STUN)) {
            owner->SetState(owner->IsPvpFighter() ? State::ATTACK1 : State::MOVE);
        }
    }
    void ExitState() override {
        // Hidden on any way out of the stun, including death or knockback, and then let go, so the
        // next stun starts with an effect of its own.
        if (stunFxObj) {
            stunFxObj->SetActive(false);
        }
        stunFxObj = nullptr;
    }

private:
    Ref<Node> stunFxObj;
};

}  // namespace

std::string SkillAnimationName(int64_t skillId) {
    const SkillInfoData* skill = TableManager::SkillInfoTable().TryGetValue(skillId);
    // A missing row and an empty clip name are handled alike: the error is logged and the caller
    // still gets a clip name to play.
    if (!skill || skill->AniName.empty()) {
        DebugWrapper::LogError("알 수 없는 애니메이션 이름");
        return "attack_1";
    }
    return skill->AniName;
}

void RegisterPlayerStates(FiniteStateMachine<GamePlayer, GamePlayer::PlayerState>& machine) {
    using enum GamePlayer::PlayerState;
    // Cleared first, so registering again replaces the old states. The objects are new for each
    // call, so timers and positions kept in a state are not shared between machines. The three
    // attacks use one class and differ only in their clip.
    machine.Clear()
        .AddFiniteState(IDLE, std::make_shared<PlayerIdleState>(IDLE))
        .AddFiniteState(WAIT, std::make_shared<PlayerIdleState>(WAIT))
        .AddFiniteState(MOVE, std::make_shared<PlayerMoveState>())
        .AddFiniteState(ATTACK1, std::make_shared<PlayerAttackState>(ATTACK1))
        .AddFiniteState(ATTACK2, std::make_shared<PlayerAttackState>(ATTACK2))
        .AddFiniteState(ATTACK3, std::make_shared<PlayerAttackState>(ATTACK3))
        .AddFiniteState(SKILL, std::make_shared<PlayerSkillState>())
        .AddFiniteState(DASH, std::make_shared<PlayerDashState>())
        .AddFiniteState(READY, std::make_shared<PlayerReadyState>())
        .AddFiniteState(KNOCKBACK, std::make_shared<PlayerKnockBackState>())
        .AddFiniteState(DIE, std::make_shared<PlayerDieState>())
        .AddFiniteState(STUN, std::make_shared<PlayerStunState>())
        .AddFiniteState(WALK, std::make_shared<PlayerWalkState>());
}

}  // namespace ember
