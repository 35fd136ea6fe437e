#pragma once

#include <vector>

#include "screens/soul/DemonPowerInfoPopup.h"

namespace ember::Player {
class BeastDemonUpgradeCache;
}

namespace ember {

/// The equip effects of a star grade against those of another, one row for each effect of `next`: a value
/// that `current` does not list counts as none yet. The same grade twice gives its values unchanged.
std::vector<EffectRow> BeastDemonEffectRows(const Player::BeastDemonUpgradeCache& current,
                                            const Player::BeastDemonUpgradeCache& next);

}  // namespace ember
