#pragma once

#include <string>

namespace ember {

/// `PurchaseWrapper::GetKrwPrice`: the product's price in Korean won; 0 for a product that the store does
/// not know.
double GetKrwPrice(const std::string& productId);

}  // namespace ember
