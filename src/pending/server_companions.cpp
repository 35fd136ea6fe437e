/*
 * Leaves the player state as it was and does not read the appearance list.
 */
#include "player/rules/server_companions/SpecialAppearanceStats.h"

namespace ember {

void UpdateSpecialAppearanceData(PlayerState&, const std::vector<vantel::SpecialAppearanceDto>&) {}

}  // namespace ember
