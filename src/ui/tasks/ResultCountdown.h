#pragma once

#include <functional>
#include <string>

#include "engine/async/Cancellation.h"
#include "engine/async/Ref.h"
#include "engine/async/Task.h"
#include "engine/base/TextId.h"

namespace ember {

class Text;

/// The countdown of a result popup: tenths of real time counted down, shown on a text in whole seconds, then
/// the way out. A new start, a stop or the owner's end cancels it, and a cancelled countdown never takes the
/// way out.
class ResultCountdown {
public:
    static constexpr float TICK_SECONDS = 0.1f;

    ResultCountdown() = default;
    ResultCountdown(const ResultCountdown&) = delete;
    ResultCountdown& operator=(const ResultCountdown&) = delete;
    ~ResultCountdown() { Stop(); }

    void Start(Ref<Text> text, float seconds, std::function<void()> onEnd);
    void Stop() { source.Cancel(); }

    /// The count itself, for a popup that keeps its own cancellation. A count that stands in place of a
    /// button's label reads in words of its own, as "Confirm (4s)", so that the button still says what it
    /// does.
    static Task<> CountDown(Ref<Text> text, float seconds, std::function<void()> onEnd,
                            CancellationToken token, TextId wording = SECONDS_TEXT);
    /// The seconds left as every result's countdown reads them, rounded up: it reads 1s until it ends.
    static std::string SecondsLeft(float remain, TextId wording = SECONDS_TEXT);

    /// "{0}s".
    static constexpr TextId SECONDS_TEXT{10605};

private:
    CancellationSource source;
};

}  // namespace ember
