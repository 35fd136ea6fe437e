#pragma once

#include <functional>
#include <memory>
#include <string>

namespace ember {

namespace Player {
class CommerceProductCache;
}

/// The private purchase of a market listing: its password, and the reason when no private purchase is left.
namespace CommerceSecretPurchase {

/// Asks the listing's password, has the server check it, and hands a right one to `onPassword`.
void AskPassword(std::shared_ptr<Player::CommerceProductCache> cache,
                 std::function<void(std::string)> onPassword);
/// Tells why no private purchase can be made now, and offers VIP.
void ExplainLimit();

}  // namespace CommerceSecretPurchase

}  // namespace ember
