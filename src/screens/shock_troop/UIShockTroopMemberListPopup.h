#pragma once

#include "screens/guild/MemberListPopup.h"
#include "sdk/cloud/shock_troop/ShockTroopRecords.h"

namespace ember {

/// The troop's members, which show no contribution.
using ShockTroopMemberListSource = MemberListSource<vantel::ShockTroopMemberUnitDto>;

/// The members of the player's troop: see `MemberListPopup`.
class UIShockTroopMemberListPopup : public MemberListPopup<ShockTroopMemberListSource> {};

}  // namespace ember
