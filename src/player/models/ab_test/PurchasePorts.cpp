/*
 * Passes a product's KRW price lookup on to the store manager.
 */
#include "player/ports/Purchases.h"
#include "services/store/QXIAPManager.h"

namespace ember {

double GetKrwPrice(const std::string& productId) {
    return QXIAPManager::Instance().GetKrwPrice(productId);
}

}  // namespace ember
