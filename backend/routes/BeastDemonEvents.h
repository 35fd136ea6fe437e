#pragma once

#include <string>

#include "backend/framework/Context.h"

/// What other features' calls tell the beast demon event: the summons that its pass counts and the packages
/// that the store sold. Each counts only within a running run. The actions that its quests count and the
/// game does not report come as `ActionSeen`.
namespace ember::backend::BeastDemonEvents {

/// Summons paid in the item; only a currency that the server counts fills the pass.
void CountSummons(Context& context, int characterId, int count, int priceItemId);
/// A package of the running event that the store sold for money, under its receipt: mailed once, within
/// the package's limit, and never for a receipt used before.
void GrantBought(Context& context, int characterId, int packageId, const std::string& receipt);
/// Refuses a package that the running event does not sell the character now, before the store takes money.
void RequireForSale(Context& context, int characterId, int packageId);

}  // namespace ember::backend::BeastDemonEvents
