#pragma once

#include "sdk/cloud/integrated/IntegratedRecords.h"

namespace ember::backend {

/// Announced at the game's one load at login. Each feature fills in its own member of the answer.
struct IntegratedLoad {
    int characterId = 0;
    vantel::ResponseGetIntegrated& answer;
};

}  // namespace ember::backend
