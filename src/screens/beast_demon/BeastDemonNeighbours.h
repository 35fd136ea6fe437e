#pragma once

#include <memory>
#include <vector>

// The beast demon screens that its info popup opens, and whether the game has them yet.

namespace ember::Player {
class BeastDemonCache;
}

namespace ember {

using BeastDemonList = std::vector<std::shared_ptr<Player::BeastDemonCache>>;

/// `UIBeastDemonAwakeningPanel.Open` with the entry, its place and the list it came from.
bool HasBeastDemonAwakening();
void OpenBeastDemonAwakeningPanel(Player::BeastDemonCache& cache, int index, const BeastDemonList& list);
/// `UIBeastDemonInfoPromotePopup.Open`.
bool HasBeastDemonInfoPromote();
void OpenBeastDemonInfoPromotePopup(Player::BeastDemonCache& cache);
/// `UIBeastDemonLevelInfoPopup.Open`.
bool HasBeastDemonLevelInfo();
void OpenBeastDemonLevelInfo(Player::BeastDemonCache& cache, bool owned);

}  // namespace ember
