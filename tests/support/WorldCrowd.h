#pragma once

#include <vector>

namespace ember::backend {

struct Context;

/// The generated characters that have come least far, standing for a crowd of fresh accounts.
struct WorldCrowd {
    std::vector<int> characters;
    /// The furthest stage among them.
    int furthestStage = 0;
};

WorldCrowd LeastAdvanced(Context& context, int count);

}  // namespace ember::backend
