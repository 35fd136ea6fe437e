#pragma once

#include <vector>

#include "backend/framework/Context.h"
#include "sdk/cloud/orb/OrbRecords.h"

/// The orbs and the orb bag that the backend holds for each character.
namespace ember::backend::Orbs {

/// A new orb of that row, with a set drawn by its grade's chances. Refuses the call when the bag is full.
void Grant(Context& context, int characterId, int orbId);

/// The held orb with that own id, which is neither set nor locked, as the materials of an offering or a
/// craft must be; refuses the call otherwise.
vantel::OrdDto FreeOrb(Context& context, int characterId, int orbPkId);
/// Consumes a held orb.
void Remove(Context& context, int characterId, int orbPkId);

/// Takes every orb out of the beast demon with that own id, before it is spent.
void ReturnFromBeastDemon(Context& context, int characterId, int beastDemonPkId);

vantel::ResponseGetOrbList List(Context& context, int characterId);

}  // namespace ember::backend::Orbs
