#pragma once

#include "screens/guild/JoinListPopup.h"
#include "sdk/cloud/shock_troop/ShockTroopRecords.h"

namespace ember {

/// The troop's join requests.
using ShockTroopJoinListSource = JoinListSource<vantel::ShockTroopMemberUnitDto>;

/// The players who asked to join the player's troop: see `JoinListPopup`.
class UIShockTroopJoinListPopup : public JoinListPopup<ShockTroopJoinListSource> {};

}  // namespace ember
