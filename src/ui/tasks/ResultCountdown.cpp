#include "ui/tasks/ResultCountdown.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/widgets/Text.h"

namespace ember {
namespace {

constexpr float TICK_SECONDS = 0.1f;

}  // namespace

Task<> ResultCountdown(Ref<Text> text, float seconds, std::function<void()> onEnd, CancellationToken token) {
    float remain = seconds;
    do {
        co_await DelayRealtime(TICK_SECONDS, token);
        remain -= TICK_SECONDS;
        text->SetText(Format("{0:N1}", std::max(remain, 0.0f)));
    } while (remain > 0);
    co_await DelayRealtime(TICK_SECONDS, token);
    onEnd();
}

}  // namespace ember
