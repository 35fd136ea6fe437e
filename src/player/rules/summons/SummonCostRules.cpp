/*
 * Prices a batch of draws from the summon table and tells whether the player holds enough,
 * spending nothing. CanGacha chooses between tickets and the item that replaces them, while the
 * methods for one kind share CanBuy. A size that the table lacks is refused before any item is
 * looked up.
 */
#include "player/rules/summons/SummonCostRules.h"

#include "core/log/DebugWrapper.h"
#include "player/PlayerState.h"
#include "player/rules/items/ItemRules.h"
#include "tables/GameVariables.h"
#include "tables/values/SummonCosts.h"

namespace ember {
namespace {

constexpr int NOT_SOLD = std::numeric_limits<int>::max();

const SummonCost* CostOf(SummonType type, int count) {
    const StoreSummonGachaData* summon = CommonGame::SummonGachaDataDic().Find(type);
    return summon ? summon->CostBySummonAmount(count) : nullptr;
}

}  // namespace

SummonCostRules& PlayerState::SummonCosts() {
    return Rule<SummonCostRules>();
}

bool SummonCostRules::CanGacha(SummonType gachaType, int count, int& costAmount, int& costId) const {
    const SummonCost* cost = CostOf(gachaType, count);
    if (!cost) {
        costId = GameVariables::BlueGemItemId;
        costAmount = NOT_SOLD;
        return false;
    }

    // With replaceCostId below 1 nothing replaces the tickets, so they stay the price even when
    // too few are held, and the last check then refuses.
    const bool usesTickets =
        cost->replaceCostId < 1 || state.Items().CheckItemEnough(cost->ticketId, cost->ticketAmount);
    costId = usesTickets ? cost->ticketId : cost->replaceCostId;
    costAmount = usesTickets ? cost->ticketAmount : cost->replaceCostAmount;
    return state.Items().CheckItemEnough(costId, costAmount);
}

bool SummonCostRules::CanBuy(SummonType type, int count, int& cost) const {
    // The cap is tested first, so a larger size is refused even if the table lists it.
    const SummonCost* size = count <= GameVariables::MaxSummonCount ? CostOf(type, count) : nullptr;
    if (!size || size->replaceCostId < 1) {
        DebugWrapper::LogErrorFormat("There is no {0} summon of {1} draws", EnumName(type), count);
        cost = NOT_SOLD;
        return false;
    }

    cost = size->replaceCostAmount;
    return state.Items().CheckItemEnough(size->replaceCostId, cost);
}

}  // namespace ember
