#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Resettable.h"
#include "sdk/cloud/bag/BagRecords.h"

namespace ember::vantel {
struct BagExpansionData;
}

namespace ember::Player {

/// The orb bag: how many orbs it holds, its expansion step among the expansion rows, and the bag calls. The
/// server holds the bag; this keeps what it last sent.
class BagExpansion {
public:
    static inline Resettable<int> BagCapacitie;
    /// An index into `BagExpansionData`.
    static inline Resettable<int> BagId;
    static inline Resettable<std::vector<const vantel::BagExpansionData*>> BagExpansionData;
    /// No further step can be bought.
    static inline Resettable<bool> IsMax;

    /// At every login, from the integrated load.
    static void Init(const vantel::ResponseGetBagList& res);
    static void UpdateData(const vantel::BagDto& bag);
    /// Whether the item goes into the orb bag.
    static bool CheckBagItemId(int itemId);

    static Task<vantel::ResponseGetBagList> AsyncGetBagList();
    /// Buys `upgradeCount` steps, then reads the bag again whatever the answer.
    static Task<vantel::ResponseBase> AsyncBagExpand(int upgradeCount);
};

}  // namespace ember::Player
