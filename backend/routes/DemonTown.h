#pragma once

#include <vector>

#include "backend/framework/Context.h"
#include "sdk/cloud/demon_town/DemonTownRecords.h"
#include "tables/shared/SoulEffectType.h"
#include "tables/types/DemonTownBuildingType.h"

/// The demon town that the backend keeps for each character: building levels and upgrades by the server's
/// clock, and the stocks of what the buildings produce, which grow while the game is closed. The mine and the
/// laboratory have route files of their own and keep their state through these.
namespace ember::backend::DemonTown {

constexpr int PICKAXE = 20197;
constexpr int SPEED_UP_TICKET = 20203;

/// Brings the character's town up to now: upgrades and researches whose time has passed are done, and each
/// stock has grown by the rates in force while it grew. Every town call does this first.
void Settle(Context& context, int characterId);
/// The same up to a time already past, raids aside: what the town held then.
void SettleUntil(Context& context, int characterId, DateTime until);

/// 0 for a building never built.
int LevelOf(Context& context, int characterId, DemonTownBuildingType building);

/// Every stock the town holds.
std::vector<vantel::ProductionCurrencyDto> Stocks(Context& context, int characterId);
/// One stock, empty while no building has produced it.
vantel::ProductionCurrencyDto Stock(Context& context, int characterId, int currencyKey);
/// Whether the town keeps the count of that currency, rather than the game.
bool IsStock(Context& context, int characterId, int currencyKey);
void AddToStock(Context& context, int characterId, int currencyKey, int amount);
/// Whether a building of the town makes that currency, so that it is held in a stock once made.
bool IsStockCurrency(Context& context, int currencyKey);

/// Takes a cost, pair by pair: what the town holds from its stocks, a synced currency from its balance, and
/// the rest is the game's to take. Refuses with the first currency that is short, before anything is spent.
void Spend(Context& context, int characterId, const std::vector<int>& ids,
           const std::vector<double>& amounts);

/// An invasion is under way against one of the town's stocks.
bool IsInvaded(Context& context, int characterId);
/// The invasion records mark a stock as raided until then.
void MarkInvaded(Context& context, int characterId, int currencyKey, DateTime until);

vantel::ResponseGetMyDemonTown Town(Context& context, int characterId);
std::vector<vantel::ServerDataBuilding> Buildings(Context& context, int characterId);

// Defined with the laboratory.

/// The sum of the researched abilities of that type.
double ResearchedValue(Context& context, int characterId, vantel::SoulEffectType type);
/// Finishes the researches whose time had passed by `until`.
void SettleResearch(Context& context, int characterId, DateTime until);

}  // namespace ember::backend::DemonTown
