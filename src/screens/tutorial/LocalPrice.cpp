/*
 * Turns a product number into the purchase service's enum and returns its local price text.
 */
#include "screens/tutorial/LocalPrice.h"

#include "services/store/QXIAPManager.h"

namespace ember {

std::string LocalPriceOf(int cashItemType) {
    return QXIAPManager::Instance().GetLocalPriceString(static_cast<IAPItemType>(cashItemType));
}

}  // namespace ember
