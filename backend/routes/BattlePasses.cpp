/*
 * Serves two calls and one lookup over two tables of its own. A purchase reads the character's
 * count for the product, pays, writes the count back and moves the end of the pass; the listing
 * reads both tables without changing them. The lookup, declared in the battle field's header,
 * turns the running battle field pass into the sums of its effects. Nothing clears old rows: a
 * pass that has ended and a count from an earlier period stay stored, and each reader tells them
 * apart by comparing times.
 */
#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/common/PairedFights.h"
#include "backend/framework/Call.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/BattleFields.h"
#include "tables/shared/BattlePassRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

// The battle passes: bought with the shop's currency within each product's limit for its period, each adds
// its days to the pass of its kind, and while a pass runs its effects raise the battle field's day.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

// Passes are keyed by kind and purchases by product, so two products of one kind share a single
// end time while each keeps its own limit. A purchase row holds one period only, the last in which
// the product was bought.
const Schema SCHEMA{"battle_pass", {R"(
    -- The pass of each kind that a character holds, and the product last bought for it, whose effects apply.
    CREATE TABLE battle_passes (
        character INTEGER NOT NULL,
        pass_type INTEGER NOT NULL,
        pass INTEGER NOT NULL,
        ends INTEGER NOT NULL,
        PRIMARY KEY (character, pass_type)
    ) STRICT;

    CREATE TABLE battle_pass_purchases (
        character INTEGER NOT NULL,
        pass INTEGER NOT NULL,
        period INTEGER NOT NULL,
        count INTEGER NOT NULL,
        PRIMARY KEY (character, pass)
    ) STRICT;
)"}};

struct PurchaseBody {
    int battlePassId = 0;

    void Describe(Fields& f) { f.Required("battlePassId", battlePassId); }
};

// The stored period must equal the start of the current one for the count to hold. A count left
// from an earlier period therefore reads as 0, as does a product never bought.
int PurchasedNow(Context& context, int characterId, const BattlePassData& pass) {
    const std::optional<Row> row =
        context.db.First("SELECT period, count FROM battle_pass_purchases WHERE character = ? AND pass = ?",
                         {characterId, pass.id});
    if (!row || row->Time("period") != Contenders::PeriodStart(pass.purchaseResetType, context.now)) {
        return 0;
    }
    return row->Int("count");
}

ResponseGetBattlePass GetPasses(Call& call) {
    ResponseGetBattlePass answer;
    for (const Row& row :
         call.db.Rows("SELECT pass_type, ends FROM battle_passes WHERE character = ? AND ends > ?",
                      {call.characterId, call.now})) {
        answer.passes.push_back(
            {.endTime = PairedFights::TimeText(row.Time("ends")), .passType = row.Int("pass_type")});
    }
    // Every product of the table is listed, with a count of 0 where nothing was bought this
    // period.
    for (const BattlePassData& pass : call.Shared().battlePassData) {
        answer.purchases.push_back(
            {.productId = pass.productId, .purchaseCount = PurchasedNow(call, call.characterId, pass)});
    }
    return answer;
}

/// Spends the price, counts the purchase in its period and adds the pass's days after what is left of it.
ResponseBase Purchase(Call& call, const PurchaseBody& body) {
    const BattlePassData* pass = call.Shared().battlePassData.Find(&BattlePassData::id, body.battlePassId);
    if (!pass) {
        throw Refusal::ByRule("No such battle pass");
    }
    const int bought = PurchasedNow(call, call.characterId, *pass);
    // A limit of 0 or less means no limit. Both refusals come before the spend, so a refused
    // purchase costs nothing.
    if (pass->maxPurchaseCount > 0 && bought >= pass->maxPurchaseCount) {
        throw Refusal::ByRule("The pass is sold out for its period");
    }
    Currencies::Spend(call, call.characterId, pass->costKey, pass->costValue);
    // In a new period `bought` is 0, so the update restarts the row at 1 instead of adding to the
    // old count.
    call.db.Run(
        "INSERT INTO battle_pass_purchases (character, pass, period, count) VALUES (?, ?, ?, ?) ON CONFLICT "
        "(character, pass) DO UPDATE SET period = excluded.period, count = excluded.count",
        {call.characterId, pass->id, Contenders::PeriodStart(pass->purchaseResetType, call.now), bought + 1});
    // Unlike the other reads, this one also finds a pass that has ended.
    const std::optional<Row> held =
        call.db.First("SELECT ends FROM battle_passes WHERE character = ? AND pass_type = ?",
                      {call.characterId, static_cast<int>(pass->passType)});
    // With 30 days bought, a pass with 5 days left then ends 35 days from now, and one that ended
    // 3 days ago ends 30 days from now.
    const DateTime from = held ? std::max(held->Time("ends"), call.now) : call.now;
    // A pass row's `param0` is how many days it lasts.
    const DateTime ends = from + TimeSpan::FromDays(pass->param0);
    // The new product replaces the old one for the whole remaining time, including days bought
    // with another product of the kind.
    call.db.Run(
        "INSERT INTO battle_passes (character, pass_type, pass, ends) VALUES (?, ?, ?, ?) ON CONFLICT "
        "(character, "
        "pass_type) DO UPDATE SET pass = excluded.pass, ends = excluded.ends",
        {call.characterId, static_cast<int>(pass->passType), pass->id, ends});
    Contenders::MailBundle(call, call.characterId, pass->mailBundleId, "battlePass", 1, pass->nameLmk);
    return {};
}

const Route ROUTES[] = {
    {GET, "/battle-pass/{character}", Access::OwnCharacter, GetPasses},
    {POST, "/battle-pass/{character}/purchase", Access::OwnCharacter, Purchase},
};

}  // namespace

// Sums the effects of the one pass held of the battle field's kind. The end is exclusive, as in
// the listing: at the very moment of `ends` the pass no longer counts.
BattleFields::PassEffects BattleFields::PassEffectsOf(Context& context, int characterId) {
    PassEffects effects;
    const std::optional<Row> held =
        context.db.First("SELECT pass FROM battle_passes WHERE character = ? AND pass_type = ? AND ends > ?",
                         {characterId, static_cast<int>(BattlePassType::BattleField), context.now});
    if (!held) {
        return effects;
    }
    const SharedStaticDataWrapper& shared = context.Shared();
    const BattlePassData* pass = shared.battlePassData.Find(&BattlePassData::id, held->Int("pass"));
    // A held pass whose row is not in the table yields an empty list, and so no effects.
    for (const int effectId : pass ? pass->passEffectIds : std::vector<int>{}) {
        const BattlePassEffectData* effect =
            shared.battlePassEffectData.Find(&BattlePassEffectData::id, effectId);
        if (!effect) {
            continue;
        }
        // Effects of one type add up: score bonuses of 10 and 5 make 15 percent. Types that don't
        // concern the battle field are passed over.
        switch (effect->battlePassEffectType) {
            case BattlePassEffectType::AddBattleFieldPlayableCount:
                effects.entries += static_cast<int>(effect->passEffectValue);
                break;
            case BattlePassEffectType::AddBattleFieldPlayableSeconds:
                effects.seconds += static_cast<int>(effect->passEffectValue);
                break;
            case BattlePassEffectType::BattlefieldFieldScoreUp:
                effects.scorePercent += effect->passEffectValue;
                break;
            default:
                break;
        }
    }
    return effects;
}

}  // namespace ember::backend
