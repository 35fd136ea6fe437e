#include "player/ports/StoreScreens.h"

namespace ember {

void OpenVipPurchasePopup() {}

void OpenDemonGemShop(const std::string&) {}

void OpenStoreConfirmPopup(int64_t, std::function<void(bool)>) {}

void PurchaseOnOtherPage(int64_t, std::function<void(bool)>) {}

void OpenTimedealPopup() {}

bool HasTimedealPopup() {
    return false;
}

}  // namespace ember
