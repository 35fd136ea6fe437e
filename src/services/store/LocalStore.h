#pragma once

#include <functional>
#include <vector>

#include "engine/async/Object.h"
#include "engine/async/Task.h"
#include "services/store/StoreService.h"

namespace ember {

/// The store of a game that sells nothing for money: it offers every product at its price in won, asks the
/// player on a sheet that says so, and reports a confirmed purchase under the transaction of the purchase
/// that the game's server opened, or a made-up one. No money moves and nothing leaves the machine. A purchase
/// that is reported and not confirmed is reported again at the next start, as a real store does.
class LocalStore : public StoreService, public Object {
public:
    /// Asks the player whether to buy; answers true to buy.
    using Ask = std::function<void(const StoreProduct&, std::function<void(bool)>)>;

    static constexpr const char* UNCONFIRMED_KEY = "LocalStoreUnconfirmed";
    static constexpr const char* CURRENCY_CODE = "KRW";

    /// By default the purchase sheet asks.
    LocalStore();
    explicit LocalStore(Ask ask);

    void Initialize(const std::vector<ProductDefinition>& products, StoreListener& listener) override;
    std::optional<StoreProduct> Product(const std::string& productId) const override;
    void InitiatePurchase(const std::string& productId, const std::string& purchaseId) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;
    bool CanRestore() const override { return false; }
    void RestoreTransactions(std::function<void(bool)> onAnswer) override;

    std::vector<StoreProduct> Unconfirmed() const;

private:
    Task<> ReportInitialized(int initialization);
    StoreProduct Describe(const ProductDefinition& definition) const;
    void OnAnswer(StoreProduct product, const std::string& purchaseId, bool confirmed);
    void WriteUnconfirmed(const std::vector<StoreProduct>& products) const;

    Ask ask;
    StoreListener* listener = nullptr;
    std::vector<StoreProduct> products;
    /// Only the latest start reports.
    int initializations = 0;
};

}  // namespace ember
