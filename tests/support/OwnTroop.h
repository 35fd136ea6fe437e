#pragma once

#include "sdk/cloud/shock_troop/ShockTroopRecords.h"

namespace ember {

/// The player's shock troop as the server answers it, with the player as its one member in that role.
inline vantel::ResponseMyShockTroopDto OwnTroop(int troopId, int characterId, int role) {
    vantel::ResponseMyShockTroopDto troop;
    troop.info = vantel::ShockTroopUnitDto{};
    troop.info->id = troopId;
    troop.info->shockTroopUuid = "own";
    vantel::ShockTroopMemberUnitDto me;
    me.characterId = characterId;
    me.position = role;
    troop.info->shockTroopMembers.push_back(me);
    return troop;
}

}  // namespace ember
