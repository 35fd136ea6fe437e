#pragma once

#include "backend/framework/Context.h"

/// The souls and the demon deal that the backend holds for each character.
namespace ember::backend::Souls {

/// Adds copies of a soul, which the character then holds at level 0 if it did not.
void Grant(Context& context, int characterId, int soulId, int count);

}  // namespace ember::backend::Souls
