#pragma once

#include "backend/framework/Context.h"

/// The special looks that the backend holds for each character.
namespace ember::backend::SpecialAppearances {

/// Adds copies of a look, which the character then holds at level 0 if it did not.
void Grant(Context& context, int characterId, int specialAppearanceId, int count);

}  // namespace ember::backend::SpecialAppearances
