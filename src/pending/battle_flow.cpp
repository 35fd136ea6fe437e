#include "battle/damage/UserDamage.h"
#include "battle/flow/StageSelection.h"

namespace ember {

void StageSelection::CancelAutoPlayMode() {}

void StageSelection::CancelAutoStageBossMode() {}

bool CommonGame::GetOrdealDungeonDebuffValue(PlayerState&, int64_t, OrdealDungeonDebuffType&, double&) {
    return false;
}

}  // namespace ember
