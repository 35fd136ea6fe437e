#include "screens/ads/UIPlaceholderAdPopup.h"

#include <cmath>

#include "core/texts/Localization.h"
#include "engine/async/Time.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/PressableWhileLocked.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "services/ports/AdScreen.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId TIME_LEFT_TEXT{903003};
constexpr TextId REWARD_EARNED_TEXT{903004};

}  // namespace

REGISTER_COMPONENT(UIPlaceholderAdPopup);

void PlayPlaceholderAd(std::function<void(bool rewarded)> onClosed) {
    PushPanel<UIPlaceholderAdPopup>()->Play(std::move(onClosed));
}

void UIPlaceholderAdPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("stateText", stateText);
    b("progress", progress);
}

void UIPlaceholderAdPopup::Play(std::function<void(bool rewarded)> newOnClosed) {
    onClosed = std::move(newOnClosed);
}

void UIPlaceholderAdPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    GetNode().AddComponent<PressableWhileLocked>();
}

// Resets the result and the bar, so a panel opened again doesn't report the last showing. The
// callback is left alone, as Play sets it.
void UIPlaceholderAdPopup::OnOpen() {
    isWatched = false;
    progress->SetRange(0, PLAY_SECONDS);
    progress->SetValueWithoutNotify(0);
    ShowTimeLeft(PLAY_SECONDS);
    RestartRoutine(countdown, Countdown());
}

void UIPlaceholderAdPopup::OnClose() {
    countdown.Stop();
    // Taken out of the member before the call, so a callback that plays another ad can store a new
    // one without it being wiped, and a second close reports nothing.
    std::function<void(bool)> callback = std::move(onClosed);
    onClosed = nullptr;
    if (callback) {
        callback(isWatched);
    }
}

Routine UIPlaceholderAdPopup::Countdown() {
    // Real time: an ad plays on while the game is paused or sped up.
    for (float played = 0; played < PLAY_SECONDS; played += Time::UnscaledDeltaTime()) {
        progress->SetValueWithoutNotify(played);
        ShowTimeLeft(PLAY_SECONDS - played);
        co_await NextFrame();
    }
    // The loop's last drawn value lies below the full length, so the bar is filled here.
    progress->SetValueWithoutNotify(PLAY_SECONDS);
    isWatched = true;
    stateText->SetText(Localization::Dev(REWARD_EARNED_TEXT));
}

void UIPlaceholderAdPopup::ShowTimeLeft(float secondsLeft) {
    // Rounded up, so 4.2 seconds read as 5 and 0.3 as 1; the count never shows 0 while the ad
    // still runs.
    stateText->SetText(Localization::Dev(TIME_LEFT_TEXT, static_cast<int>(std::ceil(secondsLeft))));
}

}  // namespace ember
