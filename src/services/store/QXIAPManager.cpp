/*
 * Runs one purchase at a time, from a screen's request to the grant of its goods. `TryBuyProduct`
 * notes the request, and `OpenAndInitiate` has the server open it before the store takes it; the
 * store answers through `ProcessPurchase` or `OnPurchaseFailed`. A reported purchase is first
 * written to `PurchasePendingManager`, then `CompleteReported` grants it, confirms it at the store
 * and tells the screen. Records left over come back through `CompletePending`, which shares
 * `GrantOnce` with the first path. `OnPurchaseCompleteEvent` doubles as the mark of a running
 * purchase.
 */
#include "services/store/QXIAPManager.h"

#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "engine/base/Resettable.h"
#include "sdk/static_data/VantelStaticData.h"
#include "services/analytics/SingularEventManager.h"
#include "services/ports/Session.h"
#include "services/store/LocalStore.h"
#include "services/store/PriceString.h"
#include "services/store/ProductDto.h"
#include "services/store/PurchasePendingManager.h"
#include "tables/shared/ShopRows.h"

namespace ember {
namespace {

Resettable<std::unique_ptr<StoreService>> installedStore;
Resettable<QXIAPManager> instance;

// Null means either that the shared tables are not loaded or that no row has this id; a caller
// that must tell the two apart checks `HasShared()` itself, as `IsSoldByNoOne` does. Rows with
// `isService` off are found too, so a product withdrawn from sale keeps its price and its mail
// setting here.
const vantel::InAppProductData* FindProductRow(const std::string& productId) {
    const auto& data = vantel::VantelStaticData::Get();
    if (!data.HasShared()) {
        return nullptr;
    }
    for (const vantel::InAppProductData& row : data.Shared().inAppProductData) {
        if (row.productId == productId) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

// Moves the installed store out of its slot and leaves the slot null. A manager built later
// therefore gets a `LocalStore` unless `InstallStore` was called again.
QXIAPManager::QXIAPManager()
    : store(*installedStore ? std::move(*installedStore) : std::make_unique<LocalStore>()) {}

QXIAPManager::~QXIAPManager() = default;

QXIAPManager& QXIAPManager::Instance() {
    return *instance;
}

void QXIAPManager::InstallStore(std::unique_ptr<StoreService> newStore) {
    *installedStore = std::move(newStore);
}

bool QXIAPManager::CanCompletePurchases() {
    return HasBackendSession();
}

// The ids are spelled out because they do not follow from the enumerator names: `REDGEM_100000`
// maps to `zr_red_100000_2`. A new item type needs its own case; without one it falls through to
// the error log and an empty id.
std::string QXIAPManager::GetProductIdByIAPItemType(IAPItemType type) {
    switch (type) {
        case IAPItemType::NONE:
            return "";
        case IAPItemType::REDGEM_1000:
            return "zr_red_1000";
        case IAPItemType::ADREMOVE:
            return "zr_adremove";
        case IAPItemType::REDGEM_5000:
            return "zr_red_5000";
        case IAPItemType::REDGEM_10000:
            return "zr_red_10000";
        case IAPItemType::TORCHBUFF:
            return "zr_torchbuff";
        case IAPItemType::REDGEM_30000:
            return "zr_red_30000";
        case IAPItemType::REDGEM_50000:
            return "zr_red_50000";
        case IAPItemType::REDGEM_100000:
            return "zr_red_100000_2";
        case IAPItemType::REDGEM_300000:
            return "zr_red_300000";
    }
    DebugWrapper::LogErrorFormat("{0}은 알 수 없는 타입이므로 id를 설정할 수 없음", EnumName(type));
    return "";
}

// Needs both a backend session and the shared tables, even when the cache is already filled. The
// first non-empty result is kept for the manager's lifetime; while no row has `isService` set,
// each call scans the table again.
std::vector<std::string> QXIAPManager::GetProductIds() {
    const auto& data = vantel::VantelStaticData::Get();
    if (!HasBackendSession() || !data.HasShared()) {
        return {};
    }
    if (cachedProductIds.empty()) {
        for (const vantel::InAppProductData& row : data.Shared().inAppProductData) {
            if (row.isService) {
                cachedProductIds.push_back(row.productId);
            }
        }
    }
    return cachedProductIds;
}

// Starts the store without products first, then lets `InitializePurchasing` register them if the
// table is already there. `isIAPInitialized` says only that this has run; `storeReady` is what
// tells that the store has answered.
void QXIAPManager::IAPInit() {
    DebugWrapper::Log("인앱 초기화 시도");
    store->Initialize({}, *this);
    InitializePurchasing();
    isIAPInitialized = true;
}

// Can be called repeatedly. After a start without ids, `hasRegisteredProducts` is false, so a
// later call that finds ids starts the store again; once the store is ready with products
// registered, further calls return at once.
void QXIAPManager::InitializePurchasing() {
    const std::vector<std::string> ids = GetProductIds();
    // A store that started before the product table was there sells nothing: start it again once it is.
    if (IsInitialized() && (hasRegisteredProducts || ids.empty())) {
        return;
    }
    hasRegisteredProducts = !ids.empty();
    std::vector<ProductDefinition> products;
    for (const std::string& id : ids) {
        // The same id serves in both stores.
        products.push_back({.id = id, .storeSpecificId = id, .type = ProductType::Consumable});
    }
    store->Initialize(products, *this);
}

void QXIAPManager::TryBuyProduct(IAPItemType type, bool immediate, PurchaseCallback onPurchaseComplete,
                                 CancellationToken askedBy) {
    TryBuyProduct(GetProductIdByIAPItemType(type), immediate, std::move(onPurchaseComplete),
                  std::move(askedBy));
}

void QXIAPManager::TryBuyProduct(const std::string& productId, bool immediate,
                                 PurchaseCallback onPurchaseComplete, CancellationToken askedBy) {
    // The running purchase keeps its callback, so that its screen hears how it ended.
    if (IsPurchasing()) {
        if (onPurchaseComplete) {
            onPurchaseComplete(false);
        }
        return;
    }

    // The request is noted before the checks below, because `Finish` reports through the stored
    // callback: a refusal for a store that is not ready, or for an unknown product, has to reach
    // this caller.
    OnPurchaseCompleteEvent = std::move(onPurchaseComplete);
    redgemImmediate = immediate;
    purchasingProductId = productId;
    purchaseAskedBy = std::move(askedBy);
    if (!IsInitialized()) {
        Finish(false);
        return;
    }

    const std::optional<StoreProduct> product = store->Product(productId);
    if (!product || !product->availableToPurchase) {
        Finish(false);
        return;
    }
    Task<> opening = OpenAndInitiate(productId);
}

// Takes the id by value, as the coroutine can outlive the caller's string. The opening's answer
// has three cases: no value is a refusal, an empty id means that the goods need none, and any
// other id goes to the store with the product.
Task<> QXIAPManager::OpenAndInitiate(std::string productId) {
    // Without an opening, as in a game that has not installed the grant, the product needs no purchase id.
    std::optional<std::string> purchaseId = std::string();
    if (purchaseOpening) {
        purchaseId = co_await purchaseOpening(productId);
    }
    // The purchase may have ended while the server was answering, for instance through
    // `OnInitializeFailed`. Its callback has then been called, and the sheet must not come up.
    // This check also comes before `purchaseAskedBy` is read, since that belongs to whichever
    // purchase is running now.
    if (!IsPurchasing() || purchasingProductId != productId) {
        co_return;
    }
    if (purchaseAskedBy.IsCancellationRequested()) {
        // The player left the screen that asked: no sheet comes up over another one, and nothing was paid.
        EndPurchase();
        co_return;
    }
    if (!purchaseId) {
        DebugWrapper::LogWarningFormat("The server opened no purchase of {0}", productId);
        Finish(false);
        co_return;
    }
    // The purchase stays running from here until the store's report ends it, in `CompleteReported`
    // or `OnPurchaseFailed`.
    store->InitiatePurchase(productId, *purchaseId);
}

ProcessingResult QXIAPManager::ProcessPurchase(const StoreProduct& product) {
    try {
        OnPurchaseComplete(product);
        // `Pending` keeps the transaction open at the store while the grant is under way;
        // `CompleteReported` closes it with `ConfirmPendingPurchase`.
        return ProcessingResult::Pending;
    } catch (const std::exception& error) {
        DebugWrapper::LogErrorFormat("A reported purchase could not be completed: {0}", error.what());
        return ProcessingResult::Complete;
    }
}

void QXIAPManager::OnPurchaseComplete(const StoreProduct& product) {
    // The record is stored before the grant starts, so a crash during the grant leaves something
    // to complete at the next start.
    PurchasePendingManager::Instance().AddPendingPurchase(product);
    OnCheckDoneReceipt(product, CanCompletePurchases());
}

void QXIAPManager::OnCheckDoneReceipt(const StoreProduct& product, bool isSuccess) {
    Task<> completion = CompleteReported(product, isSuccess);
}

Task<> QXIAPManager::CompleteReported(StoreProduct product, bool isSuccess) {
    // Decided before the await, so that the grant and the closing `Finish` work from the same
    // answer. A purchase that the store reports unasked, or for another product, leaves the
    // running one alone.
    const bool forRunningPurchase = IsPurchasing() && product.definition.id == purchasingProductId;
    const ProductDto record = PurchasePendingManager::ToDto(product);
    bool granted = false;
    if (isSuccess) {
        granted = co_await GrantOnce(record, forRunningPurchase);
        if (granted) {
            ReportCompleted(record);
            SingularEventManager::LogPurchase(product);
            // Comes after `GrantOnce` has marked the transaction. If the run ends between the two,
            // the record is met again, found granted, and only cleared.
            PurchasePendingManager::Instance().RemovePendingPurchase(record);
        }
    }

    // A failed purchase, or one whose delivery the server did not take, stays pending and is completed at the
    // next start; the store need not report it again.
    store->ConfirmPendingPurchase(product);
    if (forRunningPurchase) {
        Finish(granted);
    }
}

void QXIAPManager::OnCheckDoneReceipt(const ProductDto& record, bool isSuccess) {
    Task<> completion = CompletePending(record, isSuccess);
}

// Finishes a stored record with no screen waiting, so no callback is called. The store is not
// asked to confirm either, since `CompleteReported` does that even for a purchase that it leaves
// pending.
Task<> QXIAPManager::CompletePending(ProductDto record, bool isSuccess) {
    if (isSuccess && IsSoldByNoOne(record)) {
        // It was paid for: kept, it is granted at the first start whose tables sell it again.
        DebugWrapper::LogWarningFormat("The pending purchase {0} of {1}, which no table sells, is kept",
                                       record.transactionID, record.id);
    }
    // Without success the `||` stops before the await, so no grant is tried and the record stays
    // as it is.
    if (!isSuccess || !co_await GrantOnce(record, false)) {
        co_return;
    }
    ReportCompleted(record);
    SingularEventManager::LogPurchase(record);
    PurchasePendingManager::Instance().RemovePendingPurchase(record);
}

// Only a failure of the product being bought ends the running purchase. No pending record needs
// removing, as one is written only when a purchase is reported as made.
void QXIAPManager::OnPurchaseFailed(const StoreProduct& product, StoreFailureReason reason) {
    DebugWrapper::LogFormat("The purchase of {0} failed: {1}", product.definition.id, EnumName(reason));
    if (IsPurchasing() && product.definition.id == purchasingProductId) {
        Finish(false);
    }
}

void QXIAPManager::OnInitialized() {
    DebugWrapper::Log("IAP init OnInitialized");
    storeReady = true;
}

void QXIAPManager::OnInitializeFailed(StoreFailureReason reason, const std::string& message) {
    DebugWrapper::LogWarningFormat("The store could not start: {0} {1}", EnumName(reason), message);
    OnInitializeFailed(reason);
}

// A store start can fail while a purchase waits for the server's opening; ending it here also
// makes `OpenAndInitiate` stop when it resumes.
void QXIAPManager::OnInitializeFailed(StoreFailureReason /*reason*/) {
    if (IsPurchasing()) {
        Finish(false);
    }
}

std::string QXIAPManager::GetLocalPriceString(IAPItemType type) const {
    return GetLocalPriceString(GetProductIdByIAPItemType(type));
}

std::string QXIAPManager::GetLocalPriceString(const std::string& productId) const {
    const std::optional<StoreProduct> product = GetProduct(productId);
    return product ? product->metadata.localizedPriceString : UNKNOWN_PRICE;
}

int QXIAPManager::GetKrwPrice(IAPItemType type) const {
    return GetKrwPrice(GetProductIdByIAPItemType(type));
}

// Comes from the game's table, not from the store, so it works before the store is ready. 0 means
// that no row was found.
int QXIAPManager::GetKrwPrice(const std::string& productId) const {
    const vantel::InAppProductData* row = FindProductRow(productId);
    return row ? row->krwPrice : 0;
}

std::optional<StoreProduct> QXIAPManager::GetProduct(const std::string& productId) const {
    return IsInitialized() ? store->Product(productId) : std::nullopt;
}

// The result is only logged.
void QXIAPManager::RestorePurchase() {
    if (!IsInitialized() || !store->CanRestore()) {
        return;
    }
    store->RestoreTransactions(Callback(this, [](bool result) {
        DebugWrapper::LogFormat(
            "RestorePurchases continuing: {0}. If no further messages, no purchases available to restore.",
            result ? "true" : "false");
    }));
}

std::string QXIAPManager::MultiplyFromPriceString(const std::string& priceStr, Decimal multiplier) {
    return PriceString::MultiplyFromPriceString(priceStr, multiplier);
}

void QXIAPManager::Finish(bool isSuccess) {
    // The callback is moved out and the purchase ended before the call, so that a screen can start
    // its next purchase from inside the callback; otherwise `IsPurchasing()` would still be true
    // and refuse it.
    PurchaseCallback callback = std::move(OnPurchaseCompleteEvent);
    EndPurchase();
    if (callback) {
        callback(isSuccess);
    }
}

void QXIAPManager::EndPurchase() {
    // Set to null explicitly, because a moved-from `std::function` is not guaranteed to be empty
    // and `IsPurchasing()` reads it. `redgemImmediate` is left alone, so the callback can still
    // ask for it.
    OnPurchaseCompleteEvent = nullptr;
    purchasingProductId.clear();
    purchaseAskedBy = {};
}

// Two guards keep a transaction from being granted twice: the stored list of granted ids, which
// outlasts the run, and `granting`, which covers the time while a grant is awaited. For a running
// purchase an already granted transaction gives false, so its screen does not hand out the goods
// again.
Task<bool> QXIAPManager::GrantOnce(ProductDto record, bool forRunningPurchase) {
    PurchasePendingManager& pending = PurchasePendingManager::Instance();
    if (pending.IsGranted(record.transactionID)) {
        // Already paid out, in this run or an earlier one: a replay only clears the record.
        co_return !forRunningPurchase;
    }
    if (!granting.insert(record.transactionID).second) {
        // Its goods are on their way; the record stays until they arrive.
        co_return false;
    }
    // With no grant installed the result is `NOT_SOLD`, which leaves the goods to the screen.
    const GrantResult result = productGrant ? co_await productGrant(record) : GrantResult::NOT_SOLD;
    granting.erase(record.transactionID);
    // Goods that the grant does not sell are granted by the running purchase's screen, when it hears of the
    // success; a purchase that no screen waits for stays pending until they can be granted.
    const bool screenGrants = result == GrantResult::NOT_SOLD && forRunningPurchase;
    // `GRANTED` passes, and so does `NOT_SOLD` for a running purchase. `NOT_SOLD` for a stored
    // record and `NOT_YET` in either case return false with nothing marked, so a later attempt can
    // still grant.
    if (result != GrantResult::GRANTED && !screenGrants) {
        co_return false;
    }
    pending.MarkGranted(record.transactionID);
    co_return true;
}

int QXIAPManager::CountPendingSoldByNoOne() const {
    const std::vector<ProductDto> records = PurchasePendingManager::Instance().PendingPurchases();
    return static_cast<int>(
        std::ranges::count_if(records, [this](const ProductDto& record) { return IsSoldByNoOne(record); }));
}

// The tables must be loaded before a missing row means anything: without them `FindProductRow`
// returns null for each product, and every ungranted record would count as unsold. A granted
// transaction is left out because its goods have been dealt with and only its record remains.
bool QXIAPManager::IsSoldByNoOne(const ProductDto& record) const {
    const bool sharedDataIsThere = vantel::VantelStaticData::Get().HasShared();
    return productGrant && sharedDataIsThere && !FindProductRow(record.id) &&
           !PurchasePendingManager::Instance().IsGranted(record.transactionID);
}

// Shows the mail's red dot only for products whose row has `needProductMail` set; a product
// without a row is passed over.
void QXIAPManager::ReportCompleted(const ProductDto& record) const {
    const vantel::InAppProductData* row = FindProductRow(record.id);
    if (row && row->needProductMail) {
        SetMailNeedsRedDot();
    }
}

}  // namespace ember
