#pragma once

#include "backend/framework/Context.h"
#include "sdk/cloud/carriage/CarriageRecords.h"

/// The carriages that the backend holds for each character.
namespace ember::backend::Carriages {

/// Adds copies of a carriage, which the character then holds at level 0 if it did not.
void Grant(Context& context, int characterId, int carriageId, int count);

/// Wears the carriage of the current preset: that one when the character holds it, else none.
void Wear(Context& context, int characterId, int carriageId);

/// Every carriage held, and the one worn.
vantel::ResponseGetCarriageList List(Context& context, int characterId);

}  // namespace ember::backend::Carriages
