#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "player/UserInfoManager.h"
#include "player/models/season_pass/SeasonPass.h"
#include "player/rules/items/ItemRules.h"
#include "tables/GameVariables.h"

namespace ember::PassLists {

/// The passes that are offered now, in their rows' sorting order; passes of one order keep the model's.
template <class Cache>
std::vector<std::shared_ptr<Cache>> OpenInOrder(const std::vector<std::shared_ptr<Cache>>& caches) {
    std::vector<std::shared_ptr<Cache>> open;
    std::ranges::copy_if(caches, std::back_inserter(open), [](const auto& cache) { return cache->IsOpen(); });
    std::ranges::stable_sort(open, {}, [](const auto& cache) { return cache->SortingOrder(); });
    return open;
}

/// The season pass of the type; null for a type that has no pass row.
inline std::shared_ptr<Player::SeasonPassCache> SeasonPassOfType(vantel::SeasonPassType type) {
    const std::shared_ptr<Player::SeasonPassCache>* cache =
        Player::SeasonPass::SeasonPassByTypeMap->Find(type);
    return cache ? *cache : nullptr;
}

/// A pass's shortcut wears a red dot while the player could buy it with the red gems held.
inline bool HoldsRedGemsFor(int price) {
    return UserInfoManager::Instance().Items().GetItemCount(GameVariables::GemItemId) >= Decimal(price);
}

}  // namespace ember::PassLists
