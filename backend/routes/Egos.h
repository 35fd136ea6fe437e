#pragma once

#include "backend/framework/Context.h"
#include "sdk/cloud/ego/EgoRecords.h"

/// The egos and the demon ego that the backend holds for each character.
namespace ember::backend::Egos {

/// Adds copies of a ego, which the character then holds at level 0 if it did not.
void Grant(Context& context, int characterId, int egoId, int count);

/// Wears the ego of the current preset: that one when the character holds it, else none.
void Wear(Context& context, int characterId, int egoId);

/// Every ego held, and the one worn.
vantel::ResponseGetEgoList List(Context& context, int characterId);

}  // namespace ember::backend::Egos
