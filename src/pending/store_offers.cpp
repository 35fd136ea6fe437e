/*
 * Answers a currency offer with the lack-of-resource notice for that item, opening no store
 * itself.
 */
#include "tables/ports/StoreOffers.h"
#include "tables/wording/LackOfResource.h"

namespace ember {

void OfferCurrencyStore(int64_t itemId) {
    CommonUI::ShowLackOfResourceNotice(itemId, /*isAuto=*/true);
}

}  // namespace ember
