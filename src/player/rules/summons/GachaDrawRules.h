#pragma once

#include <optional>
#include <vector>

#include "player/rules/Rules.h"
#include "tables/types/LogSourceType.h"
#include "tables/types/SummonType.h"
#include "tables/values/SummonData.h"

namespace ember {

/// What a batch of draws gave, and what it cost.
struct GachaBatch {
    std::vector<SummonData> results;
    int costId = 0;
    /// What was spent: the price of the batch, less the share of the draws that did not come up.
    int costAmount = 0;
    /// The draws that came up, which is what the missions count.
    int drawnCount = 0;
};

/// A batch of summons of one kind, paid in one go. A draw that gives nothing, as when its table is empty, is
/// not paid for: the player is charged for the draws that came up, and a batch that gave nothing costs
/// nothing.
class GachaDrawRules : public Rules {
public:
    using Rules::Rules;

    /// Absent, with nothing drawn or spent, when the player cannot pay for the whole batch; the cost is set
    /// either way. Only dolls, runes, skills, skill stones, phantoms and monster relationships are drawn.
    std::optional<GachaBatch> Gacha(SummonType type, int count, LogSourceType source, int& costId,
                                    int& costAmount);

    /// The same at a price already checked, as for a summon sold in one currency only. Absent, with nothing
    /// drawn or spent, when the player cannot pay it.
    std::optional<GachaBatch> GachaAtPrice(SummonType type, int count, LogSourceType source, int costId,
                                           int costAmount);

    /// The share of the batch's price that the draws which came up are worth, rounded down.
    static int ChargeFor(int costAmount, int count, int drawnCount);

private:
    std::optional<SummonData> DrawOne(SummonType type, bool& stopsBatch);
};

}  // namespace ember
