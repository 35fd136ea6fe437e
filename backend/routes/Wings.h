#pragma once

#include "backend/framework/Context.h"
#include "sdk/cloud/wing/WingRecords.h"

/// The wings and the demon wing that the backend holds for each character.
namespace ember::backend::Wings {

/// Adds copies of a wing, which the character then holds at level 0 if it did not.
void Grant(Context& context, int characterId, int wingId, int count);

/// Wears the wing of the current preset: that one when the character holds it, else none.
void Wear(Context& context, int characterId, int wingId);

/// Every wing held, and the one worn.
vantel::ResponseGetWingList List(Context& context, int characterId);

}  // namespace ember::backend::Wings
