/*
 * Lets any stage start, and leaves auto play and a running game as they are when asked to stop
 * them.
 */
#include "battle/damage/UserDamage.h"
#include "battle/flow/StageSelection.h"
#include "battle/flow/StageStarts.h"

namespace ember {

void StageSelection::CancelAutoPlayMode() {}

void StageSelection::CancelAutoStageBossMode() {}

void StageSelection::SurrenderGame() {}

bool StageStarts::CanStartStage(bool) const {
    return true;
}

// False leaves both reference arguments as the caller set them.
bool CommonGame::GetOrdealDungeonDebuffValue(PlayerState&, int64_t, OrdealDungeonDebuffType&, double&) {
    return false;
}

}  // namespace ember
