#pragma once

#include <vector>

namespace ember::vantel {
struct HotTime;
}

namespace ember {

/// The user state's `ClearHottimeData`, then `SetHottimeData` for each row in order, then `SortHottime`.
void ReplaceHottimeData(const std::vector<vantel::HotTime>& rows);

}  // namespace ember
