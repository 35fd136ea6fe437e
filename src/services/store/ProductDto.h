#pragma once

#include <string>

#include "engine/base/Decimal.h"

namespace ember {

class Fields;

/// A purchase that the store has reported and that is not yet completed, as it is kept on the device until
/// it is. Its `transactionID` is its identity.
struct ProductDto {
    std::string id;
    std::string storeSpecificId;
    std::string type;
    Decimal localizedPrice;
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    bool availableToPurchase = false;
    std::string transactionID;
    std::string appleOriginalTransactionID;
    bool appleProductIsRestored = false;
    bool hasReceipt = false;
    std::string receipt;
    std::string isoCurrencyCode;

    void Describe(Fields& f);
};

}  // namespace ember
