#include "ui/tasks/ResultCountdown.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/texts/Localization.h"
#include "engine/async/Wait.h"
#include "engine/widgets/Text.h"

namespace ember {

namespace {

/// Tenths taken from a float leave a little over or under: 10 less ten tenths is 9, not 9.0000005.
constexpr float ROUNDING_SLACK = 1e-3f;

}  // namespace

std::string ResultCountdown::SecondsLeft(float remain, TextId wording) {
    return Localization::Dev(wording, static_cast<int>(std::ceil(std::max(remain, 0.0f) - ROUNDING_SLACK)));
}

void ResultCountdown::Start(Ref<Text> text, float seconds, std::function<void()> onEnd) {
    CountDown(std::move(text), seconds, std::move(onEnd), source.Restart());
}

Task<> ResultCountdown::CountDown(Ref<Text> text, float seconds, std::function<void()> onEnd,
                                  CancellationToken token, TextId wording) {
    // Counted in whole ticks: tenths taken from a float end a little above zero for some lengths.
    const int ticks = std::max(static_cast<int>(std::lround(seconds / TICK_SECONDS)), 1);
    for (int ticksLeft = ticks - 1; ticksLeft >= 0; --ticksLeft) {
        co_await DelayRealtime(TICK_SECONDS, token);
        if (text) {
            text->SetText(SecondsLeft(static_cast<float>(ticksLeft) * TICK_SECONDS, wording));
        }
    }
    co_await DelayRealtime(TICK_SECONDS, token);
    onEnd();
}

}  // namespace ember
