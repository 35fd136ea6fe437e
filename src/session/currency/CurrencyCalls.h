/*
 * Declares the currency calls, each handing back a Task with the server's record. A spend goes out
 * as loose arguments or as a PendingSpend record, while ReturnSpendAsync needs only the spend's
 * id.
 */
#pragma once

#include <cstdint>
#include <string>

#include "sdk/cloud/currency/CurrencyRecords.h"
#include "sdk/web/ResponseRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// Spends and grants the currencies that the server counts.
class CurrencyCalls : public SessionCalls {
public:
    /// The package id of a spending that belongs to no instant package.
    static constexpr int NO_INSTANT_PACKAGE = -1;

    using SessionCalls::SessionCalls;

    Task<vantel::ResponseBase> ItemConsumeAsync(int64_t paidId, int amount, int instantPackageDataId,
                                                bool isInstantConsume, const std::string& tag);
    // Fills in NO_INSTANT_PACKAGE: (10, 3, true, tag) goes out as (10, 3, -1, true, tag). With
    // four arguments an int in third place would silently become the bool, so a package id needs
    // the five-argument form.
    Task<vantel::ResponseBase> ItemConsumeAsync(int64_t paidId, int amount, bool isInstantConsume,
                                                const std::string& tag) {
        return ItemConsumeAsync(paidId, amount, NO_INSTANT_PACKAGE, isInstantConsume, tag);
    }

    Task<vantel::ResponseBase> SpendAsync(const vantel::PendingSpend& spend);
    Task<vantel::ResponseCurrencyGrant> ReturnSpendAsync(const std::string& spendId);
    Task<vantel::ResponseCurrencyGrant> GrantAsync(const vantel::PendingGrant& grant);
    Task<vantel::ResponseOpenStorePurchase> OpenStorePurchaseAsync(vantel::CurrencyGrantSource source,
                                                                   int64_t id);
};

}  // namespace ember
