#pragma once

#include <cstdint>

namespace ember {

/// One ingredient of a recipe.
struct MaterialData {
    int64_t ItemId = 0;
    int64_t ItemCount = 0;
    int ItemUpgrade = 0;
};

}  // namespace ember
