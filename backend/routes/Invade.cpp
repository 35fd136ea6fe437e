/*
 * Runs raids on demon towns as rows that move from under way to succeeded or defended. AddRaid
 * stores the planned load and an end time; nothing leaves the host's stock until the raid is
 * concluded, when TownHeld picks between Defend and EndRaid. Ends are settled lazily, on calls
 * such as Settle and EndRaidsOn, and in the order they fell due, so past events are replayed
 * against the stock as it stood then. Real towns keep their stocks in DemonTown, while generated
 * ones are computed from the clock and get a stored row once a raid has taken something. Readers
 * such as TownOf, RaidOf and UnderWay turn these rows into the records the client shows.
 */
#include "backend/routes/Invade.h"

#include <algorithm>
#include <cmath>

#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/common/Nicknames.h"
#include "backend/common/PairedFights.h"
#include "backend/common/Progress.h"
#include "backend/framework/Schema.h"
#include "backend/routes/DemonTown.h"
#include "backend/routes/Guilds.h"
#include "backend/world/World.h"
#include "engine/base/Random.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/DemonTownRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

// The state of the raids and the towns that both the target lists and the raids read.

namespace ember::backend::Invade {

using namespace vantel;
using PairedFights::FULL_HP;
using PairedFights::NewUuid;
using PairedFights::TimeText;

namespace {

/// A fight lasts at most this long when the table gives no length.
constexpr int FALLBACK_BATTLE_SECONDS = 90;
/// A generated character's lumber mill rises a level every this many stages.
constexpr int STAGES_PER_MILL_LEVEL = 300;
/// A generated town's owner collects its mill once in this many fills of it.
constexpr double FILLS_PER_COLLECTION = 1.5;
/// Keeps the collection hours of one character's currencies apart from the next character's.
constexpr uint64_t COLLECTION_SEED_STRIDE = 1'000'003;
/// A generated raider comes at most once in this many hours of the clock.
constexpr int RAIDER_VISIT_HOURS = 6;
/// A longer absence brings no more raiders than this.
constexpr int MAX_RAIDER_VISITS = 4;

// The defaults carry meaning: status 0 is UNDER_WAY and defender -1 is nobody, so AddRaid can
// leave both out. The numbers in `status` and `kind` are those of RaidStatus and FightKind, so
// renumbering an enum would change what stored rows mean.
const Schema SCHEMA{"invade", {R"(
    -- `amount` is what the server computed at the start; `taken` what the host lost at the end, never more
    -- than it held then.
    CREATE TABLE invade_raids (
        id INTEGER PRIMARY KEY,
        uuid TEXT NOT NULL UNIQUE,
        host INTEGER NOT NULL,
        invader INTEGER NOT NULL,
        currency INTEGER NOT NULL,
        search_type INTEGER NOT NULL,
        started INTEGER NOT NULL,
        ends INTEGER NOT NULL,
        amount INTEGER NOT NULL,
        taken INTEGER NOT NULL DEFAULT 0,
        status INTEGER NOT NULL DEFAULT 0,
        defender INTEGER NOT NULL DEFAULT -1,
        invader_hp REAL NOT NULL DEFAULT 100,
        invader_debuff INTEGER NOT NULL DEFAULT 0,
        auto_defense INTEGER NOT NULL DEFAULT 0,
        help_guild INTEGER NOT NULL DEFAULT 0,
        help_troop INTEGER NOT NULL DEFAULT 0
    ) STRICT;
    CREATE INDEX invade_raids_host ON invade_raids (host, status);
    CREATE INDEX invade_raids_invader ON invade_raids (invader, status);
    CREATE INDEX invade_raids_ends ON invade_raids (status, ends);

    CREATE TABLE invade_fights (
        id INTEGER PRIMARY KEY,
        uuid TEXT NOT NULL,
        kind INTEGER NOT NULL,
        host INTEGER NOT NULL,
        invader INTEGER NOT NULL,
        defender INTEGER NOT NULL,
        invader_debuff INTEGER NOT NULL,
        invader_hp_start REAL NOT NULL,
        started INTEGER NOT NULL,
        closed INTEGER NOT NULL DEFAULT 0,
        is_end INTEGER NOT NULL DEFAULT 0,
        ended INTEGER NOT NULL DEFAULT 0,
        defender_won INTEGER NOT NULL DEFAULT 0,
        invader_hp_end REAL NOT NULL DEFAULT 0,
        defender_hp_end REAL NOT NULL DEFAULT 0
    ) STRICT;
    CREATE INDEX invade_fights_uuid ON invade_fights (uuid, closed);

    CREATE TABLE invade_barriers (
        character INTEGER PRIMARY KEY,
        until INTEGER NOT NULL
    ) STRICT;

    -- A generated town's stock as it stood at `at`; a town never raided is full.
    CREATE TABLE invade_world_stocks (
        character INTEGER NOT NULL,
        currency INTEGER NOT NULL,
        amount INTEGER NOT NULL,
        at INTEGER NOT NULL,
        PRIMARY KEY (character, currency)
    ) STRICT;

    -- Generated raiders have visited the player's town up to here.
    CREATE TABLE invade_visits (
        character INTEGER PRIMARY KEY,
        until INTEGER NOT NULL
    ) STRICT;
)"}};

// A zero or negative length counts as none. OpenFightOf passes the result on as the age at which
// an unfinished fight is stale.
int BattleSeconds(Context& context) {
    const int seconds = Rules(context).invadeDefenseBattleSecond;
    return seconds > 0 ? seconds : FALLBACK_BATTLE_SECONDS;
}

}  // namespace

// The pointer is dereferenced unchecked, so the shared tables must be loaded before anything here
// runs.
const DemonTownInvadeConstData& Rules(Context& context) {
    return *context.Shared().demonTownInvadeConstData;
}

// The generated towns.

namespace {

// The pointer leads into the shared table and is null when no row has that level; StocksOf then
// reports a town with no stocks.
const DemonTownBuildingUpgradeData* MillRow(Context& context, int level) {
    for (const DemonTownBuildingUpgradeData& row : context.Shared().demonTownBuildingUpgradeData) {
        if (row.buildingId == LUMBER_MILL && row.level == level) {
            return &row;
        }
    }
    return nullptr;
}

// Gives 0 when the table has no mill rows, which is why MillLevelOf raises the result to at least
// 1 before clamping to it.
int TopMillLevel(Context& context) {
    int top = 0;
    for (const DemonTownBuildingUpgradeData& row : context.Shared().demonTownBuildingUpgradeData) {
        if (row.buildingId == LUMBER_MILL) {
            top = std::max(top, row.level);
        }
    }
    return top;
}

int MillLevelOf(Context& context, int characterId) {
    if (!Contenders::IsGenerated(characterId)) {
        return DemonTown::LevelOf(context, characterId, static_cast<DemonTownBuildingType>(LUMBER_MILL));
    }
    // Integer division sets the steps: stage 299 gives level 1, stage 300 gives level 2 and stage
    // 750 gives level 3, up to the top level in the table.
    const int level = 1 + Progress::StageOf(context, characterId) / STAGES_PER_MILL_LEVEL;
    // std::clamp needs its upper bound to be no lower than its lower one, hence the inner max for
    // an empty table.
    return std::clamp(level, 1, std::max(TopMillLevel(context), 1));
}

/// What a generated town holds that nobody raided: what its mill made since its owner last collected. Each
/// owner collects at an hour of its own, once in so many fills, so towns of one level hold different stocks.
int UncollectedAmount(int characterId, const ProductionCurrencyDto& stock, DateTime at) {
    // A stock with no production rate counts as full. Leaving here also keeps zero out of the
    // divisions below.
    if (stock.leadTime <= 0 || stock.productionPerLeadTime <= 0) {
        return stock.limitAmount;
    }
    // With a cap of 1000, 30 per step and 60 seconds a step, filling takes ceil(33.3) = 34 steps.
    // The period is then 34 * 60 * 1.5 = 3060 seconds: the stock grows for the first 2040 and
    // stands full for the rest, until the owner collects and it starts from zero.
    const double stepsToFill =
        std::ceil(static_cast<double>(stock.limitAmount) / stock.productionPerLeadTime);
    const double period = stepsToFill * stock.leadTime * FILLS_PER_COLLECTION;
    // The seed comes from the character and the currency alone, so each read finds the same phase
    // and nothing has to be stored for an unraided town. Changing the seed or the stride would
    // shift what such towns hold.
    SeededRandom phaseOf(static_cast<uint64_t>(characterId) * COLLECTION_SEED_STRIDE +
                         static_cast<uint64_t>(stock.currencyKey));
    const double phase = phaseOf.Range(0.0, period);
    const double sinceCollected = std::fmod(static_cast<double>(at.ToUnixSeconds()) + phase, period);
    // Cut to whole steps, as the mill pays out per step: 600 seconds into the period above are 10
    // steps, or 300 held.
    const auto steps = static_cast<int64_t>(sinceCollected / stock.leadTime);
    // The product is capped while still 64 bits wide, so the cast to int gets a value no larger
    // than the cap.
    return static_cast<int>(std::min<int64_t>(steps * stock.productionPerLeadTime, stock.limitAmount));
}

/// A generated town's stock at a time: what its owner left uncollected until raided, then growing back by
/// whole steps of its mill from what the raid left.
ProductionCurrencyDto WorldStock(Context& context, int characterId, const DemonTownBuildingUpgradeData& mill,
                                 size_t index, DateTime at) {
    // The mill's lists are matched by position, and one that is shorter than the list of
    // currencies reads as 0 at the missing places.
    const auto valueAt = [index](const std::vector<int>& values) {
        return index < values.size() ? values[index] : 0;
    };
    ProductionCurrencyDto stock{.currencyKey = mill.outputCurrencyIds[index],
                                .productionType = LUMBER_MILL,
                                .limitAmount = valueAt(mill.maxCurrencyAmounts),
                                .leadTime = valueAt(mill.leadTimeSeconds),
                                .productionPerLeadTime = valueAt(mill.outputCurrencyAmounts)};
    // This is the answer for a town without a stored row; a row left by a raid replaces both
    // fields below.
    stock.amount = UncollectedAmount(characterId, stock, at);
    stock.lastChargedTime = TimeText(at);
    const std::optional<Row> row =
        context.db.First("SELECT amount, at FROM invade_world_stocks WHERE character = ? AND currency = ?",
                         {characterId, stock.currencyKey});
    // From the first stored row on, the stock follows that row and no longer the owner's
    // collection cycle. If a raid left 200 and the mill makes 30 every 60 seconds, 150 seconds
    // later two whole steps have passed and it holds 260. A time before the row counts as zero
    // steps, not as a loss.
    if (row && stock.leadTime > 0) {
        const auto steps = static_cast<int64_t>((at - row->Time("at")).TotalSeconds() / stock.leadTime);
        const int64_t grown = row->Int("amount") + std::max<int64_t>(steps, 0) * stock.productionPerLeadTime;
        stock.amount = static_cast<int>(std::min<int64_t>(grown, stock.limitAmount));
        // Growth is counted from the stored time, so that is the time reported along with the
        // amount.
        stock.lastChargedTime = row->IsoTime("at");
    }
    return stock;
}

/// A real town's stocks as it stands, a generated one's as it stood at the time.
std::vector<ProductionCurrencyDto> StocksOf(Context& context, int characterId, DateTime at) {
    // The time is ignored for a real town, whose stocks are read as last settled. Callers that
    // need them at a certain moment must settle the town to it first, as TakeFromStock and TownOf
    // do.
    if (!Contenders::IsGenerated(characterId)) {
        return DemonTown::Stocks(context, characterId);
    }
    std::vector<ProductionCurrencyDto> stocks;
    if (const DemonTownBuildingUpgradeData* mill = MillRow(context, MillLevelOf(context, characterId))) {
        for (size_t index = 0; index < mill->outputCurrencyIds.size(); ++index) {
            stocks.push_back(WorldStock(context, characterId, *mill, index, at));
        }
    }
    return stocks;
}

// Empty when the town does not produce that currency, or when its mill has no row in the table.
std::optional<ProductionCurrencyDto> StockAt(Context& context, int characterId, int currencyKey,
                                             DateTime at) {
    for (const ProductionCurrencyDto& stock : StocksOf(context, characterId, at)) {
        if (stock.currencyKey == currencyKey) {
            return stock;
        }
    }
    return std::nullopt;
}

}  // namespace

// Does not settle a real town, so the amount is as fresh as its last settling. HasTown and TownOf
// both settle it.
std::optional<ProductionCurrencyDto> StockOf(Context& context, int characterId, int currencyKey) {
    return StockAt(context, characterId, currencyKey, context.now);
}

namespace {

/// A real town is brought up to the clock before anyone reads or raids it.
void SettleTown(Context& context, int characterId) {
    // Generated towns need no such step, since their stock is worked out from the time on each
    // read.
    if (!Contenders::IsGenerated(characterId)) {
        DemonTown::Settle(context, characterId);
    }
}

/// Takes up to `amount` from the host's stock as it stood at `at`, from where it then grows on; returns
/// what it held to give.
int TakeFromStock(Context& context, int hostId, int currencyKey, int amount, DateTime at) {
    // StockAt reads a real town as it stands, so it has to be settled to exactly `at` beforehand.
    if (!Contenders::IsGenerated(hostId)) {
        DemonTown::SettleUntil(context, hostId, at);
    }
    const std::optional<ProductionCurrencyDto> stock = StockAt(context, hostId, currencyKey, at);
    // The load was fixed when the raid began, and the stock may have shrunk since: a load of 500
    // against 300 held takes 300. A missing stock or a negative amount takes nothing.
    const int taken = std::clamp(stock ? stock->amount : 0, 0, std::max(amount, 0));
    // Leaving before the write matters for a generated town: a row written here would end its
    // collection cycle though nothing was taken.
    if (taken == 0) {
        return 0;
    }
    // The remainder is stored with the raid's own time, from which WorldStock grows it. The row is
    // overwritten outright, so raids on one town must be applied in time order; otherwise an
    // earlier raid would set the clock back.
    if (Contenders::IsGenerated(hostId)) {
        context.db.Run(
            "INSERT INTO invade_world_stocks VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET amount = "
            "excluded.amount, at = excluded.at",
            {hostId, currencyKey, stock->amount - taken, at});
    } else {
        DemonTown::AddToStock(context, hostId, currencyKey, -taken);
    }
    return taken;
}

/// The raider's gain goes where the raider keeps that currency: its town's stock or its balance.
void Give(Context& context, int characterId, int currencyKey, int amount) {
    // Generated raiders keep no purse here: what they take leaves the host's town and is credited
    // to nobody.
    if (amount <= 0 || Contenders::IsGenerated(characterId)) {
        return;
    }
    if (DemonTown::IsStock(context, characterId, currencyKey)) {
        DemonTown::AddToStock(context, characterId, currencyKey, amount);
    } else {
        Currencies::Add(context, characterId, currencyKey, amount);
    }
}

}  // namespace

// Barriers and counts.

DateTime BarrierEnd(Context& context, int characterId) {
    // MinValue lies before any real time, so callers can compare without a special case for no
    // barrier. A stored end may already have passed, so a row alone does not mean the town is
    // shielded.
    const std::optional<Row> row =
        context.db.First("SELECT until FROM invade_barriers WHERE character = ?", {characterId});
    return row ? row->Time("until") : DateTime::MinValue();
}

namespace {

/// After a successful raid the host is shielded for as long as the day's raids on it ask.
void RaiseBarrier(Context& context, int hostId, DateTime at) {
    // The raid that has just succeeded is in this count, because EndRaid stores its status first.
    // The day is that of the raid's end, not of the moment it is settled.
    const int count = context.db
                          .One(
                              "SELECT count(*) AS n FROM invade_raids WHERE host = ? AND status = ? AND ends "
                              ">= ?",
                              {hostId, static_cast<int>(SUCCEEDED), Contenders::KoreanDayStart(at)})
                          .Int("n");
    for (const DemonTownInvadeBarrierData& row : context.Shared().demonTownInvadeBarrierData) {
        // The first row whose range holds the count decides, with both ends included; a count of 3
        // matches a row from 3 to 5. Rows without a duration are passed over, and if none matches
        // no barrier is raised.
        if (count >= row.invadeCountStart && count <= row.invadeCountEnd && row.barrierSecond > 0) {
            // Taking the later of the two ends means that a new, shorter barrier cannot cut a
            // longer one short.
            context.db.Run(
                "INSERT INTO invade_barriers VALUES (?, ?) ON CONFLICT DO UPDATE SET until = "
                "max(until, excluded.until)",
                {hostId, at.AddSeconds(row.barrierSecond)});
            return;
        }
    }
}

}  // namespace

// There are just two groups: each search type other than WORLD, RANDOM included, falls into the
// server's counts and cooldown.
bool IsWorld(int searchType) {
    return searchType == DemonTownInvadeMyStatusDto::WORLD;
}

/// The raids of the Korean day that the character started, in the world tab or on its server.
int CountToday(Context& context, int characterId, bool world) {
    // The comparison in brackets yields 1 or 0 in SQLite and is then matched against the flag, so
    // one query serves both tabs. Raids count from their start, whatever became of them.
    return context.db
        .One(
            "SELECT count(*) AS n FROM invade_raids WHERE invader = ? AND started >= ? AND (search_type = ?) "
            "= ?",
            {characterId, Contenders::KoreanDayStart(context.now),
             static_cast<int>(DemonTownInvadeMyStatusDto::WORLD), world})
        .Int("n");
}

// Goes by the stored status and not the clock, so a raid past its end still counts until it is
// settled. Settle first for a current number.
int UnderWayCount(Context& context, int characterId, bool world) {
    return context.db
        .One(
            "SELECT count(*) AS n FROM invade_raids WHERE invader = ? AND status = ? AND (search_type = ?) = "
            "?",
            {characterId, static_cast<int>(UNDER_WAY), static_cast<int>(DemonTownInvadeMyStatusDto::WORLD),
             world})
        .Int("n");
}

// Each tab has a cooldown of its own, counted from the start of its latest raid: with 300 seconds,
// a raid begun at 12:00 frees the tab at 12:05. Without an earlier raid the result is MinValue,
// which is already past.
DateTime CoolDownEnd(Context& context, int characterId, bool world) {
    const std::optional<Row> last = context.db.First(
        "SELECT started AS at FROM invade_raids WHERE invader = ? AND (search_type = ?) = ? ORDER BY started "
        "DESC LIMIT 1",
        {characterId, static_cast<int>(DemonTownInvadeMyStatusDto::WORLD), world});
    if (!last) {
        return DateTime::MinValue();
    }
    return last->Time("at").AddSeconds(Rules(context).invadeCoolDownSecond);
}

// Settling.

namespace {

// The order matters: the taking comes first because its result is stored and given away, and the
// status is stored before RaiseBarrier counts successes. All of it is dated by the raid's end,
// however late it is settled. The status is not checked here, so callers must pass a raid that is
// still under way, or its load would be taken twice.
void EndRaid(Context& context, const Row& raid) {
    const int hostId = raid.Int("host");
    const int taken =
        TakeFromStock(context, hostId, raid.Int("currency"), raid.Int("amount"), raid.Time("ends"));
    context.db.Run("UPDATE invade_raids SET status = ?, taken = ? WHERE id = ?",
                   {static_cast<int>(SUCCEEDED), taken, raid.Int("id")});
    Give(context, raid.Int("invader"), raid.Int("currency"), taken);
    RaiseBarrier(context, hostId, raid.Time("ends"));
}

// Fights without `is_end` are ignored, so one that was begun but not finished proves nothing for
// either side. The column records the defender's win, hence the negated argument.
bool HasFought(Context& context, const Row& raid, FightKind kind, bool invaderWon) {
    return context.db
        .First("SELECT 1 FROM invade_fights WHERE uuid = ? AND kind = ? AND is_end AND defender_won = ?",
               {raid.Text("uuid"), static_cast<int>(kind), !invaderWon})
        .has_value();
}

/// Where no defender beat the raider, the server decides whether the town held. A town that defends itself
/// is fought at once, and only a raider that won that fight takes its load. An owner who lost a fight let the
/// raid through; one who did not fight leaves it to the two sides' power, as a fight's win is believed.
bool TownHeld(Context& context, const Row& raid) {
    // An automatic defence with no finished fight on record counts as held, so the raider needs a
    // recorded win to get through.
    if (raid.Bool("auto_defense")) {
        return !HasFought(context, raid, AUTO_DEFENSE, true);
    }
    // One lost defence is enough to let the raid through, whichever defender fought it.
    if (HasFought(context, raid, DEFENSE, true)) {
        return false;
    }
    return !PairedFights::IsBelievedWin(context, raid.Time("started"), raid.Int("invader"), raid.Int("host"));
}

/// A raid whose time is up takes its load, once, unless the town held.
void Conclude(Context& context, const Row& raid) {
    // A town that held without a defender's win is recorded with its host as the defender.
    if (TownHeld(context, raid)) {
        Invade::Defend(context, raid, raid.Int("host"));
    } else {
        EndRaid(context, raid);
    }
}

/// Raids whose time is up, in the order they ended.
void SettleRaids(Context& context) {
    // Order matters where raids share a town: each one takes from what the one before left, and
    // its barrier depends on the successes counted so far. The id settles ties, so equal ends
    // replay in the order the raids were added.
    for (const Row& raid :
         context.db.Rows("SELECT * FROM invade_raids WHERE status = ? AND ends <= ? ORDER BY ends, id",
                         {static_cast<int>(UNDER_WAY), context.now})) {
        Conclude(context, raid);
    }
}

/// Raids on the town that ended by `until`, in the order they ended.
void EndRaidsOnUntil(Context& context, int hostId, DateTime until) {
    // The limit lets VisitByWorld stop the town at a past moment, leaving later raids for a later
    // step.
    for (const Row& raid : context.db.Rows(
             "SELECT * FROM invade_raids WHERE host = ? AND status = ? AND ends <= ? ORDER BY ends, id",
             {hostId, static_cast<int>(UNDER_WAY), until})) {
        Conclude(context, raid);
    }
}

}  // namespace

// Covers raids against this town alone; raids its owner has under way elsewhere are left to
// Settle.
void EndRaidsOn(Context& context, int hostId) {
    EndRaidsOnUntil(context, hostId, context.now);
}

// A stock without a cap reads as empty, which avoids dividing by zero and keeps it below any
// positive rate.
float FillOf(const ProductionCurrencyDto& stock) {
    return stock.limitAmount > 0 ? static_cast<float>(stock.amount) / static_cast<float>(stock.limitAmount)
                                 : 0.0f;
}

// With a load limit of 1000 and a weight of 3, a raider carries floor(333.3) = 333, or 200 if that
// is all the stock holds. An unknown currency carries nothing. `held` must not be negative, as it
// is the clamp's upper bound.
int LoadOf(Context& context, int currencyKey, int held) {
    const CurrencyData* currency = context.Shared().currencyData.Find(&CurrencyData::key, currencyKey);
    if (!currency || currency->weight <= 0) {
        return 0;
    }
    const auto load =
        static_cast<int>(std::floor(static_cast<float>(Rules(context).invadeWeight) / currency->weight));
    return std::clamp(load, 0, held);
}

void Defend(Context& context, const Row& raid, int defenderId) {
    // The condition on the status lets the first outcome stand: a raid that has already ended
    // keeps its result and defender.
    context.db.Run("UPDATE invade_raids SET status = ?, defender = ? WHERE id = ? AND status = ?",
                   {static_cast<int>(DEFENDED), defenderId, raid.Int("id"), static_cast<int>(UNDER_WAY)});
    if (!Contenders::IsGenerated(raid.Int("host"))) {
        DemonTown::MarkInvaded(context, raid.Int("host"), raid.Int("currency"), DateTime::MinValue());
    }
}

// Checks none of the rules on barriers, cooldowns, counts or a stock already under raid; callers
// do that first. The start may lie in the past, in which case the raid can be due as soon as it is
// added.
std::string AddRaid(Context& context, int invaderId, int hostId, int currencyKey, int searchType, DateTime at,
                    int amount, bool autoDefense) {
    const std::string uuid = NewUuid(context);
    const DateTime ends = at.AddSeconds(Rules(context).invadeSecond);
    context.db.Run(
        "INSERT INTO invade_raids (uuid, host, invader, currency, search_type, started, ends, amount, "
        "auto_defense) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {uuid, hostId, invaderId, currencyKey, searchType, at, ends, amount, autoDefense});
    if (!Contenders::IsGenerated(hostId)) {
        // A real town is told which stock is under raid and until when; for generated towns the
        // raid's row is the sole record.
        DemonTown::MarkInvaded(context, hostId, currencyKey, ends);
    }
    return uuid;
}

// Reads the status and not the clock, so a raid that is due still blocks the stock until it has
// been settled.
bool StockIsInvaded(Context& context, int hostId, int currencyKey) {
    return context.db
        .First("SELECT 1 FROM invade_raids WHERE host = ? AND currency = ? AND status = ?",
               {hostId, currencyKey, static_cast<int>(UNDER_WAY)})
        .has_value();
}

namespace {

/// A generated character of the player's server raids its fullest stock now and then while it is away.
void VisitByWorld(Context& context, int characterId) {
    const std::optional<Row> row =
        context.db.First("SELECT until FROM invade_visits WHERE character = ?", {characterId});
    // Without a row the count starts now, which gives zero visits; the code then runs on to the
    // insert at the end, so the first call just opens the record.
    const DateTime from = row ? row->Time("until") : context.now;
    const auto visits = static_cast<int>((context.now - from).TotalHours() / RAIDER_VISIT_HOURS);
    // Returning without a write keeps the hours gathered so far. Moving the record to now on each
    // call would mean that a player who calls often gets no visits.
    if (row && visits <= 0) {
        return;
    }
    // Visits past the cap are dropped and not saved up, since the record below moves on by all of
    // them. After 40 hours six visits are due, four are played and the record advances by 36
    // hours.
    for (int visit = 1; visit <= std::min(visits, MAX_RAIDER_VISITS); ++visit) {
        const DateTime at = from.AddHours(static_cast<double>(visit) * RAIDER_VISIT_HOURS);
        std::optional<ProductionCurrencyDto> fullest;
        // The raids that ended before the raider came took their loads and raised their barriers first.
        EndRaidsOnUntil(context, characterId, at);
        // Settled to the visit's hour so that the raider sees the stock of that time and not
        // today's.
        DemonTown::SettleUntil(context, characterId, at);
        for (const ProductionCurrencyDto& stock : DemonTown::Stocks(context, characterId)) {
            // Picks by amount, not by share of the cap: 300 of 1000 is chosen over 90 of 100, and
            // the fill test below then looks at its 0.3. On a tie the earlier stock stays.
            if (!fullest || stock.amount > fullest->amount) {
                fullest = stock;
            }
        }
        // The barrier is compared with the visit's hour, so one raised by an earlier raid in this
        // same replay counts. A visit that finds nothing worth raiding is used up and not put off.
        if (!fullest || fullest->amount <= 0 || FillOf(*fullest) < Rules(context).invadeCriterionRate ||
            BarrierEnd(context, characterId) > at ||
            StockIsInvaded(context, characterId, fullest->currencyKey)) {
            continue;
        }
        const std::vector<int> raiders =
            World::OpponentsNear(context, Progress::PowerOf(context, characterId), 1);
        if (raiders.empty()) {
            break;
        }
        AddRaid(context, raiders.front(), characterId, fullest->currencyKey,
                DemonTownInvadeMyStatusDto::RANDOM, at,
                LoadOf(context, fullest->currencyKey, fullest->amount), false);
        // A raid placed in the past may be over already. Settling it now takes its load and raises
        // its barrier before the next visit looks at the town; one that ends after now stays under
        // way for the owner to meet.
        SettleRaids(context);
    }
    // Moves on by whole visits so that the rest is kept: from 08:00 to 23:00 there are two visits,
    // at 14:00 and 20:00, and the record becomes 20:00 with three hours already counted toward the
    // next.
    const DateTime until =
        row ? from.AddHours(static_cast<double>(visits) * RAIDER_VISIT_HOURS) : context.now;
    context.db.Run("INSERT INTO invade_visits VALUES (?, ?) ON CONFLICT DO UPDATE SET until = excluded.until",
                   {characterId, std::max(until, context.now.AddHours(-RAIDER_VISIT_HOURS))});
}

}  // namespace

void Settle(Call& call) {
    // The caller's raiders come first: each visit ends the raids on the town that ended before it.
    VisitByWorld(call, call.characterId);
    // Takes in due raids on all towns, so those the caller has sent out are concluded here too.
    SettleRaids(call);
}

void VisitsDue(Context& context, int hostId) {
    // Until the owner first asks about raids nobody counts visits, and that first ask starts the count.
    if (context.db.First("SELECT 1 FROM invade_visits WHERE character = ?", {hostId})) {
        VisitByWorld(context, hostId);
    }
}

// The records.

DemonTownInvadeProfileDto ProfileOf(Context& context, int characterId) {
    DemonTownInvadeProfileDto profile;
    profile.characterId = characterId;
    // Ids that stand for nobody get a bare profile, with no lookups made for them.
    if (characterId <= 0) {
        return profile;
    }
    profile.languageDivisionServerId = World::ServerOf(context, characterId);
    profile.languageDivisionServer = profile.languageDivisionServerId;
    profile.nickname = Nicknames::Of(context, characterId).name;
    profile.stage = Progress::StageOf(context, characterId);
    // Full health is the starting value; RaidOf replaces it for the raider, whose health carries
    // over between fights.
    profile.hpRatio = static_cast<float>(FULL_HP);
    return profile;
}

// Lists each defender once, however often they fought, and counts lost and unfinished fights too.
// Automatic defences are left out.
std::vector<int> DefendersOf(Context& context, const std::string& uuid) {
    std::vector<int> defenders;
    for (const Row& row : context.db.Rows(
             "SELECT DISTINCT defender FROM invade_fights WHERE uuid = ? AND kind = ? ORDER BY defender",
             {uuid, static_cast<int>(DEFENSE)})) {
        defenders.push_back(row.Int("defender"));
    }
    return defenders;
}

// Writes as well as reads: stale fights are closed first, or an abandoned one would keep the raid
// in battle for good.
std::optional<Row> OpenFightOf(Context& context, const std::string& uuid) {
    PairedFights::CloseStale<DefenseFight>(context, uuid, BattleSeconds(context));
    return context.db.First("SELECT * FROM invade_fights WHERE uuid = ? AND NOT closed", {uuid});
}

DemonTownInvadeMyStatusDto RaidOf(Context& context, const Row& raid) {
    DemonTownInvadeMyStatusDto status;
    status.currencyKey = raid.Int("currency");
    status.hostCharacterId = raid.Int("host");
    status.searchType = raid.Int("search_type");
    status.invaderCharacterId = raid.Int("invader");
    status.invaderHpRatio = static_cast<float>(raid.Real("invader_hp"));
    status.invaderDebuffCount = raid.Int("invader_debuff");
    status.invadeEndTime = raid.IsoTime("ends");
    status.defenderCharacterId = raid.Int("defender");
    const bool over = raid.Int("status") != UNDER_WAY;
    // While the raid runs this is the planned load, afterwards what was really taken: a load of
    // 500 shows as 500 and then as 300 if the host held no more. A defended raid shows 0, the
    // column's default.
    status.obtainAmount = over ? raid.Int("taken") : raid.Int("amount");
    status.actualObtainAmount = status.obtainAmount;
    status.status = raid.Int("status");
    status.hostCharacterProfile = ProfileOf(context, status.hostCharacterId);
    status.invadeUuid = raid.Text("uuid");
    status.invaderCharacterProfile = ProfileOf(context, status.invaderCharacterId);
    status.invaderCharacterProfile.hpRatio = status.invaderHpRatio;
    status.invaderCharacterProfile.debuffCount = status.invaderDebuffCount;
    status.defenderCharacterIds = DefendersOf(context, status.invadeUuid);
    // A raid that is over is not asked about fights, which also spares it the closing of stale
    // ones.
    status.isInBattle = !over && OpenFightOf(context, status.invadeUuid).has_value();
    status.eventEndTime = status.invadeEndTime;
    status.isHelpRequestToGuildHelp = raid.Bool("help_guild");
    status.isHelpRequestToShockTroopHelp = raid.Bool("help_troop");
    status.searchEndTime = TimeText(raid.Time("ends").AddSeconds(Rules(context).invadeCoolDownSecond));
    return status;
}

namespace {

// No order is given, so this relies on at most one raid being under way per stock. Whoever adds a
// raid keeps that rule by asking StockIsInvaded first, as VisitByWorld does.
std::optional<Row> UnderWayRaid(Context& context, int hostId, int currencyKey) {
    return context.db.First("SELECT * FROM invade_raids WHERE host = ? AND currency = ? AND status = ?",
                            {hostId, currencyKey, static_cast<int>(UNDER_WAY)});
}

// Works on its own copy of the stock and fills the raid's fields when there is one; otherwise they
// stay as they came.
ProductionCurrencyDto WithInvasion(Context& context, int hostId, ProductionCurrencyDto stock) {
    const std::optional<Row> raid = UnderWayRaid(context, hostId, stock.currencyKey);
    stock.isInInvade = raid.has_value();
    if (raid) {
        stock.invadeEndTime = raid->IsoTime("ends");
        stock.invadeUuid = raid->Text("uuid");
        stock.defenderCharacterIds = DefendersOf(context, stock.invadeUuid);
        stock.invaderCharacterProfile = ProfileOf(context, raid->Int("invader"));
    }
    return stock;
}

}  // namespace

DemonTownInvadeUserStatusDto TownOf(Context& context, int characterId) {
    // Must come before the stocks are read, because StocksOf returns a real town as last settled.
    SettleTown(context, characterId);
    DemonTownInvadeUserStatusDto town;
    town.characterId = characterId;
    town.languageDivisionServer = World::ServerOf(context, characterId);
    town.nickname = Nicknames::Of(context, characterId).name;
    town.stage = Progress::StageOf(context, characterId);
    town.guildId = DemonTownInvadeUserStatusDto::NONE;
    if (const std::optional<Guilds::Membership> membership = Guilds::Of(context, characterId)) {
        town.guildId = membership->guildId;
        town.guildName = Guilds::NameOf(context, membership->guildId).value_or("");
    }
    town.shockTroopId = DemonTownInvadeUserStatusDto::NONE;
    town.buildingId = LUMBER_MILL;
    town.buildingLevel = MillLevelOf(context, characterId);
    const DateTime barrier = BarrierEnd(context, characterId);
    // The end itself is no longer shielded, the same limit that VisitByWorld uses.
    town.isInBarrier = context.now < barrier;
    town.barrierEndTime = town.isInBarrier ? TimeText(barrier) : "";
    for (const ProductionCurrencyDto& stock : StocksOf(context, characterId, context.now)) {
        town.productionCurrencies.push_back(WithInvasion(context, characterId, stock));
        // One stock under raid is enough to show the whole town as invaded.
        town.isInInvading = town.isInInvading || town.productionCurrencies.back().isInInvade;
    }
    return town;
}

// A generated id has to be looked up in the world, because MillLevelOf gives at least level 1 for
// any such id. A real character has a town once its mill has a level.
bool HasTown(Context& context, int characterId) {
    SettleTown(context, characterId);
    return Contenders::IsGenerated(characterId) ? World::Find(context, characterId).has_value()
                                                : MillLevelOf(context, characterId) > 0;
}

// Does not settle anything, so a raid past its end is still listed until Settle or EndRaidsOn has
// run.
DemonTownInvadeStatusDto UnderWay(Context& context, int hostId) {
    DemonTownInvadeStatusDto answer;
    answer.hostCharacterNickname = Nicknames::Of(context, hostId).name;
    for (const Row& raid :
         context.db.Rows("SELECT * FROM invade_raids WHERE host = ? AND status = ? ORDER BY id",
                         {hostId, static_cast<int>(UNDER_WAY)})) {
        answer.invade.push_back(RaidOf(context, raid));
    }
    return answer;
}

}  // namespace ember::backend::Invade
