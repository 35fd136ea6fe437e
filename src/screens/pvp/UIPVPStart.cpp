/*
 * Plays the versus intro before a player fight. Show keeps the callback, fills in both fighters
 * from the battle's snapshots and starts the animation. The animation's end event starts a routine
 * that blinks the avatars and the mark, waits, and calls Hide. Hide runs the callback, restores
 * the player's game speed and switches the node off.
 */
#include "screens/pvp/UIPVPStart.h"

#include <utility>

#include "battle/GameManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/animation/Animator.h"
#include "engine/async/Time.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "player/EnemyInfoManager.h"
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/speed_mode/SpeedModeRules.h"
#include "ui/effects/SpriteAnimator.h"

namespace ember {
namespace {

void ShowIdle(SpriteAnimator& animator, EnemyInfoManager& snapshot) {
    animator.sprites =
        ResourceManager::GetPlayerIdleSprites(static_cast<int>(snapshot.Character().GetAppearanceType()));
    animator.ReStartAnimation();
}

}  // namespace

REGISTER_COMPONENT(UIPVPStart);

void UIPVPStart::Bind(Bindings& b) {
    Component::Bind(b);
    b("_spriteTopAvatarAnimator", _spriteTopAvatarAnimator);
    b("_spriteBottomAvatarAnimator", _spriteBottomAvatarAnimator);
    b("_goTopSpriteAvatarAnimator", _goTopSpriteAvatarAnimator);
    b("_goBottomSpriteAvatarAnimator", _goBottomSpriteAvatarAnimator);
    b("_goVs", _goVs);
    b("_textUserName", _textUserName);
    b("_textEnemyName", _textEnemyName);
    b("_animator", _animator);
}

void UIPVPStart::OnCreate() {
    _animator->onEvent.Subscribe(this, &UIPVPStart::OnAnimationEvent);
}

void UIPVPStart::OnAnimationEvent(const std::string& name) {
    if (name == INTRO_END_EVENT) {
        RestartRoutine(showRoutine, ShowRoutine());
    }
}

void UIPVPStart::Show(std::function<void()> onClose) {
    GameManager& game = GameManager::Instance();
    closeCallback = std::move(onClose);
    SetActive(true);
    // Needed when an earlier run stopped between the two halves of the blink, which would leave
    // these nodes hidden.
    ShowAvatars(true);
    ShowIdle(*_spriteBottomAvatarAnimator, game.UserData());
    ShowIdle(*_spriteTopAvatarAnimator, game.EnemyData());
    _textUserName->SetText(game.UserData().Account().GetUserName());
    _textEnemyName->SetText(game.EnemyData().Account().GetUserName());
    _animator->PlayFromStart(INTRO_STATE);
}

Routine UIPVPStart::ShowRoutine() {
    ShowAvatars(false);
    // Real time keeps the ending independent of the time scale: 0.25 s hidden and 1 s shown, so
    // Hide comes about 1.25 s after the end event.
    co_await WaitSecondsRealtime(BLINK_SECONDS);
    ShowAvatars(true);
    co_await WaitSecondsRealtime(LINGER_SECONDS);
    Hide();
}

void UIPVPStart::ShowAvatars(bool active) {
    _goTopSpriteAvatarAnimator->SetActive(active);
    _goBottomSpriteAvatarAnimator->SetActive(active);
    _goVs->SetActive(active);
}

void UIPVPStart::Hide() {
    // The member is emptied before the call, so a second Hide, even one made from inside the
    // callback, finds nothing to run.
    if (std::function<void()> callback = std::exchange(closeCallback, nullptr)) {
        callback();
    }
    // Set after the callback, so the player's speed replaces a time scale that the callback may
    // have set.
    Time::SetTimeScale(UserInfoManager::Instance().SpeedMode().GetGameSpeed());
    SetActive(false);
}

}  // namespace ember
