/*
 * Ignores a request for the content shop popup and releases the callback unrun.
 */
#include "player/ports/ArenaScreens.h"

namespace ember {

void ArenaScreens::OpenContentShopPopup(TextId, vantel::ShopType, int, std::function<void()>) {}

}  // namespace ember
