#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "tables/types/MailType.h"
#include "tables/types/SummonItemType.h"

namespace ember::Player {
class SoulCache;
class WingCache;
class EgoCache;
class CarriageCache;
class BeastDemonCache;
}  // namespace ember::Player

/// What the companion models and rules ask of the chat and of the companion screens. Each opener does nothing
/// when its screen cannot be had. A list, where there is one, is what the popup pages through, and `index`
/// the place of the cache in it.
namespace ember::CompanionScreens {

template <class Cache>
using CacheList = std::vector<std::shared_ptr<Cache>>;

/// `SendDemonPowerSystemMessage(kind, id, 0)` of the chat.
void SendDemonPowerSystemMessage(SummonItemType kind, int id);

/// `UIItemAcquisitionPopup.Open` with one line of that kind, of count 0.
void OpenItemAcquisition(MailType kind, int id);

/// `UISoulInventoryPanel`.
void OpenSoulPanel();
/// `UISoulInfoPopup.Open`, and the like for the other kinds.
void OpenSoulInfoPopup(Player::SoulCache& cache, bool hasSoul, std::optional<int> index,
                       const CacheList<Player::SoulCache>& soulCaches);
void OpenWingInfoPopup(Player::WingCache& cache, bool hasWing, std::optional<int> index,
                       const CacheList<Player::WingCache>& wingCaches);
void OpenEgoInfoPopup(Player::EgoCache& cache, bool hasEgo, std::optional<int> index,
                      const CacheList<Player::EgoCache>& egoCaches);
void OpenCarriageInfoPopup(Player::CarriageCache& cache, bool hasCarriage, std::optional<int> index,
                           const CacheList<Player::CarriageCache>& carriageCaches);
void OpenBeastDemonInfoPopup(Player::BeastDemonCache& cache, bool hasBeastDemon, std::optional<int> index,
                             const CacheList<Player::BeastDemonCache>& beastDemonCaches);
void OpenBeastDemonPieceInfoPopup(Player::BeastDemonCache& cache, bool hasBeastDemon);

}  // namespace ember::CompanionScreens
