#pragma once

#include "backend/framework/Context.h"

/// The wings and the demon wing that the backend holds for each character.
namespace ember::backend::Wings {

/// Adds copies of a wing, which the character then holds at level 0 if it did not.
void Grant(Context& context, int characterId, int wingId, int count);

}  // namespace ember::backend::Wings
