#pragma once

#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "tables/shared/ResetType.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// The sections of the web store.
NAMED_ENUM(WebStoreCategory,
    Undefined = -1,
    AdRemove = 0,
    TorchBuff = 1,
    Vip = 2,
    Currency = 3,
    Mileage = 4,
    SeasonPass = 5,
    RefundRepurchase = 6,
);

/// What an event of the web store rewards.
NAMED_ENUM(WebStoreEventType,
    Undefined = -1,
    PurchaseEvent = 0,
    MileageEvent = 1,
    Normal = 2,
);

/// A section of the web store.
struct WebStoreCategories {
    int id = 0;
    bool isService = false;
    std::vector<std::string> languages;
    std::vector<std::string> localizedNames;  // per language
    int sortingOrder = 0;
    WebStoreCategory type{};

    void Describe(Fields& f);
};

/// The banner and period of the web store's current event.
struct WebStoreEvent {
    std::string bandImageUrl;
    std::string endTime;
    bool isService = false;
    std::string startTime;

    void Describe(Fields& f);
};

/// An event of the web store.
struct WebStoreEventData {
    int id = 0;
    std::string bandImageUrl;
    float eventMileageRatio = 0;
    WebStoreEventType eventType{};
    int intervalMonth = 0;
    bool isLoop = false;
    bool isService = false;
    std::string memo;
    float originalMileageRatio = 0;

    void Describe(Fields& f);
};

/// The mileage that the web store pays outside events.
struct WebStoreMileageConstData {
    float mileageRatio = 0;

    void Describe(Fields& f);
};

/// A product of the web store.
struct WebStoreProducts {
    int id = 0;
    WebStoreCategory categoryType{};
    std::vector<int> eventMailBundleIds;
    int eventPurchaseLimit = 0;
    std::string eventText_en;
    std::string eventText_ja;
    std::string eventText_ko;
    std::string eventText_zh_Hans;
    std::string eventText_zh_Hant;
    std::string imageUrl;
    std::string inAppProductId;
    bool isEvent = false;
    bool isService = false;
    std::string localizedDesc_en;
    std::string localizedDesc_ja;
    std::string localizedDesc_ko;
    std::string localizedDesc_zh_Hans;
    std::string localizedDesc_zh_Hant;
    std::vector<std::string> localizedNames;  // per language
    std::vector<int> mailBundleIds;
    std::string memo;
    std::string minClientVersion;
    bool needProductMail = false;
    std::string prevProductId;
    ResetType purchaseCountResetType{};
    int purchaseLimit = 0;
    int sortingOrder = 0;
    std::vector<float> worthBadgeImageLayouts;
    std::string worthBadgeImageUrl;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
