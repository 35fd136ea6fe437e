#pragma once

#include <functional>

#include "engine/async/Cancellation.h"
#include "engine/async/Ref.h"
#include "engine/async/Task.h"

namespace ember {

class Text;

/// A result popup's count to its own close: every tenth of a second of real time the seconds left, and a
/// tenth after zero `onEnd`. A cancelled token ends it without.
Task<> ResultCountdown(Ref<Text> text, float seconds, std::function<void()> onEnd, CancellationToken token);

}  // namespace ember
