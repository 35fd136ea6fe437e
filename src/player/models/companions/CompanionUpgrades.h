#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/OrderedMap.h"

namespace ember::Player {

/// Whether a held companion has the copies to leave its level, and a level above it. Its levels are the
/// rows of its id in `upgrades`; a level beyond them counts as the last.
template <class Cache, class Upgrade>
bool CanUpgradeCompanion(const Cache& cache,
                         const OrderedMap<int, std::vector<std::shared_ptr<Upgrade>>>& upgrades) {
    const auto* levels = upgrades.Find(cache.Id());
    if (!cache.IsHeld() || !levels || levels->empty()) {
        return false;
    }
    const int last = static_cast<int>(levels->size()) - 1;
    const int level = std::clamp(cache.Level(), 0, last);
    return cache.Count() >= (*levels)[level]->UpgradeCount() && cache.Level() < last;
}

}  // namespace ember::Player
