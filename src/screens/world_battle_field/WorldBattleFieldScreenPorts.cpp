#include "battle/ports/BattleHud.h"
#include "player/ports/WorldBattleFieldScreens.h"

// What the world battle field's model asks of the screens.

namespace ember {

/// The selection popup decides whether the icon shows.
void WorldBattleFieldScreens::SetUIWorldBattleFieldIcon() {
    BattleHud::SetUIWorldBattleFieldIcon();
}

}  // namespace ember
