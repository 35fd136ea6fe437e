#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace ember {

class Animator;
class SpriteAnimator;
class Text;

/// The versus intro before a fight between players: the opponent above, the player below, both names and
/// the versus mark. The fight waits until it ends; its animation's last event starts the ending.
class UIPVPStart : public Component {
public:
    static constexpr const char* INTRO_STATE = "Intro";
    /// The event at the end of the intro animation.
    static constexpr const char* INTRO_END_EVENT = "intro_end";
    static constexpr float BLINK_SECONDS = 0.25f;
    static constexpr float LINGER_SECONDS = 1;

    void Show(std::function<void()> onClose);
    /// Runs the waiting callback once, and gives the game the player's speed back.
    void Hide();
    /// The end of the intro on real time: the fighters and the mark blink, linger, and the intro closes.
    Routine ShowRoutine();

    void Bind(Bindings& b) override;

private:
    void OnCreate() override;
    void OnAnimationEvent(const std::string& name);
    void ShowAvatars(bool active);

    Ref<SpriteAnimator> _spriteTopAvatarAnimator;
    Ref<SpriteAnimator> _spriteBottomAvatarAnimator;
    Ref<Node> _goTopSpriteAvatarAnimator;
    Ref<Node> _goBottomSpriteAvatarAnimator;
    Ref<Node> _goVs;
    Ref<Text> _textUserName;
    Ref<Text> _textEnemyName;
    Ref<Animator> _animator;
    std::function<void()> closeCallback;
    RoutineSlot showRoutine;
};

}  // namespace ember
