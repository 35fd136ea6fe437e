#pragma once

#include <string>

namespace ember {

/// The app store's price of a cash product in the player's currency. The store rows and the purchase
/// service each have their own list of products, with the same numbers, so the product goes by its number.
std::string LocalPriceOf(int cashItemType);

}  // namespace ember
