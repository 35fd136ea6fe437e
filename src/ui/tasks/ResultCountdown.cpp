#include "ui/tasks/ResultCountdown.h"

#include <algorithm>
#include <utility>

#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/widgets/Text.h"

namespace ember {

void ResultCountdown::Start(Ref<Text> text, float seconds, std::function<void()> onEnd) {
    CountDown(std::move(text), seconds, std::move(onEnd), source.Restart());
}

Task<> ResultCountdown::CountDown(Ref<Text> text, float seconds, std::function<void()> onEnd,
                                  CancellationToken token) {
    float remain = seconds;
    do {
        co_await DelayRealtime(TICK_SECONDS, token);
        remain -= TICK_SECONDS;
        if (text) {
            text->SetText(Format("{0:N1}", std::max(remain, 0.0f)));
        }
    } while (remain > 0);
    co_await DelayRealtime(TICK_SECONDS, token);
    onEnd();
}

}  // namespace ember
