/*
 * Drops gem shop and timed deal requests, and reports no timed deal popup.
 */
#include "player/ports/StoreScreens.h"

namespace ember {

void OpenDemonGemShop(const std::string&) {}

void OpenTimedealPopup() {}

bool HasTimedealPopup() {
    return false;
}

}  // namespace ember
