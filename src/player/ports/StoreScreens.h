#pragma once

#include <functional>

#include "engine/base/TextId.h"

// The places where rules send a player who wants to buy something.

namespace ember {

/// Pushes the `UIVipPurchasePopup`.
void OpenVipPurchasePopup();

/// Pushes the `UIStorePopup` and shows its `GEM` tab.
void OpenGemStore();

/// The shop model's `OpenShopPanel` for the shop type `DemonGem`, with the log source `demon_deal`.
void OpenDemonGemShop(TextId title);

enum class StoreItemType;

/// False while the game has no store popup, so nothing offers a way to it.
bool HasStorePopup();

/// Pushes the `UIStorePopup` on that tab; `onClose` runs when it closes.
void OpenStorePopup(StoreItemType type, std::function<void()> onClose);

/// Pushes the `UITimedealPopup`, which sells the blue gem and the other currencies for a time.
void OpenTimedealPopup();
/// False while the game has no time-deal popup, so nothing offers a way to it.
bool HasTimedealPopup();

}  // namespace ember
