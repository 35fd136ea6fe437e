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

/// Puts a traded orb into the character's bag, free and unlocked, with its kind, set, enchant and counts
/// kept, under a new own id, which it returns. An orb coming back to its owner may overfill the bag; a bought
/// one refuses the call when the bag is full.
int Give(Context& context, int characterId, const vantel::OrdDto& orb, bool checkRoom);

/// Takes every orb out of the beast demon with that own id, before it is spent.
void ReturnFromBeastDemon(Context& context, int characterId, int beastDemonPkId);

vantel::ResponseGetOrbList List(Context& context, int characterId);

}  // namespace ember::backend::Orbs
