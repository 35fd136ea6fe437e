#pragma once

#include "backend/framework/Context.h"

/// The starter packages, for the store's money purchases that the game reports as grants.
namespace ember::backend::StarterPackages {

/// Marks the package bought and mails its rewards, once; refuses a package that is not for sale to the
/// character.
void GrantBought(Context& context, int characterId, int packageId);

/// Refuses a package that is not for sale to the character, before the store takes money for it.
void RequireForSale(Context& context, int characterId, int packageId);

}  // namespace ember::backend::StarterPackages
