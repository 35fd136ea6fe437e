#include "player/ports/CompanionScreens.h"

namespace ember::CompanionScreens {

void SendDemonPowerSystemMessage(SummonItemType, int) {}

void OpenBeastDemonInfoPopup(Player::BeastDemonCache&, bool, std::optional<int>,
                             const CacheList<Player::BeastDemonCache>&) {}

void OpenBeastDemonPieceInfoPopup(Player::BeastDemonCache&, bool) {}

}  // namespace ember::CompanionScreens
