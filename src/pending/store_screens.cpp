#include "player/ports/StoreScreens.h"

namespace ember {

void OpenVipPurchasePopup() {}

void OpenGemStore() {}

void OpenDemonGemShop(const std::string&) {}

}  // namespace ember
