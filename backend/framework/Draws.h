#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "backend/framework/Context.h"
#include "engine/base/Random.h"

namespace ember::backend {

/// An index drawn by its weight; negative weights never come up. The last index when all are 0.
template <class Weight>
size_t DrawIndex(Context& context, const std::vector<Weight>& weights) {
    double total = 0;
    for (const Weight weight : weights) {
        total += std::max<double>(weight, 0);
    }
    double roll = context.random.NextDouble() * total;
    for (size_t i = 0; i < weights.size(); ++i) {
        roll -= std::max<double>(weights[i], 0);
        if (roll < 0) {
            return i;
        }
    }
    return weights.size() - 1;
}

}  // namespace ember::backend
