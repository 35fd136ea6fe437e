#pragma once

#include <cstdint>

namespace ember {

/// How many of a stat book the player has read, and how many count at most.
struct StatBookProgress {
    int level = 0;
    int maxUseCount = 0;
};

StatBookProgress GetStatBookProgress(int64_t statBookId);

}  // namespace ember
