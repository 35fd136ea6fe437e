#include "core/input/LoadingDeem.h"

#include "core/input/InputManager.h"
#include "engine/animation/Animator.h"
#include "engine/async/Time.h"
#include "engine/base/Resettable.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/PressableWhileLocked.h"
#include "engine/widgets/Text.h"

namespace ember {
namespace {

constexpr size_t MAX_DOTS = 3;
constexpr double SECONDS_PER_DOT = 0.5;

Resettable<bool> isShow;

}  // namespace

REGISTER_COMPONENT(LoadingDeem);

void LoadingDeem::Bind(Bindings& b) {
    b("FadeTween", FadeTween);
    b("JellyAni", JellyAni);
    b("Comma", Comma);
}

bool LoadingDeem::IsShow() {
    return *isShow;
}

void LoadingDeem::SetShow(bool value) {
    isShow = value;
}

void LoadingDeem::OnStart() {
    SetShow(false);
    if (InputManager* input = InputManager::Find()) {
        input->unlocked.Subscribe(this, [this] { waitTime = 0; });
    }
}

void LoadingDeem::Update() {
    // A store's or an ad's own window under the lock is the player's to answer: nothing is loading then.
    const bool isWaiting = InputManager::IsLocked() && IsShow() && !PressableWhileLocked::AnyOpen();
    waitTime = isWaiting ? waitTime + Time::UnscaledDeltaTime() : 0;
    if (waitTime >= WAIT_TIME) {
        Open();
    } else {
        Close();
    }
}

void LoadingDeem::Open() {
    if (std::exchange(openFlag, true)) {
        return;
    }

    FadeTween->Play("fade_in");
    JellyAni->Play("bounce");
    RestartRoutine(playCommaAniRoutine, PlayCommaAni());
}

void LoadingDeem::Close() {
    if (!std::exchange(openFlag, false)) {
        return;
    }

    FadeTween->Play("fade_out");
    JellyAni->Play("still");
    playCommaAniRoutine.StopAndClear();
}

Routine LoadingDeem::PlayCommaAni() {
    for (size_t dots = 1;; dots = dots % MAX_DOTS + 1) {
        Comma->SetText(std::string(dots, '.'));
        co_await WaitSeconds(SECONDS_PER_DOT);
    }
}

}  // namespace ember
