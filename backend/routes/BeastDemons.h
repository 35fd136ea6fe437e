#pragma once

#include "backend/framework/Context.h"
#include "sdk/cloud/beast_demon/BeastDemonRecords.h"

/// The beast demons that the backend holds for each character: stacks of pieces by kind, and each whole
/// beast demon as its own record with its own id.
namespace ember::backend::BeastDemons {

/// The orb slots of the character's whole beast demon with that own id; refuses the call for any other id.
int OrbSlotsOf(Context& context, int characterId, int beastDemonPkId);

vantel::ResponseGetBeastDemonList List(Context& context, int characterId);

/// The collection's entries, each cleared or enrolled as the character's beast demons stand.
vantel::ResponseGetBeastDemonCollectionList Collection(Context& context, int characterId);

/// The kind of the character's whole beast demon with that own id; refuses the call for any other id.
int KindOfHeld(Context& context, int characterId, int beastDemonPkId);

/// Wears the beast demon of the current preset: that one when the character holds it whole, else none.
void Wear(Context& context, int characterId, int beastDemonPkId);

}  // namespace ember::backend::BeastDemons
