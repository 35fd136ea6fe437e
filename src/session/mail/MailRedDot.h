#pragma once

#include "engine/base/Resettable.h"

namespace ember::MailRedDot {

/// Whether mail waits on the server. The session's check only raises it; the mail box clears it when it
/// closes with none left, and the red-dot rules read it.
inline Resettable<bool> NeedRedDot;

}  // namespace ember::MailRedDot
