#pragma once

#include "backend/framework/Context.h"
#include "sdk/cloud/soul/SoulRecords.h"

/// The souls and the demon deal that the backend holds for each character.
namespace ember::backend::Souls {

/// Adds copies of a soul, which the character then holds at level 0 if it did not.
void Grant(Context& context, int characterId, int soulId, int count);

/// Wears the soul of the current preset: that one when the character holds it, else none.
void Wear(Context& context, int characterId, int soulId);

/// Every soul held, and the one worn.
vantel::ResponseGetSoulList List(Context& context, int characterId);

}  // namespace ember::backend::Souls
