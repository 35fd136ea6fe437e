#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "backend/framework/Context.h"
#include "sdk/cloud/account/AccountRecords.h"

/// The balances of the currencies whose row of `currencyData` has `isSync`. At login they overwrite the
/// player's counts, so only a currency whose every gain and spend comes through here may have that flag.
/// Any other item is the game's own to count, and these functions let it pass.
namespace ember::backend {

/// Announced for each spend that went through, for the features that count what is spent.
struct CurrencySpent {
    int characterId = 0;
    int itemId = 0;
    int64_t amount = 0;
};

}  // namespace ember::backend

namespace ember::backend::Currencies {

void Add(Context& context, int characterId, int itemId, int64_t amount);

/// An operator's power, which no route reaches: the balance of a currency that the server counts becomes
/// the amount, as when a test puts a save in place.
void Set(Context& context, int characterId, int itemId, int64_t amount);

/// An operator's power: what every character made from now on starts with, in place of what was set before.
void SetStartingBalances(Context& context, const std::vector<std::pair<int, int64_t>>& balances);

/// Refuses the call when the character has too little.
void Spend(Context& context, int characterId, int itemId, int64_t amount);

vantel::ServerDataCurrency Of(Context& context, int characterId);

}  // namespace ember::backend::Currencies
