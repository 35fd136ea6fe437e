/*
 * Runs a countdown to the end of maintenance next to two buttons whose actions come from the
 * caller. SetUI stops an earlier countdown before starting the next, so that two loops don't write
 * to the same text. Each countdown gets its own cancellation source, linked to the popup's destroy
 * token, and ends early through either one.
 */
#include "screens/title/UIMaintenancePopup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/texts/Localization.h"
#include "engine/async/Wait.h"
#include "engine/base/Clock.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/controls/UIButton.h"
#include "ui/tasks/CtsHelper.h"

namespace ember {
namespace {

constexpr TextId MESSAGE_TEXT{21932};
constexpr TextId LEFT_TEXT{11837};
constexpr TextId RIGHT_TEXT{7987};
constexpr double TICK_SECONDS = 1;

}  // namespace

REGISTER_COMPONENT(UIMaintenancePopup);

void UIMaintenancePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("MessageText", MessageText);
    b("BtnLeft", BtnLeft);
    b("BtnRight", BtnRight);
    b("BtnTextLeft", BtnTextLeft);
    b("BtnTextRight", BtnTextRight);
    b("RetryConnect", RetryConnect);
}

void UIMaintenancePopup::OnCreate() {
    _token = DestroyToken();
}

void UIMaintenancePopup::SetUI(TimeSpan remainTime, std::function<void()> onLeftClick,
                               std::function<void()> onRightClick) {
    BtnTextLeft->SetText(LEFT_TEXT);
    BtnTextRight->SetText(RIGHT_TEXT);
    BtnLeft->TargetButton()->SetOnClick(this, std::move(onLeftClick));
    BtnRight->TargetButton()->SetOnClick(this, std::move(onRightClick));
    RetryConnect->SetActive(false);
    StopTimer();
    ShowTime({});

    // StopTimer leaves a source in place if it was cancelled already; this disposes of that one
    // too.
    CtsHelper::CancelAndDispose(std::move(_timerCts));
    _timerCts = CancellationSource::Linked({_token});
    // The task isn't awaited: SetUI returns while the countdown goes on by itself.
    CountDown(remainTime, _timerCts->Token());
}

void UIMaintenancePopup::StopTimer() {
    if (_timerCts && !_timerCts->IsCancellationRequested()) {
        _timerCts->Cancel();
        _timerCts.reset();
    }
}

void UIMaintenancePopup::OnClose() {
    // Each opening builds a fresh popup.
    GetNode().Destroy();
}

Task<> UIMaintenancePopup::CountDown(TimeSpan remainTime, CancellationToken token) {
    // A second is taken off at each tick, but a device that slept wakes to the clock's time left.
    const TimeSpan total = remainTime;
    const DateTime start = Clock::UtcNow();
    int64_t secondsCounted = 0;
    ShowTime({});
    // A zero or negative time skips the loop, so the retry hint shows at once.
    while (remainTime > TimeSpan{}) {
        ShowTime(remainTime);
        co_await DelayRealtime(TICK_SECONDS, token);
        const auto slept = static_cast<int64_t>(std::floor((Clock::UtcNow() - start).TotalSeconds()));
        // Takes the larger of one more tick and the time really passed. With 60 s to go and 4
        // counted, a sleep that ends 25 s after the start gives max(5, 25) = 25, and 35 s are
        // left. A clock set back still loses one second per tick.
        secondsCounted = std::max(secondsCounted + 1, slept);
        remainTime = total - TimeSpan::FromSeconds(static_cast<double>(secondsCounted));
    }
    ShowTime({});
    RetryConnect->SetActive(true);
}

void UIMaintenancePopup::ShowTime(TimeSpan remainTime) {
    // Fractions are cut off and negative times become zero. 3725 s reads 01:02:05; hours don't
    // wrap into days, so 90000 s reads 25:00:00.
    const int64_t seconds = std::max<int64_t>(static_cast<int64_t>(remainTime.TotalSeconds()), 0);
    const std::string clock =
        fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    MessageText->SetText(Localization::Dev(MESSAGE_TEXT, clock));
}

}  // namespace ember
