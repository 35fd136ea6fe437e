#include "player/ports/ArenaScreens.h"
#include "screens/arena/ArenaPanels.h"

namespace ember {

void ArenaScreens::OpenContentShopPopup(TextId, vantel::ShopType, int, std::function<void()>) {}

void ArenaPanels::OpenArenaPanel(bool) {}

}  // namespace ember
