#pragma once

#include <string>

#include "engine/async/Ref.h"
#include "engine/base/DateTime.h"
#include "engine/base/TextId.h"
#include "engine/scene/Routine.h"

namespace ember {
class Text;
}  // namespace ember

// The arenas' countdowns, one pass a second towards an end fixed at their start.

namespace ember::ArenaCountdowns {

enum class Clock {
    Scaled,
    Realtime,
};

/// Writes `running` with the time left as its argument until `span` from now has passed, then `finalText`.
Routine CountDown(Ref<Text> text, TimeSpan span, TextId running, std::string finalText, Clock clock);

/// The same, ending on `running` with no time left.
Routine CountDownToZero(Ref<Text> text, TimeSpan span, TextId running, Clock clock);

/// Writes the time left alone, for a text whose caption names what it counts down to.
Routine CountDownTime(Ref<Text> text, TimeSpan span, std::string finalText, Clock clock);

/// Ends once that time has passed on the server's clock, checking once a second.
Routine WaitUntil(DateTime kstTime, Clock clock);

/// From the server's Korean time now until that time; negative once it has passed.
TimeSpan LeftUntil(DateTime kstTime);

}  // namespace ember::ArenaCountdowns
