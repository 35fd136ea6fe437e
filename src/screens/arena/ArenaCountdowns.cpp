#include "screens/arena/ArenaCountdowns.h"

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

}  // namespace

Routine CountDown(Ref<Text> text, TimeSpan span, TextId running, std::string finalText, Clock clock) {
    const DateTime end = TimeManager::ServerTimeKstNow() + span;
    for (TimeSpan left = span; left > TimeSpan::Zero(); left = end - TimeManager::ServerTimeKstNow()) {
        text->SetText(RunningText(running, left));
        if (clock == Clock::Realtime) {
            co_await WaitSecondsRealtime(TICK_SECONDS);
        } else {
            co_await WaitSeconds(TICK_SECONDS);
        }
    }
    text->SetText(finalText);
}

Routine CountDownToZero(Ref<Text> text, TimeSpan span, TextId running, Clock clock) {
    return CountDown(text, span, running, RunningText(running, TimeSpan::Zero()), clock);
}

TimeSpan LeftUntil(DateTime kstTime) {
    return kstTime - TimeManager::ServerTimeKstNow();
}

}  // namespace ember::ArenaCountdowns
