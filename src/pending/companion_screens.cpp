#include "player/ports/CompanionScreens.h"

namespace ember::CompanionScreens {

void SendDemonPowerSystemMessage(SummonItemType, int) {}

void OpenBeastDemonInfoPopup(Player::BeastDemonCache&, bool, std::optional<int>,
                             const CacheList<Player::BeastDemonCache>&) {}

}  // namespace ember::CompanionScreens
