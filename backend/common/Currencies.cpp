/*
 * Keeps the characters' currency balances, takes and gives back spends, and opens boxes for their
 * contents. `IsCounted` is the gate: `Add`, `Set` and `Spend` leave a currency alone when its
 * shared row is missing or not marked `isSync`. The routes reach the balances through `Spend` and
 * `Add`, and the spends sent with an id are remembered so that `Consume` and `Return` can tell
 * what already happened to one. Rewards take another way in: `OpenBox` announces them, and the
 * listener on `RewardGranted` credits those that are counted currencies.
 */
#include "backend/common/Currencies.h"

#include <algorithm>
#include <optional>
#include <string>

#include "backend/common/Characters.h"
#include "backend/common/Contenders.h"
#include "backend/common/Rewards.h"
#include "backend/framework/Draws.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "sdk/cloud/currency/CurrencyRecords.h"
#include "sdk/cloud/mail/MailRecords.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShopRows.h"
#include "tables/types/MailType.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

// The primary keys carry the logic here, as the writes use REPLACE: a second row for the same
// character and item, or the same character and spend id, takes the place of the first. Spend ids
// are unique per character only, so two characters may use the same one. The check on `amount`
// makes the database itself refuse a balance below zero.
const Schema SCHEMA{"currencies",
                    {R"(
    CREATE TABLE currencies (
        character INTEGER NOT NULL REFERENCES characters,
        item INTEGER NOT NULL,
        amount INTEGER NOT NULL CHECK (amount >= 0),
        PRIMARY KEY (character, item)
    ) STRICT
)",
                     R"(
    CREATE TABLE currency_starting_balances (
        item INTEGER PRIMARY KEY,
        amount INTEGER NOT NULL CHECK (amount >= 0)
    ) STRICT
)",
                     R"(
    CREATE TABLE currency_spends (
        character INTEGER NOT NULL REFERENCES characters,
        spend_id TEXT NOT NULL,
        item INTEGER NOT NULL,
        amount INTEGER NOT NULL CHECK (amount >= 0),
        at INTEGER NOT NULL,
        is_returned INTEGER NOT NULL,
        PRIMARY KEY (character, spend_id)
    ) STRICT
)"}};

/// The game's ids are uuids; this bounds what a client can make the server keep.
constexpr size_t MAX_CALL_ID_LENGTH = 64;

/// What a tag may name: the game's tags are short names of what it bought.
constexpr size_t MAX_TAG_LENGTH = 64;

struct ConsumeBody {
    int key = 0;
    int amount = 0;
    /// Made by the game before it sends, so that a spend sent again is not paid twice.
    std::string spendId;
    std::string tag;
    // The game's own bookkeeping of an instant package, which the server neither needs nor checks.
    bool isInstantConsume = false;
    int instantPackageDataId = 0;

    // Only the currency and the amount must be present. A body without `spendId` leaves it empty,
    // and `Consume` then pays it without remembering it.
    void Describe(Fields& f) {
        f.Required("key", key);
        f.Required("amount", amount);
        f("spendId", spendId);
        f("tag", tag);
        f("isInstantConsume", isInstantConsume)("instantPackageDataId", instantPackageDataId);
    }
};

// Carries the id alone: what is given back comes from the remembered spend, so the game has no say
// in the currency or the amount.
struct ReturnBody {
    std::string spendId;

    void Describe(Fields& f) { f.Required("spendId", spendId); }
};

int64_t BalanceOf(Context& context, int characterId, int itemId) {
    const std::optional<Row> row = context.db.First(
        "SELECT amount FROM currencies WHERE character = ? AND item = ?", {characterId, itemId});
    // A character has no row for a currency until its balance is first written, so a missing row
    // means zero.
    return row ? row->Int64("amount") : 0;
}

// Writes the whole new balance, not a difference, so the caller has to read the old one first,
// within the same call.
void SetBalance(Context& context, int characterId, int itemId, int64_t amount) {
    context.db.Run("REPLACE INTO currencies VALUES (?, ?, ?)", {characterId, itemId, amount});
}

// The state of one spend id: paid, or given back. `Return` moves it from the first to the second,
// and nothing here moves it the other way.
struct RememberedSpend {
    int itemId = 0;
    int64_t amount = 0;
    DateTime at;
    bool isReturned = false;
};

std::optional<RememberedSpend> RememberedOf(Call& call, const std::string& spendId) {
    // Old ids are dropped before the lookup, so one that has just been forgotten counts as not
    // seen.
    Currencies::ForgetOldCallIds<"currency_spends", "spend_id">(call);
    const std::optional<Row> row = call.db.First(
        "SELECT item, amount, at, is_returned FROM currency_spends WHERE character = ? AND "
        "spend_id = ?",
        {call.characterId, spendId});
    if (!row) {
        return std::nullopt;
    }
    return RememberedSpend{row->Int("item"), row->Int64("amount"), row->Time("at"), row->Bool("is_returned")};
}

// The values follow the column order of `currency_spends`, so a change to the table must be
// matched here. For an id already stored, the row is overwritten, which is how a paid spend
// becomes a returned one.
void Remember(Call& call, const std::string& spendId, const RememberedSpend& spend) {
    call.db.Run("REPLACE INTO currency_spends VALUES (?, ?, ?, ?, ?, ?)",
                {call.characterId, spendId, spend.itemId, spend.amount, spend.at, spend.isReturned});
}

/// Only a balance that the server holds is spent here, so a spend that it cannot count fills no event. A
/// spend id seen before has the first answer again: paid once, or refused once it was given back.
ResponseBase Consume(Call& call, const ConsumeBody& body) {
    // `Spend` passes over an uncounted currency in silence, so without this refusal the game would
    // get a success for something that was not paid.
    if (!Currencies::IsCounted(call, body.key)) {
        throw Refusal::ByRule("The server holds no balance of that currency");
    }
    Require(body.tag.size() <= MAX_TAG_LENGTH, "The tag is too long");
    if (body.spendId.empty()) {
        Currencies::Spend(call, call.characterId, body.key, body.amount, body.tag);
        return {};
    }
    Currencies::RequireCallId(body.spendId);
    // The lookup has to come before the payment. If 50 are spent from 200 and the same request
    // arrives again, it ends here and the balance stays at 150.
    if (const std::optional<RememberedSpend> seen = RememberedOf(call, body.spendId)) {
        if (seen->isReturned) {
            throw Refusal::ByRule("The spend was given back");
        }
        return {};
    }
    // `Spend` throws when the balance is too low, before the id is remembered, so the game can
    // send the same id again once the character can afford it.
    Currencies::Spend(call, call.characterId, body.key, body.amount, body.tag);
    Remember(call, body.spendId, {body.key, body.amount, call.now, false});
    return {};
}

/// The game gives back a spend whose answer it never read, as it cannot tell whether its goods came. One
/// that never arrived is remembered as given back, so that it is refused if it arrives later.
ResponseCurrencyGrant Return(Call& call, const ReturnBody& body) {
    Currencies::RequireCallId(body.spendId);
    const std::optional<RememberedSpend> seen = RememberedOf(call, body.spendId);
    if (!seen) {
        // There is nothing to credit, so item and amount are zero and only the returned mark
        // matters: `Consume` finds it and refuses the late spend.
        Remember(call, body.spendId, {0, 0, call.now, true});
    } else if (!seen->isReturned) {
        Currencies::Add(call, call.characterId, seen->itemId, seen->amount);
        // The time passed on is that of the spend, not of the return, so a listener can tell when
        // the amount it takes back was spent.
        Announce(call, CurrencyReturned{call.characterId, seen->itemId, seen->amount, seen->at});
        // Without this mark, each repeat of the request would credit the amount again. A repeat
        // now changes nothing and just answers with the current balances.
        Remember(call, body.spendId, {seen->itemId, seen->amount, seen->at, true});
    }
    ResponseCurrencyGrant answer;
    answer.currency = Currencies::Of(call, call.characterId);
    return answer;
}

/// More boxes than any bag holds; bounds the rewards one answer multiplies.
constexpr int MAX_BOXES_AT_ONCE = 10000;

// `pickUpIndex` matters to pick-up boxes only. When it is left out it stays -1, which
// `PickedRewards` refuses, while random boxes ignore it.
struct OpenBoxBody {
    int key = 0;
    int amount = 0;
    int pickUpIndex = -1;

    void Describe(Fields& f) {
        f.Required("key", key);
        f.Required("amount", amount);
        f("pickUpIndex", pickUpIndex);
    }
};

/// The box that the currency is, refused unless the server counts it, so only a box held opens.
const CurrencyData& BoxOf(Call& call, int key) {
    const CurrencyData* currency = call.Shared().currencyData.Find(&CurrencyData::key, key);
    // The check for empty `obtainParams` covers both kinds of box, which read the first entry
    // without looking again. The check for `isSync` ensures that `Spend` really takes the boxes.
    if (!currency || !currency->isSync || currency->obtainParams.empty()) {
        throw Refusal::ByRule("No such box");
    }
    return *currency;
}

bool IsRandomBox(ObtainType type) {
    return type == ObtainType::RandomBox || type == ObtainType::OwnedRandomBox;
}

/// Adds the reward to one already in the list for the same thing, so that many boxes answer briefly.
void Gather(std::vector<MailBundleDto>& rewards, const MailBundleDto& reward) {
    for (MailBundleDto& held : rewards) {
        // All three fields must agree, so the same item at another upgrade stays an entry of its
        // own. Two draws of 10 with 1 added become one entry of 20 with 2 added.
        if (held.itemId == reward.itemId && held.mailType == reward.mailType &&
            held.itemUpgrade == reward.itemUpgrade) {
            held.itemCount += reward.itemCount;
            held.addedItemCount += reward.addedItemCount;
            return;
        }
    }
    rewards.push_back(reward);
}

/// The chosen bundle of a pick-up box, once for each box.
std::vector<MailBundleDto> PickedRewards(Call& call, const CurrencyData& currency, const OpenBoxBody& body) {
    const auto& boxes = call.Shared().pickupBoxData;
    // For a pick-up box the first parameter is a position in the table, whereas `DrawnRewards`
    // looks its box up by id.
    const int position = currency.obtainParams.front();
    if (position < 0 || static_cast<size_t>(position) >= boxes.size()) {
        throw Refusal::ByRule("The box has no contents");
    }
    const FixedBoxData& box = boxes[static_cast<size_t>(position)];
    if (body.pickUpIndex < 0 || static_cast<size_t>(body.pickUpIndex) >= box.mailBundleIds.size()) {
        throw Refusal::ByRule("No such choice in the box");
    }
    std::vector<MailBundleDto> rewards =
        Contenders::BundleItems(call, box.mailBundleIds[static_cast<size_t>(body.pickUpIndex)]);
    // The choice is the same for each box, so multiplying replaces a loop: 5 boxes of 3 items with
    // 1 added give 15 with 5 added.
    for (MailBundleDto& reward : rewards) {
        reward.itemCount *= body.amount;
        reward.addedItemCount *= body.amount;
    }
    return rewards;
}

/// The box's chances one by one: its rates are cumulative, so each is the step from the one before.
std::vector<float> ChancesOf(const RandomBoxData& box) {
    // Stops at the shorter list, so that an index drawn from the chances also has a bundle. If
    // either list is empty there are no chances, and the caller refuses the box.
    const size_t count = std::min(box.rates.size(), box.mailBundleIds.size());
    std::vector<float> chances;
    float before = 0;
    for (size_t i = 0; i < count; ++i) {
        // Cumulative rates of 0.5, 0.8 and 1.0 become chances of 0.5, 0.3 and 0.2.
        chances.push_back(box.rates[i] - before);
        before = box.rates[i];
    }
    return chances;
}

/// One bundle drawn by the box's rates for each box.
std::vector<MailBundleDto> DrawnRewards(Call& call, const CurrencyData& currency, int amount) {
    const RandomBoxData* box =
        call.Shared().randomBoxData.Find(&RandomBoxData::id, currency.obtainParams.front());
    if (!box) {
        throw Refusal::ByRule("The box has no contents");
    }
    const std::vector<float> chances = ChancesOf(*box);
    if (chances.empty()) {
        throw Refusal::ByRule("The box has no contents");
    }
    std::vector<MailBundleDto> rewards;
    for (int i = 0; i < amount; ++i) {
        // The chances stand in the order of the bundles, so the drawn index picks the bundle
        // directly. Each box has its own draw, so two boxes may give different bundles.
        const int bundleId = box->mailBundleIds[DrawIndex(call, chances)];
        for (const MailBundleDto& reward : Contenders::BundleItems(call, bundleId)) {
            Gather(rewards, reward);
        }
    }
    return rewards;
}

// Contents are worked out first, then the boxes are paid, and only then are the rewards announced.
// A box with bad contents or a wrong choice is thus refused before it is spent, and a character
// short of boxes gets nothing. Announcing earlier would credit the rewards first, so a box that
// contains its own currency could pay for its own opening.
ResponseOpenRandomBox OpenBox(Call& call, const OpenBoxBody& body) {
    // The lower bound also keeps zero and negative amounts from reaching the multiplication and
    // the spend.
    Require(body.amount >= 1 && body.amount <= MAX_BOXES_AT_ONCE, "No such amount of boxes");
    const CurrencyData& currency = BoxOf(call, body.key);
    std::vector<MailBundleDto> rewards;
    if (IsRandomBox(currency.obtainType)) {
        rewards = DrawnRewards(call, currency, body.amount);
    } else if (currency.obtainType == ObtainType::OwnedPickupBox) {
        rewards = PickedRewards(call, currency, body);
    } else {
        throw Refusal::ByRule("No such box");
    }
    Currencies::Spend(call, call.characterId, body.key, body.amount);

    ResponseOpenRandomBox answer;
    for (const MailBundleDto& reward : rewards) {
        Announce(call, RewardGranted{call.characterId, reward});
        answer.rewardBundles.push_back(reward);
    }
    return answer;
}

void CountReward(Context& context, const RewardGranted& granted) {
    const MailBundleDto& reward = granted.reward;
    // The item id is taken as a currency key for normal entries only; in another mail type the
    // same number would be credited to the wrong thing. `Add` then skips what is not counted.
    if (static_cast<MailType>(reward.mailType) == MailType::Normal) {
        Currencies::Add(context, granted.characterId, reward.itemId,
                        reward.itemCount + reward.addedItemCount);
    }
}

void GiveStartingBalances(Context& context, const CharacterCreated& created) {
    for (const Row& row : context.db.Rows("SELECT item, amount FROM currency_starting_balances")) {
        // Goes through `Add`, so a currency in the list that is not counted is passed over when
        // the character is created.
        Currencies::Add(context, created.characterId, row.Int("item"), row.Int64("amount"));
    }
}

// Code that announces a `RewardGranted` has its currency credited here and must not call `Add` for
// the same reward as well, or it counts twice.
const Listener<RewardGranted> ON_REWARD{CountReward};
const Listener<CharacterCreated> ON_CREATED{GiveStartingBalances};

// The handlers act on the call's character, and no body names one. Despite its path, the first
// route spends whichever counted currency the body's `key` names.
const Route ROUTES[] = {
    {POST, "/currency/{character}/consume/redgem", Access::OwnCharacter, Consume},
    {POST, "/currency/{character}/consume/return", Access::OwnCharacter, Return},
    {POST, "/currency/{character}/open/box", Access::OwnCharacter, OpenBox},
};

}  // namespace

bool Currencies::IsCounted(Context& context, int itemId) {
    const CurrencyData* currency = context.Shared().currencyData.Find(&CurrencyData::key, itemId);
    return currency && currency->isSync;
}

void Currencies::RequireCallId(const std::string& callId) {
    // An empty id is refused because all calls without one would share a single remembered row.
    Require(!callId.empty() && callId.size() <= MAX_CALL_ID_LENGTH, "No such call id");
}

void Currencies::Add(Context& context, int characterId, int itemId, int64_t amount) {
    // Checked before the currency is, so a negative amount is refused even for one that is not
    // counted.
    Require(amount >= 0, "The amount is negative");
    if (Currencies::IsCounted(context, itemId)) {
        SetBalance(context, characterId, itemId, BalanceOf(context, characterId, itemId) + amount);
    }
}

void Currencies::SetStartingBalances(Context& context, const std::vector<std::pair<int, int64_t>>& balances) {
    // The new list replaces the old one whole, and an item named twice keeps its last amount.
    // Characters that already exist are not touched, as the list is read only when one is created.
    context.db.Run("DELETE FROM currency_starting_balances");
    for (const auto& [itemId, amount] : balances) {
        Require(amount >= 0, "The amount is negative");
        context.db.Run("REPLACE INTO currency_starting_balances VALUES (?, ?)", {itemId, amount});
    }
}

// Overwrites the balance whatever it was and announces nothing, so what listens for spending does
// not see the change.
void Currencies::Set(Context& context, int characterId, int itemId, int64_t amount) {
    Require(amount >= 0, "The amount is negative");
    if (Currencies::IsCounted(context, itemId)) {
        SetBalance(context, characterId, itemId, amount);
    }
}

void Currencies::Spend(Context& context, int characterId, int itemId, int64_t amount,
                       const std::string& tag) {
    Require(amount >= 0, "The amount is negative");
    // A currency that the game counts itself has no balance here, so its spend was never seen paid and fills
    // nothing that counts spending.
    if (!Currencies::IsCounted(context, itemId)) {
        return;
    }
    const int64_t balance = BalanceOf(context, characterId, itemId);
    // A balance equal to the amount is enough and leaves zero.
    if (balance < amount) {
        throw Refusal::ForLackOf(itemId);
    }
    SetBalance(context, characterId, itemId, balance - amount);
    // Announced after the balance is written, so a listener that reads it sees what is left.
    Announce(context, CurrencySpent{characterId, itemId, amount, tag});
}

bool Currencies::IsSoldFor(Context& context, Price price, const std::vector<MailBundleDto>& goods) {
    // A sale passes if it is free, if its price is counted, or if none of its goods is a counted
    // currency. What remains is a price that `Spend` would skip while the goods are still
    // credited: a counted currency for 100 of an uncounted one would cost nothing here.
    return price.amount == 0 || Currencies::IsCounted(context, price.itemId) ||
           std::ranges::none_of(goods, [&](const MailBundleDto& good) {
               return static_cast<MailType>(good.mailType) == MailType::Normal &&
                      Currencies::IsCounted(context, good.itemId);
           });
}

void Currencies::RequireSoldFor(Context& context, Price price, const std::vector<MailBundleDto>& goods) {
    if (!IsSoldFor(context, price, goods)) {
        throw Refusal::ByRule("A counted currency is not sold for a price that the server does not count");
    }
}

std::vector<MailBundleDto> Currencies::GoodsOf(Context& context, const std::vector<int>& mailBundleIds) {
    std::vector<MailBundleDto> goods;
    for (const int bundleId : mailBundleIds) {
        // Entries are appended bundle by bundle. An id that the table does not have adds none, and
        // one listed twice adds its entries twice.
        std::ranges::copy(Contenders::BundleItems(context, bundleId), std::back_inserter(goods));
    }
    return goods;
}

ServerDataCurrency Currencies::Of(Context& context, int characterId) {
    ServerDataCurrency balances;
    for (const CurrencyData& currency : context.Shared().currencyData) {
        // Counted currencies without a row are listed too, with a balance of zero, so the answer
        // covers all of them.
        if (currency.isSync) {
            const int64_t balance = BalanceOf(context, characterId, currency.key);
            balances.list.push_back({currency.key, static_cast<double>(balance)});
        }
    }
    return balances;
}

}  // namespace ember::backend
