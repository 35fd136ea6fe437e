/*
 * Reports purchases, level-ups and stage clears to the attribution service. Calls reach it through
 * `Sdk()`, which falls back to a `LocalAttribution` when none is installed. A purchase sends its
 * product's own event and the first-purchase event before the revenue, which takes a different
 * form with and without a receipt. Package, stage and level events run inside `Guarded`, so a
 * standard exception there costs the event and not the caller's work; the other paths let it
 * through.
 */
#include "services/analytics/SingularEventManager.h"

#include <algorithm>
#include <array>
#include <regex>

#include "core/log/DebugWrapper.h"
#include "engine/base/Format.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Resettable.h"
#include "sdk/static_data/VantelStaticData.h"
#include "services/analytics/AttributionService.h"
#include "services/ports/Session.h"
#include "services/store/ProductDto.h"
#include "services/store/PurchasePendingManager.h"
#include "services/store/StoreService.h"
#include "tables/shared/ServiceRows.h"

namespace ember {
namespace {

constexpr const char* SMALL_GEM_PRODUCT = "zr_red_1000";
// Products whose purchase is also an event of its own name.
constexpr std::array NAMED_PRODUCTS{"zr_red_10000", "zr_red_100000", "zr_red_100000_2", "zr_adremove"};
// Matches one or more backslashes followed by the letter n, as left by repeated escaping. A real
// line break character does not match.
const std::regex ESCAPED_LINE_BREAK(R"(\\+n)");

Resettable<std::unique_ptr<AttributionService>> service;

/// Built on first use and kept: rows that arrive later are not seen in this run.
Resettable<std::optional<OrderedMap<std::string, vantel::SingularEventData>>> cachedSingularEventDic;

// Indexes the rows by `eventName`; the first row of a name wins. With no shared data the table is
// empty and `CanEventLog` answers false.
const OrderedMap<std::string, vantel::SingularEventData>& EventTable() {
    if (!*cachedSingularEventDic) {
        auto& table = cachedSingularEventDic->emplace();
        const auto& data = vantel::VantelStaticData::Get();
        if (data.HasShared()) {
            for (const vantel::SingularEventData& row : data.Shared().singularEventData) {
                table.TryAdd(row.eventName, row);
            }
        }
    }
    return **cachedSingularEventDic;
}

// Runs the action at once, so lambdas may capture locals by reference. Only exceptions derived
// from `std::exception` are caught and logged.
void Guarded(std::string_view what, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        DebugWrapper::LogWarningFormat("The attribution event {0} was dropped: {1}", what, error.what());
    }
}

}  // namespace

// Works at any time, since `Sdk()` reads the pointer on each call, but the former service is
// destroyed and references to it must not be kept. After installing null, the next call creates
// the local one.
void SingularEventManager::Install(std::unique_ptr<AttributionService> newService) {
    *service = std::move(newService);
}

AttributionService& SingularEventManager::Sdk() {
    if (!*service) {
        *service = std::make_unique<LocalAttribution>();
    }
    return **service;
}

bool SingularEventManager::IsInitialized() {
    return Sdk().IsInitialized();
}

bool SingularEventManager::CanEventLog(const std::string& eventName) {
    const vantel::SingularEventData* row = EventTable().Find(eventName);
    return row && row->isService;
}

// Asks neither the switch table nor `IsInitialized`; `PurchasePackage` is the variant that checks
// both.
void SingularEventManager::LogEvent(const std::string& eventName) {
    if (!eventName.empty()) {
        Sdk().Event(eventName);
    }
}

void SingularEventManager::PurchasePackage(const std::string& eventName) {
    Guarded(eventName, [&] {
        if (CanEventLog(eventName) && IsInitialized()) {
            Sdk().Event(eventName);
        }
    });
}

// Leaves the receipt and price to the service's own `InAppPurchase`. The overload for `ProductDto`
// builds the revenue event here instead.
void SingularEventManager::LogPurchase(const StoreProduct& product) {
    LogNamedPurchase(product.definition.id);
    LogFirstPurchase();
    Sdk().InAppPurchase(PURCHASE_EVENT, PurchasePendingManager::ToDto(product), {}, false);
}

void SingularEventManager::LogPurchase(const ProductDto& product) {
    LogNamedPurchase(product.id);
    LogFirstPurchase();
    InAppPurchase(product, {}, false);
}

void SingularEventManager::InAppPurchase(const ProductDto& product, const JsonObject& attributes,
                                         bool isRestored) {
    InAppPurchase(PURCHASE_EVENT, product, attributes, isRestored);
}

// With a receipt, the revenue travels as attributes of an ordinary event. Without one, only
// currency and amount are sent and `attributes` are not used. A restored purchase counts as 0, so
// its price is not added as revenue again.
void SingularEventManager::InAppPurchase(const std::string& eventName, const ProductDto& product,
                                         const JsonObject& attributes, bool isRestored) {
    if (product.hasReceipt) {
        Sdk().Event(eventName, BuildAndroidPurchaseAttributes(product, attributes, isRestored));
        return;
    }
    const double price = product.localizedPrice.ToDouble();
    Sdk().CustomRevenue(eventName, product.isoCurrencyCode, isRestored ? 0 : price);
}

// An empty receipt returns the caller's attributes untouched, without even the revenue mark.
// Otherwise a price of 4.99 gives `r` = 4.99 and the currency in `pcc`; restored, `r` is 0 and
// `pcc` stays. A price of 0 sets neither.
JsonObject SingularEventManager::BuildAndroidPurchaseAttributes(const ProductDto& product,
                                                                const JsonObject& attributes,
                                                                bool isRestored) {
    if (product.receipt.empty()) {
        return attributes;
    }
    JsonObject result = attributes;
    try {
        const JsonValue receipt = JsonValue::Parse(product.receipt);
        const JsonValue* signature = receipt.IsObject() ? receipt.Find("signature") : nullptr;
        if (signature && signature->IsString()) {
            result.Set("receipt_signature", signature->AsString());
        }
    } catch (const std::exception&) {
        // A receipt that is no JSON object carries no signature; it is still sent as it is.
    }
    if (!product.id.empty()) {
        result.Set("pk", product.id);
    }
    // The signature was read from the receipt as it came; only the copy that is sent loses its
    // escaped line breaks.
    result.Set("receipt", std::regex_replace(product.receipt, ESCAPED_LINE_BREAK, ""));
    result.Set("is_revenue_event", true);
    const double price = product.localizedPrice.ToDouble();
    if (price > 0) {
        result.Set("r", isRestored ? 0.0 : price);
        result.Set("pcc", product.isoCurrencyCode);
    }
    return result;
}

// Has no row check of its own: `FirebaseLogger::LogStageClear` checks its switch and limits the
// rate before calling.
void SingularEventManager::StageClear(int stageId) {
    Guarded(STAGE_CLEAR_EVENT, [&] {
        if (IsInitialized()) {
            Sdk().Event(STAGE_CLEAR_EVENT, {{"stageId", stageId}});
        }
    });
}

void SingularEventManager::UserLevelUp(int level) {
    Guarded(LEVEL_EVENT, [&] {
        if (!CanEventLog(LEVEL_EVENT) || !IsInitialized()) {
            return;
        }
        // `Find` cannot give null here, because `CanEventLog` has just found the row. Its
        // `eventParam` lists the levels worth an event: with 10 and 20 in it, level 10 sends
        // "level_10" and level 11 sends nothing.
        const std::vector<int>& levels = EventTable().Find(LEVEL_EVENT)->eventParam;
        if (std::find(levels.begin(), levels.end(), level) != levels.end()) {
            Sdk().Event(Format("level_{0}", level));
        }
    });
}

// The small gem product sends two events: the package event, subject to its switch, and one named
// after the product, which is not. Ids are compared whole, so "zr_red_10000" does not count as
// "zr_red_1000". Products not listed send nothing here.
void SingularEventManager::LogNamedPurchase(const std::string& productId) {
    if (productId == SMALL_GEM_PRODUCT) {
        PurchasePackage(SMALL_GEM_PACKAGE_EVENT);
        LogEvent(productId);
    } else if (std::find(NAMED_PRODUCTS.begin(), NAMED_PRODUCTS.end(), productId) != NAMED_PRODUCTS.end()) {
        LogEvent(productId);
    }
}

// The flag is set after the event, so if sending throws, the next purchase still counts as the
// first.
void SingularEventManager::LogFirstPurchase() {
    if (!HasPurchaseBefore()) {
        LogEvent(FIRST_PURCHASE_EVENT);
        SetHasPurchaseBefore(true);
    }
}

}  // namespace ember
