/*
 * Keeps one balance per character and item in a SQLite table and changes it by reading the row,
 * computing the new amount and writing it back. Gains come from reward announcements or direct
 * calls to Add, and spends from the consume route or direct calls to Spend. Both pass over
 * untracked items silently.
 */
#include "backend/routes/Currencies.h"

#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/Rewards.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/MailType.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

const Schema SCHEMA{"currencies", {R"(
    CREATE TABLE currencies (
        character INTEGER NOT NULL REFERENCES characters,
        item INTEGER NOT NULL,
        amount INTEGER NOT NULL CHECK (amount >= 0),
        PRIMARY KEY (character, item)
    ) STRICT
)"}};

struct ConsumeBody {
    int key = 0;
    int amount = 0;

    void Describe(Fields& f) {
        f.Required("key", key);
        f.Required("amount", amount);
    }
};

// False both for an item with no currency row and for one whose row lacks the flag.
bool IsTracked(Context& context, int itemId) {
    const CurrencyData* currency = context.Shared().currencyData.Find(&CurrencyData::key, itemId);
    return currency && currency->isSync;
}

int64_t BalanceOf(Context& context, int characterId, int itemId) {
    const std::optional<Row> row = context.db.First(
        "SELECT amount FROM currencies WHERE character = ? AND item = ?", {characterId, itemId});
    // A missing row counts as zero, so a first gain needs no row made beforehand.
    return row ? row->Int64("amount") : 0;
}

void SetBalance(Context& context, int characterId, int itemId, int64_t amount) {
    // The primary key makes this overwrite the pair's old row; the values follow the table's
    // column order.
    context.db.Run("REPLACE INTO currencies VALUES (?, ?, ?)", {characterId, itemId, amount});
}

ResponseBase Consume(Call& call, const ConsumeBody& body) {
    Currencies::Spend(call, call.characterId, body.key, body.amount);
    // An untracked key gets this same answer, with nothing deducted.
    return {};
}

void CountReward(Context& context, const RewardGranted& granted) {
    const MailBundleDto& reward = granted.reward;
    // Under another mail type itemId may not be an item: a season pass carries its SeasonPassType
    // there.
    if (static_cast<MailType>(reward.mailType) == MailType::Normal) {
        Currencies::Add(context, granted.characterId, reward.itemId,
                        reward.itemCount + reward.addedItemCount);
    }
}

const Listener<RewardGranted> ON_REWARD{CountReward};

const Route ROUTES[] = {
    {POST, "/currency/{character}/consume/redgem", Access::OwnCharacter, Consume},
};

}  // namespace

void Currencies::Add(Context& context, int characterId, int itemId, int64_t amount) {
    // A negative gain would act as a spend that skips the balance check.
    Require(amount >= 0, "The amount is negative");
    if (IsTracked(context, itemId)) {
        SetBalance(context, characterId, itemId, BalanceOf(context, characterId, itemId) + amount);
    }
}

void Currencies::Spend(Context& context, int characterId, int itemId, int64_t amount) {
    Require(amount >= 0, "The amount is negative");
    if (!IsTracked(context, itemId)) {
        return;
    }

    const int64_t balance = BalanceOf(context, characterId, itemId);
    // With 50 held, spending 80 throws before any write, while spending 50 leaves a row of 0.
    if (balance < amount) {
        throw Refusal::ForLackOf(itemId);
    }
    SetBalance(context, characterId, itemId, balance - amount);
}

ServerDataCurrency Currencies::Of(Context& context, int characterId) {
    ServerDataCurrency balances;
    for (const CurrencyData& currency : context.Shared().currencyData) {
        if (currency.isSync) {
            // Tracked currencies never gained are listed too, with 0.
            const int64_t balance = BalanceOf(context, characterId, currency.key);
            balances.list.push_back({currency.key, static_cast<double>(balance)});
        }
    }
    return balances;
}

}  // namespace ember::backend
