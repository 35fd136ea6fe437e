#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "backend/framework/Call.h"
#include "backend/framework/Context.h"
#include "backend/framework/SqlText.h"
#include "sdk/cloud/account/AccountRecords.h"
#include "tables/mail/MailBundleDto.h"

/// The balances of the currencies whose row of `currencyData` has `isSync`. At login they overwrite the
/// player's counts, so only a currency whose every gain and spend comes through here may have that flag.
/// Any other item is the game's own to count, and these functions let it pass, but it buys no counted one.
namespace ember::backend {

/// Announced for each spend of a counted currency that went through, for the features that count what is
/// spent.
struct CurrencySpent {
    int characterId = 0;
    int itemId = 0;
    int64_t amount = 0;
    /// What the game bought with a spend that it prices itself, as it names it; empty for a route's price.
    std::string tag;
};

/// Announced when a spend whose answer the game never read is given back, so that what counted the spend
/// takes it back: a price returned must not go on filling missions.
struct CurrencyReturned {
    int characterId = 0;
    int itemId = 0;
    int64_t amount = 0;
    /// When the spend was made, by which a feature finds the day or period that it counted.
    DateTime spentAt;
};

}  // namespace ember::backend

namespace ember::backend::Currencies {

/// Whether the server keeps a balance of the item: a currency whose row has `isSync`.
bool IsCounted(Context& context, int itemId);

void Add(Context& context, int characterId, int itemId, int64_t amount);

/// An operator's power, which no route reaches: the balance of a currency that the server counts becomes
/// the amount, as when a test puts a save in place.
void Set(Context& context, int characterId, int itemId, int64_t amount);

/// An operator's power: what every character made from now on starts with, in place of what was set before.
void SetStartingBalances(Context& context, const std::vector<std::pair<int, int64_t>>& balances);

/// Refuses the call when the character has too little. A currency that the server does not count passes,
/// unseen by what counts spending.
void Spend(Context& context, int characterId, int itemId, int64_t amount, const std::string& tag = {});

/// What a product costs: an amount of an item.
struct Price {
    int itemId = 0;
    int64_t amount = 0;
};

/// Whether goods may be sold for the price: one in a currency that the server does not count was never seen
/// earned, so it buys none of a currency that the server counts. Free goods are the table's to give.
bool IsSoldFor(Context& context, Price price, const std::vector<vantel::MailBundleDto>& goods);
/// Refuses the sale that `IsSoldFor` does not allow.
void RequireSoldFor(Context& context, Price price, const std::vector<vantel::MailBundleDto>& goods);
/// The goods of mail bundles, as `IsSoldFor` reads them.
std::vector<vantel::MailBundleDto> GoodsOf(Context& context, const std::vector<int>& mailBundleIds);

vantel::ServerDataCurrency Of(Context& context, int characterId);

/// Refuses an id of a spend or grant that the game cannot have made.
void RequireCallId(const std::string& callId);

/// How long, and how many, spends and grants are remembered for each character: longer than a player stays
/// away from a game that lost an answer, and few enough that made-up ids cannot fill the database.
constexpr int CALL_ID_DAYS = 30;
constexpr int CALL_IDS_KEPT = 200;

/// Keeps a table of remembered calls, keyed by character and with a time `at`, to those days and that count.
template <SqlPart Table, SqlPart IdColumn>
void ForgetOldCallIds(Call& call) {
    call.db.Run(JOINED_SQL<"DELETE FROM ", Table, " WHERE character = ? AND at < ?">,
                {call.characterId, call.now.AddDays(-CALL_ID_DAYS)});
    call.db.Run(JOINED_SQL<"DELETE FROM ", Table, " WHERE character = ? AND ", IdColumn, " NOT IN (SELECT ",
                           IdColumn, " FROM ", Table, " WHERE character = ? ORDER BY at DESC LIMIT ?)">,
                {call.characterId, call.characterId, CALL_IDS_KEPT});
}

}  // namespace ember::backend::Currencies
