/*
 * Lets a doll model trail its anchor and echo the fighter's states. Show and ShowBossDoll both
 * clear the old model, look up a table row and hand its resource name to Summon, which fills the
 * model, renderer and animator that the other methods test before use. PlayAnimation switches to
 * move or idle at once but lets attacks wait in AttackRoutine, while Update keeps gliding towards
 * the anchor whatever is played.
 */
#include "battle/actors/GameDoll.h"

#include "core/resources/ResourceManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Bindings.h"
#include "player/UserInfoManager.h"
#include "player/records/DollRecords.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"

namespace ember {

REGISTER_COMPONENT(GameDoll);

namespace {

using State = GamePlayer::PlayerState;

bool IsAttack(State state) {
    return state == State::ATTACK1 || state == State::ATTACK2 || state == State::ATTACK3 ||
           state == State::SKILL;
}

bool IsMove(State state) {
    return state == State::MOVE || state == State::READY || state == State::WALK;
}

}  // namespace

void GameDoll::Bind(Bindings& b) {
    Component::Bind(b);
    b("TargetPos", TargetPos);
}

bool GameDoll::Summon(const std::string& modelName) {
    SetActive(true);
    actorObj = ResourceManager::Instance().GetGameObject(ResourceType::PREFAB_DOLL, modelName, &GetNode());
    if (!actorObj) {
        return false;
    }
    dollRenderer = actorObj->GetComponentInChildren<SpriteRenderer>(Inactive::INCLUDE);
    dollAnimator = actorObj->GetComponentInChildren<Animator>(Inactive::INCLUDE);
    return true;
}

void GameDoll::Show(int64_t dollId) {
    if (IsSummoned()) {
        Hide();
    }
    const DollInfoData* row = TableManager::DollInfoTable().TryGetValue(dollId);
    if (row && Summon(row->ObjectResName)) {
        InitPosition();
    }
}

void GameDoll::ShowBossDoll(int bossDollType) {
    if (IsSummoned()) {
        Hide();
    }
    const int64_t shownId = UserInfoManager::Instance().BossDolls().GetBossDollShownLookId(
        static_cast<BossDollType>(bossDollType));
    // Id 0 stands for no shown look; no model is built then.
    if (shownId == 0) {
        return;
    }
    const BossDollInfoData* row = TableManager::BossDollInfoTable().TryGetValue(shownId);
    // A boss doll glides to its anchor from where it was.
    if (row && Summon(row->PrefabResName) && dollRenderer) {
        // The type number is also the draw order, so boss dolls of different types get different
        // sorting orders.
        dollRenderer->SetSortingOrder(bossDollType);
    }
}

void GameDoll::Hide() {
    if (actorObj) {
        actorObj->Destroy();
    }
    actorObj = nullptr;
    dollRenderer = nullptr;
    dollAnimator = nullptr;
    SetActive(false);
}

void GameDoll::InitPosition() {
    if (TargetPos) {
        GetNode().SetPosition(TargetPos->Position());
    }
}

void GameDoll::Update() {
    if (TargetPos) {
        const Vector3 position = GetNode().Position();
        // Each frame covers a tenth of what is left: from 10 units away it moves 1, then 0.9, then
        // 0.81, so it slows as it nears the anchor.
        GetNode().SetPosition(position + (TargetPos->Position() - position) * FOLLOW_SHARE);
    }
}

std::string GameDoll::GetAnimationName(State state) {
    if (IsMove(state)) {
        return "move";
    }
    return IsAttack(state) ? "attack" : "idle";
}

void GameDoll::PlayAnimation(State state) {
    if (!IsSummoned()) {
        return;
    }
    if (IsAttack(state)) {
        // Further attack states that arrive while the slot is taken do not restart the delay.
        if (!attackRoutine) {
            StartRoutine(attackRoutine, AttackRoutine());
        }
        return;
    }
    // Cancels an attack still waiting out its delay, which would otherwise replace this pose a
    // moment later.
    attackRoutine.StopAndClear();
    curState = IsMove(state) ? State::MOVE : State::IDLE;
    if (dollAnimator) {
        dollAnimator->Play(GetAnimationName(curState));
    }
}

Routine GameDoll::AttackRoutine() {
    co_await WaitSeconds(ATTACK_DELAY_SECONDS);
    curState = State::ATTACK1;
    if (dollAnimator) {
        dollAnimator->Play(GetAnimationName(curState));
    }
}

}  // namespace ember
