#pragma once

#include <string>
#include <vector>

#include "services/store/ProductDto.h"

namespace ember {

struct StoreProduct;

/// The purchases that the store has reported and the game has not yet completed, kept in the preference
/// store so that one cut short by a crash, a quit or a missing backend is completed at the next start. It
/// also remembers which transactions have had their goods, so that none is granted twice.
class PurchasePendingManager {
public:
    static constexpr const char* PurchasePendingKey = "PurchasePending";
    static constexpr const char* GrantedKey = "PurchaseGranted";
    /// An unreadable list is kept under this key and a number, never deleted.
    static constexpr const char* UnreadableKey = "PurchasePendingUnreadable";
    /// How many granted transactions are remembered; the store reports a transaction again only until it is
    /// confirmed, which happens right after its grant.
    static constexpr size_t MOST_GRANTED_REMEMBERED = 500;

    static PurchasePendingManager& Instance();

    void AddPendingPurchase(const StoreProduct& product);
    /// Removes the first record of the same transaction.
    void RemovePendingPurchase(const ProductDto& record);
    /// Hands every record to the purchase manager for completion.
    void ProcessPendingPurchases();
    std::vector<ProductDto> PendingPurchases() const;

    bool IsGranted(const std::string& transactionID) const;
    void MarkGranted(const std::string& transactionID);

    static ProductDto ToDto(const StoreProduct& product);
    static StoreProduct ToProduct(const ProductDto& record);

    /// Nothing to do: a grant is marked with `MarkGranted`.
    void HandleProductGranted() {}

private:
    std::vector<ProductDto> ReadList() const;
    void WriteList(const std::vector<ProductDto>& list) const;
    static void SetAside(const std::string& text);
};

}  // namespace ember
