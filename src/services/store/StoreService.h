#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Decimal.h"
#include "engine/base/Enum.h"

namespace ember {

/// The kinds of product that a store sells. The game sells only consumables.
NAMED_ENUM(ProductType, Consumable, NonConsumable, Subscription);

/// What a store knows of a product before anyone buys it.
struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
    bool enabled = true;
};

/// The store's texts and price for a product, in the player's language and currency.
struct ProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    Decimal localizedPrice;
};

/// A product as the store hands it over, with the transaction of its purchase once it is bought.
struct StoreProduct {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = false;
    std::string transactionID;
    std::string receipt;
    std::string appleOriginalTransactionID;
    bool appleProductIsRestored = false;

    bool HasReceipt() const { return !receipt.empty(); }
};

/// Why a store refused to start or to sell.
NAMED_ENUM(StoreFailureReason, PurchasingUnavailable, ProductUnavailable, UserCancelled, PaymentDeclined,
           Unknown);

/// What the game tells the store about a reported purchase.
enum class ProcessingResult {
    Complete,
    Pending
};

/// What the store tells the game.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(StoreFailureReason reason, const std::string& message) = 0;
    /// Each bought product is reported here, until the game confirms it.
    virtual ProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, StoreFailureReason reason) = 0;
};

/// The app store's in-app purchase service.
class StoreService {
public:
    virtual ~StoreService() = default;

    /// The store answers through the listener, which must outlive it.
    virtual void Initialize(const std::vector<ProductDefinition>& products, StoreListener& listener) = 0;
    /// Absent before initialisation and for a product that the store does not have.
    virtual std::optional<StoreProduct> Product(const std::string& productId) const = 0;
    /// The purchase id is what the game's server opened for it, which the store's transaction carries back;
    /// empty for a product that needs none.
    virtual void InitiatePurchase(const std::string& productId, const std::string& purchaseId) = 0;
    /// Ends the store's reports of a purchase.
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
    /// Only the Apple stores restore earlier purchases.
    virtual bool CanRestore() const = 0;
    virtual void RestoreTransactions(std::function<void(bool)> onAnswer) = 0;
};

}  // namespace ember
