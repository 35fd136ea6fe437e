#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/TextId.h"
#include "tables/types/SummonType.h"
#include "ui/red_dots/ReddotType.h"

namespace ember {

/// The price of one size of summon: a ticket for each draw, or else an amount of another item.
struct SummonCost {
    static constexpr int NO_REPLACEMENT = -1;

    int summonAmount = 0;
    int ticketId = 0;
    int ticketAmount = 0;
    int replaceCostId = NO_REPLACEMENT;
    int replaceCostAmount = 0;
    TextId summonLmk;  // The button's label.
};

/// One kind of summon, as the store offers it.
struct StoreSummonGachaData {
    int id = 0;  // Its place in the store.
    SummonType summonType{};
    std::string titleSpriteAtlasName;
    TextId nameLmk;
    TextId confirmLmk;
    ReddotType reddotType = ReddotType::NONE;
    std::vector<SummonCost> costs;

    /// Null for a size that is not sold.
    const SummonCost* CostBySummonAmount(int summonAmount) const;
};

}  // namespace ember

namespace ember::CommonGame {

const OrderedMap<SummonType, StoreSummonGachaData>& SummonGachaDataDic();

/// Whether some size of that summon is paid with the item.
bool IsCorrectSummonCost(SummonType summonType, int64_t costId);

}  // namespace ember::CommonGame
