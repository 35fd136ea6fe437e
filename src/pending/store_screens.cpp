#include "player/ports/StoreScreens.h"

namespace ember {

void OpenVipPurchasePopup() {}

void OpenGemStore() {}

void OpenDemonGemShop(const std::string&) {}

bool HasStorePopup() {
    return false;
}

void OpenStorePopup(StoreItemType, std::function<void()>) {}

void OpenTimedealPopup() {}

}  // namespace ember
