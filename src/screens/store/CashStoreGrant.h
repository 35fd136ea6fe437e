#pragma once

namespace ember {

struct ProductDto;

/// Delivers the goods of the store's offers sold for money: the offer's goods, or for a pass the pass
/// itself. The purchase manager calls it once per transaction, for a purchase made now or one left pending
/// by an earlier run.
namespace CashStoreGrant {

/// False for a product that no offer of the store sells.
bool Grant(const ProductDto& record);
/// Has the purchase manager deliver through `Grant`; once the player's state is whole.
void Install();

}  // namespace CashStoreGrant
}  // namespace ember
