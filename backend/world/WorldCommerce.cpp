#include <algorithm>
#include <cmath>

#include "backend/common/Server.h"
#include "backend/framework/Schema.h"
#include "backend/routes/Commerce.h"
#include "backend/world/World.h"
#include "engine/base/Random.h"
#include "tables/shared/CommerceRows.h"
#include "tables/shared/OrbRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

// The world's traders: generated characters of each server who keep the market stocked with orbs and
// currencies at fair prices, and who buy what players list at a fair price or below. They act in steps of the
// clock, each step drawing from a source seeded by the world's seed and the step, so a seed replays the same
// market and the other features' seeded draws stay as they were.

namespace ember::backend {
namespace {

using namespace vantel;

constexpr TimeSpan STEP = TimeSpan::FromMinutes(10);
/// A long absence is caught up as this many steps at most, which is enough to turn the market over.
constexpr int MAX_STEPS_AT_ONCE = 36;
constexpr uint64_t COMMERCE_SALT = 0x636f'6d6d'6572'6365;
/// The listings that the world keeps on sale on each server.
constexpr int WORLD_LISTINGS_PER_SERVER = 24;
/// How long a world listing stays on sale.
constexpr TimeSpan WORLD_LISTING_LIFETIME = TimeSpan::FromHours(12);
/// A player's listing waits at least this long on sale before the world may take it.
constexpr TimeSpan WORLD_BUY_DELAY = TimeSpan::FromMinutes(30);
/// The chance in a step that a fairly priced player listing finds a world buyer.
constexpr double WORLD_BUY_CHANCE = 0.25;
/// The world's traders price between these shares of the fair price, and buy up to the first.
constexpr double CHEAPEST_SHARE = 0.8;
constexpr double DEAREST_SHARE = 1.5;
constexpr double FAIR_PRICE_PER_GRADE = 400;
constexpr double FAIR_PRICE_PER_ENCHANT = 0.15;
constexpr int FAIR_PRICE_PER_UNIT = 40;
constexpr int MIN_PRICE = 10;
constexpr int MAX_PRICE = 999'999;
constexpr int MAX_WORLD_AMOUNT = 50;
constexpr int NEW_EXCHANGEABLE_COUNT = 3;

const Schema SCHEMA{"commerce_world", {R"(
    CREATE TABLE commerce_world (
        id INTEGER PRIMARY KEY CHECK (id = 1),
        step INTEGER NOT NULL
    ) STRICT
)"}};

uint64_t WorldSeed(Context& context) {
    const std::optional<Row> world = context.db.First("SELECT seed FROM world");
    return world ? static_cast<uint64_t>(world->Int64("seed")) : 0;
}

int64_t StepOf(DateTime time) {
    return time.Ticks() / STEP.Ticks();
}

int ClampedPrice(double price) {
    return std::clamp(static_cast<int>(std::lround(price)), MIN_PRICE, MAX_PRICE);
}

std::vector<const OrbData*> OrbsOfType(Context& context, int orbType) {
    std::vector<const OrbData*> rows;
    for (const OrbData& row : context.Shared().orbData) {
        if (static_cast<int>(row.orbType) == orbType) {
            rows.push_back(&row);
        }
    }
    return rows;
}

OrdDto DrawOrb(Context& context, RandomSource& random, const OrbData& row) {
    const auto& sets = context.Shared().orbSetData;
    const int setId = sets.empty() ? -1 : sets[random.Range(0, static_cast<int>(sets.size()))].id;
    return {.equippedObjectType = -1,
            .equippedObjectId = -1,
            .equippedObjectPkId = -1,
            .equippedPositionIndex = -1,
            .setEffectId = setId,
            .grade = row.grade,
            .orbId = row.id,
            .enchantLevel = random.Range(0, row.maxEnchantLevel / 2 + 1),
            .enchantableCount = random.Range(0, NEW_EXCHANGEABLE_COUNT + 1),
            .exchangeableCount = random.Range(1, NEW_EXCHANGEABLE_COUNT + 1),
            .craftedEquippedEffectId = -1,
            .craftedUnequippedEffectId = -1};
}

/// One new listing of a random entry of the market; none when the entry has nothing to list.
void ListOne(Context& context, RandomSource& random, int serverId,
             const std::vector<const CommerceData*>& entries) {
    const std::optional<int> seller = World::RandomCharacterOf(context, random, serverId);
    if (!seller || entries.empty()) {
        return;
    }
    const CommerceData& entry = *entries[random.Range(0, static_cast<int>(entries.size()))];
    Commerce::NewListing listing{.serverId = serverId,
                                 .sellerId = *seller,
                                 .release = context.now,
                                 .close = context.now + WORLD_LISTING_LIFETIME,
                                 .isWorld = true};
    if (entry.objectType == ObjectType::Orb) {
        const std::vector<const OrbData*> rows = OrbsOfType(context, entry.objectId);
        if (rows.empty()) {
            return;
        }
        listing.orb = DrawOrb(context, random, *rows[random.Range(0, static_cast<int>(rows.size()))]);
        listing.currencyKey = -1;
        listing.amount = 1;
    } else {
        const int most =
            std::max(1, std::min(MAX_WORLD_AMOUNT, context.Shared().commerceConstData->maxSalesAmount));
        listing.currencyKey = entry.objectId;
        listing.amount = random.Range(1, most + 1);
    }
    const int fair = Commerce::FairPrice(listing.orb, listing.amount);
    listing.price = ClampedPrice(fair * random.Range(CHEAPEST_SHARE, DEAREST_SHARE));
    Commerce::Add(context, listing);
}

void Restock(Context& context, RandomSource& random, const std::vector<const CommerceData*>& entries) {
    for (int serverId = Server::ID; serverId < Server::ID + World::SERVER_COUNT; ++serverId) {
        const int onSale =
            context.db
                .One(
                    "SELECT count(*) AS n FROM commerce_listings WHERE server = ? AND is_world = 1 "
                    "AND ended = 0 AND buyer = 0 AND close > ?",
                    {serverId, context.now})
                .Int("n");
        for (int count = onSale; count < WORLD_LISTINGS_PER_SERVER; ++count) {
            ListOne(context, random, serverId, entries);
        }
    }
}

/// A player's public listing, on sale a while at a fair price or below, may find a generated buyer, who pays
/// and takes it like a player would; its seller settles as usual.
void BuyFromPlayers(Context& context, RandomSource& random) {
    for (const Row& listing : context.db.Rows("SELECT * FROM commerce_listings WHERE is_world = 0 AND ended "
                                              "= 0 AND buyer = 0 AND secret = 0 AND "
                                              "release <= ? AND close > ? ORDER BY id",
                                              {context.now - WORLD_BUY_DELAY, context.now})) {
        std::optional<OrdDto> orb;
        if (listing.Int("currency_key") < 0) {
            orb = Json::Parse<OrdDto>(listing.Text("orb"));
        }
        const int fair = Commerce::FairPrice(orb, listing.Int("amount"));
        if (listing.Int("price") > fair * CHEAPEST_SHARE || random.Range(0.0, 1.0) >= WORLD_BUY_CHANCE) {
            continue;
        }
        const std::optional<int> buyer = World::RandomCharacterOf(context, random, listing.Int("server"));
        if (buyer) {
            context.db.Run("UPDATE commerce_listings SET buyer = ?, bought = ? WHERE id = ?",
                           {*buyer, context.now, listing.Int("id")});
        }
    }
}

}  // namespace

int Commerce::FairPrice(const std::optional<OrdDto>& orb, int amount) {
    if (!orb) {
        return ClampedPrice(FAIR_PRICE_PER_UNIT * amount);
    }
    const double byGrade = FAIR_PRICE_PER_GRADE * std::pow(2.0, orb->grade);
    return ClampedPrice(byGrade * (1 + FAIR_PRICE_PER_ENCHANT * orb->enchantLevel));
}

void Commerce::GrowWorld(Context& context) {
    const int64_t now = StepOf(context.now);
    const std::optional<Row> last = context.db.First("SELECT step FROM commerce_world");
    if (last && last->Int64("step") >= now) {
        return;
    }
    std::vector<const CommerceData*> entries;
    for (const CommerceData& entry : context.Shared().commerceData) {
        if (entry.enable) {
            entries.push_back(&entry);
        }
    }
    const int64_t first = last ? std::max(last->Int64("step") + 1, now - MAX_STEPS_AT_ONCE + 1) : now;
    const uint64_t seed = WorldSeed(context) ^ COMMERCE_SALT;
    for (int64_t step = first; step <= now; ++step) {
        SeededRandom random(seed ^ static_cast<uint64_t>(step));
        BuyFromPlayers(context, random);
        Restock(context, random, entries);
    }
    context.db.Run("REPLACE INTO commerce_world VALUES (1, ?)", {now});
}

}  // namespace ember::backend
