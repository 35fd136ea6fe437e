#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/TextId.h"
#include "tables/shared/ResetType.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// The content shops.
NAMED_ENUM(ShopType,
    Undefined = -1,
    Arena = 0,
    RankingEvent = 1,
    CovenantofBlood = 2,
    DemonSoul = 3,
    DemonGem = 4,
    DemonTownMine = 5,
    DemonTownLabyrinth = 6,
    BeastDemon = 7,
    FishingEvent = 8,
    NewUserEvent1 = 9,
    NewUserEvent2 = 10,
    NewUserEvent3 = 11,
    NewUserEvent4 = 12,
    NewUserEvent5 = 13,
    NewUserEvent6 = 14,
    NewUserEvent7 = 15,
);

/// Whether a product stands alone or is a step of a series.
NAMED_ENUM(ShopProductType,
    Undefined = -1,
    Normal = 0,
    StepUp = 1,
    AllViewStepUp = 2,
);

/// The kind of goal that brings an instant package.
NAMED_ENUM(InstantPackageType,
    Undefined = -1,
    AdventureStageClear = 0,
    Promotion = 1,
    LevelUp = 2,
);

/// A product of the guild shop or the blood shop.
struct ShopProductData {
    int id = 0;
    int costKey = 0;  // item id
    int costValue = 0;
    bool isService = false;
    std::vector<int> mailBundleIds;
    int maxPurchaseCount = 0;
    int minGuildLevel = 0;
    int64_t productId = 0;  // the store row that is sold
    ResetType purchaseResetType{};
    int sortingOrder = 0;

    void Describe(Fields& f);
};

/// A product of a content shop.
struct ContentShopProductData {
    int id = 0;
    int conditionId = 0;
    int costKey = 0;
    int costValue = 0;
    bool isLastStepUp = false;
    bool isService = false;
    int mailBundleId = 0;
    int maxPurchaseCount = 0;
    int minLevel = 0;
    TextId nameLmk;
    ResetType purchaseResetType{};
    std::string sellEndTimeIsoString;
    std::string sellStartTimeIsoString;
    ShopProductType shopProductType{};
    ShopType shopType{};
    int sortingOrder = 0;
    float worthValue = 0;  // percent on the sticker; 0 for no sticker

    void Describe(Fields& f);
};

/// A product of the mileage shop.
struct MileageShopProductData {
    int id = 0;
    int costValue = 0;
    std::string imagePath;
    bool isService = false;
    std::vector<std::string> localizedNames;  // per language
    int mailBundleId = 0;
    int maxPurchaseCount = 0;
    std::string memo;
    int minLevel = 0;
    ResetType purchaseResetType{};
    std::string sellEndTimeIsoString;
    std::string sellStartTimeIsoString;
    int sortingOrder = 0;

    void Describe(Fields& f);
};

/// A product of the platform's store.
struct InAppProductData {
    int id = 0;
    std::string bundle;
    bool isService = false;
    int krwPrice = 0;
    bool needProductMail = false;  // a purchase lights the mailbox's red dot
    std::string product_id;
    std::string productId;

    void Describe(Fields& f);
};

/// A package that is offered for a while when the player reaches a goal.
struct InstantPackageData {
    int id = 0;             // package id, also used as an item id
    int64_t goalValue = 0;  // the stage, promotion or level
    bool isService = false;
    std::string memo;
    InstantPackageType packageType{};
    int purchaseAbleSeconds = 0;
    std::vector<int64_t> storeItemIds;  // the store rows that it holds
    TextId titleLmk;

    void Describe(Fields& f);
};

/// A package that is offered for a while after a stage is cleared.
struct StarterPackageData {
    int id = 0;
    TextId descLmk;
    int eventDuration = 0;  // minutes for which the offer lasts
    std::string iconResName;
    std::string inAppProductId;
    bool isService = false;
    TextId nameLmk;
    int priceAmount = 0;                        // price in item `priceId`
    int priceId = 0;                            // item id
    std::vector<int> purchasePackageCondition;  // the packages to buy first
    std::string resName;
    int rewardMailBundleId = 0;
    int stageClearCondition = 0;  // the stage whose clearing brings the offer; 0 or less for any
    TextId subTitleLmk;
    float worthValue = 0;  // percent on the sticker; 0 for no sticker

    void Describe(Fields& f);
};

/// A product that is on sale for a period.
struct TimedProductData {
    int id = 0;
    bool isService = false;
    std::vector<std::string> localizedNames;  // per language
    std::vector<int> mailBundleIds;
    int minCharacterCreateDays = 0;
    int minLevel = 0;
    int minServerOpenDays = 0;
    std::string minVersion;
    TextId nameLmk;
    int priceCurrencyAmount = 0;
    int priceCurrencyId = 0;
    int sellCount = 0;
    std::string sellEndTimeIsoString;
    std::string sellStartTimeIsoString;
    ResetType sellType{};
    int sortingOrder = 0;
    std::string tag;

    void Describe(Fields& f);
};

/// A product of a time deal.
struct TimedealProductData : TimedProductData {
    std::vector<std::string> localizedTabNames;  // per language
    float worthValue = 0;                        // percent on the sticker; 0 for no sticker

    void Describe(Fields& f);
};

/// The package that removes ads, at its regular or a discounted price.
struct AdRemovePackageData {
    int eventDuration = 0;  // minutes for which the discount event lasts
    std::string inAppProductId;
    int minLevel = 0;
    int priceAmount = 0;   // price in item `priceId`
    int priceId = 0;       // item id
    float worthValue = 0;  // percent on the sticker; 0 for no sticker

    void Describe(Fields& f);
};

/// A box that yields one of its bundles by chance.
struct RandomBoxData {
    int id = 0;
    std::vector<int> mailBundleIds;  // possible contents, one bundle per entry
    std::vector<float> rates;        // the chance of each bundle
    std::string tag;

    void Describe(Fields& f);
};

/// A box with a fixed list of bundles.
struct FixedBoxData {
    int id = 0;
    std::vector<int> mailBundleIds;  // the box's choices, one bundle per entry
    std::string tag;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
