#pragma once

#include <vector>

#include "engine/base/TextId.h"

namespace ember {

/// One size of summon, and the two ways to pay for it.
struct SummonCost {
    int summonAmount = 0;
    int ticketId = 0;  // Negative when there is no ticket.
    int ticketAmount = 0;
    int replaceCostId = 0;  // What pays when the tickets run out, or 0.
    int replaceCostAmount = 0;
    TextId summonLmk;
};

/// The sizes in which the store sells one kind of summon.
struct StoreSummonGachaData {
    std::vector<SummonCost> costs;
};

}  // namespace ember
