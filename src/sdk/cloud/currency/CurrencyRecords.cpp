/*
 * Binds each field of the currency records to its text name through `Fields`, with the response
 * types adding theirs after those of `ResponseBase`.
 */
#include "sdk/cloud/currency/CurrencyRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

// Pending records outlive a run, so a renamed key would no longer match those already saved.
void PendingSpend::Describe(Fields& f) {
    f("spendId", spendId);
    f("characterId", characterId);
    f("key", key);
    f("amount", amount);
    f("instantPackageDataId", instantPackageDataId);
    f("isInstantConsume", isInstantConsume);
    f("tag", tag);
}

void PendingGrant::Describe(Fields& f) {
    f("grantId", grantId);
    f("characterId", characterId);
    f("source", source);
    f("id", id);
}

void ResponseOpenStorePurchase::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("purchaseId", purchaseId);
}

void ResponseCurrencyGrant::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("currency", currency);
}

}  // namespace ember::vantel
