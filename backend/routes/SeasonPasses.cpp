/*
 * Keeps in two tables which passes each character holds and when daily rewards were last taken,
 * and answers the pass screen from them. HoldingOf reads a row and IsHeld judges it, so the
 * routes, the daily rewards and the exported queries agree on what held means. Both ways to a
 * pass, the purchase route and a granted reward, end in Grant, which writes the row. Purchase and
 * ReceiveDaily change the tables first and build their answer with StateOf afterwards, so it shows
 * the state after the change.
 */
#include "backend/routes/SeasonPasses.h"

#include <algorithm>

#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/common/Integrated.h"
#include "backend/common/Rewards.h"
#include "backend/framework/Call.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/Vips.h"
#include "sdk/cloud/season_pass/SeasonPassRecords.h"
#include "tables/shared/PassRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/MailType.h"

// Season passes: each row of `seasonPassData` in service is sold once while it is not held, for its price
// currency or, where it is a store product, through the store. A timed pass is held for its days from the
// purchase. Each Korean day the held passes' daily rewards and the pass screen's free one wait for the
// receipt, which mails them.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

constexpr const char* PURCHASE_TAG = "season pass purchase";
constexpr const char* DAILY_TAG = "season pass daily reward";

// A character has at most one row per pass, and a pass that has run out keeps its row, which a
// later grant updates. last_daily starts at 0, so a new pass's first daily reward is due on the
// day it is bought.
const Schema SCHEMA{"season_passes", {R"(
    CREATE TABLE season_passes (
        character INTEGER NOT NULL REFERENCES characters,
        pass INTEGER NOT NULL,
        bought INTEGER NOT NULL,
        end INTEGER NOT NULL,
        last_daily INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (character, pass)
    ) STRICT;
    CREATE TABLE season_pass_free_daily (
        character INTEGER PRIMARY KEY REFERENCES characters,
        last_daily INTEGER NOT NULL
    ) STRICT
)"}};

struct PurchaseBody {
    int seasonPassId = 0;

    void Describe(Fields& f) { f.Required("seasonPassId", seasonPassId); }
};

/// The character's purchase of a pass, if any.
struct Holding {
    DateTime bought;
    DateTime end;  // none for a pass that another feature's state holds
    // The start of the Korean day whose reward was last received, not the moment of the receipt.
    DateTime lastDaily;
};

// A value only proves that the pass was granted once. It may have run out since, so callers still
// have to ask IsHeld.
std::optional<Holding> HoldingOf(Context& context, int characterId, int passId) {
    const std::optional<Row> row =
        context.db.First("SELECT bought, end, last_daily FROM season_passes WHERE character = ? AND pass = ?",
                         {characterId, passId});
    if (!row) {
        return std::nullopt;
    }
    return Holding{
        .bought = row->Time("bought"), .end = row->Time("end"), .lastDaily = row->Time("last_daily")};
}

// An untimed pass is held for good once it has a row, and its end is not looked at. A timed one is
// held while its end lies after now, so at the exact end it no longer is.
bool IsHeld(const SeasonPassData& pass, const std::optional<Holding>& holding, DateTime now) {
    return holding && (!pass.isSeasonPass || holding->end > now);
}

// IsHeld is false without a holding, so it must stay ahead of the access to lastDaily. A receipt
// at any hour of Monday stores Monday's start: the comparison is false for the rest of Monday and
// true again from Tuesday's start.
bool IsDailyDue(Context& context, const SeasonPassData& pass, const std::optional<Holding>& holding) {
    return IsHeld(pass, holding, context.now) && !pass.dailyRewardMailBundleIds.empty() &&
           holding->lastDaily < Contenders::KoreanDayStart(context.now);
}

const std::vector<int>& FreeDailyBundles(Context& context) {
    return context.Shared().seasonPassConstData->dailyFreeRewardMailBundleIds;
}

bool IsFreeDailyDue(Context& context, int characterId) {
    // With no free bundles in the tables nothing is ever due. Without this test the screen would
    // announce a reward for which ReceiveDaily has nothing to mail.
    if (FreeDailyBundles(context).empty()) {
        return false;
    }
    const std::optional<Row> row =
        context.db.First("SELECT last_daily FROM season_pass_free_daily WHERE character = ?", {characterId});
    // No row means that the character has never taken the free reward, so it is due.
    return !row || row->Time("last_daily") < Contenders::KoreanDayStart(context.now);
}

ServerDataSeasonPass RecordOf(Context& context, const SeasonPassData& pass,
                              const std::optional<Holding>& holding) {
    // An untimed pass sends an empty endTime. A timed one that has run out still sends both its
    // times, with isActive false.
    const bool timed = holding && pass.isSeasonPass;
    return {.seasonPassId = pass.id,
            .isActive = IsHeld(pass, holding, context.now),
            .startTime = holding ? holding->bought.ToString("o") : std::string{},
            .endTime = timed ? holding->end.ToString("o") : std::string{},
            .canReceiveReward = IsDailyDue(context, pass, holding),
            .isService = pass.isService};
}

ResponseGetMySeasonPass StateOf(Context& context, int characterId) {
    ResponseGetMySeasonPass answer;
    answer.canReceiveReward = IsFreeDailyDue(context, characterId);
    answer.canReceiveVipReward = Vips::IsDailyDue(context, characterId);
    for (const SeasonPassData& pass : context.Shared().seasonPassData) {
        const std::optional<Holding> holding = HoldingOf(context, characterId, pass.id);
        // A pass out of service stays listed for a character that has a row for it, even a run-out
        // one.
        if (!pass.isService && !holding) {
            continue;
        }
        ServerDataSeasonPass record = RecordOf(context, pass, holding);
        // One flag covers the free reward and the passes' own, since ReceiveDaily pays them
        // together; the VIP reward has a flag of its own. The record is read here because the next
        // line moves it away.
        answer.canReceiveReward = answer.canReceiveReward || record.canReceiveReward;
        answer.seasonPasses.push_back(std::move(record));
    }
    return answer;
}

ResponseGetMySeasonPass Get(Call& call) {
    return StateOf(call, call.characterId);
}

/// Starts the pass's period now, or lengthens one that runs by its days.
void Grant(Context& context, int characterId, const SeasonPassData& pass) {
    const std::optional<Holding> holding = HoldingOf(context, characterId, pass.id);
    const bool running = IsHeld(pass, holding, context.now);
    // With 10 days left, a 30-day pass ends 40 days from now; one that ran out yesterday counts
    // from now and ends in 30.
    const DateTime from = running && pass.isSeasonPass ? holding->end : context.now;
    const DateTime end = pass.isSeasonPass ? from + TimeSpan::FromDays(pass.durationDay) : DateTime{};
    // On a conflict last_daily stays as it is, so a pass bought again on a day already paid does
    // not pay that day twice. A lengthened pass also keeps its first purchase time.
    context.db.Run(
        "INSERT INTO season_passes (character, pass, bought, end) VALUES (?, ?, ?, ?) "
        "ON CONFLICT DO UPDATE SET bought = excluded.bought, end = excluded.end",
        {characterId, pass.id, running ? holding->bought : context.now, end});
}

ResponseGetMySeasonPass Purchase(Call& call, const PurchaseBody& body) {
    // The id comes from the request, so an unknown one is null here and gets the same refusal as a
    // pass out of service.
    const SeasonPassData* pass = call.Shared().seasonPassData.Find(&SeasonPassData::id, body.seasonPassId);
    if (!pass || !pass->isService) {
        throw Refusal::ByRule("No such season pass on sale");
    }
    // Grant would lengthen a running pass, so a second purchase has to be stopped here, before
    // anything is spent. A timed pass that has run out gets through and can be bought again.
    if (IsHeld(*pass, HoldingOf(call, call.characterId, pass->id), call.now)) {
        throw Refusal::ByRule("The season pass is held already");
    }
    // The game calls this only to pay the price here: a pass sold in the store never comes by this call.
    if (pass->priceCurrencyAmount > 0) {
        Currencies::Spend(call, call.characterId, pass->priceCurrencyId, pass->priceCurrencyAmount);
    }
    Grant(call, call.characterId, *pass);
    for (const int bundle : pass->purchaseRewardMailBundleIds) {
        Contenders::MailBundle(call, call.characterId, bundle, PURCHASE_TAG, 1, pass->titleLmk);
    }
    return StateOf(call, call.characterId);
}

/// Mails each bundle and lists what it held.
std::vector<MailBundleDto> MailDaily(Call& call, const std::vector<int>& bundles) {
    std::vector<MailBundleDto> mailed;
    for (const int bundle : bundles) {
        const std::vector<MailBundleDto> items = Contenders::BundleItems(call, bundle);
        mailed.insert(mailed.end(), items.begin(), items.end());
        Contenders::MailBundle(call, call.characterId, bundle, DAILY_TAG);
    }
    return mailed;
}

ResponseGetMySeasonPass ReceiveDaily(Call& call) {
    const DateTime today = Contenders::KoreanDayStart(call.now);
    std::vector<int> bundles;
    if (IsFreeDailyDue(call, call.characterId)) {
        // This is a copy, because the passes' bundles are appended to it below and the shared list
        // must not change.
        bundles = FreeDailyBundles(call);
        call.db.Run("REPLACE INTO season_pass_free_daily VALUES (?, ?)", {call.characterId, today});
    }
    for (const SeasonPassData& pass : call.Shared().seasonPassData) {
        if (IsDailyDue(call, pass, HoldingOf(call, call.characterId, pass.id))) {
            bundles.insert(bundles.end(), pass.dailyRewardMailBundleIds.begin(),
                           pass.dailyRewardMailBundleIds.end());
            call.db.Run("UPDATE season_passes SET last_daily = ? WHERE character = ? AND pass = ?",
                        {today, call.characterId, pass.id});
        }
    }
    // Nothing has been marked when the list is empty: the due checks are false for passes and free
    // rewards without bundles, so each mark above came with at least one bundle.
    if (bundles.empty()) {
        throw Refusal::ByRule("No daily reward waits");
    }
    // Read after the marks are set, so canReceiveReward is already false in the answer.
    ResponseGetMySeasonPass state = StateOf(call, call.characterId);
    state.rewardBundles = MailDaily(call, bundles);
    return state;
}

/// A season pass that comes as a reward names its type.
void GrantRewarded(Context& context, const RewardGranted& granted) {
    if (static_cast<MailType>(granted.reward.mailType) != MailType::SeasonPass) {
        return;
    }
    // For this mail type itemId holds a pass type, not a pass id. Unlike Purchase, this path asks
    // neither for service nor whether the pass is held, so a reward for a running timed pass
    // lengthens it.
    const auto type = static_cast<SeasonPassType>(granted.reward.itemId);
    if (const SeasonPassData* pass =
            context.Shared().seasonPassData.Find(&SeasonPassData::seasonPassType, type)) {
        Grant(context, granted.characterId, *pass);
    }
}

void AddSeasonPasses(Context& context, const IntegratedLoad& load) {
    load.answer.seasonPass = JsonValue(StateOf(context, load.characterId));
}

/// The pass of that type when the character holds it, else null.
const SeasonPassData* HeldPassOf(Context& context, int characterId, SeasonPassType type) {
    const SeasonPassData* pass = context.Shared().seasonPassData.Find(&SeasonPassData::seasonPassType, type);
    return pass && IsHeld(*pass, HoldingOf(context, characterId, pass->id), context.now) ? pass : nullptr;
}

const Listener<RewardGranted> ON_REWARD{GrantRewarded};
const Listener<IntegratedLoad> ON_LOAD{AddSeasonPasses};

const Route ROUTES[] = {
    {GET, "/season-pass/{character}", Access::OwnCharacter, Get},
    {POST, "/season-pass/{character}/purchase", Access::OwnCharacter, Purchase},
    {POST, "/season-pass/{character}/receive/daily-reward", Access::OwnCharacter, ReceiveDaily},
};

}  // namespace

bool SeasonPasses::HasActiveSeasonPass(Context& context, int characterId) {
    for (const Row& row :
         context.db.Rows("SELECT pass FROM season_passes WHERE character = ?", {characterId})) {
        // A row whose pass is not in the tables gives null and is skipped. Untimed passes do not
        // count here, even when held.
        const SeasonPassData* pass =
            context.Shared().seasonPassData.Find(&SeasonPassData::id, row.Int("pass"));
        if (pass && pass->isSeasonPass &&
            IsHeld(*pass, HoldingOf(context, characterId, pass->id), context.now)) {
            return true;
        }
    }
    return false;
}

bool SeasonPasses::Holds(Context& context, int characterId, SeasonPassType type) {
    return HeldPassOf(context, characterId, type) != nullptr;
}

float SeasonPasses::BuffValueOf(Context& context, int characterId, SeasonPassType type, BuffType buff) {
    const SeasonPassData* pass = HeldPassOf(context, characterId, type);
    if (!pass) {
        return 0;
    }
    const auto& buffs = context.Shared().seasonPassBuffData;
    // A pass that lists a buff's type twice is worth its first row, as the game counts it.
    for (const int position : pass->buffIds) {
        // buffIds holds positions in the buff table, not ids. One outside the table is passed over
        // instead of being read.
        if (position < 0 || static_cast<size_t>(position) >= buffs.size()) {
            continue;
        }
        const SeasonPassBuffData& row = buffs[position];
        if (row.buffType == buff) {
            // A matching row without values gives 0 and still ends the search.
            return row.buffValues.empty() ? 0 : row.buffValues.front();
        }
    }
    return 0;
}

}  // namespace ember::backend
