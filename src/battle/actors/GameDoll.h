#pragma once

#include <cstdint>
#include <string>

#include "battle/actors/GamePlayer.h"
#include "engine/scene/Component.h"

namespace ember {

class Animator;
class SpriteRenderer;

/// A doll that follows the demon and mirrors its moves: the summoned doll, or one of the boss dolls. It
/// deals no blows; its stats count in the player's totals.
class GameDoll : public Component {
public:
    /// The share of the way to its anchor that it glides each frame.
    static constexpr float FOLLOW_SHARE = 0.1f;
    static constexpr float ATTACK_DELAY_SECONDS = 0.1f;

    void Show(int64_t dollId);
    void ShowBossDoll(int bossDollType);
    void Hide();
    bool IsSummoned() const { return static_cast<bool>(actorObj); }
    /// Snaps it onto its anchor.
    void InitPosition();
    void PlayAnimation(GamePlayer::PlayerState state);
    static std::string GetAnimationName(GamePlayer::PlayerState state);

    void Bind(Bindings& b) override;

    Ref<Node> TargetPos;

private:
    void Update() override;

    /// Builds the model of that name and takes its renderer and animator.
    bool Summon(const std::string& modelName);
    Routine AttackRoutine();

    Ref<Node> actorObj;
    Ref<SpriteRenderer> dollRenderer;
    Ref<Animator> dollAnimator;
    GamePlayer::PlayerState curState = GamePlayer::PlayerState::IDLE;
    RoutineSlot attackRoutine;
};

}  // namespace ember
