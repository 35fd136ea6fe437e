#pragma once

#include <string>

namespace ember {

struct StoreInfoData;

/// The store row sold for an app-store product, or null when no row sells it.
const StoreInfoData* FindCashStoreRow(const std::string& productId);

}  // namespace ember
