#pragma once

#include "sdk/cloud/account/AccountRecords.h"
#include "sdk/web/ResponseRecords.h"

namespace ember::vantel {

/// Where a gain of a currency that the server counts comes from when the game grants it itself. The server
/// reads the amount from the same row, so the game names only the row.
enum class CurrencyGrantSource {
    /// The next step of an attendance group's ladder, once a Korean day; the id is the group.
    Attendance = 0,
    /// A training mission's rewards, once each; the id is the mission.
    TrainingMission = 1,
    /// A store product sold for money, which the store has paid; the id is the store row.
    StorePurchase = 2,
};

/// The balances that the server counts, after a grant.
struct ResponseCurrencyGrant : ResponseBase {
    ServerDataCurrency currency;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
