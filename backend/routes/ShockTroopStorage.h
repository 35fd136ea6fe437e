#pragma once

#include "backend/framework/Context.h"
#include "sdk/cloud/shock_troop/ShockTroopRecords.h"

// What the troops' routes and their storage's share.

namespace ember::backend::ShockTroops {

/// Who a character is to its troop: its name, stage and last activity.
vantel::ShockTroopMemberUnitDto ProfileOf(Context& context, int characterId);

}  // namespace ember::backend::ShockTroops

namespace ember::backend::ShockTroopStorage {

/// Mails whatever the troop's storage holds to the character and empties it.
void HandOver(Context& context, int troopId, int characterId);

}  // namespace ember::backend::ShockTroopStorage
