/*
 * Runs purchases without payment, from product list to confirmation. Starting describes the
 * products from the static data and, a frame later, reports readiness and then the purchases still
 * open. Buying asks the player; a yes is written to preferences first and reported second, and
 * stays on that list until the listener confirms its transaction. The list is read back from
 * preferences each time, so it carries over a restart, while products and listener live only in
 * memory.
 */
#include "services/store/LocalStore.h"

#include <algorithm>
#include <optional>

#include "core/texts/Localization.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/json/Json.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Preferences.h"
#include "sdk/static_data/VantelStaticData.h"
#include "services/ports/StoreSheet.h"
#include "services/store/CashStoreRows.h"
#include "services/store/ProductDto.h"
#include "services/store/PurchasePendingManager.h"
#include "tables/rows/StoreRows.h"
#include "tables/shared/BeastDemonEventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShopRows.h"

namespace ember {
namespace {

constexpr const char* PRICE_FORMAT = "₩{0:N0}";
// Doubled braces come out as single ones, so only `{0}` is filled and the receipt is a JSON
// object.
constexpr const char* RECEIPT_FORMAT = R"({{"Store":"Local","TransactionID":"{0}","Payload":"no payment"}})";

// Without static data or a matching row the price is 0, which `Describe` shows as it is.
int KrwPriceOf(const std::string& productId) {
    const auto& data = vantel::VantelStaticData::Get();
    if (!data.HasShared()) {
        return 0;
    }
    for (const vantel::InAppProductData& row : data.Shared().inAppProductData) {
        if (row.productId == productId) {
            return row.krwPrice;
        }
    }
    return 0;
}

/// The name of a package that is sold outside the store's table, or none.
std::optional<TextId> PackageNameOf(const std::string& productId) {
    const auto& data = vantel::VantelStaticData::Get();
    if (!data.HasShared()) {
        return std::nullopt;
    }
    const vantel::SharedStaticDataWrapper& shared = data.Shared();
    if (const auto* row =
            shared.starterPackageData.Find(&vantel::StarterPackageData::inAppProductId, productId)) {
        return row->nameLmk;
    }
    if (const auto* row = shared.beastDemonEventPackageData.Find(
            &vantel::BeastDemonEventPackageData::inAppProductId, productId)) {
        return row->nameLmk;
    }
    return std::nullopt;
}

/// The game's own name of the product, as a store shows the title given to it.
std::string TitleOf(const std::string& productId) {
    // Store rows are asked first, then the packages; a product known to neither is shown by its
    // id.
    if (const StoreInfoData* row = FindCashStoreRow(productId)) {
        return Localization::Dev(row->Name);
    }
    const std::optional<TextId> name = PackageNameOf(productId);
    return name ? Localization::Dev(*name) : productId;
}

}  // namespace

LocalStore::LocalStore() : LocalStore(&OpenPurchaseSheet) {}

LocalStore::LocalStore(Ask ask) : ask(std::move(ask)) {}

// Prices and titles are read here and not refreshed until the next call, so the static data must
// be loaded first. The listener is kept as a bare pointer and must stay valid for as long as this
// store reports to it.
void LocalStore::Initialize(const std::vector<ProductDefinition>& definitions, StoreListener& newListener) {
    listener = &newListener;
    products.clear();
    for (const ProductDefinition& definition : definitions) {
        products.push_back(Describe(definition));
    }
    ReportInitialized(++initializations);
}

Task<> LocalStore::ReportInitialized(int initialization) {
    // A store answers later, as a real one does.
    co_await NextFrame();
    // With two starts within a frame, the first carries 1 but the counter already reads 2, so it
    // ends here, and only the second, carrying 2, reports.
    if (initialization != initializations) {
        co_return;
    }
    listener->OnInitialized();

    // What was bought and never confirmed is reported again, as a store does at each start.
    for (const StoreProduct& product : Unconfirmed()) {
        // The loop walks a copy, so the listener may confirm a purchase here, which rewrites the
        // stored list.
        listener->ProcessPurchase(product);
    }
}

std::optional<StoreProduct> LocalStore::Product(const std::string& productId) const {
    const auto found = std::find_if(products.begin(), products.end(), [&](const StoreProduct& product) {
        return product.definition.id == productId;
    });
    return found == products.end() ? std::nullopt : std::optional(*found);
}

void LocalStore::InitiatePurchase(const std::string& productId, const std::string& purchaseId) {
    std::optional<StoreProduct> product = Product(productId);
    if (!product || !listener) {
        return;
    }
    // The product is copied into the callback, since `products` may be rebuilt before the player
    // answers.
    ask(*product, Callback(this, [this, bought = *product, purchaseId](bool confirmed) {
        OnAnswer(bought, purchaseId, confirmed);
    }));
}

void LocalStore::ConfirmPendingPurchase(const StoreProduct& product) {
    std::vector<StoreProduct> unconfirmed = Unconfirmed();
    // Matching is by transaction, so two purchases of one product are confirmed apart, and
    // confirming one twice changes nothing more.
    std::erase_if(unconfirmed,
                  [&](const StoreProduct& each) { return each.transactionID == product.transactionID; });
    WriteUnconfirmed(unconfirmed);
}

void LocalStore::RestoreTransactions(std::function<void(bool)> onAnswer) {
    // Calling an empty `std::function` would throw.
    if (onAnswer) {
        onAnswer(false);
    }
}

std::vector<StoreProduct> LocalStore::Unconfirmed() const {
    if (!Preferences::HasKey(UNCONFIRMED_KEY)) {
        return {};
    }
    std::vector<StoreProduct> unconfirmed;
    for (const ProductDto& record :
         Json::Parse<std::vector<ProductDto>>(Preferences::GetString(UNCONFIRMED_KEY))) {
        unconfirmed.push_back(PurchasePendingManager::ToProduct(record));
    }
    return unconfirmed;
}

StoreProduct LocalStore::Describe(const ProductDefinition& definition) const {
    const int price = KrwPriceOf(definition.id);
    return {
        .definition = definition,
        .metadata = {.localizedPriceString = Format(PRICE_FORMAT, price),
                     .localizedTitle = TitleOf(definition.id),
                     .localizedDescription = {},
                     .isoCurrencyCode = CURRENCY_CODE,
                     .localizedPrice = price},
        .availableToPurchase = definition.enabled,
    };
}

void LocalStore::OnAnswer(StoreProduct product, const std::string& purchaseId, bool confirmed) {
    if (!confirmed) {
        listener->OnPurchaseFailed(product, StoreFailureReason::UserCancelled);
        return;
    }
    // A store ties its transaction to the purchase that the game's server opened; this one makes it that id.
    product.transactionID = purchaseId.empty() ? Encoding::NewUuid() : purchaseId;
    product.receipt = Format(RECEIPT_FORMAT, product.transactionID);

    // The record is written before the report because the listener may confirm at once. Written
    // afterwards, it would put a confirmed purchase back on the list. If the game stops in
    // between, the next start reports the purchase again.
    std::vector<StoreProduct> unconfirmed = Unconfirmed();
    unconfirmed.push_back(product);
    WriteUnconfirmed(unconfirmed);
    listener->ProcessPurchase(product);
}

void LocalStore::WriteUnconfirmed(const std::vector<StoreProduct>& unconfirmed) const {
    std::vector<ProductDto> records;
    for (const StoreProduct& product : unconfirmed) {
        records.push_back(PurchasePendingManager::ToDto(product));
    }
    Preferences::SetString(UNCONFIRMED_KEY, Json::Write(records));
    Preferences::Flush();
}

}  // namespace ember
