#include "backend/routes/Commerce.h"

#include <algorithm>
#include <cmath>

#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/common/Mails.h"
#include "backend/framework/Call.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/framework/SqlText.h"
#include "backend/routes/Orbs.h"
#include "backend/routes/Vips.h"
#include "backend/world/World.h"
#include "engine/base/Errors.h"
#include "engine/base/Random.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "sdk/cloud/commerce/CommerceRecords.h"
#include "tables/shared/CommerceRows.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/OrbRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/MailType.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

/// An orb listing's currency key.
constexpr int ORB_KEY = -1;
constexpr int NONE = -1;
/// The sale popup keeps prices within these.
constexpr int MIN_PRICE = 10;
constexpr int MAX_PRICE = 999'999;
constexpr int MAX_PAGE_LENGTH = 100;
/// The history shows the latest trades.
constexpr int HISTORY_LENGTH = 100;
/// The password popup takes six digits.
constexpr size_t PASSWORD_LENGTH = 6;
constexpr size_t SALT_BYTES = 16;
constexpr size_t STRING_ID_LENGTH = 8;
constexpr const char* STRING_ID_ALPHABET = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
/// How long after its close an unsold listing waits for its seller to take it back.
constexpr TimeSpan UNCLAIMED_RETURN = TimeSpan::FromDays(7);
// The codes by which the game picks its notice. A wrong password is a refusal whose failure count stays, so
// it is an answer and not an undone call.
constexpr int WRONG_PASSWORD = 8;
constexpr int NO_TRIES_LEFT = 11;
constexpr int TOO_EARLY = 13;
/// A listing's wrong passwords are counted by the account that types them, and once they reach the table's
/// limit the listing takes no tries of that account for this long, then starts afresh. So a guesser closes it
/// to itself alone and never to the buyer who was given the password.
constexpr TimeSpan CLOSED_TO_TRIES = TimeSpan::FromHours(1);
/// They are counted by the listing as well, whoever types them, and once they reach this many the listing is
/// guarded until `CLOSED_TO_TRIES` after the last of them: while it is, an account that typed a wrong
/// password within that time has no tries left, and one that typed none tries as always. So however many
/// accounts its operator invited, each guesses one password an hour at a listing under a flood, and the buyer
/// who was given the password is never kept out by the guesses of others. Two accounts' worth at the table's
/// limit of five.
constexpr int MOST_LISTING_FAILS = 10;

/// What the search and its count read: the listings of a server on sale now, each filter empty or met.
constexpr SqlPart ON_SALE_FILTER{
    " FROM commerce_listings WHERE server = ? AND ended = 0 AND buyer = 0 AND secret = 0 AND release <= ? "
    "AND close > ? "
    "AND (json_array_length(?) = 0 OR (currency_key >= 0) IN (SELECT value FROM json_each(?))) "
    "AND (json_array_length(?) = 0 OR orb_type IN (SELECT value FROM json_each(?))) "
    "AND (json_array_length(?) = 0 OR grade IN (SELECT value FROM json_each(?))) "
    "AND (json_array_length(?) = 0 OR enchant IN (SELECT value FROM json_each(?))) "
    "AND (json_array_length(?) = 0 OR enchantable IN (SELECT value FROM json_each(?))) "
    "AND (json_array_length(?) = 0 OR set_id IN (SELECT value FROM json_each(?))) "
    "AND (json_array_length(?) = 0 OR currency_key IN (SELECT value FROM json_each(?)))"};
/// One kind of object: a currency, or an orb row with a set (any set for -1).
constexpr SqlPart OF_KIND{
    " FROM commerce_listings WHERE server = ? AND currency_key = ? AND orb_id = ? AND (? < 0 OR set_id = ?)"};
constexpr SqlPart ON_SALE{" AND ended = 0 AND buyer = 0 AND secret = 0 AND release <= ? AND close > ?"};

/// How a listing ended other than by a purchase.
enum class Ended {
    OPEN = 0,
    CANCELLED = 1,
    RETURNED = 2,
};

const Schema SCHEMA{"commerce",
                    {R"(
    CREATE TABLE commerce_listings (
        id INTEGER PRIMARY KEY,
        uuid TEXT NOT NULL UNIQUE,
        server INTEGER NOT NULL,
        seller INTEGER NOT NULL,
        buyer INTEGER NOT NULL DEFAULT 0,
        is_world INTEGER NOT NULL,
        currency_key INTEGER NOT NULL,
        orb TEXT NOT NULL,
        orb_id INTEGER NOT NULL,
        orb_type INTEGER NOT NULL,
        grade INTEGER NOT NULL,
        set_id INTEGER NOT NULL,
        enchant INTEGER NOT NULL,
        enchantable INTEGER NOT NULL,
        price INTEGER NOT NULL,
        amount INTEGER NOT NULL,
        charge INTEGER NOT NULL,
        secret INTEGER NOT NULL DEFAULT 0,
        string_id TEXT NOT NULL DEFAULT '',
        password_salt TEXT NOT NULL DEFAULT '',
        password_hash TEXT NOT NULL DEFAULT '',
        registered INTEGER NOT NULL,
        release INTEGER NOT NULL,
        close INTEGER NOT NULL,
        bought INTEGER NOT NULL DEFAULT 0,
        settled INTEGER NOT NULL DEFAULT 0,
        ended INTEGER NOT NULL DEFAULT 0
    ) STRICT;
    CREATE INDEX commerce_on_sale ON commerce_listings (server, ended, buyer, close);
    CREATE INDEX commerce_of_seller ON commerce_listings (seller);
    CREATE INDEX commerce_of_buyer ON commerce_listings (buyer);
    CREATE INDEX commerce_by_string_id ON commerce_listings (string_id);
    CREATE TABLE commerce_attempts (
        listing INTEGER NOT NULL,
        character INTEGER NOT NULL,
        fails INTEGER NOT NULL,
        next INTEGER NOT NULL,
        PRIMARY KEY (listing, character)
    ) STRICT
)",
                     // A listing's wrong passwords, whoever typed them, since fresh characters
                     // would each have had tries of their own.
                     R"(
    DROP TABLE commerce_attempts;
    CREATE TABLE commerce_password_tries (
        listing INTEGER PRIMARY KEY,
        fails INTEGER NOT NULL,
        next INTEGER NOT NULL
    ) STRICT
)",
                     // By the account that typed them, so that a guesser never closes a listing to its
                     // buyer; the characters of an account share its tries.
                     R"(
    DROP TABLE commerce_password_tries;
    CREATE TABLE commerce_password_tries (
        listing INTEGER NOT NULL,
        account INTEGER NOT NULL,
        fails INTEGER NOT NULL,
        next INTEGER NOT NULL,
        PRIMARY KEY (listing, account)
    ) STRICT
)",
                     // And by the listing, whoever typed them, so that many accounts together try only
                     // so many.
                     R"(
    CREATE TABLE commerce_listing_tries (
        listing INTEGER PRIMARY KEY,
        fails INTEGER NOT NULL,
        closed_until INTEGER NOT NULL
    ) STRICT
)",
                     // The guesses of others never close a listing to its buyer: past the listing's count,
                     // only the accounts that typed a wrong password of late wait.
                     R"(
    ALTER TABLE commerce_password_tries ADD COLUMN last INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE commerce_listing_tries RENAME COLUMN closed_until TO guarded_until
)"}};

struct ExchangeBody {
    std::string exchangeUuid;

    void Describe(Fields& f) { f.Required("exchangeUuid", exchangeUuid); }
};

/// A purchase carries the password only for a private listing.
struct PurchaseBody : ExchangeBody {
    std::string password;

    void Describe(Fields& f) {
        ExchangeBody::Describe(f);
        f("password", password);
    }
};

struct PasswordBody : ExchangeBody {
    std::string password;

    void Describe(Fields& f) {
        ExchangeBody::Describe(f);
        f.Required("password", password);
    }
};

struct RegisterBody {
    int objectType = 0;
    int objectKey = 0;
    int price = 0;
    int amount = 0;
    int secretFlag = 0;
    std::string password;

    void Describe(Fields& f) {
        f.Required("objectType", objectType);
        f.Required("objectKey", objectKey);
        f.Required("price", price);
        f.Required("amount", amount);
        f.Required("secretFlag", secretFlag);
        f("password", password);
    }
};

struct SettleBody {
    std::vector<std::string> exchangeUuids;

    void Describe(Fields& f) { f.Required("exchangeUuids", exchangeUuids); }
};

const CommerceConstData& Settings(Context& context) {
    return *context.Shared().commerceConstData;
}

std::string IsoOf(const Row& row, const std::string& column) {
    return row.Int64(column) == 0 ? std::string() : row.IsoTime(column);
}

std::string IsoOf(DateTime time) {
    return time.ToString("o");
}

/// A listing as the buyer sees it; only its seller gets the code of a private one.
CommerceProductDto ProductOf(const Row& row, int viewerId) {
    const bool isOrb = row.Int("currency_key") < 0;
    CommerceProductDto product{.id = row.Int("id"),
                               .objectRegisteredPrice = row.Int("price"),
                               .objectRegisteredAmount = row.Int("amount"),
                               .exchangeUuid = row.Text("uuid"),
                               .objectType = static_cast<int>(isOrb ? ObjectType::Orb : ObjectType::Currency),
                               .releaseTime = IsoOf(row, "release"),
                               .closeTime = IsoOf(row, "close"),
                               .buyTime = IsoOf(row, "bought"),
                               .settleTime = IsoOf(row, "settled"),
                               .sellerCharacterId = row.Int("seller"),
                               .buyerCharacterId = row.Int("buyer"),
                               .charge = row.Int("charge"),
                               .currencyKey = row.Int("currency_key"),
                               .totalCount = 1,
                               .isSecret = row.Bool("secret")};
    if (isOrb) {
        product.orb = Json::Parse<OrdDto>(row.Text("orb"));
    }
    if (product.isSecret && row.Int("seller") == viewerId) {
        product.stringId = row.Text("string_id");
    }
    return product;
}

std::vector<int> ListOf(Call& call, const std::string& name) {
    try {
        return Json::Parse<std::vector<int>>(call.Query(name));
    } catch (const ParseError&) {
        Require(false, "A filter is no list of numbers");
        return {};
    }
}

/// The seller keeps the price less the commission, rounded half to even as the sale popup shows it.
int ChargeOf(Context& context, int price) {
    const float share = static_cast<float>(price) * (1 - Settings(context).commission);
    return price - static_cast<int>(std::nearbyint(share));
}

DateTime DayEnd(Context& context) {
    return Contenders::KoreanDayStart(context.now) + TimeSpan::FromDays(1);
}

/// Private trades a character may make in a Korean day, as its VIP level grants them.
int SecretSellsADay(Context& context, int characterId) {
    return Vips::WholeBuffOf(context, characterId, BuffType::EXCHANGE_SECRET_SELL_COUNT_DAILY_UP);
}

int SecretBuysADay(Context& context, int characterId) {
    return Vips::WholeBuffOf(context, characterId, BuffType::EXCHANGE_SECRET_BUY_COUNT_DAILY_UP);
}

int SecretSellsToday(Context& context, int characterId) {
    return context.db
        .One(
            "SELECT count(*) AS n FROM commerce_listings WHERE seller = ? AND secret = 1 AND registered >= ?",
            {characterId, Contenders::KoreanDayStart(context.now)})
        .Int("n");
}

int SecretBuysToday(Context& context, int characterId) {
    return context.db
        .One("SELECT count(*) AS n FROM commerce_listings WHERE buyer = ? AND secret = 1 AND bought >= ?",
             {characterId, Contenders::KoreanDayStart(context.now)})
        .Int("n");
}

void AddCounters(Context& context, int characterId, ResponseGetCommerceProductList& answer) {
    answer.secretSellCount = SecretSellsToday(context, characterId);
    answer.secretSellCountLimit = SecretSellsADay(context, characterId);
    answer.secretBuyCount = SecretBuysToday(context, characterId);
    answer.secretBuyCountLimit = SecretBuysADay(context, characterId);
    answer.nextSecretSellResetTime = IsoOf(DayEnd(context));
    answer.nextSecretBuyResetTime = answer.nextSecretSellResetTime;
}

/// A currency goes back as mail, which grants it at the receipt; an orb goes straight back to the bag.
void ReturnToSeller(Context& context, const Row& listing) {
    const int sellerId = listing.Int("seller");
    if (listing.Int("currency_key") < 0) {
        Orbs::Give(context, sellerId, Json::Parse<OrdDto>(listing.Text("orb")), false);
        return;
    }
    Mails::Send(context, sellerId,
                {.bundle = {.itemId = listing.Int("currency_key"),
                            .mailType = static_cast<int>(MailType::Normal),
                            .itemCount = listing.Int("amount")},
                 .tag = "commerce"});
}

/// A generated trader's unsold listing simply ends at its close. A player's stays in the seller's list to be
/// taken back, and only one left a week past its close goes back by itself, so that nothing is lost.
void CloseExpired(Context& context) {
    context.db.Run(
        "UPDATE commerce_listings SET ended = ? WHERE is_world = 1 AND ended = 0 AND buyer = 0 AND "
        "close <= ?",
        {static_cast<int>(Ended::RETURNED), context.now});
    for (const Row& listing : context.db.Rows(
             "SELECT * FROM commerce_listings WHERE is_world = 0 AND ended = 0 AND buyer = 0 AND close <= ?",
             {context.now - UNCLAIMED_RETURN})) {
        ReturnToSeller(context, listing);
        context.db.Run("UPDATE commerce_listings SET ended = ? WHERE id = ?",
                       {static_cast<int>(Ended::RETURNED), listing.Int("id")});
    }
}

/// Every call of the market first brings it up to the clock.
void Settle(Context& context) {
    CloseExpired(context);
    Commerce::GrowWorld(context);
}

/// A listing of the caller's server that is on sale now.
Row OnSale(Call& call, const std::string& uuid) {
    const std::optional<Row> listing = call.db.First(
        "SELECT * FROM commerce_listings WHERE uuid = ? AND server = ? AND ended = 0 AND buyer = 0 AND "
        "release <= ? AND close > ?",
        {uuid, World::ServerOf(call, call.characterId), call.now, call.now});
    if (!listing) {
        throw Refusal::ByRule("The listing is not on sale");
    }
    if (listing->Int("seller") == call.characterId) {
        throw Refusal::ByRule("The listing is the caller's own");
    }
    return *listing;
}

std::string HashOf(const std::string& salt, const std::string& password) {
    return Encoding::ToBase64(Crypto::Sha256(salt + password));
}

struct Attempts {
    int fails = 0;
    DateTime next;
    /// The account's last wrong password.
    DateTime last;
};

bool ReachesLimit(Context& context, int fails) {
    const int limit = Settings(context).maxPasswordValidationLimit;
    return limit >= 1 && fails >= limit;
}

/// The caller's account's wrong passwords for a listing since it last opened to them; once the time that
/// closed it to them is over, they start afresh.
Attempts AttemptsOf(Call& call, int listingId) {
    const std::optional<Row> row = call.db.First(
        "SELECT fails, next, last FROM commerce_password_tries WHERE listing = ? AND account = ?",
        {listingId, call.accountId});
    if (!row) {
        return {};
    }
    const Attempts attempts{row->Int("fails"), row->Time("next"), row->Time("last")};
    if (ReachesLimit(call, attempts.fails) && attempts.next <= call.now) {
        return {};
    }
    return attempts;
}

/// The end of the listing's guard against a flood of guessers; none when it has none.
DateTime GuardedUntil(Call& call, int listingId) {
    const std::optional<Row> row =
        call.db.First("SELECT guarded_until FROM commerce_listing_tries WHERE listing = ?", {listingId});
    return row ? row->Time("guarded_until") : DateTime();
}

/// While the listing is guarded, an account that typed a wrong password there of late waits until
/// `CLOSED_TO_TRIES` after it; an account that typed none never waits for it.
DateTime HeldBackUntil(Call& call, int listingId, const Attempts& attempts) {
    const DateTime heldUntil = attempts.last + CLOSED_TO_TRIES;
    if (attempts.fails == 0 || heldUntil <= call.now || GuardedUntil(call, listingId) <= call.now) {
        return DateTime();
    }
    return heldUntil;
}

/// Counts a failure by the listing; past its limit each failure guards it for a while, and its count starts
/// afresh once the guard is over.
void CountListingFailure(Call& call, int listingId) {
    const std::optional<Row> row = call.db.First(
        "SELECT fails, guarded_until FROM commerce_listing_tries WHERE listing = ?", {listingId});
    const bool isFresh =
        !row || (row->Int("fails") >= MOST_LISTING_FAILS && row->Time("guarded_until") <= call.now);
    const int fails = (isFresh ? 0 : row->Int("fails")) + 1;
    const DateTime guardedUntil = fails >= MOST_LISTING_FAILS ? call.now + CLOSED_TO_TRIES : DateTime();
    call.db.Run("REPLACE INTO commerce_listing_tries VALUES (?, ?, ?)", {listingId, fails, guardedUntil});
}

/// Each failure waits longer, by the table's steps, the last of which repeats; the failure that reaches the
/// limit closes the listing to the trier for a while.
DateTime NextTryAfter(Context& context, int fails) {
    if (ReachesLimit(context, fails)) {
        return context.now + CLOSED_TO_TRIES;
    }
    const std::vector<int>& steps = Settings(context).passwordInputCoolTimeSeconds;
    if (steps.empty()) {
        return context.now;
    }
    const size_t step = std::min(static_cast<size_t>(fails - 1), steps.size() - 1);
    return context.now + TimeSpan::FromSeconds(steps[step]);
}

/// What the trier is shown: its own failures, and its next try no sooner than the listing's guard lets it.
Attempts ShownAttemptsOf(Call& call, int listingId) {
    Attempts attempts = AttemptsOf(call, listingId);
    attempts.next = std::max(attempts.next, HeldBackUntil(call, listingId, attempts));
    return attempts;
}

ResponseValidationInfo ValidationOf(Context& context, const Attempts& attempts) {
    return {.validationFailCount = attempts.fails,
            .validationFailCountLimit = Settings(context).maxPasswordValidationLimit,
            .nextCanValidationTime = attempts.next > context.now ? IsoOf(attempts.next) : std::string()};
}

/// Checks a password against a private listing and counts a failure, which is kept whatever the call goes on
/// to do. A listing that must wait for the trier, or is closed to it, is not checked. Answers the envelope's
/// code: 0 for the right password.
int CheckPassword(Call& call, const Row& listing, const std::string& password) {
    const int listingId = listing.Int("id");
    Attempts attempts = AttemptsOf(call, listingId);
    if (attempts.next > call.now) {
        return ReachesLimit(call, attempts.fails) ? NO_TRIES_LEFT : TOO_EARLY;
    }
    if (HeldBackUntil(call, listingId, attempts) > call.now) {
        return NO_TRIES_LEFT;
    }
    const std::string tried = HashOf(listing.Text("password_salt"), password);
    if (Crypto::SecretsEqual(tried, listing.Text("password_hash"))) {
        return 0;
    }
    ++attempts.fails;
    attempts.next = NextTryAfter(call, attempts.fails);
    call.db.Run(
        "REPLACE INTO commerce_password_tries (listing, account, fails, next, last) VALUES (?, ?, ?, ?, ?)",
        {listingId, call.accountId, attempts.fails, attempts.next, call.now});
    CountListingFailure(call, listingId);
    return WRONG_PASSWORD;
}

/// The market's figures of one kind of object: the cheapest on sale, and the average and last of its sales;
/// a currency's by the unit.
CommercePriceInformationDto PricesOf(Context& context, int serverId, int orbId, int setId, int currencyKey) {
    const Database::Parameters kind{serverId, currencyKey, orbId, setId, setId};
    Database::Parameters onSale = kind;
    onSale.insert(onSale.end(), {context.now, context.now});
    const Row lowest = context.db.One(
        JOINED_SQL<"SELECT COALESCE(min(CAST(price AS REAL) / amount), 0.0) AS unit", OF_KIND, ON_SALE>,
        onSale);
    const Row mean =
        context.db.One(JOINED_SQL<"SELECT COALESCE(avg(CAST(price AS REAL) / amount), 0.0) AS unit", OF_KIND,
                                  " AND buyer != 0">,
                       kind);
    const std::optional<Row> last =
        context.db.First(JOINED_SQL<"SELECT CAST(price AS REAL) / amount AS unit", OF_KIND,
                                    " AND buyer != 0 ORDER BY bought DESC, id DESC">,
                         kind);
    return {.minPrice = static_cast<float>(lowest.Real("unit")),
            .avgPrice = static_cast<float>(mean.Real("unit")),
            .lastPrice = static_cast<float>(last ? last->Real("unit") : 0)};
}

/// A listing as a buyer finds it, with its kind's market figures. It is itself on sale, so the lowest price
/// is never above its own, also when it is the only one or a private one, which the public figures leave out.
CommerceProductDto WithPrices(Context& context, int serverId, CommerceProductDto product, const Row& row) {
    // A currency's row holds no orb and no set, as the figures of a currency ask.
    const CommercePriceInformationDto prices =
        PricesOf(context, serverId, row.Int("orb_id"), row.Int("set_id"), product.currencyKey);
    const float ownUnit = static_cast<float>(product.objectRegisteredPrice) / product.objectRegisteredAmount;
    const bool othersOnSale = prices.minPrice > 0;
    product.minPrice = othersOnSale ? std::min(prices.minPrice, ownUnit) : ownUnit;
    product.avgPrice = prices.avgPrice;
    product.lastPrice = prices.lastPrice;
    return product;
}

ResponseGetCommerceProductList Search(Call& call) {
    Settle(call);
    const std::vector<int> objectTypes = ListOf(call, "objectTypes");
    const std::vector<int> orbTypes = ListOf(call, "orbTypes");
    const std::vector<int> rarities = ListOf(call, "rarities");
    const std::vector<int> enchantLevels = ListOf(call, "enchantLevels");
    const std::vector<int> enchantableCounts = ListOf(call, "enchantableCounts");
    const std::vector<int> orbSetIds = ListOf(call, "orbSetIds");
    const std::vector<int> currencyKeys = ListOf(call, "currencyKeys");
    const std::string& order = call.Query("priceOrder");
    Require(order == "ASC" || order == "DESC" || order == "ASC_EACH" || order == "DESC_EACH",
            "No such price order");
    const int page = call.QueryInt("page");
    const int count = call.QueryInt("count");
    Require(page >= 1 && count >= 1 && count <= MAX_PAGE_LENGTH, "The page is out of range");

    const int direction = order.starts_with("DESC") ? -1 : 1;
    const int byUnit = order.ends_with("_EACH") ? 1 : 0;
    const int serverId = World::ServerOf(call, call.characterId);
    const Database::Parameters filters{serverId,
                                       call.now,
                                       call.now,
                                       Json::Write(objectTypes),
                                       Json::Write(objectTypes),
                                       Json::Write(orbTypes),
                                       Json::Write(orbTypes),
                                       Json::Write(rarities),
                                       Json::Write(rarities),
                                       Json::Write(enchantLevels),
                                       Json::Write(enchantLevels),
                                       Json::Write(enchantableCounts),
                                       Json::Write(enchantableCounts),
                                       Json::Write(orbSetIds),
                                       Json::Write(orbSetIds),
                                       Json::Write(currencyKeys),
                                       Json::Write(currencyKeys)};
    ResponseGetCommerceProductList answer;
    answer.totalCount = call.db.One(JOINED_SQL<"SELECT count(*) AS n", ON_SALE_FILTER>, filters).Int("n");
    Database::Parameters paged = filters;
    paged.insert(paged.end(), {byUnit, direction, count, (page - 1) * count});
    for (const Row& row : call.db.Rows(
             JOINED_SQL<"SELECT *", ON_SALE_FILTER,
                        " ORDER BY (CASE WHEN ? THEN CAST(price AS REAL) / amount ELSE price END) * ?, "
                        "id LIMIT ? OFFSET ?">,
             paged)) {
        answer.objects.push_back(WithPrices(call, serverId, ProductOf(row, call.characterId), row));
    }
    AddCounters(call, call.characterId, answer);
    return answer;
}

CommercePriceInformationDto PriceInformation(Call& call) {
    Settle(call);
    const int objectType = call.QueryInt("objectType");
    Require(objectType == static_cast<int>(ObjectType::Orb) ||
                objectType == static_cast<int>(ObjectType::Currency),
            "No such object type");
    const bool isOrb = objectType == static_cast<int>(ObjectType::Orb);
    return PricesOf(call, World::ServerOf(call, call.characterId), isOrb ? call.QueryInt("orbId") : NONE,
                    isOrb ? call.QueryInt("setEffectId") : NONE,
                    isOrb ? ORB_KEY : call.QueryInt("currencyKey"));
}

/// One entry per currency asked for: how many are on sale, and its prices.
ResponseGetCommerceProductList CurrencyInformation(Call& call) {
    Settle(call);
    const int serverId = World::ServerOf(call, call.characterId);
    ResponseGetCommerceProductList answer;
    for (const int key : ListOf(call, "currencyKeys")) {
        Require(key >= 0, "A currency key is negative");
        const CommercePriceInformationDto prices = PricesOf(call, serverId, NONE, NONE, key);
        const int onSale = call.db
                               .One(JOINED_SQL<"SELECT count(*) AS n", OF_KIND, ON_SALE>,
                                    {serverId, key, NONE, NONE, NONE, call.now, call.now})
                               .Int("n");
        answer.objects.push_back({.objectType = static_cast<int>(ObjectType::Currency),
                                  .currencyKey = key,
                                  .minPrice = prices.minPrice,
                                  .avgPrice = prices.avgPrice,
                                  .lastPrice = prices.lastPrice,
                                  .totalCount = onSale});
    }
    answer.totalCount = static_cast<int>(answer.objects.size());
    return answer;
}

ResponseGetCommerceProductList SearchByStringId(Call& call) {
    Settle(call);
    const int serverId = World::ServerOf(call, call.characterId);
    ResponseGetCommerceProductList answer;
    for (const Row& row : call.db.Rows(
             "SELECT * FROM commerce_listings WHERE string_id = ? AND string_id != '' AND server = ? AND "
             "ended = 0 "
             "AND buyer = 0 AND release <= ? AND close > ? ORDER BY id",
             {call.Query("stringId"), serverId, call.now, call.now})) {
        CommerceProductDto product = WithPrices(call, serverId, ProductOf(row, call.characterId), row);
        const ResponseValidationInfo validation = ValidationOf(call, ShownAttemptsOf(call, product.id));
        product.validationFailCount = validation.validationFailCount;
        product.validationFailCountLimit = validation.validationFailCountLimit;
        product.nextCanValidationTime = validation.nextCanValidationTime;
        answer.objects.push_back(std::move(product));
    }
    answer.totalCount = static_cast<int>(answer.objects.size());
    AddCounters(call, call.characterId, answer);
    return answer;
}

/// The caller's listings that still wait: on sale, waiting for release, or sold and not yet settled.
ResponseGetCommerceProductList MyListings(Call& call) {
    Settle(call);
    ResponseGetCommerceProductList answer;
    for (const Row& row : call.db.Rows(
             "SELECT * FROM commerce_listings WHERE seller = ? AND ended = 0 AND settled = 0 ORDER BY id",
             {call.characterId})) {
        answer.objects.push_back(ProductOf(row, call.characterId));
    }
    answer.totalCount = static_cast<int>(answer.objects.size());
    AddCounters(call, call.characterId, answer);
    return answer;
}

ResponseGetCommerceProductList History(Call& call) {
    Settle(call);
    ResponseGetCommerceProductList answer;
    for (const Row& row : call.db.Rows("SELECT * FROM commerce_listings WHERE buyer != 0 AND (seller = ? OR "
                                       "buyer = ?) ORDER BY bought DESC, id DESC LIMIT ?",
                                       {call.characterId, call.characterId, HISTORY_LENGTH})) {
        answer.objects.push_back(ProductOf(row, call.characterId));
    }
    answer.totalCount = static_cast<int>(answer.objects.size());
    return answer;
}

/// The market's entry for that object, which must be open for trade.
const CommerceData& EntryOf(Context& context, ObjectType type, int objectId) {
    for (const CommerceData& entry : context.Shared().commerceData) {
        if (entry.enable && entry.objectType == type && entry.objectId == objectId) {
            return entry;
        }
    }
    throw Refusal::ByRule("The market does not trade that");
}

DateTime ReleaseOf(Context& context, bool secret, int listingSalt) {
    const CommerceConstData& settings = Settings(context);
    const int low = secret ? settings.secretReleaseMinMinute : settings.releaseMinMinute;
    const int high = std::max(low, secret ? settings.secretReleaseMaxMinute : settings.releaseMaxMinute);
    // The listing's own draw, so that the seeded stream of the other features stays as it was.
    SeededRandom random(static_cast<uint64_t>(listingSalt) * 0x9E37'79B9'7F4A'7C15ULL);
    return context.now + TimeSpan::FromMinutes(random.Range(low, high + 1));
}

int NextListingNumber(Context& context) {
    return context.db.One("SELECT COALESCE(max(id), 0) + 1 AS n FROM commerce_listings").Int("n");
}

int CurrentAmount(Context& context, int characterId, int itemId) {
    for (const CurrencyKeyValue& balance : Currencies::Of(context, characterId).list) {
        if (balance.key == itemId) {
            return static_cast<int>(balance.value);
        }
    }
    return 0;
}

ResponseCommercePurchase Register(Call& call, const RegisterBody& body) {
    Settle(call);
    const CommerceConstData& settings = Settings(call);
    Require(body.price >= MIN_PRICE && body.price <= MAX_PRICE, "The price is out of range");
    Require(body.secretFlag == 0 || body.secretFlag == 1, "No such secret flag");
    const bool secret = body.secretFlag == 1;
    if (secret) {
        Require(body.password.size() == PASSWORD_LENGTH &&
                    std::all_of(body.password.begin(), body.password.end(),
                                [](char c) { return c >= '0' && c <= '9'; }),
                "The password is not six digits");
        if (SecretSellsToday(call, call.characterId) >= SecretSellsADay(call, call.characterId)) {
            throw Refusal::ByRule("No private sales are left today");
        }
    }
    const int onSale =
        call.db
            .One(
                "SELECT count(*) AS n FROM commerce_listings WHERE seller = ? AND ended = 0 AND "
                "settled = 0",
                {call.characterId})
            .Int("n");
    if (settings.maxRegisterCount > 0 && onSale >= settings.maxRegisterCount) {
        throw Refusal::ByRule("The character has as many listings as it may");
    }

    Commerce::NewListing listing{.serverId = World::ServerOf(call, call.characterId),
                                 .sellerId = call.characterId,
                                 .price = body.price};
    ResponseCommercePurchase answer;
    if (body.objectType == static_cast<int>(ObjectType::Orb)) {
        OrdDto orb = Orbs::FreeOrb(call, call.characterId, body.objectKey);
        EntryOf(call, ObjectType::Orb, static_cast<int>(call.Shared().orbData[orb.orbId].orbType));
        if (orb.exchangeableCount < 1) {
            throw Refusal::ByRule("The orb has no trades left");
        }
        Require(body.amount == 1, "An orb is listed alone");
        Orbs::Remove(call, call.characterId, orb.orbPkId);
        listing.orb = orb;
        listing.currencyKey = ORB_KEY;
        listing.amount = 1;
        answer.currencyKey = ORB_KEY;
    } else {
        Require(body.objectType == static_cast<int>(ObjectType::Currency), "No such object type");
        EntryOf(call, ObjectType::Currency, body.objectKey);
        Require(body.amount >= 1 && (settings.maxSalesAmount < 1 || body.amount <= settings.maxSalesAmount),
                "The amount is out of range");
        Currencies::Spend(call, call.characterId, body.objectKey, body.amount);
        listing.currencyKey = body.objectKey;
        listing.amount = body.amount;
        answer.currencyKey = body.objectKey;
        answer.currentAmount = CurrentAmount(call, call.characterId, body.objectKey);
    }
    const int number = NextListingNumber(call);
    listing.release = ReleaseOf(call, secret, number);
    const int closeHours = secret ? settings.secretCloseOffSetHour : settings.closeOffSetHour;
    listing.close = listing.release + TimeSpan::FromHours(closeHours);
    const int id = Commerce::Add(call, listing);
    if (secret) {
        const std::string salt = Encoding::ToBase64(Crypto::RandomBytes(SALT_BYTES));
        call.db.Run(
            "UPDATE commerce_listings SET secret = 1, string_id = ?, password_salt = ?, password_hash = ? "
            "WHERE "
            "id = ?",
            {Crypto::RandomText(STRING_ID_LENGTH, STRING_ID_ALPHABET), salt, HashOf(salt, body.password),
             id});
    }
    answer.exchangeUuid = call.db.One("SELECT uuid FROM commerce_listings WHERE id = ?", {id}).Text("uuid");
    return answer;
}

ResponseCommercePurchase Purchase(Call& call, const PurchaseBody& body) {
    Settle(call);
    const Row listing = OnSale(call, body.exchangeUuid);
    const bool secret = listing.Bool("secret");
    if (secret) {
        if (SecretBuysToday(call, call.characterId) >= SecretBuysADay(call, call.characterId)) {
            throw Refusal::ByRule("No private purchases are left today");
        }
        if (body.password.empty()) {
            throw Refusal::ByRule("A private listing needs its password");
        }
        // A refusal is an answer here, not an undone call, so that a failure stays counted.
        if (const int code = CheckPassword(call, listing, body.password); code != 0) {
            ResponseCommercePurchase refused;
            refused.successCode = code;
            return refused;
        }
    }
    const int price = listing.Int("price");
    Currencies::Spend(call, call.characterId, Commerce::DEMON_GEM_ITEM_ID, price);
    ResponseCommercePurchase answer{.exchangeUuid = listing.Text("uuid")};
    if (listing.Int("currency_key") < 0) {
        OrdDto orb = Json::Parse<OrdDto>(listing.Text("orb"));
        --orb.exchangeableCount;
        orb.orbPkId = Orbs::Give(call, call.characterId, orb, true);
        answer.purchasedOrb = orb;
        answer.currencyKey = ORB_KEY;
    } else {
        const int key = listing.Int("currency_key");
        Currencies::Add(call, call.characterId, key, listing.Int("amount"));
        answer.currencyKey = key;
        answer.currentAmount = CurrentAmount(call, call.characterId, key);
    }
    call.db.Run("UPDATE commerce_listings SET buyer = ?, bought = ? WHERE id = ?",
                {call.characterId, call.now, listing.Int("id")});
    // A generated seller settles at once.
    if (listing.Bool("is_world")) {
        call.db.Run("UPDATE commerce_listings SET settled = ? WHERE id = ?", {call.now, listing.Int("id")});
    }
    return answer;
}

ResponseValidationInfo ValidatePassword(Call& call, const PasswordBody& body) {
    Settle(call);
    const Row listing = OnSale(call, body.exchangeUuid);
    if (!listing.Bool("secret")) {
        throw Refusal::ByRule("The listing has no password");
    }
    const int code = CheckPassword(call, listing, body.password);
    ResponseValidationInfo answer = ValidationOf(call, ShownAttemptsOf(call, listing.Int("id")));
    answer.successCode = code;
    return answer;
}

ResponseCommercePurchase Cancel(Call& call, const ExchangeBody& body) {
    Settle(call);
    const std::optional<Row> listing = call.db.First(
        "SELECT * FROM commerce_listings WHERE uuid = ? AND seller = ? AND ended = 0 AND buyer = 0",
        {body.exchangeUuid, call.characterId});
    if (!listing) {
        throw Refusal::ByRule("The listing cannot be cancelled");
    }
    ResponseCommercePurchase answer{.exchangeUuid = body.exchangeUuid};
    const int key = listing->Int("currency_key");
    if (key < 0) {
        Orbs::Give(call, call.characterId, Json::Parse<OrdDto>(listing->Text("orb")), false);
    } else {
        Currencies::Add(call, call.characterId, key, listing->Int("amount"));
        answer.currentAmount = CurrentAmount(call, call.characterId, key);
    }
    answer.currencyKey = key;
    call.db.Run("UPDATE commerce_listings SET ended = ? WHERE id = ?",
                {static_cast<int>(Ended::CANCELLED), listing->Int("id")});
    return answer;
}

ResponseCommerceSettle SettleSales(Call& call, const SettleBody& body) {
    Settle(call);
    Require(!body.exchangeUuids.empty() && body.exchangeUuids.size() <= MAX_PAGE_LENGTH,
            "The settlement lists too many or no listings");
    ResponseCommerceSettle answer;
    for (const std::string& uuid : body.exchangeUuids) {
        const std::optional<Row> listing = call.db.First(
            "SELECT * FROM commerce_listings WHERE uuid = ? AND seller = ? AND buyer != 0 AND settled = 0",
            {uuid, call.characterId});
        if (!listing) {
            throw Refusal::ByRule("A listing has no sale to settle");
        }
        answer.totalReward += listing->Int("price") - listing->Int("charge");
        call.db.Run("UPDATE commerce_listings SET settled = ? WHERE id = ?", {call.now, listing->Int("id")});
    }
    Currencies::Add(call, call.characterId, Commerce::DEMON_GEM_ITEM_ID, answer.totalReward);
    return answer;
}

const Route ROUTES[] = {
    {GET, "/commerce/{character}/object/list", Access::OwnCharacter, Search},
    {GET, "/commerce/{character}/currency/information", Access::OwnCharacter, CurrencyInformation},
    {POST, "/commerce/{character}/object/purchase/", Access::OwnCharacter, Purchase},
    {POST, "/commerce/{character}/object/registration/", Access::OwnCharacter, Register},
    {GET, "/commerce/{character}/object/me/", Access::OwnCharacter, MyListings},
    {POST, "/commerce/{character}/object/registration-cancel/", Access::OwnCharacter, Cancel},
    {POST, "/commerce/{character}/object/settlement/", Access::OwnCharacter, SettleSales},
    {GET, "/commerce/{character}/object/record/me", Access::OwnCharacter, History},
    {GET, "/commerce/{character}/object/price-information", Access::OwnCharacter, PriceInformation},
    {POST, "/commerce/{character}/validate/password/", Access::OwnCharacter, ValidatePassword},
    {GET, "/commerce/{character}/search/string-id", Access::OwnCharacter, SearchByStringId},
};

}  // namespace

int Commerce::Add(Context& context, const NewListing& listing) {
    const OrdDto orb = listing.orb.value_or(OrdDto{.setEffectId = NONE, .grade = NONE, .orbId = NONE});
    const int orbType =
        listing.orb ? static_cast<int>(context.Shared().orbData[listing.orb->orbId].orbType) : NONE;
    return context.db
        .One(
            "INSERT INTO commerce_listings (uuid, server, seller, is_world, currency_key, orb, orb_id, "
            "orb_type, "
            "grade, set_id, enchant, enchantable, price, amount, charge, registered, release, close) VALUES "
            "(?, "
            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id",
            {Encoding::NewUuid(), listing.serverId, listing.sellerId, listing.isWorld ? 1 : 0,
             listing.currencyKey, listing.orb ? Json::Write(*listing.orb) : std::string(), orb.orbId, orbType,
             listing.orb ? orb.grade : NONE, listing.orb ? orb.setEffectId : NONE,
             listing.orb ? orb.enchantLevel : NONE, listing.orb ? orb.enchantableCount : NONE, listing.price,
             listing.amount, ChargeOf(context, listing.price), context.now, listing.release, listing.close})
        .Int("id");
}

}  // namespace ember::backend
