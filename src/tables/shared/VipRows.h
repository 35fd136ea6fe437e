#pragma once

#include <string>
#include <vector>

#include "engine/base/TextId.h"
#include "tables/shared/PassBuffData.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// A VIP level.
struct VipData {
    int id = 0;                // VIP id, also used as an item id
    std::vector<int> buffIds;  // positions in `vipBuffData`
    std::vector<int> dailyRewardMailBundleIds;
    TextId descLmk;
    std::vector<int> firstPurchaseRewardMailBundleIds;
    int level = 0;
    std::string memo;
    int minLevel = 0;
    int priceCurrencyAmount = 0;  // price in item `priceCurrencyId`
    int priceCurrencyId = 0;      // item id
    std::string productId;
    TextId titleLmk;
    std::string titleResName;

    void Describe(Fields& f);
};

/// A buff that a VIP level grants.
struct VipBuffData : PassBuffData {};

}  // namespace ember::vantel
