#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/scene/Routine.h"

namespace ember {

class Text;

/// How a countdown words the time left.
using TimeLeftWording = std::string (*)(TimeSpan left);

/// Shows on `text` the time left until `end` of the server's clock, worded so, once a second; it ends once
/// none is left, showing that.
Routine CountDownTimeLeft(Ref<Text> text, DateTime end, TimeLeftWording wording);

}  // namespace ember
