/*
 * Writes attribution events, purchases and ad revenue to ServiceLog, each as one entry under a
 * shared service name, and answers link requests from openingLink. The calls write at once and do
 * not depend on one another.
 */
#include "services/analytics/AttributionService.h"

#include "engine/platform/Url.h"
#include "services/log/ServiceLog.h"
#include "services/store/ProductDto.h"

namespace ember {

// The handler runs inside this call or not at all: it is not kept, and with no LINK_PARAMETER in
// the link nothing is logged either.
void LocalAttribution::SetLinkResolved(LinkHandler handler) {
    const std::optional<std::string> value = Url::QueryValue(openingLink, LINK_PARAMETER);
    if (value) {
        ServiceLog::Write(SERVICE, "link_resolved", {{"link", openingLink}});
        handler(*value);
    }
}

void LocalAttribution::Event(const std::string& name) {
    ServiceLog::Write(SERVICE, name);
}

void LocalAttribution::Event(const std::string& name, const JsonObject& attributes) {
    ServiceLog::Write(SERVICE, name, attributes);
}

void LocalAttribution::CustomRevenue(const std::string& name, const std::string& currency, double amount) {
    ServiceLog::Write(SERVICE, name, {{"currency", currency}, {"amount", amount}});
}

void LocalAttribution::InAppPurchase(const std::string& name, const ProductDto& product,
                                     const JsonObject& attributes, bool isRestored) {
    // A copy, because the caller's attributes are read-only here; the purchase's own fields join
    // them in one entry.
    JsonObject values = attributes;
    values.Set("product", product.id);
    values.Set("currency", product.isoCurrencyCode);
    values.Set("price", product.localizedPrice);
    values.Set("restored", isRestored);
    ServiceLog::Write(SERVICE, name, values);
}

void LocalAttribution::AdRevenue(const std::string& platform, const std::string& currency, double revenue,
                                 const std::string& adUnit, const std::string& network,
                                 const std::string& placement) {
    // The entry name is the same for every ad; what tells them apart is in the values.
    ServiceLog::Write(SERVICE, "ad_revenue",
                      {{"platform", platform},
                       {"currency", currency},
                       {"revenue", revenue},
                       {"adUnit", adUnit},
                       {"network", network},
                       {"placement", placement}});
}

}  // namespace ember
