#pragma once

#include <cstdint>
#include <string>

#include "tables/shared/MissionPassMissionType.h"

namespace ember::backend {
struct Context;
}

/// What other features' calls tell the beast demon event: the summons that its pass counts, the actions
/// that its quests count, which the game does not report for itself, and the packages that the store sold.
/// Each counts only within a running run.
namespace ember::backend::BeastDemonEvents {

void CountSummons(Context& context, int characterId, int count);
/// A package of the running event that the store sold for money, under its receipt: mailed once, within
/// the package's limit, and never for a receipt used before.
void GrantBought(Context& context, int characterId, int packageId, const std::string& receipt);
/// Refuses a package that the running event does not sell the character now, before the store takes money.
void RequireForSale(Context& context, int characterId, int packageId);
void CountQuest(Context& context, int characterId, vantel::MissionPassMissionType type, int64_t amount);

}  // namespace ember::backend::BeastDemonEvents
