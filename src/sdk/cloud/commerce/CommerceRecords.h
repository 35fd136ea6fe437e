#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/cloud/orb/OrbRecords.h"
#include "sdk/web/ResponseRecords.h"

namespace ember {
class Fields;
}

// What the trading market's calls answer. Times are ISO texts in universal time, and an empty one is a moment
// that has not come.

namespace ember::vantel {

/// One listing of the market, as the search, the own listings and the history show it.
struct CommerceProductDto {
    int id = 0;
    int objectRegisteredPrice = 0;
    int objectRegisteredAmount = 0;
    std::string exchangeUuid;
    int objectType = 0;
    /// The orb on sale; none for a currency listing.
    std::optional<OrdDto> orb;
    std::string releaseTime;
    std::string closeTime;
    std::string buyTime;
    std::string settleTime;
    int sellerCharacterId = 0;
    int buyerCharacterId = 0;
    int charge = 0;
    /// The item on sale; negative for an orb listing.
    int currencyKey = 0;
    float minPrice = 0;
    float avgPrice = 0;
    float lastPrice = 0;
    int totalCount = 0;
    bool isSecret = false;
    std::string stringId;
    /// Sent only to the seller of a secret listing.
    std::string password;
    int validationFailCount = 0;
    /// Below 1 means no limit.
    int validationFailCountLimit = 0;
    std::string nextCanValidationTime;

    void Describe(Fields& f);
};

/// A page of listings, and the player's secret trades of the period.
struct ResponseGetCommerceProductList : ResponseBase {
    bool isMaintenance = false;
    std::vector<CommerceProductDto> objects;
    int totalCount = 0;
    int secretSellCount = 0;
    int secretSellCountLimit = 0;
    std::string nextSecretSellResetTime;
    int secretBuyCount = 0;
    int secretBuyCountLimit = 0;
    std::string nextSecretBuyResetTime;

    void Describe(Fields& f);
};

/// A purchase, registration or cancellation; `currentAmount` is the new count of the envelope's currency.
struct ResponseCommercePurchase : ResponseBase {
    std::optional<OrdDto> purchasedOrb;
    std::string exchangeUuid;
    std::string debuggingMessage;
    int currentAmount = 0;

    void Describe(Fields& f);
};

/// The proceeds of every listing settled.
struct ResponseCommerceSettle : ResponseBase {
    int totalReward = 0;

    void Describe(Fields& f);
};

/// The prices of one kind of object.
struct CommercePriceInformationDto : ResponseBase {
    float minPrice = 0;
    float avgPrice = 0;
    float lastPrice = 0;

    void Describe(Fields& f);
};

/// The player's password attempts on a secret listing after a check.
struct ResponseValidationInfo : ResponseBase {
    int validationFailCount = 0;
    int validationFailCountLimit = 0;
    std::string nextCanValidationTime;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
