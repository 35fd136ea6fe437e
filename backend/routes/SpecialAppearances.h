#pragma once

#include "backend/framework/Context.h"
#include "sdk/cloud/special_appearance/SpecialAppearanceRecords.h"

/// The special looks that the backend holds for each character.
namespace ember::backend::SpecialAppearances {

/// Adds copies of a look, which the character then holds at level 0 if it did not.
void Grant(Context& context, int characterId, int specialAppearanceId, int count);

/// Every look held, with its copies and level.
vantel::ResponseGetSpecialAppearanceList List(Context& context, int characterId);

}  // namespace ember::backend::SpecialAppearances
