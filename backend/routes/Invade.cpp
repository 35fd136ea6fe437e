#include "backend/routes/Invade.h"

#include <algorithm>
#include <cmath>

#include "backend/framework/Call.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/Contenders.h"
#include "backend/routes/Currencies.h"
#include "backend/routes/DemonTown.h"
#include "backend/routes/Labyrinth.h"
#include "backend/routes/Nicknames.h"
#include "backend/routes/Server.h"
#include "backend/world/World.h"
#include "engine/base/Random.h"
#include "sdk/cloud/invade/InvadeRecords.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/DemonTownRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

// Invasions of demon towns. A raider picks a town and one of its stocks; the server computes the load at the
// start and takes it when the raid's time is up, unless a defender beat the raider first. Generated
// characters have towns that follow their stage and grow by the clock, and they raid the players' towns while
// the players are away. The client fights and reports both sides' hit points; the server ties the report to
// the fight it started, bounds it and takes it once.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;
using Labyrinth::NewUuid;
using Labyrinth::TimeText;

/// The codes of the invasion's refusals, by which the game picks the notice of each.
enum RefusalCode {
    NO_SUCH_TOWN = 200,
    NO_INVASIONS_LEFT = 201,
    IN_COOL_DOWN = 202,
    IN_BARRIER = 203,
    STOCK_TOO_LOW = 204,
    ALREADY_INVADED = 205,
    TOO_MANY_UNDER_WAY = 206,
    NO_SUCH_INVASION = 207,
    INVASION_OVER = 208,
    IN_BATTLE = 209,
    ALREADY_DEFENDED = 210,
    NOT_A_DEFENDER = 213,
    HELP_ALREADY_ASKED = 214,
    NO_SUCH_FIGHT = 215,
    OWN_TOWN = 216,
};

enum RaidStatus {
    UNDER_WAY = 0,
    SUCCEEDED = 1,
    DEFENDED = 2
};

enum FightKind {
    DEFENSE = 0,
    AUTO_DEFENSE = 1
};

constexpr int LUMBER_MILL = 1;
constexpr int HELP_GUILD = 12;
constexpr int HELP_SHOCK_TROOP = 15;
constexpr double FULL_HP = 100;
constexpr int FINISH_GRACE_SECONDS = 30;
/// A fight lasts at most this long when the table gives no length.
constexpr int FALLBACK_BATTLE_SECONDS = 90;
constexpr int MAX_PAGE = 100;
constexpr int MAX_OUTCOME_UUIDS = 50;
/// A generated character's lumber mill rises a level every this many stages.
constexpr int STAGES_PER_MILL_LEVEL = 300;
/// A generated raider comes at most once in this many hours of the clock.
constexpr int RAIDER_VISIT_HOURS = 6;
/// A longer absence brings no more raiders than this.
constexpr int MAX_RAIDER_VISITS = 4;
/// The generated characters that a tab weighs, nearest stage first.
constexpr int WORLD_TARGETS_SCANNED = 200;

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

struct StartBody {
    int searchType = 0;
    int targetCharacterId = 0;
    int currencyKey = 0;

    void Describe(Fields& f) {
        f.Required("searchType", searchType);
        f.Required("targetCharacterId", targetCharacterId);
        f.Required("currencyKey", currencyKey);
    }
};

struct UuidBody {
    std::string invadeUuid;

    void Describe(Fields& f) { f.Required("invadeUuid", invadeUuid); }
};

struct FinishBody {
    std::string invadeUuid;
    std::string invaderHpRatio;
    std::string defenderHpRatio;

    void Describe(Fields& f) {
        f.Required("invadeUuid", invadeUuid);
        f.Required("invaderHpRatio", invaderHpRatio);
        f.Required("defenderHpRatio", defenderHpRatio);
    }
};

struct HelpBody {
    std::string invadeUuid;
    int chatType = 0;

    void Describe(Fields& f) {
        f.Required("invadeUuid", invadeUuid);
        f.Required("chatType", chatType);
    }
};

const DemonTownInvadeConstData& Rules(Context& context) {
    return *context.Shared().demonTownInvadeConstData;
}

int BattleSeconds(Context& context) {
    const int seconds = Rules(context).invadeDefenseBattleSecond;
    return seconds > 0 ? seconds : FALLBACK_BATTLE_SECONDS;
}

// The generated towns.

const DemonTownBuildingUpgradeData* MillRow(Context& context, int level) {
    for (const DemonTownBuildingUpgradeData& row : context.Shared().demonTownBuildingUpgradeData) {
        if (row.buildingId == LUMBER_MILL && row.level == level) {
            return &row;
        }
    }
    return nullptr;
}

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
    const int level = 1 + Contenders::StageOf(context, characterId) / STAGES_PER_MILL_LEVEL;
    return std::clamp(level, 1, std::max(TopMillLevel(context), 1));
}

/// A generated town's stock: full until raided, then growing back by whole steps of its mill.
ProductionCurrencyDto WorldStock(Context& context, int characterId, const DemonTownBuildingUpgradeData& mill,
                                 size_t at) {
    const auto valueAt = [at](const std::vector<int>& values) { return at < values.size() ? values[at] : 0; };
    ProductionCurrencyDto stock{.currencyKey = mill.outputCurrencyIds[at],
                                .productionType = LUMBER_MILL,
                                .limitAmount = valueAt(mill.maxCurrencyAmounts),
                                .leadTime = valueAt(mill.leadTimeSeconds),
                                .productionPerLeadTime = valueAt(mill.outputCurrencyAmounts)};
    stock.amount = stock.limitAmount;
    stock.lastChargedTime = TimeText(context.now);
    const std::optional<Row> row =
        context.db.First("SELECT amount, at FROM invade_world_stocks WHERE character = ? AND currency = ?",
                         {characterId, stock.currencyKey});
    if (row && stock.leadTime > 0) {
        const auto steps =
            static_cast<int64_t>((context.now - row->Time("at")).TotalSeconds() / stock.leadTime);
        const int64_t grown = row->Int("amount") + std::max<int64_t>(steps, 0) * stock.productionPerLeadTime;
        stock.amount = static_cast<int>(std::min<int64_t>(grown, stock.limitAmount));
        stock.lastChargedTime = row->IsoTime("at");
    }
    return stock;
}

std::vector<ProductionCurrencyDto> StocksOf(Context& context, int characterId) {
    if (!Contenders::IsGenerated(characterId)) {
        return DemonTown::Stocks(context, characterId);
    }
    std::vector<ProductionCurrencyDto> stocks;
    if (const DemonTownBuildingUpgradeData* mill = MillRow(context, MillLevelOf(context, characterId))) {
        for (size_t at = 0; at < mill->outputCurrencyIds.size(); ++at) {
            stocks.push_back(WorldStock(context, characterId, *mill, at));
        }
    }
    return stocks;
}

std::optional<ProductionCurrencyDto> StockOf(Context& context, int characterId, int currencyKey) {
    for (const ProductionCurrencyDto& stock : StocksOf(context, characterId)) {
        if (stock.currencyKey == currencyKey) {
            return stock;
        }
    }
    return std::nullopt;
}

/// A real town is brought up to the clock before anyone reads or raids it.
void SettleTown(Context& context, int characterId) {
    if (!Contenders::IsGenerated(characterId)) {
        DemonTown::Settle(context, characterId);
    }
}

/// Takes up to `amount` from the host's stock; returns what it held to give.
int TakeFromStock(Context& context, int hostId, int currencyKey, int amount) {
    SettleTown(context, hostId);
    const std::optional<ProductionCurrencyDto> stock = StockOf(context, hostId, currencyKey);
    const int taken = std::clamp(stock ? stock->amount : 0, 0, std::max(amount, 0));
    if (taken == 0) {
        return 0;
    }
    if (Contenders::IsGenerated(hostId)) {
        context.db.Run(
            "INSERT INTO invade_world_stocks VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET amount = "
            "excluded.amount, at = excluded.at",
            {hostId, currencyKey, stock->amount - taken, context.now});
    } else {
        DemonTown::AddToStock(context, hostId, currencyKey, -taken);
    }
    return taken;
}

/// The raider's gain goes where the raider keeps that currency: its town's stock or its balance.
void Give(Context& context, int characterId, int currencyKey, int amount) {
    if (amount <= 0 || Contenders::IsGenerated(characterId)) {
        return;
    }
    if (DemonTown::IsStock(context, characterId, currencyKey)) {
        DemonTown::AddToStock(context, characterId, currencyKey, amount);
    } else {
        Currencies::Add(context, characterId, currencyKey, amount);
    }
}

// Barriers and counts.

DateTime BarrierEnd(Context& context, int characterId) {
    const std::optional<Row> row =
        context.db.First("SELECT until FROM invade_barriers WHERE character = ?", {characterId});
    return row ? row->Time("until") : DateTime::MinValue();
}

/// After a successful raid the host is shielded for as long as the day's raids on it ask.
void RaiseBarrier(Context& context, int hostId, DateTime at) {
    const int count = context.db
                          .One(
                              "SELECT count(*) AS n FROM invade_raids WHERE host = ? AND status = ? AND ends "
                              ">= ?",
                              {hostId, static_cast<int>(SUCCEEDED), Contenders::KoreanDayStart(at)})
                          .Int("n");
    for (const DemonTownInvadeBarrierData& row : context.Shared().demonTownInvadeBarrierData) {
        if (count >= row.invadeCountStart && count <= row.invadeCountEnd && row.barrierSecond > 0) {
            context.db.Run(
                "INSERT INTO invade_barriers VALUES (?, ?) ON CONFLICT DO UPDATE SET until = "
                "max(until, excluded.until)",
                {hostId, at.AddSeconds(row.barrierSecond)});
            return;
        }
    }
}

bool IsWorld(int searchType) {
    return searchType == DemonTownInvadeMyStatusDto::WORLD;
}

/// The raids of the Korean day that the character started, in the world tab or on its server.
int CountToday(Context& context, int characterId, bool world) {
    return context.db
        .One(
            "SELECT count(*) AS n FROM invade_raids WHERE invader = ? AND started >= ? AND (search_type = ?) "
            "= ?",
            {characterId, Contenders::KoreanDayStart(context.now),
             static_cast<int>(DemonTownInvadeMyStatusDto::WORLD), world})
        .Int("n");
}

int UnderWayCount(Context& context, int characterId, bool world) {
    return context.db
        .One(
            "SELECT count(*) AS n FROM invade_raids WHERE invader = ? AND status = ? AND (search_type = ?) = "
            "?",
            {characterId, static_cast<int>(UNDER_WAY), static_cast<int>(DemonTownInvadeMyStatusDto::WORLD),
             world})
        .Int("n");
}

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

void EndRaid(Context& context, const Row& raid) {
    const int hostId = raid.Int("host");
    const int taken = TakeFromStock(context, hostId, raid.Int("currency"), raid.Int("amount"));
    context.db.Run("UPDATE invade_raids SET status = ?, taken = ? WHERE id = ?",
                   {static_cast<int>(SUCCEEDED), taken, raid.Int("id")});
    Give(context, raid.Int("invader"), raid.Int("currency"), taken);
    RaiseBarrier(context, hostId, raid.Time("ends"));
}

/// Raids whose time is up and that nobody beat take their load, once.
void SettleRaids(Context& context) {
    for (const Row& raid : context.db.Rows("SELECT * FROM invade_raids WHERE status = ? AND ends <= ?",
                                           {static_cast<int>(UNDER_WAY), context.now})) {
        EndRaid(context, raid);
    }
}

/// What a raider carries off the stock: as many of the currency as the invasion's load holds by its weight.
/// A weightless currency carries nothing.
int LoadOf(Context& context, int currencyKey, int held) {
    const CurrencyData* currency = context.Shared().currencyData.Find(&CurrencyData::key, currencyKey);
    if (!currency || currency->weight <= 0) {
        return 0;
    }
    const auto load =
        static_cast<int>(std::floor(static_cast<float>(Rules(context).invadeWeight) / currency->weight));
    return std::clamp(load, 0, held);
}

std::string AddRaid(Context& context, int invaderId, int hostId, int currencyKey, int searchType, DateTime at,
                    int amount, bool autoDefense) {
    const std::string uuid = NewUuid(context);
    const DateTime ends = at.AddSeconds(Rules(context).invadeSecond);
    context.db.Run(
        "INSERT INTO invade_raids (uuid, host, invader, currency, search_type, started, ends, amount, "
        "auto_defense) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {uuid, hostId, invaderId, currencyKey, searchType, at, ends, amount, autoDefense});
    if (!Contenders::IsGenerated(hostId)) {
        DemonTown::MarkInvaded(context, hostId, currencyKey, ends);
    }
    return uuid;
}

bool StockIsInvaded(Context& context, int hostId, int currencyKey) {
    return context.db
        .First("SELECT 1 FROM invade_raids WHERE host = ? AND currency = ? AND status = ?",
               {hostId, currencyKey, static_cast<int>(UNDER_WAY)})
        .has_value();
}

/// A generated character of the player's server raids its fullest stock now and then while it is away.
void VisitByWorld(Context& context, int characterId) {
    const std::optional<Row> row =
        context.db.First("SELECT until FROM invade_visits WHERE character = ?", {characterId});
    const DateTime from = row ? row->Time("until") : context.now;
    const auto visits = static_cast<int>((context.now - from).TotalHours() / RAIDER_VISIT_HOURS);
    if (row && visits <= 0) {
        return;
    }
    for (int visit = 1; visit <= std::min(visits, MAX_RAIDER_VISITS); ++visit) {
        const DateTime at = from.AddHours(static_cast<double>(visit) * RAIDER_VISIT_HOURS);
        std::optional<ProductionCurrencyDto> fullest;
        DemonTown::Settle(context, characterId);
        for (const ProductionCurrencyDto& stock : DemonTown::Stocks(context, characterId)) {
            if (!fullest || stock.amount > fullest->amount) {
                fullest = stock;
            }
        }
        if (!fullest || fullest->amount <= 0 || BarrierEnd(context, characterId) > at ||
            StockIsInvaded(context, characterId, fullest->currencyKey)) {
            continue;
        }
        const std::vector<int> raiders =
            World::OpponentsNear(context, Contenders::PowerOf(context, characterId), 1);
        if (raiders.empty()) {
            break;
        }
        AddRaid(context, raiders.front(), characterId, fullest->currencyKey,
                DemonTownInvadeMyStatusDto::RANDOM, at,
                LoadOf(context, fullest->currencyKey, fullest->amount), false);
        SettleRaids(context);
    }
    const DateTime until =
        row ? from.AddHours(static_cast<double>(visits) * RAIDER_VISIT_HOURS) : context.now;
    context.db.Run("INSERT INTO invade_visits VALUES (?, ?) ON CONFLICT DO UPDATE SET until = excluded.until",
                   {characterId, std::max(until, context.now.AddHours(-RAIDER_VISIT_HOURS))});
}

void Settle(Call& call) {
    SettleRaids(call);
    VisitByWorld(call, call.characterId);
    SettleRaids(call);
}

// The records.

DemonTownInvadeProfileDto ProfileOf(Context& context, int characterId) {
    DemonTownInvadeProfileDto profile;
    profile.characterId = characterId;
    if (characterId <= 0) {
        return profile;
    }
    profile.languageDivisionServerId = World::ServerOf(context, characterId);
    profile.languageDivisionServer = profile.languageDivisionServerId;
    profile.nickname = Nicknames::Of(context, characterId).name;
    profile.stage = Contenders::StageOf(context, characterId);
    profile.hpRatio = static_cast<float>(FULL_HP);
    return profile;
}

std::vector<int> DefendersOf(Context& context, const std::string& uuid) {
    std::vector<int> defenders;
    for (const Row& row : context.db.Rows(
             "SELECT DISTINCT defender FROM invade_fights WHERE uuid = ? AND kind = ? ORDER BY defender",
             {uuid, static_cast<int>(DEFENSE)})) {
        defenders.push_back(row.Int("defender"));
    }
    return defenders;
}

std::optional<Row> OpenFightOf(Context& context, const std::string& uuid) {
    const int limit = BattleSeconds(context) + FINISH_GRACE_SECONDS;
    context.db.Run("UPDATE invade_fights SET closed = 1 WHERE uuid = ? AND NOT closed AND started < ?",
                   {uuid, context.now.AddSeconds(-limit)});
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
    status.obtainAmount = over ? raid.Int("taken") : raid.Int("amount");
    status.actualObtainAmount = status.obtainAmount;
    status.status = raid.Int("status");
    status.hostCharacterProfile = ProfileOf(context, status.hostCharacterId);
    status.invadeUuid = raid.Text("uuid");
    status.invaderCharacterProfile = ProfileOf(context, status.invaderCharacterId);
    status.invaderCharacterProfile.hpRatio = status.invaderHpRatio;
    status.invaderCharacterProfile.debuffCount = status.invaderDebuffCount;
    status.defenderCharacterIds = DefendersOf(context, status.invadeUuid);
    status.isInBattle = !over && OpenFightOf(context, status.invadeUuid).has_value();
    status.eventEndTime = status.invadeEndTime;
    status.isHelpRequestToGuildHelp = raid.Bool("help_guild");
    status.isHelpRequestToShockTroopHelp = raid.Bool("help_troop");
    status.searchEndTime = TimeText(raid.Time("ends").AddSeconds(Rules(context).invadeCoolDownSecond));
    return status;
}

std::optional<Row> UnderWayRaid(Context& context, int hostId, int currencyKey) {
    return context.db.First("SELECT * FROM invade_raids WHERE host = ? AND currency = ? AND status = ?",
                            {hostId, currencyKey, static_cast<int>(UNDER_WAY)});
}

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

DemonTownInvadeUserStatusDto TownOf(Context& context, int characterId) {
    SettleTown(context, characterId);
    DemonTownInvadeUserStatusDto town;
    town.characterId = characterId;
    town.languageDivisionServer = World::ServerOf(context, characterId);
    town.nickname = Nicknames::Of(context, characterId).name;
    town.stage = Contenders::StageOf(context, characterId);
    town.guildId = DemonTownInvadeUserStatusDto::NONE;
    town.shockTroopId = DemonTownInvadeUserStatusDto::NONE;
    town.buildingId = LUMBER_MILL;
    town.buildingLevel = MillLevelOf(context, characterId);
    const DateTime barrier = BarrierEnd(context, characterId);
    town.isInBarrier = context.now < barrier;
    town.barrierEndTime = town.isInBarrier ? TimeText(barrier) : "";
    for (const ProductionCurrencyDto& stock : StocksOf(context, characterId)) {
        town.productionCurrencies.push_back(WithInvasion(context, characterId, stock));
        town.isInInvading = town.isInInvading || town.productionCurrencies.back().isInInvade;
    }
    return town;
}

bool HasTown(Context& context, int characterId) {
    SettleTown(context, characterId);
    return Contenders::IsGenerated(characterId) ? World::Find(context, characterId).has_value()
                                                : MillLevelOf(context, characterId) > 0;
}

// The target list.

struct Page {
    int count = 0;
    int offset = 0;
};

Page PageOf(Call& call) {
    const int page = call.QueryInt("page");
    const int count = call.QueryInt("count");
    Require(page >= 1 && count >= 1 && count <= MAX_PAGE, "No such page");
    return {.count = count, .offset = (page - 1) * count};
}

/// The towns of a tab: the other real players of the server with a mill, then the generated characters
/// nearest the player's stage, on the player's server or, in the world tab, on the others.
std::vector<int> TargetsOf(Call& call, int searchType) {
    std::vector<int> targets;
    if (searchType == DemonTownInvadeMyStatusDto::SHOCK_TROOP ||
        searchType == DemonTownInvadeMyStatusDto::GUILD) {
        return targets;  // nobody belongs to a guild or shock troop here
    }
    if (!IsWorld(searchType)) {
        for (const Row& row : call.db.Rows("SELECT character FROM demon_town_buildings WHERE building = ? "
                                           "AND character != ? AND (level > 0 OR (upgrade_end > 0 AND "
                                           "upgrade_end <= ?)) ORDER BY character",
                                           {LUMBER_MILL, call.characterId, call.now})) {
            targets.push_back(row.Int("character"));
        }
    }
    const int own = World::ServerOf(call, call.characterId);
    const bool byRanking = searchType == DemonTownInvadeMyStatusDto::SERVER_RANKING;
    const std::vector<Row> world =
        IsWorld(searchType)
            ? call.db.Rows(
                  "SELECT character FROM world_characters WHERE server != ? ORDER BY character LIMIT ?",
                  {own, WORLD_TARGETS_SCANNED})
            : call.db.Rows(
                  "SELECT character FROM world_characters WHERE server = ? ORDER BY character LIMIT ?",
                  {own, WORLD_TARGETS_SCANNED});
    std::vector<std::pair<int, int>> byStage;
    const int stage = Contenders::StageOf(call, call.characterId);
    for (const Row& row : world) {
        const int characterId = row.Int("character");
        const int theirs = Contenders::StageOf(call, characterId);
        byStage.emplace_back(byRanking ? -theirs : std::abs(theirs - stage), characterId);
    }
    std::ranges::sort(byStage);
    for (const auto& [distance, characterId] : byStage) {
        targets.push_back(characterId);
    }
    return targets;
}

ResponseGetDemonTownInvadeList ListHead(Call& call) {
    const DemonTownInvadeConstData& rules = Rules(call);
    ResponseGetDemonTownInvadeList answer;
    const DateTime serverCoolDown = CoolDownEnd(call, call.characterId, false);
    const DateTime worldCoolDown = CoolDownEnd(call, call.characterId, true);
    answer.isInInvadeCoolDown = call.now < serverCoolDown;
    answer.invadeCoolDownEndTime = answer.isInInvadeCoolDown ? TimeText(serverCoolDown) : "";
    answer.isInWorldInvadeCoolDown = call.now < worldCoolDown;
    answer.worldInvadeCoolDownEndTime = answer.isInWorldInvadeCoolDown ? TimeText(worldCoolDown) : "";
    answer.invadeServerCount = CountToday(call, call.characterId, false);
    answer.invadeServerLimitCount = rules.invadeServerLimitCount;
    answer.invadeWorldCount = CountToday(call, call.characterId, true);
    answer.invadeWorldLimitCount = rules.invadeWorldLimitCount;
    for (const Row& raid :
         call.db.Rows("SELECT * FROM invade_raids WHERE invader = ? AND status = ? ORDER BY id",
                      {call.characterId, static_cast<int>(UNDER_WAY)})) {
        answer.myInvade.push_back(RaidOf(call, raid));
    }
    const Labyrinth::Season season = Labyrinth::CurrentSeason(call);
    const DemonTownLabyrinthSeasonDto info = Labyrinth::SeasonInfo(season);
    answer.seasonInfo.seasonId = info.seasonId;
    answer.seasonInfo.startTime = info.startTime;
    answer.seasonInfo.endTime = info.endTime;
    answer.seasonInfo.groupId = info.groupId;
    answer.seasonInfo.groupServers = info.groupServers;
    return answer;
}

ResponseGetDemonTownInvadeList TargetList(Call& call) {
    Settle(call);
    const int searchType = call.QueryInt("searchType");
    Require(searchType >= DemonTownInvadeMyStatusDto::RANDOM &&
                searchType <= DemonTownInvadeMyStatusDto::SERVER_RANKING,
            "No such search type");
    const Page page = PageOf(call);
    ResponseGetDemonTownInvadeList answer = ListHead(call);
    const std::vector<int> targets = TargetsOf(call, searchType);
    answer.totalCount = static_cast<int>(targets.size());
    for (int at = page.offset; at < std::min(answer.totalCount, page.offset + page.count); ++at) {
        answer.invadeStatus.push_back(TownOf(call, targets[static_cast<size_t>(at)]));
    }
    return answer;
}

/// The query's list of raid ids, a JSON array of texts.
std::vector<std::string> UuidsOf(const std::string& text) {
    std::vector<std::string> uuids;
    size_t at = 0;
    while ((at = text.find('"', at)) != std::string::npos) {
        const size_t end = text.find('"', at + 1);
        Require(end != std::string::npos, "The id list is not closed");
        uuids.push_back(text.substr(at + 1, end - at - 1));
        at = end + 1;
    }
    Require(uuids.size() <= MAX_OUTCOME_UUIDS, "Too many ids");
    return uuids;
}

ResponseGetDemonTownInvadeList Outcome(Call& call) {
    Settle(call);
    ResponseGetDemonTownInvadeList answer = ListHead(call);
    answer.myInvade.clear();
    for (const std::string& uuid : UuidsOf(call.Query("invadeUuids"))) {
        const std::optional<Row> raid = call.db.First(
            "SELECT * FROM invade_raids WHERE uuid = ? AND invader = ?", {uuid, call.characterId});
        if (raid) {
            answer.myInvade.push_back(RaidOf(call, *raid));
        }
    }
    return answer;
}

DemonTownInvadeUserStatusDto Detail(Call& call) {
    Settle(call);
    const int target = call.QueryInt("targetCharacterId");
    if (!HasTown(call, target)) {
        throw Refusal::WithCode(NO_SUCH_TOWN, "The character has no town");
    }
    return TownOf(call, target);
}

DemonTownInvadeStatusDto BeingInvaded(Call& call) {
    Settle(call);
    return Invade::UnderWay(call, call.QueryInt("targetCharacterId"));
}

ResponseGetDemonTownInvadeHistory History(Call& call) {
    Settle(call);
    const Page page = PageOf(call);
    ResponseGetDemonTownInvadeHistory answer;
    for (const Row& raid :
         call.db.Rows("SELECT * FROM invade_raids WHERE (host = ?1 OR invader = ?1) AND status != ?2 ORDER "
                      "BY ends DESC, "
                      "id DESC LIMIT ?3 OFFSET ?4",
                      {call.characterId, static_cast<int>(UNDER_WAY), page.count, page.offset})) {
        DemonTownInvadeHistoryDto entry;
        entry.invade = RaidOf(call, raid);
        entry.hostCharacterProfile = entry.invade.hostCharacterProfile;
        entry.invaderCharacterProfile = entry.invade.invaderCharacterProfile;
        entry.defenderCharacterProfile = ProfileOf(call, std::max(entry.invade.defenderCharacterId, 0));
        answer.history.push_back(entry);
    }
    answer.totalCount =
        call.db
            .One(
                "SELECT count(*) AS n FROM invade_raids WHERE (host = ?1 OR invader = ?1) AND "
                "status != ?2",
                {call.characterId, static_cast<int>(UNDER_WAY)})
            .Int("n");
    return answer;
}

DemonTownInvadeBattleRecordDto FightRecordOf(Context& context, const Row& fight) {
    DemonTownInvadeBattleRecordDto record;
    record.isDefenderWin = fight.Bool("defender_won");
    record.hostCharacterProfile = ProfileOf(context, fight.Int("host"));
    record.invaderCharacterProfile = ProfileOf(context, fight.Int("invader"));
    record.invaderCharacterProfile.hpRatio = static_cast<float>(fight.Real("invader_hp_end"));
    record.invaderCharacterProfile.debuffCount = fight.Int("invader_debuff");
    record.defenderCharacterProfile = ProfileOf(context, fight.Int("defender"));
    record.defenderCharacterProfile.hpRatio = static_cast<float>(fight.Real("defender_hp_end"));
    record.eventEndTime = fight.IsoTime("ended");
    return record;
}

ResponseGetDemonTownInvadeBattleRecord BattleRecords(Call& call) {
    Settle(call);
    const Page page = PageOf(call);
    ResponseGetDemonTownInvadeBattleRecord answer;
    for (const Row& fight : call.db.Rows(
             "SELECT * FROM invade_fights WHERE is_end AND (host = ?1 OR invader = ?1 OR defender = ?1) "
             "ORDER BY ended DESC, id DESC LIMIT ?2 OFFSET ?3",
             {call.characterId, page.count, page.offset})) {
        answer.record.push_back(FightRecordOf(call, fight));
    }
    answer.totalCount = call.db
                            .One(
                                "SELECT count(*) AS n FROM invade_fights WHERE is_end AND (host = ?1 OR "
                                "invader = ?1 OR defender = ?1)",
                                {call.characterId})
                            .Int("n");
    return answer;
}

// Raids.

void RequireRaidAllowed(Call& call, bool world) {
    const DemonTownInvadeConstData& rules = Rules(call);
    const int limit = world ? rules.invadeWorldLimitCount : rules.invadeServerLimitCount;
    if (CountToday(call, call.characterId, world) >= limit) {
        throw Refusal::WithCode(NO_INVASIONS_LEFT, "No invasions are left today");
    }
    if (call.now < CoolDownEnd(call, call.characterId, world)) {
        throw Refusal::WithCode(IN_COOL_DOWN, "The invasion cool-down has not passed");
    }
    const int active = world ? rules.worldInvadeActiveLimitCount : rules.invadeActiveLimitCount;
    if (UnderWayCount(call, call.characterId, world) >= active) {
        throw Refusal::WithCode(TOO_MANY_UNDER_WAY, "Too many invasions are under way");
    }
}

/// A world raid goes to another server, a server raid to the own.
void RequireTabOf(Call& call, int searchType, int target) {
    const bool sameServer = World::ServerOf(call, target) == World::ServerOf(call, call.characterId);
    Require(IsWorld(searchType) != sameServer, "The town is not in that tab");
}

DemonTownInvadeBattleStatusDto Start(Call& call, const StartBody& body) {
    Settle(call);
    Require(body.searchType >= DemonTownInvadeMyStatusDto::RANDOM &&
                body.searchType <= DemonTownInvadeMyStatusDto::SERVER_RANKING,
            "No such search type");
    if (body.targetCharacterId == call.characterId) {
        throw Refusal::WithCode(OWN_TOWN, "A character cannot invade its own town");
    }
    if (!HasTown(call, body.targetCharacterId)) {
        throw Refusal::WithCode(NO_SUCH_TOWN, "The character has no town");
    }
    RequireTabOf(call, body.searchType, body.targetCharacterId);
    RequireRaidAllowed(call, IsWorld(body.searchType));
    if (call.now < BarrierEnd(call, body.targetCharacterId)) {
        throw Refusal::WithCode(IN_BARRIER, "The town is behind its barrier");
    }
    const std::optional<ProductionCurrencyDto> stock =
        StockOf(call, body.targetCharacterId, body.currencyKey);
    if (!stock) {
        throw Refusal::WithCode(NO_SUCH_TOWN, "The town does not produce that currency");
    }
    if (StockIsInvaded(call, body.targetCharacterId, body.currencyKey)) {
        throw Refusal::WithCode(ALREADY_INVADED, "That stock is being invaded");
    }
    const double criterion = stock->limitAmount * Rules(call).invadeCriterionRate / FULL_HP;
    const int amount = LoadOf(call, body.currencyKey, stock->amount);
    if (stock->amount <= 0 || stock->amount < criterion || amount <= 0) {
        throw Refusal::WithCode(STOCK_TOO_LOW, "The stock holds too little");
    }
    // Nobody stands by a generated town, so it defends itself against the raider at once.
    const bool autoDefense = Contenders::IsGenerated(body.targetCharacterId);
    DemonTownInvadeBattleStatusDto answer;
    answer.invadeUuid = AddRaid(call, call.characterId, body.targetCharacterId, body.currencyKey,
                                body.searchType, call.now, amount, autoDefense);
    answer.invadeAutoDefense = autoDefense;
    return answer;
}

Row RaidNamed(Call& call, const std::string& uuid) {
    const std::optional<Row> raid = call.db.First("SELECT * FROM invade_raids WHERE uuid = ?", {uuid});
    if (!raid) {
        throw Refusal::WithCode(NO_SUCH_INVASION, "There is no such invasion");
    }
    if (raid->Int("status") != UNDER_WAY) {
        throw Refusal::WithCode(INVASION_OVER, "The invasion is over");
    }
    return *raid;
}

DemonTownInvadeDefenseBattleStatusDto FightStart(Call& call, const Row& raid, FightKind kind) {
    const std::string uuid = raid.Text("uuid");
    if (OpenFightOf(call, uuid)) {
        throw Refusal::WithCode(IN_BATTLE, "A fight for this invasion is under way");
    }
    const int defender = kind == DEFENSE ? call.characterId : raid.Int("host");
    call.db.Run(
        "INSERT INTO invade_fights (uuid, kind, host, invader, defender, invader_debuff, invader_hp_start, "
        "started) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {uuid, static_cast<int>(kind), raid.Int("host"), raid.Int("invader"), defender,
         raid.Int("invader_debuff"), raid.Real("invader_hp"), call.now});
    DemonTownInvadeDefenseBattleStatusDto answer;
    answer.invaderCharacterId = raid.Int("invader");
    answer.invaderDebuffCount = raid.Int("invader_debuff");
    answer.invaderHpRatio = static_cast<float>(raid.Real("invader_hp"));
    answer.invadeUuid = uuid;
    return answer;
}

DemonTownInvadeDefenseBattleStatusDto DefenseStart(Call& call, const UuidBody& body) {
    Settle(call);
    const Row raid = RaidNamed(call, body.invadeUuid);
    if (raid.Int("host") != call.characterId) {
        throw Refusal::WithCode(NOT_A_DEFENDER, "Only the town's owner or its allies defend it");
    }
    const std::vector<int> defenders = DefendersOf(call, body.invadeUuid);
    if (std::ranges::find(defenders, call.characterId) != defenders.end()) {
        throw Refusal::WithCode(ALREADY_DEFENDED, "The character has defended against this invasion");
    }
    return FightStart(call, raid, DEFENSE);
}

DemonTownInvadeDefenseBattleStatusDto AutoDefenseStart(Call& call, const UuidBody& body) {
    Settle(call);
    const Row raid = RaidNamed(call, body.invadeUuid);
    if (raid.Int("invader") != call.characterId || !raid.Bool("auto_defense")) {
        throw Refusal::WithCode(NO_SUCH_FIGHT, "The town does not defend itself against this character");
    }
    if (call.db.First("SELECT 1 FROM invade_fights WHERE uuid = ? AND kind = ?",
                      {body.invadeUuid, static_cast<int>(AUTO_DEFENSE)})) {
        throw Refusal::WithCode(ALREADY_DEFENDED, "The town has defended itself");
    }
    return FightStart(call, raid, AUTO_DEFENSE);
}

struct FightOutcome {
    double invaderHp = 0;
    double defenderHp = 0;
    bool defenderWon = false;
};

/// Both ratios as the client wrote them, read before anything else of the finish.
FightOutcome RatiosOf(const FinishBody& body) {
    return {.invaderHp = Contenders::HpRatioOf(body.invaderHpRatio),
            .defenderHp = Contenders::HpRatioOf(body.defenderHpRatio)};
}

/// Takes the fight that the server started for this invasion once, with the reported ratios bounded: the
/// invader by what it had at the start, the defender by its whole.
FightOutcome TakeFight(Call& call, FightOutcome outcome, const Row& fight) {
    outcome.invaderHp = std::clamp(outcome.invaderHp, 0.0, fight.Real("invader_hp_start"));
    outcome.defenderHp = std::clamp(outcome.defenderHp, 0.0, FULL_HP);
    outcome.defenderWon = outcome.invaderHp <= 0 && outcome.defenderHp > 0;
    if (call.db.Run(
            "UPDATE invade_fights SET closed = 1, is_end = 1, ended = ?, defender_won = ?, "
            "invader_hp_end = ?, defender_hp_end = ? WHERE id = ? AND NOT closed",
            {call.now, outcome.defenderWon, outcome.invaderHp, outcome.defenderHp, fight.Int("id")}) == 0) {
        throw Refusal::WithCode(NO_SUCH_FIGHT, "The fight is over");
    }
    return outcome;
}

Row OwnOpenFight(Call& call, const std::string& uuid, FightKind kind) {
    const std::optional<Row> fight = OpenFightOf(call, uuid);
    if (!fight || fight->Int("kind") != kind ||
        fight->Int(kind == DEFENSE ? "defender" : "invader") != call.characterId) {
        throw Refusal::WithCode(NO_SUCH_FIGHT, "No fight of the character's is under way");
    }
    return *fight;
}

void Defended(Call& call, const Row& raid, int defenderId) {
    call.db.Run("UPDATE invade_raids SET status = ?, defender = ? WHERE id = ? AND status = ?",
                {static_cast<int>(DEFENDED), defenderId, raid.Int("id"), static_cast<int>(UNDER_WAY)});
    if (!Contenders::IsGenerated(raid.Int("host"))) {
        DemonTown::MarkInvaded(call, raid.Int("host"), raid.Int("currency"), DateTime::MinValue());
    }
}

DemonTownInvadeDefenseBattleStatusDto DefenseFinish(Call& call, const FinishBody& body) {
    const FightOutcome reported = RatiosOf(body);
    const Row raid = RaidNamed(call, body.invadeUuid);
    const Row fight = OwnOpenFight(call, body.invadeUuid, DEFENSE);
    const FightOutcome outcome = TakeFight(call, reported, fight);
    if (outcome.defenderWon) {
        Defended(call, raid, call.characterId);
    } else {
        call.db.Run(
            "UPDATE invade_raids SET invader_hp = ?, invader_debuff = invader_debuff + 1 WHERE id = ?",
            {outcome.invaderHp, raid.Int("id")});
    }
    DemonTownInvadeDefenseBattleStatusDto answer;
    answer.invaderCharacterId = raid.Int("invader");
    answer.invaderDebuffCount = raid.Int("invader_debuff") + (outcome.defenderWon ? 0 : 1);
    answer.invaderHpRatio = static_cast<float>(outcome.invaderHp);
    answer.invadeUuid = body.invadeUuid;
    return answer;
}

DemonTownInvadeAutoDefenseBattleStatusDto AutoDefenseFinish(Call& call, const FinishBody& body) {
    const FightOutcome reported = RatiosOf(body);
    const Row raid = RaidNamed(call, body.invadeUuid);
    const Row fight = OwnOpenFight(call, body.invadeUuid, AUTO_DEFENSE);
    const FightOutcome outcome = TakeFight(call, reported, fight);
    if (outcome.defenderWon) {
        Defended(call, raid, raid.Int("host"));
    } else {
        call.db.Run("UPDATE invade_raids SET invader_hp = ? WHERE id = ?",
                    {outcome.invaderHp, raid.Int("id")});
    }
    DemonTownInvadeAutoDefenseBattleStatusDto answer;
    answer.isDefenderWin = outcome.defenderWon;
    return answer;
}

ResponseBase Help(Call& call, const HelpBody& body) {
    const Row raid = RaidNamed(call, body.invadeUuid);
    if (raid.Int("host") != call.characterId) {
        throw Refusal::WithCode(NOT_A_DEFENDER, "Only the town's owner asks for help");
    }
    Require(body.chatType == HELP_GUILD || body.chatType == HELP_SHOCK_TROOP, "No such chat");
    const char* column = body.chatType == HELP_GUILD ? "help_guild" : "help_troop";
    if (raid.Bool(column)) {
        throw Refusal::WithCode(HELP_ALREADY_ASKED, "Help was asked in that chat");
    }
    if (body.chatType == HELP_GUILD) {
        call.db.Run("UPDATE invade_raids SET help_guild = 1 WHERE id = ?", {raid.Int("id")});
    } else {
        call.db.Run("UPDATE invade_raids SET help_troop = 1 WHERE id = ?", {raid.Int("id")});
    }
    return {};
}

const Route ROUTES[] = {
    {GET, "/demon-town/{character}/invade/success", Access::OwnCharacter, Outcome},
    {GET, "/demon-town/{character}/invade/target", Access::OwnCharacter, TargetList},
    {GET, "/demon-town/{character}/invade/target/detail", Access::OwnCharacter, Detail},
    {GET, "/demon-town/{character}/invade/being-invaded", Access::OwnCharacter, BeingInvaded},
    {GET, "/demon-town/{character}/invade/history", Access::OwnCharacter, History},
    {GET, "/demon-town/{character}/invade/battle-record", Access::OwnCharacter, BattleRecords},
    {POST, "/demon-town/{character}/invade/start", Access::OwnCharacter, Start},
    {POST, "/demon-town/{character}/invade/defense/start", Access::OwnCharacter, DefenseStart},
    {POST, "/demon-town/{character}/invade/defense/finish", Access::OwnCharacter, DefenseFinish},
    {POST, "/demon-town/{character}/invade/defense/help", Access::OwnCharacter, Help},
    {POST, "/demon-town/{character}/invade/auto-defense/start", Access::OwnCharacter, AutoDefenseStart},
    {POST, "/demon-town/{character}/invade/auto-defense/finish", Access::OwnCharacter, AutoDefenseFinish},
};

}  // namespace

DemonTownInvadeStatusDto Invade::UnderWay(Context& context, int hostId) {
    DemonTownInvadeStatusDto answer;
    answer.hostCharacterNickname = Nicknames::Of(context, hostId).name;
    for (const Row& raid :
         context.db.Rows("SELECT * FROM invade_raids WHERE host = ? AND status = ? ORDER BY id",
                         {hostId, static_cast<int>(UNDER_WAY)})) {
        answer.invade.push_back(RaidOf(context, raid));
    }
    return answer;
}

}  // namespace ember::backend
