#pragma once

#include <optional>

#include "engine/base/DateTime.h"
#include "engine/base/Resettable.h"

namespace ember::MailRedDot {

/// Whether mail waits on the server. The session's check only raises it; the mail box clears it when it
/// closes with none left, and the red-dot rules read it.
inline Resettable<bool> NeedRedDot;

/// When the next mail check of the main tabs may run, on the device clock; empty until the first.
inline Resettable<std::optional<DateTime>> NextNewCheckTime;

}  // namespace ember::MailRedDot
