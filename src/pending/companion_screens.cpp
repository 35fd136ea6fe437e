#include "player/ports/CompanionScreens.h"

namespace ember::CompanionScreens {

void SendDemonPowerSystemMessage(SummonItemType, int) {}

void OpenSoulInfoPopup(Player::SoulCache&, bool, std::optional<int>, const CacheList<Player::SoulCache>&) {}

void OpenWingInfoPopup(Player::WingCache&, bool, std::optional<int>, const CacheList<Player::WingCache>&) {}

void OpenEgoInfoPopup(Player::EgoCache&, bool, std::optional<int>, const CacheList<Player::EgoCache>&) {}

void OpenCarriageInfoPopup(Player::CarriageCache&, bool, std::optional<int>,
                           const CacheList<Player::CarriageCache>&) {}

void OpenBeastDemonInfoPopup(Player::BeastDemonCache&) {}

void OpenBeastDemonPieceInfoPopup(Player::BeastDemonCache&) {}

}  // namespace ember::CompanionScreens
