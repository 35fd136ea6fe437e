/*
 * Keeps the client's view of the orb bag: capacity, expansion step and whether a further step can
 * be bought. Init and the fetch both pass the server's bag through UpdateData, and a refused fetch
 * leaves the former values standing.
 */
#include "player/models/orbs/BagExpansion.h"

#include <algorithm>

#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/orb/OrbCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::Player {

namespace {

OrbCalls& Calls() {
    return QXVantelManager::Instance().Of<OrbCalls>();
}

}  // namespace

void BagExpansion::Init(const vantel::ResponseGetBagList& res) {
    BagExpansionData->clear();
    // Keeps pointers to the table's rows, not copies. The list must be filled before UpdateData,
    // which reads the step's cost from it.
    for (const vantel::BagExpansionData& row : SharedData().bagExpansionData) {
        BagExpansionData->push_back(&row);
    }
    UpdateData(res.bag);
}

void BagExpansion::UpdateData(const vantel::BagDto& bag) {
    *BagCapacitie = bag.capacity;
    *BagId = bag.bagId;
    const std::vector<const vantel::BagExpansionData*>& steps = *BagExpansionData;
    if (steps.empty()) {
        *IsMax = true;
        return;
    }
    // The server's step is held within the list: with 5 rows, a `bagId` of 7 reads row 4 and -1
    // reads row 0. A cost below 1 marks the end.
    const int last = static_cast<int>(steps.size()) - 1;
    *IsMax = steps[static_cast<size_t>(std::clamp(bag.bagId, 0, last))]->costValue < 1;
}

bool BagExpansion::CheckBagItemId(int itemId) {
    return SharedData().bagFilterData.Find(&vantel::BagFilterData::itemId, itemId) != nullptr;
}

Task<vantel::ResponseGetBagList> BagExpansion::AsyncGetBagList() {
    vantel::ResponseGetBagList res = co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetBagList());
    if (res.IsSuccess()) {
        UpdateData(res.bag);
    }
    co_return res;
}

Task<vantel::ResponseBase> BagExpansion::AsyncBagExpand(int upgradeCount) {
    vantel::ResponseBase res = co_await Calls().AsyncBagExpand(upgradeCount);
    co_await AsyncGetBagList();
    co_return res;
}

}  // namespace ember::Player
