#pragma once

#include <string>
#include <vector>

#include "sdk/web/ResponseRecords.h"
#include "tables/mail/MailBundleDto.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// One product of a content shop, as the server sells it.
struct ContentShopProductDto {
    int id = 0;
    int costKey = 0;  // item id
    int costValue = 0;
    bool isService = false;
    int purchaseResetType = 0;  // a `ResetType`; `None` has no limit
    int maxPurchaseCount = 0;
    int mailBundleId = 0;
    int minLevel = 0;
    int sortingOrder = 0;
    int shopType = 0;  // a `ShopType`
    TextId nameLmk;
    std::string sellStartTimeIsoString;
    /// Empty for no end of sale.
    std::string sellEndTimeIsoString;
    int currentPurChaseCount = 0;
    std::vector<MailBundleDto> mailBundles;
    int shopProductType = 0;  // a `ShopProductType`
    /// The step that must be sold out first; negative for none.
    int conditionId = -1;
    bool isLastStepUp = false;
    float worthValue = 0;

    void Describe(Fields& f);
};

struct ResponseGetContentShopProduct : ResponseBase {
    std::vector<ContentShopProductDto> purchasableProducts;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
