/*
 * Lets code that has only the player state rebuild the special look stats, by handing the list
 * straight to CompanionRules.
 */
#include "player/rules/server_companions/SpecialAppearanceStats.h"

#include "player/PlayerState.h"
#include "player/rules/server_companions/CompanionRules.h"

namespace ember {

void UpdateSpecialAppearanceData(PlayerState& state,
                                 const std::vector<vantel::SpecialAppearanceDto>& appearances) {
    state.Companions().UpdateSpecialAppearanceData(appearances);
}

}  // namespace ember
