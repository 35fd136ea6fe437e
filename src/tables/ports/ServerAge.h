#pragma once

#include "engine/base/DateTime.h"

namespace ember {

/// When the player's server was created: the session's `ServerCreatedTimeKST`.
DateTime GetServerCreatedTimeKST();

}  // namespace ember
