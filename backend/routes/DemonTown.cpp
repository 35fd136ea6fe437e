/*
 * Keeps a character's buildings and the stocks they produce in two tables, and brings them up to
 * date only when a request or another part of the backend asks. A handler settles the town before
 * it reads it: Settle lets the raid code act, ends due upgrades, finishes due researches, then
 * grows each stock by whole steps at the rate that RateOf works out. Stock, Stocks, Buildings and
 * Spend do not settle by themselves, so without a Settle before them they work on the amounts and
 * levels of the last settlement. States are passed around as copies, and a change counts only once
 * StoreBuilding or StoreStock has written it.
 */
#include "backend/routes/DemonTown.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "backend/common/Currencies.h"
#include "backend/common/Integrated.h"
#include "backend/common/Saves.h"
#include "backend/framework/Call.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/Invade.h"
#include "engine/json/Json.h"
#include "tables/shared/DemonTownRows.h"
#include "tables/shared/LaboratoryRows.h"
#include "tables/shared/LevelRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

// The server's clock runs the town: an upgrade ends at its stored time whether or not the game is open, and a
// stock grows by whole production steps from its last step. What a step adds and how long it takes are the
// building's level row's, raised by the laboratory's research.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

// Zero means that no time is set, both in upgradeEnd and in invadedUntil, and it is also the
// status sent for a building that is not upgrading.
constexpr int IDLE = 0;
/// The cap of 20200 to 20202 rises by a share of these abilities.
constexpr SoulEffectType CAP_UP_OF[] = {SoulEffectType::REFINED_TIMBER_MAX_UP,
                                        SoulEffectType::ETERNAL_SAP_MAX_UP,
                                        SoulEffectType::SACRED_TREE_ESSENCE_MAX_UP};
// The currency's distance from this key is the index into CAP_UP_OF, so the order of that list
// matters: 20201 gives index 1, ETERNAL_SAP_MAX_UP.
constexpr int FIRST_LUMBER_CURRENCY = 20200;

// The Store functions insert without naming columns, so the order of the columns here is the order
// of the values there. STRICT makes SQLite refuse a value that cannot be kept as the column's
// type, so times have to be bound as integers.
const Schema SCHEMA{"demon_town", {R"(
    -- A building's level, and while it is upgrading the time at which the upgrade ends (else 0).
    CREATE TABLE demon_town_buildings (
        character INTEGER NOT NULL REFERENCES characters,
        building INTEGER NOT NULL,
        level INTEGER NOT NULL,
        upgrade_end INTEGER NOT NULL,
        PRIMARY KEY (character, building)
    ) STRICT;
    -- What the buildings have produced, and when the last step was added; raided until a time, or 0.
    CREATE TABLE demon_town_stocks (
        character INTEGER NOT NULL REFERENCES characters,
        currency INTEGER NOT NULL,
        amount INTEGER NOT NULL,
        charged INTEGER NOT NULL,
        invaded_until INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (character, currency)
    ) STRICT
)"}};

struct BuildingBody {
    int buildingId = 0;

    void Describe(Fields& f) { f.Required("buildingId", buildingId); }
};

struct AccelerationBody : BuildingBody {
    int useAmount = 0;

    void Describe(Fields& f) {
        // The base's Describe is hidden by this one, so without the call buildingId would not be
        // described and would stay 0.
        BuildingBody::Describe(f);
        f.Required("useAmount", useAmount);
    }
};

// The kind is set because the round-trip format "o" writes it out: a Utc time ends in Z, one of
// unspecified kind has no suffix.
std::string IsoOf(DateTime utc) {
    return utc.WithKind(DateTimeKind::Utc).ToString("o");
}

const DemonTownBuildingData* BuildingRow(Context& context, int buildingId) {
    for (const DemonTownBuildingData& row : context.Shared().demonTownBuildingData) {
        if (row.id == buildingId) {
            return &row;
        }
    }
    return nullptr;
}

/// The building's level rows, in level order.
std::vector<const DemonTownBuildingUpgradeData*> LevelRows(Context& context, int buildingId) {
    return RowsOf(
        context.Shared().demonTownBuildingUpgradeData,
        [buildingId](const DemonTownBuildingUpgradeData& row) { return row.buildingId == buildingId; });
}

/// The row of a level; past the last, the last. Null for a building without rows.
const DemonTownBuildingUpgradeData* LevelRow(Context& context, int buildingId, int level) {
    return ClampedLevelRow(LevelRows(context, buildingId), level);
}

// The 0 for a building without rows makes Upgrade refuse it, since a level is never below 0 there.
// That refusal is also what lets Upgrade dereference its level row unchecked.
int MaxLevel(Context& context, int buildingId) {
    const auto rows = LevelRows(context, buildingId);
    return rows.empty() ? 0 : rows.back()->level;
}

struct BuildingState {
    int building = 0;
    int level = 0;
    // Ticks of the UTC time at which the upgrade ends, or IDLE.
    int64_t upgradeEnd = IDLE;
};

std::vector<BuildingState> StoredBuildings(Context& context, int characterId) {
    std::vector<BuildingState> states;
    for (const Row& row : context.db.Rows("SELECT building, level, upgrade_end FROM demon_town_buildings "
                                          "WHERE character = ? ORDER BY building",
                                          {characterId})) {
        states.push_back({row.Int("building"), row.Int("level"), row.Int64("upgrade_end")});
    }
    return states;
}

// A building without a stored row comes back at level 0 and idle, so callers need no separate case
// for one that was never built. Nothing is written until StoreBuilding.
BuildingState StoredBuilding(Context& context, int characterId, int buildingId) {
    const std::optional<Row> row = context.db.First(
        "SELECT level, upgrade_end FROM demon_town_buildings WHERE character = ? AND building = ?",
        {characterId, buildingId});
    if (!row) {
        return {.building = buildingId};
    }
    return {buildingId, row->Int("level"), row->Int64("upgrade_end")};
}

// Inserts the first time and overwrites level and end together after that, so the state passed in
// must be complete.
void StoreBuilding(Context& context, int characterId, const BuildingState& state) {
    context.db.Run(
        "INSERT INTO demon_town_buildings VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET level = "
        "excluded.level, "
        "upgrade_end = excluded.upgrade_end",
        {characterId, state.building, state.level, state.upgradeEnd});
}

/// What one stock's building makes of it at a level: a step's amount and length, and the cap.
struct Rate {
    int perStep = 0;
    int64_t stepSeconds = 0;
    int cap = 0;
};

Rate RateOf(Context& context, int characterId, int buildingId, int level, int currencyKey) {
    const DemonTownBuildingUpgradeData* row = LevelRow(context, buildingId, level);
    // A rate of zeros makes Produce add nothing, so a missing row or a currency that the level
    // does not make needs no check by the caller.
    if (!row) {
        return {};
    }
    const auto& outputs = row->outputCurrencyIds;
    const auto found = std::ranges::find(outputs, currencyKey);
    if (found == outputs.end()) {
        return {};
    }
    // The output lists run in parallel: a currency found at index 1 of outputCurrencyIds has its
    // amount, step length and cap at index 1 of the others. A list that is too short counts as 0
    // there.
    const auto at = static_cast<size_t>(found - outputs.begin());
    const auto valueAt = [at](const std::vector<int>& values) { return at < values.size() ? values[at] : 0; };
    Rate rate{valueAt(row->outputCurrencyAmounts), valueAt(row->leadTimeSeconds),
              valueAt(row->maxCurrencyAmounts)};
    if (currencyKey == DemonTown::PICKAXE) {
        // The percent abilities are researched as fractions: 0.05 is 5%.
        const double speed =
            1 + DemonTown::ResearchedValue(context, characterId, SoulEffectType::PICKAXE_CHARGING_SPEED_UP);
        // More speed means a shorter step, not a larger one: 600 seconds at a speed of 1.05 become
        // 571. Rounding down can reach 0 for a very short step, which Produce treats as no
        // production.
        rate.stepSeconds = static_cast<int64_t>(std::floor(static_cast<double>(rate.stepSeconds) / speed));
        rate.cap += static_cast<int>(
            DemonTown::ResearchedValue(context, characterId, SoulEffectType::PICKAXE_MAX_UP));
    } else if (currencyKey >= FIRST_LUMBER_CURRENCY &&
               currencyKey < FIRST_LUMBER_CURRENCY + std::ssize(CAP_UP_OF)) {
        const double fraction =
            DemonTown::ResearchedValue(context, characterId, CAP_UP_OF[currencyKey - FIRST_LUMBER_CURRENCY]);
        // The share is taken of the level's own cap and rounded down: a cap of 205 with 0.1
        // researched gains 20 and becomes 225. For pickaxes the researched value is a plain number
        // added to the cap.
        rate.cap += static_cast<int>(std::floor(rate.cap * fraction));
    }
    return rate;
}

struct StockState {
    int currency = 0;
    int amount = 0;
    // The moment up to which production has been credited. Time after it is still owed, including
    // the begun part of a step.
    DateTime charged;
    int64_t invadedUntil = IDLE;
};

std::optional<StockState> StoredStock(Context& context, int characterId, int currencyKey) {
    const std::optional<Row> row = context.db.First(
        "SELECT amount, charged, invaded_until FROM demon_town_stocks WHERE character = ? AND currency = ?",
        {characterId, currencyKey});
    if (!row) {
        return std::nullopt;
    }
    return StockState{currencyKey, row->Int("amount"), row->Time("charged"), row->Int64("invaded_until")};
}

// The whole row is overwritten, the raid mark included, so a change to an existing stock has to
// start from its StoredStock state or the mark would be lost.
void StoreStock(Context& context, int characterId, const StockState& stock) {
    context.db.Run(
        "INSERT INTO demon_town_stocks VALUES (?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET amount = "
        "excluded.amount, "
        "charged = excluded.charged, invaded_until = excluded.invaded_until",
        {characterId, stock.currency, stock.amount, stock.charged, stock.invadedUntil});
}

/// Whole steps from the last one up to `until`; at the cap the clock of the stock stands at `until`.
void Produce(StockState& stock, const Rate& rate, DateTime until) {
    // A full stock lets its time run out unused. Otherwise a stock that had stood full for an hour
    // would be credited with that hour as soon as something was spent from it. An amount already
    // above the cap is left as it is, and max keeps the clock from going back when `until` is the
    // earlier time.
    if (stock.amount >= rate.cap || rate.stepSeconds <= 0 || rate.perStep <= 0) {
        stock.charged = std::max(stock.charged, until);
        return;
    }
    // Integer division drops the begun step. With 60-second steps, 90 seconds give one step; an
    // `until` before the last step gives zero or less and changes nothing.
    const int64_t steps = (until - stock.charged).Ticks() / TimeSpan::FromSeconds(rate.stepSeconds).Ticks();
    if (steps <= 0) {
        return;
    }
    // The sum is 64-bit because a long absence can give more steps than an int could hold once
    // multiplied; the cap then brings it back into range.
    const int64_t grown = stock.amount + steps * rate.perStep;
    stock.amount = static_cast<int>(std::min<int64_t>(grown, rate.cap));
    // Below the cap the clock moves only by the steps paid out, so in the 90-second case the
    // remaining 30 seconds count towards the next step. Moving it to `until` here would lose them
    // at each call, and a town asked about often would produce nothing.
    stock.charged = stock.amount >= rate.cap
                        ? until
                        : stock.charged.AddSeconds(static_cast<double>(steps * rate.stepSeconds));
}

/// Grows every stock of the building up to `until` at the level it had then, and opens the stocks of what
/// that level produces for the first time.
void ProduceUntil(Context& context, int characterId, const BuildingState& building, DateTime until) {
    const DemonTownBuildingUpgradeData* row = LevelRow(context, building.building, building.level);
    if (!row) {
        return;
    }
    for (const int currencyKey : row->outputCurrencyIds) {
        std::optional<StockState> stock = StoredStock(context, characterId, currencyKey);
        if (!stock) {
            // A new stock starts empty with its clock at `until`, so its first step is due one
            // full step length later.
            StoreStock(context, characterId, {currencyKey, 0, until});
            continue;
        }
        Produce(*stock, RateOf(context, characterId, building.building, building.level, currencyKey), until);
        StoreStock(context, characterId, *stock);
    }
}

// The first row that lists the currency decides, which relies on a currency being made by one
// building only. The result is -1 when no building makes it.
int BuildingOfStock(Context& context, int currencyKey) {
    for (const DemonTownBuildingUpgradeData& row : context.Shared().demonTownBuildingUpgradeData) {
        if (std::ranges::find(row.outputCurrencyIds, currencyKey) != row.outputCurrencyIds.end()) {
            return row.buildingId;
        }
    }
    return -1;
}

ProductionCurrencyDto RecordOf(Context& context, int characterId, const StockState& stock) {
    const int building = BuildingOfStock(context, stock.currency);
    const Rate rate = RateOf(context, characterId, building,
                             StoredBuilding(context, characterId, building).level, stock.currency);
    // A raid time that has passed counts as none, so an old mark left in the row does not show.
    const bool invaded = stock.invadedUntil > context.now.Ticks();
    return {.currencyKey = stock.currency,
            .amount = stock.amount,
            .productionType = building,
            .limitAmount = rate.cap,
            .lastChargedTime = IsoOf(stock.charged),
            .leadTime = static_cast<int>(rate.stepSeconds),
            .productionPerLeadTime = rate.perStep,
            .isInInvade = invaded,
            .invadeEndTime = invaded ? IsoOf(DateTime(stock.invadedUntil)) : std::string()};
}

// Lists what the building makes at its present level, each currency with its stored amount, or as
// empty if it has no stock yet.
ServerDataBuilding RecordOf(Context& context, int characterId, const BuildingState& state) {
    ServerDataBuilding record;
    record.buildingId = state.building;
    record.level = state.level;
    record.status = state.upgradeEnd != IDLE ? ServerDataBuilding::STATUS_UPGRADING : IDLE;
    record.upgradeEndTime = state.upgradeEnd != IDLE ? IsoOf(DateTime(state.upgradeEnd)) : std::string();
    if (const DemonTownBuildingUpgradeData* row = LevelRow(context, state.building, state.level)) {
        for (const int currencyKey : row->outputCurrencyIds) {
            record.productionCurrencies.push_back(DemonTown::Stock(context, characterId, currencyKey));
        }
    }
    return record;
}

/// Ends the upgrade, growing the stocks at the old level up to its end.
void FinishUpgrade(Context& context, int characterId, BuildingState& state) {
    // Copied first, because the field is reset below while both passes still need the time.
    const DateTime end(state.upgradeEnd);
    ProduceUntil(context, characterId, state, end);
    ++state.level;
    state.upgradeEnd = IDLE;
    StoreBuilding(context, characterId, state);
    // The second pass, now at the new level, opens stocks for currencies that the old level did
    // not make. Their clocks start at the upgrade's end, so the time from there to the present
    // still counts when SettleUntil grows the stocks afterwards.
    ProduceUntil(context, characterId, state, end);
}

BuildingState UpgradableBuilding(Call& call, int buildingId) {
    const DemonTownBuildingData* row = BuildingRow(call, buildingId);
    if (!row || !row->isService) {
        throw Refusal::ByRule("The town has no such building in service");
    }
    // Settling comes before the read, so an upgrade whose time has passed is already finished. An
    // upgradeEnd that is still set in the result therefore lies in the future.
    DemonTown::Settle(call, call.characterId);
    return StoredBuilding(call, call.characterId, buildingId);
}

int MineFloor(Context& context, int characterId) {
    const std::optional<Row> mine =
        context.db.First("SELECT floor FROM demon_town_mines WHERE character = ?", {characterId});
    return mine ? mine->Int("floor") : 0;
}

/// The conditions that the server can judge: other buildings' levels and the mine's floor.
bool MeetsConditions(Call& call, const DemonTownBuildingUpgradeData& row) {
    for (size_t i = 0; i < row.upgradeConditionBuildingIds.size(); ++i) {
        // A building listed without a matching level needs level 0, which is met even by one never
        // built.
        const int needed =
            i < row.upgradeConditionBuildingLevels.size() ? row.upgradeConditionBuildingLevels[i] : 0;
        const auto building = static_cast<DemonTownBuildingType>(row.upgradeConditionBuildingIds[i]);
        if (DemonTown::LevelOf(call, call.characterId, building) < needed) {
            return false;
        }
    }
    // The mine's own conditions are floors; another building's are the mine's level.
    for (const int value : row.etcConditions) {
        // Each value must be reached, so the highest one decides: 3 and 5 together ask for 5.
        const int reached = row.buildingId == static_cast<int>(DemonTownBuildingType::Mine)
                                ? MineFloor(call, call.characterId)
                                : DemonTown::LevelOf(call, call.characterId, DemonTownBuildingType::Mine);
        if (reached < value) {
            return false;
        }
    }
    return true;
}

ResponseDemonTownBuildingUpgrade AnswerOf(Call& call, const BuildingState& state, int usedAmount = 0) {
    ResponseDemonTownBuildingUpgrade answer;
    answer.building = RecordOf(call, call.characterId, state);
    answer.productionCurrencies = DemonTown::Stocks(call, call.characterId);
    answer.usedAmount = usedAmount;
    return answer;
}

ResponseDemonTownBuildingUpgrade Upgrade(Call& call, const BuildingBody& body) {
    BuildingState state = UpgradableBuilding(call, body.buildingId);
    if (DemonTown::IsInvaded(call, call.characterId)) {
        throw Refusal::ByRule("The town is being invaded", ResponseDemonTownBuildingUpgrade::TOWN_INVADED);
    }
    if (state.upgradeEnd != IDLE) {
        throw Refusal::ByRule("The building is already upgrading");
    }
    if (state.level >= MaxLevel(call, body.buildingId)) {
        throw Refusal::ByRule("The building is at its last level");
    }
    // The row of the present level, not of the next, holds the conditions, cost and duration of
    // leaving it.
    const DemonTownBuildingUpgradeData& row = *LevelRow(call, body.buildingId, state.level);
    if (!MeetsConditions(call, row)) {
        throw Refusal::ByRule("The upgrade's conditions are not met");
    }
    // The last step that can refuse comes before the end time is stored, so an upgrade that cannot
    // be paid for is not started.
    DemonTown::Spend(call, call.characterId, row.upgradeCostCurrencyIds, row.upgradeCostCurrencyAmounts);
    state.upgradeEnd = call.now.AddSeconds(row.upgradeSeconds).Ticks();
    StoreBuilding(call, call.characterId, state);
    // An upgrade of zero seconds is already due and is finished here, which is why the building is
    // read again for the answer.
    DemonTown::Settle(call, call.characterId);
    return AnswerOf(call, StoredBuilding(call, call.characterId, body.buildingId));
}

int AccelerationSeconds(Context& context) {
    // At least one second, since Accelerate divides by this length.
    return std::max(context.Shared().demonTownLaboratoryAccelerationData->accelerationSecond, 1);
}

ResponseDemonTownBuildingUpgrade Accelerate(Call& call, const AccelerationBody& body) {
    Require(body.useAmount >= 1, "At least one ticket is used");
    BuildingState state = UpgradableBuilding(call, body.buildingId);
    if (state.upgradeEnd == IDLE) {
        throw Refusal::ByRule("The building is not upgrading");
    }
    // No more tickets than the time left needs.
    const int64_t perTicket = TimeSpan::FromSeconds(AccelerationSeconds(call)).Ticks();
    const int64_t left = state.upgradeEnd - call.now.Ticks();
    // Rounds up, so a begun stretch costs a whole ticket: with 300 seconds a ticket and 610
    // seconds left, a request for 10 uses 3. The time left is above zero after settling, so at
    // least one ticket is used.
    const int used = static_cast<int>(std::min<int64_t>(body.useAmount, (left + perTicket - 1) / perTicket));
    Currencies::Spend(call, call.characterId, DemonTown::SPEED_UP_TICKET, used);
    state.upgradeEnd -= used * perTicket;
    StoreBuilding(call, call.characterId, state);
    // If the tickets covered all the time left, this finishes the upgrade, and the answer shows
    // the new level.
    DemonTown::Settle(call, call.characterId);
    return AnswerOf(call, StoredBuilding(call, call.characterId, body.buildingId), used);
}

ResponseGetMyDemonTown GetTown(Call& call) {
    return DemonTown::Town(call, call.characterId);
}

ResponseDemonTownProductionSync GetProduction(Call& call) {
    std::vector<int> keys;
    try {
        keys = Json::Parse<std::vector<int>>(call.Query("currencyKeys"));
    } catch (const ParseError&) {
        Require(false, "The currency keys are no list of numbers");
    }
    DemonTown::Settle(call, call.characterId);
    ResponseDemonTownProductionSync answer;
    for (const int key : keys) {
        // Keys for which the character has no stored stock are left out of the answer without an
        // error.
        if (DemonTown::IsStock(call, call.characterId, key)) {
            answer.productionCurrencies.push_back(DemonTown::Stock(call, call.characterId, key));
        }
    }
    return answer;
}

void AddToLoad(Context& context, const IntegratedLoad& load) {
    load.answer.demonTown = JsonValue(DemonTown::Town(context, load.characterId));
}

void AddToView(Context& context, const OpponentViewed& viewed) {
    // The viewed character's town is settled, not the viewer's. Settling twice at the same time
    // adds nothing more, so it does not matter which listener of the view runs first.
    DemonTown::Settle(context, viewed.characterId);
    viewed.answer["buildings"] = JsonValue(DemonTown::Buildings(context, viewed.characterId));
}

// The handlers take the character from call.characterId; the bodies carry only what is to be
// upgraded or sped up.
const Route ROUTES[] = {
    {GET, "/demon-town/{character}/", Access::OwnCharacter, GetTown},
    {POST, "/demon-town/{character}/building/upgrade", Access::OwnCharacter, Upgrade},
    {POST, "/demon-town/{character}/building/upgrade/acceleration", Access::OwnCharacter, Accelerate},
    {GET, "/demon-town/{character}/currency/production", Access::OwnCharacter, GetProduction},
};

const Listener<IntegratedLoad> ON_LOAD{AddToLoad};
const Listener<OpponentViewed> ON_VIEWED{AddToView};

}  // namespace

void DemonTown::Settle(Context& context, int characterId) {
    // A raid takes from the stock as it stood at its time, so the raiders that came and the raids that ended
    // go before the clock moves on.
    Invade::VisitsDue(context, characterId);
    Invade::EndRaidsOn(context, characterId);
    SettleUntil(context, characterId, context.now);
}

// Calls nothing in Invade, so it can be used for a past moment without starting the raid handling
// in Settle again.
void DemonTown::SettleUntil(Context& context, int characterId, DateTime until) {
    // A time in the future is cut to the present, so no upgrade ends and no stock grows ahead of
    // the clock.
    until = std::min(until, context.now);
    for (BuildingState& state : StoredBuildings(context, characterId)) {
        if (state.upgradeEnd != IDLE && state.upgradeEnd <= until.Ticks()) {
            FinishUpgrade(context, characterId, state);
        }
    }
    SettleResearch(context, characterId, until);
    // Read again, because the upgrades finished above have changed the stored levels.
    for (const BuildingState& state : StoredBuildings(context, characterId)) {
        ProduceUntil(context, characterId, state, until);
    }
}

int DemonTown::LevelOf(Context& context, int characterId, DemonTownBuildingType building) {
    return StoredBuilding(context, characterId, static_cast<int>(building)).level;
}

std::vector<ProductionCurrencyDto> DemonTown::Stocks(Context& context, int characterId) {
    std::vector<ProductionCurrencyDto> stocks;
    for (const Row& row : context.db.Rows(
             "SELECT currency FROM demon_town_stocks WHERE character = ? ORDER BY currency", {characterId})) {
        stocks.push_back(Stock(context, characterId, row.Int("currency")));
    }
    return stocks;
}

// A currency without a stock is shown as empty and charged now, but no row is opened for it.
ProductionCurrencyDto DemonTown::Stock(Context& context, int characterId, int currencyKey) {
    const std::optional<StockState> stock = StoredStock(context, characterId, currencyKey);
    return RecordOf(context, characterId, stock.value_or(StockState{currencyKey, 0, context.now}));
}

// Asks whether this character has a row, while IsStockCurrency asks the tables whether any
// building makes the currency at all. A currency can pass the second and fail the first until its
// building first produces.
bool DemonTown::IsStock(Context& context, int characterId, int currencyKey) {
    return StoredStock(context, characterId, currencyKey).has_value();
}

bool DemonTown::IsStockCurrency(Context& context, int currencyKey) {
    return BuildingOfStock(context, currencyKey) >= 0;
}

void DemonTown::AddToStock(Context& context, int characterId, int currencyKey, int amount) {
    StockState stock =
        StoredStock(context, characterId, currencyKey).value_or(StockState{currencyKey, 0, context.now});
    // Stops at zero but not at the cap: 30 less 50 leaves 0, while an addition may overfill the
    // stock. The clock is untouched, so progress towards the next step is kept.
    stock.amount = static_cast<int>(std::max<int64_t>(int64_t{stock.amount} + amount, 0));
    StoreStock(context, characterId, stock);
}

void DemonTown::Spend(Context& context, int characterId, const std::vector<int>& ids,
                      const std::vector<double>& amounts) {
    // Fractional costs are rounded up, 12.2 to 13, and an id without an amount costs nothing.
    const auto costOf = [&amounts](size_t i) {
        return i < amounts.size() ? static_cast<int64_t>(std::ceil(amounts[i])) : int64_t{0};
    };
    // The first pass only checks stocks, so that being short of the second one does not leave the
    // first already reduced.
    for (size_t i = 0; i < ids.size(); ++i) {
        const std::optional<StockState> stock = StoredStock(context, characterId, ids[i]);
        if (costOf(i) > 0 && stock && stock->amount < costOf(i)) {
            throw Refusal::ForLackOf(ids[i]);
        }
        // A currency that the town makes but has not opened a stock for counts as zero held, and
        // is not looked for among the other balances.
        if (costOf(i) > 0 && !stock && BuildingOfStock(context, ids[i]) >= 0) {
            throw Refusal::ForLackOf(ids[i]);
        }
    }
    for (size_t i = 0; i < ids.size(); ++i) {
        if (IsStock(context, characterId, ids[i]) || BuildingOfStock(context, ids[i]) >= 0) {
            AddToStock(context, characterId, ids[i], static_cast<int>(-costOf(i)));
        } else {
            Currencies::Spend(context, characterId, ids[i], costOf(i));
        }
    }
}

// One raided stock is enough to hold back upgrades of all the buildings.
bool DemonTown::IsInvaded(Context& context, int characterId) {
    return context.db
        .First("SELECT 1 FROM demon_town_stocks WHERE character = ? AND invaded_until > ?",
               {characterId, context.now})
        .has_value();
}

// Opens an empty stock if there is none, so that the mark has a row to stand in.
void DemonTown::MarkInvaded(Context& context, int characterId, int currencyKey, DateTime until) {
    StockState stock =
        StoredStock(context, characterId, currencyKey).value_or(StockState{currencyKey, 0, context.now});
    stock.invadedUntil = until.Ticks();
    StoreStock(context, characterId, stock);
}

std::vector<ServerDataBuilding> DemonTown::Buildings(Context& context, int characterId) {
    std::vector<ServerDataBuilding> buildings;
    for (const BuildingState& state : StoredBuildings(context, characterId)) {
        buildings.push_back(RecordOf(context, characterId, state));
    }
    return buildings;
}

ResponseGetMyDemonTown DemonTown::Town(Context& context, int characterId) {
    // Comes before both reads below, so the buildings and the raid shown belong to the same
    // moment.
    Settle(context, characterId);
    ResponseGetMyDemonTown answer;
    answer.buildings = Buildings(context, characterId);
    answer.invadedDetail = Invade::UnderWay(context, characterId);
    return answer;
}

}  // namespace ember::backend
