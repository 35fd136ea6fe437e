#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Object.h"
#include "engine/async/Task.h"
#include "engine/base/Decimal.h"
#include "services/store/IAPItemType.h"
#include "services/store/StoreService.h"

namespace ember {

struct ProductDto;

/// The game's door to the app store: it registers the products, buys one for a screen, completes what the
/// store reports, keeps each reported purchase pending until its goods are granted, and gives the store's
/// price texts and the prices in won. A purchase runs here, not in the screen, so it finishes when the screen
/// goes.
///
/// The purchase opening that the game sets opens each purchase at its server before the store takes it, and
/// the product grant that it sets delivers the goods of every product that it knows, for the running purchase
/// as for one completed at the next start; the screen that bought only shows them. Goods that the
/// grant does not know are granted by the screen that bought, when its callback says true. Each transaction
/// is granted once.
class QXIAPManager : public Object, public StoreListener {
public:
    using PurchaseCallback = std::function<void(bool)>;
    enum class GrantResult {
        GRANTED,
        /// The grant does not sell the product: the running purchase's screen grants it.
        NOT_SOLD,
        /// It cannot be granted now, or the server did not take its delivery: the purchase stays pending.
        NOT_YET
    };
    /// Grants a product's goods, or has the server deliver them.
    using ProductGrant = std::function<Task<GrantResult>(const ProductDto&)>;
    /// Opens the purchase of a product at the game's server before the store takes it: the purchase's id,
    /// empty for a product whose goods need none, or none when the server refused it.
    using PurchaseOpening = std::function<Task<std::optional<std::string>>(const std::string& productId)>;

    static constexpr const char* STORE_ID = "GooglePlay";
    static constexpr const char* APPLE_STORE_ID = "AppleAppStore";
    /// The price text while the store cannot tell.
    static constexpr const char* UNKNOWN_PRICE = "...";

    QXIAPManager();
    ~QXIAPManager() override;

    static QXIAPManager& Instance();
    /// The store that serves; the local one unless another is installed before the first use.
    static void InstallStore(std::unique_ptr<StoreService> store);

    /// Whether reported purchases can be completed: that needs the backend client.
    static bool CanCompletePurchases();

    static std::string GetProductIdByIAPItemType(IAPItemType type);
    /// The products that this app sells, in table order; empty until the shared static data is there.
    std::vector<std::string> GetProductIds();

    void IAPInit();
    void InitializePurchasing();
    bool IsInitialized() const { return storeReady; }
    bool IsIAPInitialized() const { return isIAPInitialized; }

    /// The callback is called once. It says false at once while another purchase runs, before the store is
    /// ready and for a product that it does not sell. `askedBy` is the opening of the screen that asks: when
    /// it has ended before the server opened the purchase, nothing was paid, and the purchase ends without
    /// the store's sheet and without a call, for the player has gone on to another screen.
    void TryBuyProduct(IAPItemType type, bool redgemImmediate, PurchaseCallback onPurchaseComplete,
                       CancellationToken askedBy = {});
    void TryBuyProduct(const std::string& productId, bool redgemImmediate,
                       PurchaseCallback onPurchaseComplete, CancellationToken askedBy = {});
    bool IsPurchasing() const { return static_cast<bool>(OnPurchaseCompleteEvent); }
    bool RedgemImmediate() const { return redgemImmediate; }

    void SetProductGrant(ProductGrant grant) { productGrant = std::move(grant); }
    void SetPurchaseOpening(PurchaseOpening opening) { purchaseOpening = std::move(opening); }

    // The store's reports
    ProcessingResult ProcessPurchase(const StoreProduct& product) override;
    void OnPurchaseComplete(const StoreProduct& product);
    void OnCheckDoneReceipt(const StoreProduct& product, bool isSuccess);
    /// Completes a purchase that was pending from an earlier run.
    void OnCheckDoneReceipt(const ProductDto& record, bool isSuccess);
    /// The paid purchases that wait for goods which no table sells now. They stay pending, for the player to
    /// be told.
    int CountPendingSoldByNoOne() const;
    void OnPurchaseFailed(const StoreProduct& product, StoreFailureReason reason) override;
    void OnInitialized() override;
    void OnInitializeFailed(StoreFailureReason reason, const std::string& message) override;

    std::string GetLocalPriceString(IAPItemType type) const;
    std::string GetLocalPriceString(const std::string& productId) const;
    int GetKrwPrice(IAPItemType type) const;
    int GetKrwPrice(const std::string& productId) const;
    std::optional<StoreProduct> GetProduct(const std::string& productId) const;
    static std::string GetStoreID() { return STORE_ID; }
    void RestorePurchase();

    static std::string MultiplyFromPriceString(const std::string& priceStr, Decimal multiplier);

private:
    void OnInitializeFailed(StoreFailureReason reason);
    void Finish(bool isSuccess);
    /// Ends the running purchase without a word to its screen.
    void EndPurchase();
    /// The store takes the purchase once the server has opened it; a refusal ends the purchase.
    Task<> OpenAndInitiate(std::string productId);
    /// The running purchase's screen hears how it ended only once its goods are granted or delivered.
    Task<> CompleteReported(StoreProduct product, bool isSuccess);
    Task<> CompletePending(ProductDto record, bool isSuccess);
    /// Grants the goods of a transaction unless that was done; false when they could not be granted.
    Task<bool> GrantOnce(ProductDto record, bool forRunningPurchase);
    void ReportCompleted(const ProductDto& record) const;
    /// A record of a product that the game no longer sells, once the grant is there to tell.
    bool IsSoldByNoOne(const ProductDto& record) const;

    std::unique_ptr<StoreService> store;
    std::vector<std::string> cachedProductIds;
    bool storeReady = false;
    bool isIAPInitialized = false;
    bool hasRegisteredProducts = false;
    PurchaseCallback OnPurchaseCompleteEvent;
    std::string purchasingProductId;
    CancellationToken purchaseAskedBy;
    bool redgemImmediate = false;
    ProductGrant productGrant;
    PurchaseOpening purchaseOpening;
    /// Transactions whose goods are on their way, which a second report must not grant again.
    std::set<std::string> granting;
};

}  // namespace ember
