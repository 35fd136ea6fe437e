/*
 * Takes a guild member's donations and shop purchases and reports both back in the guild info. The
 * two donation routes differ in how they pick steps, by id or by cost, but both check what is
 * still open today and then pass each step to one shared payment function. Donations and purchases
 * are kept per character with the day or period they belong to, and the same rows serve the checks
 * before a payment and the status shown afterwards. The status is read from the database, so it
 * has to be built after the payments it should show.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/common/ReportedActions.h"
#include "backend/framework/Call.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/Guilds.h"
#include "engine/json/Fields.h"
#include "sdk/cloud/guild/GuildRaidRecords.h"
#include "tables/shared/GuildRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShopRows.h"

// The guild's donations and its shop. Each donation step of `guildDonationData` is made once a Korean day,
// paid here before its rewards, and raises the guild's experience and the member's contribution. The shop
// sells the rows of `guildShopProductData` to members of a guild of their level, within their limit for the
// period of their reset type, paid here; the game grants the store row it bought.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

/// What a step brings the guild and the member, whatever it costs.
constexpr int GUILD_EXP_PER_STEP = 10;
constexpr int CONTRIBUTION_PER_STEP = 10;
/// The purchase popup offers no more than the limit, and a product without one no more than this.
constexpr int MAX_UNITS = 999;

// The primary keys leave one row per character and step, so a new day's donation replaces the old
// row and nothing has to be cleared at midnight. `day` holds the ticks at which the Korean day
// began, not a day number.
const Schema SCHEMA{"guild_donations", {R"(
    CREATE TABLE guild_donations (
        character INTEGER NOT NULL REFERENCES characters,
        step INTEGER NOT NULL,
        day INTEGER NOT NULL,
        PRIMARY KEY (character, step)
    ) STRICT;
    CREATE TABLE guild_shop_purchases (
        character INTEGER NOT NULL REFERENCES characters,
        product INTEGER NOT NULL,
        period INTEGER NOT NULL,
        count INTEGER NOT NULL,
        PRIMARY KEY (character, product)
    ) STRICT
)"}};

// Each moment of one Korean day gives the same value, so a stored day can be compared for plain
// equality.
int64_t Today(Context& context) {
    return Contenders::KoreanDayStart(context.now).Ticks();
}

// A step never donated has no row, and one donated on an earlier day has a row with another `day`;
// both read as not donated.
bool HasDonatedToday(Context& context, int characterId, int step) {
    const std::optional<Row> row = context.db.First(
        "SELECT day FROM guild_donations WHERE character = ? AND step = ?", {characterId, step});
    return row && row->Int64("day") == Today(context);
}

std::vector<DonationStatusDto> StatusOf(Context& context, int characterId) {
    std::vector<DonationStatusDto> steps;
    for (const GuildDonationData& row : context.Shared().guildDonationData) {
        steps.push_back({.id = row.id,
                         .costType = static_cast<int>(row.costType),
                         .costId = static_cast<int>(row.costId),
                         .costValue = row.costValue,
                         .needConfirmPopUp = row.needConfirmPopUp,
                         .rewardIds = row.rewardIds,
                         .rewardValues = row.rewardValues,
                         .rewardUpgrades = row.rewardUpgrades,
                         .hasDonated = HasDonatedToday(context, characterId, row.id)});
    }
    return steps;
}

/// Pays the step, takes it for today and grants its rewards into the answer, summed by item.
void Donate(Call& call, int guildId, const GuildDonationData& step, ResponseDonationDto& answer) {
    // Nothing here checks that the step is still open. Callers must ask HasDonatedToday first,
    // since the REPLACE below would overwrite today's row without complaint and the rewards would
    // be granted again.
    Currencies::Spend(call, call.characterId, static_cast<int>(step.costId), step.costValue);
    call.db.Run("REPLACE INTO guild_donations VALUES (?, ?, ?)", {call.characterId, step.id, Today(call)});
    // The ids and values are parallel lists, and the shorter one ends the loop: three ids with two
    // values grant two rewards.
    for (size_t each = 0; each < step.rewardIds.size() && each < step.rewardValues.size(); ++each) {
        const int64_t item = step.rewardIds[each];
        Currencies::Add(call, call.characterId, static_cast<int>(item), step.rewardValues[each]);
        // A batch passes the same answer through several calls, so an item may already be listed.
        // Two steps that give 100 and 50 of item 7 leave one entry of 150. Both lists grow
        // together, which lets the position in one index the other.
        const auto same = std::ranges::find(answer.rewardIds, item);
        if (same == answer.rewardIds.end()) {
            answer.rewardIds.push_back(item);
            answer.rewardValues.push_back(step.rewardValues[each]);
        } else {
            answer.rewardValues[static_cast<size_t>(same - answer.rewardIds.begin())] +=
                step.rewardValues[each];
        }
    }
    Guilds::AddExp(call, guildId, GUILD_EXP_PER_STEP);
    Guilds::AddContribution(call, call.characterId, CONTRIBUTION_PER_STEP);
    // Announced once per step, so a batch of three steps counts as three donations.
    Announce(call, ActionSeen{call.characterId, MissionPassMissionType::GuildDonation, 1});
}

// For requests whose body names no guild: the guild comes from the caller's own membership, and a
// caller without one is refused.
int GuildOfCaller(Call& call) {
    const std::optional<Guilds::Membership> membership = Guilds::Of(call, call.characterId);
    if (!membership) {
        throw Refusal::ByRule("The character is in no guild");
    }
    return membership->guildId;
}

struct DonateBody {
    int guildId = 0;
    int targetDonationId = 0;

    void Describe(Fields& f) {
        f.Required("guildId", guildId);
        f.Required("targetDonationId", targetDonationId);
    }
};

ResponseDonationDto DonateOne(Call& call, const DonateBody& body) {
    // The guild id comes from the request and is later credited with experience, so membership in
    // that guild is checked before anything is paid.
    Guilds::RequireMember(call, call.characterId, body.guildId);
    const GuildDonationData* step =
        call.Shared().guildDonationData.Find(&GuildDonationData::id, body.targetDonationId);
    Require(step != nullptr, "No such donation");
    if (HasDonatedToday(call, call.characterId, step->id)) {
        throw Refusal::ByRule("That donation is made for today");
    }
    ResponseDonationDto answer;
    Donate(call, body.guildId, *step, answer);
    answer.currentDonationStatus = StatusOf(call, call.characterId);
    return answer;
}

struct DonateByCostBody {
    int costType = 0;
    int costId = 0;
    int isBatch = 0;

    void Describe(Fields& f) {
        f.Required("costType", costType);
        f.Required("costId", costId);
        f.Required("isBatch", isBatch);
    }
};

/// The next step paid with `costId`, or with `isBatch` every one of them left today.
ResponseDonationDto DonateByCost(Call& call, const DonateByCostBody& body) {
    Require(body.isBatch == 0 || body.isBatch == 1, "A batch is 0 or 1");
    const int guildId = GuildOfCaller(call);
    // The open steps are gathered in table order before any is paid. The pointers refer to rows of
    // the shared table, not to copies.
    std::vector<const GuildDonationData*> pending;
    for (const GuildDonationData& step : call.Shared().guildDonationData) {
        if (static_cast<int>(step.costId) == body.costId &&
            static_cast<int>(step.costType) == body.costType &&
            !HasDonatedToday(call, call.characterId, step.id)) {
            pending.push_back(&step);
        }
    }
    if (pending.empty()) {
        throw Refusal::ByRule("No donation of that cost is left today");
    }
    // The list is known not to be empty here, so this keeps the first open step in table order.
    if (body.isBatch == 0) {
        pending.resize(1);
    }
    ResponseDonationDto answer;
    for (const GuildDonationData* step : pending) {
        Donate(call, guildId, *step, answer);
    }
    answer.currentDonationStatus = StatusOf(call, call.characterId);
    return answer;
}

// Names the purchase table for the Contenders templates that count purchases by period.
struct GuildShop {
    static constexpr SqlPart PURCHASES{"guild_shop_purchases"};
};

// Counts are kept under the row's `id`, while requests and answers name a product by `productId`.
// Purchase uses the same `id`, and the two must agree or the counts shown would not match the
// limit.
int PurchasedNow(Context& context, int characterId, const ShopProductData& product) {
    return Contenders::PurchasedInPeriod<GuildShop>(context, characterId, product.id,
                                                    product.purchaseResetType);
}

struct ShopBody {
    int guildId = 0;
    int64_t productId = 0;
    int count = 0;

    void Describe(Fields& f) {
        f.Required("guildId", guildId);
        f.Required("productId", productId);
        f.Required("count", count);
    }
};

ResponseBase Purchase(Call& call, const ShopBody& body) {
    Require(body.count > 0 && body.count <= MAX_UNITS, "The count is out of range");
    Guilds::RequireMember(call, call.characterId, body.guildId);
    const ShopProductData* product =
        call.Shared().guildShopProductData.Find(&ShopProductData::productId, body.productId);
    // A product that is out of service gets the same refusal as one that does not exist.
    if (!product || !product->isService) {
        throw Refusal::ByRule("The guild shop has no such product");
    }
    const std::optional<GuildUnitDto> guild = Guilds::Find(call, body.guildId);
    if (!guild || Guilds::LevelOf(call, guild->exp) < product->minGuildLevel) {
        throw Refusal::ByRule("The guild's level is too low for that product");
    }
    Contenders::PeriodPurchases<GuildShop> purchases(call, call.characterId, product->id,
                                                     product->purchaseResetType);
    // With a reset type of None no limit is passed on, whatever `maxPurchaseCount` says; MAX_UNITS
    // still bounds each single request.
    const bool limited = product->purchaseResetType != ResetType::None;
    if (!purchases.Allows(body.count, limited ? std::optional(product->maxPurchaseCount) : std::nullopt)) {
        throw Refusal::ByRule("The product's limit is reached");
    }
    // The product is widened before multiplying: 999 units at 3,000,000 cost 2,997,000,000, which
    // an int cannot hold.
    Currencies::Spend(call, call.characterId, product->costKey, int64_t{product->costValue} * body.count);
    purchases.Add(call, body.count);
    return {};
}

/// The steps and the shop's counts in the player's own guild info.
void AddToMyGuild(Context& context, const Guilds::MyGuildRead& read) {
    if (!Guilds::Of(context, read.characterId)) {
        return;
    }
    read.answer.currentDonationStatus = StatusOf(context, read.characterId);
    for (const ShopProductData& product : context.Shared().guildShopProductData) {
        // Only products bought in the current period are listed, so one that is absent has a count
        // of zero.
        if (const int count = PurchasedNow(context, read.characterId, product); count > 0) {
            read.answer.purchasedProducts.push_back(
                {.productId = static_cast<int>(product.productId), .purchaseCount = count});
        }
    }
}

// The guild raids listen to the same read but fill other fields of the answer, so the order of the
// two listeners does not matter.
const Listener<Guilds::MyGuildRead> ON_MY_GUILD{AddToMyGuild};

const Route ROUTES[] = {
    {POST, "/guild/{character}/donate/", Access::OwnCharacter, DonateOne},
    {POST, "/guild/{character}/donate/v2", Access::OwnCharacter, DonateByCost},
    {POST, "/guild/{character}/purchase/shop", Access::OwnCharacter, Purchase},
};

}  // namespace
}  // namespace ember::backend
