#pragma once

#include <string>

namespace ember {

struct StoreInfoData;

/// The store row sold for an app-store product, or null when no row sells it. Every ad-removal package
/// sells the ad pass's row.
const StoreInfoData* FindCashStoreRow(const std::string& productId);

}  // namespace ember
