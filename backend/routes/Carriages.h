#pragma once

#include "backend/framework/Context.h"

/// The carriages that the backend holds for each character.
namespace ember::backend::Carriages {

/// Adds copies of a carriage, which the character then holds at level 0 if it did not.
void Grant(Context& context, int characterId, int carriageId, int count);

}  // namespace ember::backend::Carriages
