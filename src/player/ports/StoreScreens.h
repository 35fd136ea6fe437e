#pragma once

#include <string>

// The places where rules send a player who wants to buy something.

namespace ember {

/// Pushes the `UIVipPurchasePopup`.
void OpenVipPurchasePopup();

/// Pushes the `UIStorePopup` and shows its `GEM` tab.
void OpenGemStore();

/// The shop model's `OpenShopPanel` for the shop type `DemonGem`, with the log source `demon_deal`.
void OpenDemonGemShop(const std::string& title);

}  // namespace ember
