#pragma once

#include "backend/framework/Context.h"

/// The egos and the demon ego that the backend holds for each character.
namespace ember::backend::Egos {

/// Adds copies of a ego, which the character then holds at level 0 if it did not.
void Grant(Context& context, int characterId, int egoId, int count);

}  // namespace ember::backend::Egos
