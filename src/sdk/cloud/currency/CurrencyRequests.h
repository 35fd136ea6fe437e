#pragma once

#include <cstdint>
#include <string>

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/currency/CurrencyRecords.h"

namespace ember::vantel {

/// Spends and grants the currencies that the server counts.
class CurrencyRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<ResponseBase> RequestItemConsume(int64_t paidId, int amount, int instantPackageDataId,
                                          bool isInstantConsume, const std::string& tag,
                                          CancellationToken token) const;
    Task<ResponseBase> ItemConsume(int64_t paidId, int amount, int instantPackageDataId,
                                   bool isInstantConsume, const std::string& tag,
                                   CancellationToken token) const {
        return RequestItemConsume(paidId, amount, instantPackageDataId, isInstantConsume, tag, token);
    }

    /// Sends a spend with its id, which the server pays once however often it comes.
    Task<ResponseBase> Spend(const PendingSpend& spend, CancellationToken token) const;

    /// Asks the server to give back the spend of that id, or never to pay it if it has not come.
    Task<ResponseCurrencyGrant> ReturnSpend(const std::string& spendId, CancellationToken token) const;

    /// Reports a gain that the game granted itself; the server counts what the named row pays.
    Task<ResponseCurrencyGrant> RequestGrant(CurrencyGrantSource source, int64_t id,
                                             CancellationToken token) const {
        return Grant({.source = source, .id = id}, token);
    }
    /// The same, with the grant's id, which the server counts once however often it comes.
    Task<ResponseCurrencyGrant> Grant(const PendingGrant& grant, CancellationToken token) const;

    /// Opens a purchase for money of what the source's row sells, before the store takes it; refused when the
    /// row is not sold for money or its limit is reached.
    Task<ResponseOpenStorePurchase> OpenStorePurchase(CurrencyGrantSource source, int64_t id,
                                                      CancellationToken token) const;
};

}  // namespace ember::vantel
