/*
 * Runs countdowns as coroutines that redraw a text after each tick until the server's Korean time
 * reaches an end. The countdowns share one loop and differ in how they word the time left and the
 * last text. The chosen clock sets only the pace of the ticks, while the time left is read from
 * the server's time.
 */
#include "screens/arena/ArenaCountdowns.h"

#include <functional>

#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/widgets/Text.h"
#include "tables/wording/DurationTexts.h"

namespace ember::ArenaCountdowns {
namespace {

constexpr double TICK_SECONDS = 1;

std::string RunningText(TextId running, TimeSpan left) {
    return Localization::Dev(running, CommonUI::GetRemainTimeText(left));
}

Routine Tick(Clock clock) {
    if (clock == Clock::Realtime) {
        co_await WaitSecondsRealtime(TICK_SECONDS);
    } else {
        co_await WaitSeconds(TICK_SECONDS);
    }
}

// The arguments are taken by value because the coroutine still uses them after the caller's own
// have gone.
Routine CountDownWith(Ref<Text> text, TimeSpan span, std::function<std::string(TimeSpan)> running,
                      std::string finalText, Clock clock) {
    // Measuring against a fixed end keeps late ticks from adding up: if the first tick of a 10
    // second span takes 2 seconds, the next text shows 8, not 9.
    const DateTime end = TimeManager::ServerTimeKstNow() + span;
    // A zero or negative span skips the loop and writes the final text at once.
    for (TimeSpan left = span; left > TimeSpan::Zero(); left = end - TimeManager::ServerTimeKstNow()) {
        text->SetText(running(left));
        co_await Tick(clock);
    }
    text->SetText(finalText);
}

}  // namespace

Routine CountDown(Ref<Text> text, TimeSpan span, TextId running, std::string finalText, Clock clock) {
    return CountDownWith(
        text, span, [running](TimeSpan left) { return RunningText(running, left); }, std::move(finalText),
        clock);
}

Routine CountDownTime(Ref<Text> text, TimeSpan span, std::string finalText, Clock clock) {
    return CountDownWith(
        text, span, [](TimeSpan left) { return CommonUI::GetRemainTimeText(left); }, std::move(finalText),
        clock);
}

Routine WaitUntil(DateTime kstTime, Clock clock) {
    // A time already passed ends this without a wait; otherwise the end may be noticed up to a
    // tick late.
    while (LeftUntil(kstTime) > TimeSpan::Zero()) {
        co_await Tick(clock);
    }
}

Routine CountDownToZero(Ref<Text> text, TimeSpan span, TextId running, Clock clock) {
    return CountDown(text, span, running, RunningText(running, TimeSpan::Zero()), clock);
}

TimeSpan LeftUntil(DateTime kstTime) {
    return kstTime - TimeManager::ServerTimeKstNow();
}

}  // namespace ember::ArenaCountdowns
