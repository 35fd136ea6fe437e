/*
 * Shows one of the player's own raids and counts down to its end in a cancellable task.
 * SetTimeRoutineToEndTime stores the action, replaces a running countdown and passes its token to
 * UpdateTime. The optional cancellation source doubles as the state of the row: while it holds a
 * value, the row is counting. Hiding or destroying the row cancels the task, and the action then
 * does not run.
 */
#include "screens/invade/ViewDemonTownMyInvadeListSlot.h"

#include "core/texts/Localization.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "screens/profiles/ViewProfileSlot.h"
#include "tables/wording/DurationTexts.h"

namespace ember {
namespace {

constexpr TextId TIME_LEFT_TEXT{21602};
constexpr TextId ENDED_TEXT{21605};
constexpr double TICK_SECONDS = 1.0;
constexpr double LAST_SECOND = 1.0;

}  // namespace

REGISTER_COMPONENT(ViewDemonTownMyInvadeListSlot);

void ViewDemonTownMyInvadeListSlot::Bind(Bindings& b) {
    b("_textTitle", _textTitle);
    b("_textUserName", _textUserName);
    b("_textInvadeRemainTime", _textInvadeRemainTime);
    b("_textDebuffCount", _textDebuffCount);
    b("_textInvadePercent", _textInvadePercent);
    b("_goDebuffIcon", _goDebuffIcon);
    b("SliderInvade", _sliderInvade);
    b("ViewProfileSlot", _viewProfileSlot);
}

ViewDemonTownMyInvadeListSlot& ViewDemonTownMyInvadeListSlot::SetTextTitle(const std::string& text) {
    _textTitle->SetText(text);
    return *this;
}

ViewDemonTownMyInvadeListSlot& ViewDemonTownMyInvadeListSlot::SetTextName(const std::string& text) {
    _textUserName->SetText(text);
    return *this;
}

ViewDemonTownMyInvadeListSlot& ViewDemonTownMyInvadeListSlot::SetTextRemainTime(const std::string& text) {
    _textInvadeRemainTime->SetText(text);
    return *this;
}

ViewDemonTownMyInvadeListSlot& ViewDemonTownMyInvadeListSlot::SetTextDebuffCount(const std::string& text) {
    _textDebuffCount->SetText(text);
    return *this;
}

ViewDemonTownMyInvadeListSlot& ViewDemonTownMyInvadeListSlot::SetTextInvadePercent(const std::string& text) {
    _textInvadePercent->SetText(text);
    return *this;
}

ViewDemonTownMyInvadeListSlot& ViewDemonTownMyInvadeListSlot::SetActiveDebuffIcon(bool active) {
    _goDebuffIcon->SetActive(active);
    return *this;
}

ViewDemonTownMyInvadeListSlot& ViewDemonTownMyInvadeListSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

void ViewDemonTownMyInvadeListSlot::SetTimeRoutineToEndTime(DateTime endTime, std::function<void()> onEnd) {
    _callback = std::move(onEnd);
    // A hidden row starts nothing either. Since hiding stops the countdown and showing does not
    // resume it, the caller has to ask again once the row is visible.
    if (!ActiveInHierarchy() || TimeManager::ServerTimeKstNow() >= endTime) {
        return;
    }
    // The old task must be cancelled before a new source takes its place, or two tasks would write
    // to the same text.
    StopCountdown();
    _corUpdateTime.emplace();
    (void)UpdateTime(endTime, _corUpdateTime->Token());
}

void ViewDemonTownMyInvadeListSlot::StopCountdown() {
    if (_corUpdateTime) {
        _corUpdateTime->Cancel();
        _corUpdateTime.reset();
    }
}

Task<> ViewDemonTownMyInvadeListSlot::UpdateTime(DateTime endTime, CancellationToken token) {
    // With 1.4 seconds left the loop draws and waits one second; 0.4 is then left, so it ends and
    // the remainder is waited for below.
    while (GameExtensions::GetLeftTimeSpan(endTime).TotalSeconds() >= LAST_SECOND) {
        _textInvadeRemainTime->SetText(Localization::Dev(
            TIME_LEFT_TEXT, CommonUI::TimeToStringMMSS(GameExtensions::GetLeftTimeSpan(endTime))));
        co_await Delay(TICK_SECONDS, token);
        // The row may have been hidden, destroyed or given a new countdown during the wait, so the
        // task leaves before it touches a member again.
        if (token.IsCancellationRequested()) {
            co_return;
        }
    }
    // The server settles the invasion only at its end: asked before it, it still lists the invasion, whose
    // row would then ask again at once.
    const TimeSpan rest = GameExtensions::GetLeftTimeSpan(endTime);
    if (rest.TotalSeconds() > 0) {
        co_await Delay(rest.TotalSeconds(), token);
        if (token.IsCancellationRequested()) {
            co_return;
        }
    }
    _textInvadeRemainTime->SetText(Localization::Dev(ENDED_TEXT));
    // Reset before the action, so that IsCounting is already false while it runs and a countdown
    // that it starts keeps its own source.
    _corUpdateTime.reset();
    if (_callback) {
        _callback();
    }
}

}  // namespace ember
