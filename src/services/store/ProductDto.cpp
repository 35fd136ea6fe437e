/*
 * Maps a purchase record to the JSON names under which `PurchasePendingManager` keeps it on the
 * device. A key renamed here no longer matches the lists that earlier runs stored, so the names
 * are part of the saved format.
 */
#include "services/store/ProductDto.h"

#include "engine/json/Fields.h"

namespace ember {

void ProductDto::Describe(Fields& f) {
    f("id", id);
    f("storeSpecificId", storeSpecificId);
    f("type", type);
    f("localizedPrice", localizedPrice);
    f("localizedPriceString", localizedPriceString);
    f("localizedTitle", localizedTitle);
    f("localizedDescription", localizedDescription);
    f("availableToPurchase", availableToPurchase);
    f("transactionID", transactionID);
    f("appleOriginalTransactionID", appleOriginalTransactionID);
    f("appleProductIsRestored", appleProductIsRestored);
    f("hasReceipt", hasReceipt);
    f("receipt", receipt);
    f("isoCurrencyCode", isoCurrencyCode);
}

}  // namespace ember
