#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "services/store/QXIAPManager.h"

namespace ember {

struct ProductDto;

/// Delivers the goods of the store's offers sold for money: the offer's goods, for a pass the pass itself,
/// for an event package the server's mail, and
/// for a VIP level the level that the server raises. Each purchase is opened at the server first, and its
/// goods are reported under that purchase. The purchase manager calls it once per transaction, for a purchase
/// made now or one left pending by an earlier run.
namespace CashStoreGrant {

/// Not sold for a product that no offer of the store sells. Each is granted once the server has taken its
/// delivery; one that it refused, as when the event ended meanwhile, stays pending.
Task<QXIAPManager::GrantResult> Grant(ProductDto record);
/// Opens the purchase of what the product sells at the server, which pays its grant only against it: the
/// purchase's id, empty for a product that `Grant` does not deliver, none when the server refused.
Task<std::optional<std::string>> Open(std::string productId);
/// Whether `Grant` delivers the goods of the product, so that the screen that sold it gives nothing more.
bool Delivers(const std::string& productId);
/// Has the purchase manager open through `Open` and deliver through `Grant`; once the player's state is
/// whole.
void Install();

}  // namespace CashStoreGrant
}  // namespace ember
