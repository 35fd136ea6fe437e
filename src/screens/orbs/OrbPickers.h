#pragma once

#include <memory>

namespace ember::Player {
class OrbCache;
}

/// What the orb info popup asks of the orb pickers that it serves as a detail view.
namespace ember::OrbPickers {

/// `UISelectOrbInventoryPopup.OnCallback` with the orb, then that picker closes.
void SelectOrbForScroll(const std::shared_ptr<Player::OrbCache>& orb);

}  // namespace ember::OrbPickers
