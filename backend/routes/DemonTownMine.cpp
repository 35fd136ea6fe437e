/*
 * Runs the town's mine: digging block by block, recharging pickaxes and automatic runs that trade
 * pickaxes for fixed rewards. The routes enter through OpenMine, which settles the town, demands a
 * built mine and loads a MineState; the handlers change that state in memory and must Store it to
 * keep the change. A floor lives in two maps, `hidden` with its full contents and `shown` with
 * what has been opened, and answers carry only the second. Finding the goal marks the floor
 * cleared, and the next GetMine draws the following one. Pickaxes are kept in the town's stock,
 * outside the state.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/common/Integrated.h"
#include "backend/common/ReportedActions.h"
#include "backend/framework/Call.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/DemonTown.h"
#include "engine/base/Random.h"
#include "engine/json/Json.h"
#include "tables/shared/DemonTownRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

// The mine's floors are drawn here and kept whole: the game sees a block only once it is dug, so the goal
// stays hidden. A dig takes a pickaxe from the town's stock; a bomb takes none and opens the blocks around
// it.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

/// A block still covered, as the game's map shows it.
constexpr int COVERED = static_cast<int>(MineBlockType::Undefined);
// Stands as the currency id of a reward that gives nothing; AutoMine leaves such rewards out of
// its answer.
constexpr int NOTHING = -1;
constexpr int FIRST_FLOOR = 1;
constexpr int AD = 1;
constexpr int FREE = 0;
/// A random ore gives its row's amount up to this many times over.
constexpr int RANDOM_ORE_MOST_TIMES = 3;

const Schema SCHEMA{"demon_town_mine", {R"(
    -- The floor being dug: what each block holds and which are open, as JSON lists of 30; the day's charges
    -- and automatic runs, counted from the Korean midnight in `day`.
    CREATE TABLE demon_town_mines (
        character INTEGER PRIMARY KEY REFERENCES characters,
        floor INTEGER NOT NULL,
        hidden TEXT NOT NULL,
        shown TEXT NOT NULL,
        cleared INTEGER NOT NULL,
        day INTEGER NOT NULL,
        free_charging INTEGER NOT NULL,
        ad_charging INTEGER NOT NULL,
        free_auto INTEGER NOT NULL,
        ad_auto INTEGER NOT NULL
    ) STRICT
)"}};

struct CellBody {
    int row = 0;
    int col = 0;

    void Describe(Fields& f) {
        f.Required("row", row);
        f.Required("col", col);
    }
};

struct TypeBody {
    int type = 0;

    void Describe(Fields& f) { f.Required("type", type); }
};

using Map = std::vector<int>;

// Both maps hold one block type per cell, row after row. An open cell has the same value in both,
// and a covered one is COVERED in `shown`. Load fills the members by position, so their order must
// match the list there.
struct MineState {
    int floor = FIRST_FLOOR;
    Map hidden;
    Map shown;
    bool cleared = false;
    // Start of the Korean day that the four counts below belong to.
    DateTime day;
    int freeCharging = 0;
    int adCharging = 0;
    int freeAuto = 0;
    int adAuto = 0;
};

// Null when the table has no row for the type; the callers then give an empty reward.
const DemonTownMineBlockData* BlockRow(Context& context, MineBlockType type) {
    for (const DemonTownMineBlockData& row : context.Shared().demonTownMineBlockData) {
        if (row.blockType == type) {
            return &row;
        }
    }
    return nullptr;
}

/// Each block by the rows' chances, then the goal in one of them.
MineState NewFloor(Context& context, int floor) {
    MineState state{.floor = floor, .hidden = Map(MineDto::CELLS), .shown = Map(MineDto::CELLS, COVERED)};
    // The goal is left out of the total and negative chances count as 0. The draw below skips the
    // same rows; if the two differed, the chances would be skewed.
    double total = 0;
    for (const DemonTownMineBlockData& row : context.Shared().demonTownMineBlockData) {
        total += row.blockType == MineBlockType::BloodDia ? 0 : std::max(row.chance, 0.0f);
    }
    for (int& block : state.hidden) {
        // The roll walks down the rows until it falls below 0. With chances 50, 30 and 20, a roll
        // of 60 leaves 10 after the first row and -20 after the second, so the second is taken.
        double roll = context.random.Range(0.0, total);
        // Stays when no row has a chance above 0.
        block = static_cast<int>(MineBlockType::Empty);
        for (const DemonTownMineBlockData& row : context.Shared().demonTownMineBlockData) {
            if (row.blockType == MineBlockType::BloodDia || row.chance <= 0) {
                continue;
            }
            // Set before the subtraction, so if rounding keeps the roll from falling below 0, the
            // block is the last row with a chance instead of nothing.
            block = static_cast<int>(row.blockType);
            roll -= row.chance;
            if (roll < 0) {
                break;
            }
        }
    }
    // Placed last, over whatever was drawn there, so a floor has exactly one goal. The upper bound
    // of Range must be exclusive for the index to stay inside the map.
    state.hidden[static_cast<size_t>(context.random.Range(0, MineDto::CELLS))] =
        static_cast<int>(MineBlockType::BloodDia);
    return state;
}

void Store(Context& context, int characterId, const MineState& state) {
    // The ten values go in by position, in the order of the table's columns, and replace the whole
    // row of a character that already has one.
    context.db.Run(
        "INSERT INTO demon_town_mines VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET "
        "floor = excluded.floor, hidden = excluded.hidden, shown = excluded.shown, cleared = "
        "excluded.cleared, "
        "day = excluded.day, free_charging = excluded.free_charging, ad_charging = excluded.ad_charging, "
        "free_auto = excluded.free_auto, ad_auto = excluded.ad_auto",
        {characterId, state.floor, Json::Write(state.hidden), Json::Write(state.shown), state.cleared ? 1 : 0,
         state.day, state.freeCharging, state.adCharging, state.freeAuto, state.adAuto});
}

/// The mine as it stands now: a new day clears the counts, and a cleared floor gives way to the next.
MineState Load(Context& context, int characterId) {
    const std::optional<Row> row =
        context.db.First("SELECT * FROM demon_town_mines WHERE character = ?", {characterId});
    MineState state;
    if (row) {
        state = {row->Int("floor"),
                 Json::Parse<Map>(row->Text("hidden")),
                 Json::Parse<Map>(row->Text("shown")),
                 row->Bool("cleared"),
                 row->Time("day"),
                 row->Int("free_charging"),
                 row->Int("ad_charging"),
                 row->Int("free_auto"),
                 row->Int("ad_auto")};
    } else {
        // The first visit draws floor 1. Its day is still unset, so the check below fills it in.
        state = NewFloor(context, FIRST_FLOOR);
    }
    const DateTime today = Contenders::KoreanDayStart(context.now);
    // A day that differs from today's in either direction resets all four counts. The floor stays
    // as it is, also when it is cleared.
    if (state.day != today) {
        state.day = today;
        state.freeCharging = state.adCharging = state.freeAuto = state.adAuto = 0;
    }
    // Saved at once, so a floor drawn here is the one the next call finds; otherwise the game
    // could show one floor and dig in another.
    Store(context, characterId, state);
    return state;
}

ResponseGetDemonTownBuildingMine AnswerOf(Context& context, int characterId, const MineState& state) {
    const DemonTownMineChargingData& charging = *context.Shared().demonTownMineChargingData;
    const DemonTownMineAutoMiningData& automatic = *context.Shared().demonTownMineAutoMiningData;
    ResponseGetDemonTownBuildingMine answer;
    // Only `shown` may go out: sending `hidden` would give away the goal.
    answer.mineData = {.floor = state.floor, .mineMap = state.shown, .isCleared = state.cleared};
    // Read from the stock and not from the state, so stock changes must come before this call to
    // appear in the answer.
    answer.pickaxe = DemonTown::Stock(context, characterId, DemonTown::PICKAXE);
    answer.adCountAutoMining = state.adAuto;
    answer.adCountCharging = state.adCharging;
    answer.freeCountAutoMining = state.freeAuto;
    answer.freeCountCharging = state.freeCharging;
    answer.adLimitCountAutoMining = automatic.adLimitCount;
    answer.adLimitCountCharging = charging.adLimitCount;
    answer.freeLimitCountAutoMining = automatic.freeLimitCount;
    answer.freeLimitCountCharging = charging.freeLimitCount;
    answer.chargingAmount = charging.obtainAmount;
    return answer;
}

MineState OpenMine(Call& call) {
    DemonTown::Settle(call, call.characterId);
    if (DemonTown::LevelOf(call, call.characterId, DemonTownBuildingType::Mine) < 1) {
        throw Refusal::ByRule("The mine is not built");
    }
    return Load(call, call.characterId);
}

void TakePickaxe(Call& call) {
    // Checked before anything changes, so a dig without a pickaxe leaves the map alone and the
    // stock never drops below 0 here.
    if (DemonTown::Stock(call, call.characterId, DemonTown::PICKAXE).amount < 1) {
        throw Refusal::ForLackOf(DemonTown::PICKAXE);
    }
    DemonTown::AddToStock(call, call.characterId, DemonTown::PICKAXE, -1);
    Announce(call, ActionSeen{call.characterId, MissionPassMissionType::Mining, 1});
}

MiningRewardDto Give(Call& call, int currencyId, int amount) {
    // Missing currencies and amounts of 0 or less end here, so callers can pass table values
    // without checking them.
    if (currencyId < 0 || amount <= 0) {
        return {.currencyId = NOTHING};
    }
    Currencies::Add(call, call.characterId, currencyId, amount);
    return {.currencyId = currencyId, .currencyAmount = amount, .obtainAmount = amount};
}

/// Uncovers a block and gives what lies open in it: ore at once, the goal's reward and the floor's clear.
MiningResultDto Uncover(Call& call, MineState& state, int cell) {
    // Takes no pickaxe and saves nothing: Mine pays for a single dig, a bomb's neighbours are
    // free, and the caller stores the state.
    state.shown[static_cast<size_t>(cell)] = state.hidden[static_cast<size_t>(cell)];
    const auto type = static_cast<MineBlockType>(state.shown[static_cast<size_t>(cell)]);
    // Turns the index back into a position: with 5 columns, say, cell 13 is row 2, column 3.
    MiningResultDto result{.row = cell / MineDto::COLUMNS, .col = cell % MineDto::COLUMNS};
    // A random ore or a bomb is merely revealed here and stays in `shown` under its own type. A
    // second dig on the same cell is what opens it.
    if (type == MineBlockType::DemonOre || type == MineBlockType::BloodDia) {
        const DemonTownMineBlockData* row = BlockRow(call, type);
        result.reward =
            row ? Give(call, row->currencyId, row->currencyAmount) : MiningRewardDto{.currencyId = NOTHING};
    } else {
        result.reward.currencyId = NOTHING;
    }
    // Once set it stays set, as a bomb may uncover the goal first and plain blocks after it.
    state.cleared = state.cleared || type == MineBlockType::BloodDia;
    return result;
}

MiningResultDto OpenRandomOre(Call& call, MineState& state, int cell) {
    // Paid on top of the pickaxe that uncovered the ore, so a random ore costs two in all unless a
    // bomb revealed it.
    TakePickaxe(call);
    // The cell turns empty in both maps, so the ore can't be taken twice.
    state.shown[static_cast<size_t>(cell)] = static_cast<int>(MineBlockType::Empty);
    state.hidden[static_cast<size_t>(cell)] = static_cast<int>(MineBlockType::Empty);
    const DemonTownMineBlockData* row = BlockRow(call, MineBlockType::RandomOre);
    MiningResultDto result{.row = cell / MineDto::COLUMNS, .col = cell % MineDto::COLUMNS};
    // The factor is a whole number from 1 to 3, the upper bound being exclusive: an amount of 10
    // gives 10, 20 or 30.
    result.reward = row ? Give(call, row->currencyId,
                               row->currencyAmount * call.random.Range(1, RANDOM_ORE_MOST_TIMES + 1))
                        : MiningRewardDto{.currencyId = NOTHING};
    return result;
}

/// The covered blocks next to the bomb, in map order.
std::vector<MiningResultDto> Explode(Call& call, MineState& state, int cell) {
    // The bomb's own cell is emptied first, so it can't go off again and the loop below passes
    // over it as already open.
    state.shown[static_cast<size_t>(cell)] = static_cast<int>(MineBlockType::Empty);
    state.hidden[static_cast<size_t>(cell)] = static_cast<int>(MineBlockType::Empty);
    const int row = cell / MineDto::COLUMNS;
    const int col = cell % MineDto::COLUMNS;
    std::vector<MiningResultDto> results;
    // The limits are cut at the floor's edges: a bomb in a corner reaches 3 neighbours, one in the
    // middle 8.
    for (int r = std::max(row - 1, 0); r <= std::min(row + 1, MineDto::ROWS - 1); ++r) {
        for (int c = std::max(col - 1, 0); c <= std::min(col + 1, MineDto::COLUMNS - 1); ++c) {
            const int next = MineDto::CellIndex(r, c);
            // Open neighbours are skipped, so their rewards aren't given again. A bomb found this
            // way is uncovered but doesn't explode, so there are no chains.
            if (state.shown[static_cast<size_t>(next)] == COVERED) {
                results.push_back(Uncover(call, state, next));
            }
        }
    }
    return results;
}

ResponseGetDemonTownBuildingMine GetMine(Call& call) {
    MineState state = OpenMine(call);
    // The one place that moves on to the next floor. Until the game asks for the mine again, Mine
    // refuses to dig on the cleared one.
    if (state.cleared) {
        MineState next = NewFloor(call, state.floor + 1);
        // NewFloor leaves the day and the counts at their defaults. Without these copies, clearing
        // a floor would hand back the day's used turns.
        next.day = state.day;
        next.freeCharging = state.freeCharging;
        next.adCharging = state.adCharging;
        next.freeAuto = state.freeAuto;
        next.adAuto = state.adAuto;
        state = next;
        Store(call, call.characterId, state);
    }
    return AnswerOf(call, call.characterId, state);
}

ResponseGetDemonTownBuildingMine Mine(Call& call, const CellBody& body) {
    // Must come before the cell index is used, since the maps are read without a bounds check.
    Require(body.row >= 0 && body.row < MineDto::ROWS && body.col >= 0 && body.col < MineDto::COLUMNS,
            "The block is outside the floor");
    MineState state = OpenMine(call);
    if (state.cleared) {
        throw Refusal::ByRule("The floor is cleared");
    }
    const int cell = MineDto::CellIndex(body.row, body.col);
    const int shown = state.shown[static_cast<size_t>(cell)];
    std::vector<MiningResultDto> results;
    // What the player sees decides the action: a covered block is dug for a pickaxe, a revealed
    // random ore is opened for another, and a revealed bomb goes off for free. Ore already taken
    // and empty blocks fall through to the refusal.
    if (shown == COVERED) {
        TakePickaxe(call);
        results.push_back(Uncover(call, state, cell));
    } else if (shown == static_cast<int>(MineBlockType::RandomOre)) {
        results.push_back(OpenRandomOre(call, state, cell));
    } else if (shown == static_cast<int>(MineBlockType::Bomb)) {
        results = Explode(call, state, cell);
    } else {
        throw Refusal::ByRule("The block is open and holds nothing to dig");
    }
    // One store after all the changes, so every block a bomb opened is saved together with the
    // cleared mark.
    Store(call, call.characterId, state);
    ResponseGetDemonTownBuildingMine answer = AnswerOf(call, call.characterId, state);
    answer.miningResults = std::move(results);
    return answer;
}

ResponseGetDemonTownBuildingMine StartCharging(Call& call, const TypeBody& body) {
    Require(body.type == FREE || body.type == AD, "A charge is free or paid by an advert");
    // Uses up no turn and adds no pickaxe, nor does it check that a turn is left; FinishCharging
    // does all of that.
    return AnswerOf(call, call.characterId, OpenMine(call));
}

/// Takes one of the day's free or advertised turns, or refuses.
void TakeTurn(int type, int& freeCount, int freeLimit, int& adCount, int adLimit) {
    // The counts are references into the caller's state, so a turn is kept only once that state is
    // stored. Adverts open after the free turns are gone: with 1 free and 2 advertised turns, the
    // order is free, advert, advert, then refusal.
    if (type == FREE && freeCount < freeLimit) {
        ++freeCount;
    } else if (type == AD && freeCount >= freeLimit && adCount < adLimit) {
        ++adCount;
    } else {
        throw Refusal::ByRule("No turn of that kind is left today");
    }
}

ResponseGetDemonTownBuildingMine FinishCharging(Call& call, const TypeBody& body) {
    Require(body.type == FREE || body.type == AD, "A charge is free or paid by an advert");
    MineState state = OpenMine(call);
    if (DemonTown::Stock(call, call.characterId, DemonTown::PICKAXE).amount >= 1) {
        throw Refusal::ByRule("Pickaxes are charged only when none is left");
    }
    const DemonTownMineChargingData& charging = *call.Shared().demonTownMineChargingData;
    // Throws when no turn is left, so it has to come before the pickaxes are added.
    TakeTurn(body.type, state.freeCharging, charging.freeLimitCount, state.adCharging, charging.adLimitCount);
    DemonTown::AddToStock(call, call.characterId, DemonTown::PICKAXE, charging.obtainAmount);
    Store(call, call.characterId, state);
    return AnswerOf(call, call.characterId, state);
}

ResponseGetDemonTownBuildingMine AutoMine(Call& call, const TypeBody& body) {
    Require(body.type == FREE || body.type == AD, "A run is free or paid by an advert");
    MineState state = OpenMine(call);
    const DemonTownMineAutoMiningData& automatic = *call.Shared().demonTownMineAutoMiningData;
    if (state.floor < automatic.minFloor ||
        DemonTown::LevelOf(call, call.characterId, DemonTownBuildingType::Mine) < automatic.minMineLevel) {
        throw Refusal::ByRule("Automatic mining is not open yet");
    }
    // Keeps a table value of 0 from causing a division by zero below.
    const int divide = std::max(automatic.divideAmount, 1);
    // Whole runs only: with 10 pickaxes a run and 37 in stock, 3 runs take 30 and leave 7.
    const int runs = DemonTown::Stock(call, call.characterId, DemonTown::PICKAXE).amount / divide;
    if (runs < 1) {
        throw Refusal::ForLackOf(DemonTown::PICKAXE);
    }
    // Comes after the stock check, so a player short of pickaxes is told so and no turn is
    // counted. The floor's maps aren't touched by a run.
    TakeTurn(body.type, state.freeAuto, automatic.freeLimitCount, state.adAuto, automatic.adLimitCount);
    DemonTown::AddToStock(call, call.characterId, DemonTown::PICKAXE, -runs * divide);
    // Missions count the pickaxes used, not the runs: 3 runs of 10 report 30, as 30 single digs
    // would.
    Announce(call, ActionSeen{call.characterId, MissionPassMissionType::Mining, runs * divide});
    Store(call, call.characterId, state);
    ResponseGetDemonTownBuildingMine answer = AnswerOf(call, call.characterId, state);
    for (size_t i = 0; i < automatic.rewardCurrencyIds.size(); ++i) {
        // Ids and amounts are parallel lists. An id without an amount counts as 0, which Give
        // turns into an empty reward.
        const int each = i < automatic.rewardCurrencyAmounts.size() ? automatic.rewardCurrencyAmounts[i] : 0;
        const MiningRewardDto given = Give(call, automatic.rewardCurrencyIds[i], each * runs);
        if (given.currencyId >= 0) {
            answer.rewards.push_back({.currencyKey = given.currencyId, .obtainAmount = given.obtainAmount});
        }
    }
    return answer;
}

void AddToLoad(Context& context, const IntegratedLoad& load) {
    DemonTown::Settle(context, load.characterId);
    // An unbuilt mine leaves the field untouched, where OpenMine would throw and break off the
    // load. For a built one, Load may draw and save the first floor here, but a cleared floor is
    // sent as it is.
    if (DemonTown::LevelOf(context, load.characterId, DemonTownBuildingType::Mine) >= 1) {
        load.answer.demonTownMining =
            JsonValue(AnswerOf(context, load.characterId, Load(context, load.characterId)));
    }
}

const Route ROUTES[] = {
    {GET, "/demon-town/{character}/building/mine", Access::OwnCharacter, GetMine},
    {POST, "/demon-town/{character}/building/mining", Access::OwnCharacter, Mine},
    {POST, "/demon-town/{character}/building/charging/start", Access::OwnCharacter, StartCharging},
    {POST, "/demon-town/{character}/building/charging/finish", Access::OwnCharacter, FinishCharging},
    {POST, "/demon-town/{character}/building/auto-mining", Access::OwnCharacter, AutoMine},
};

const Listener<IntegratedLoad> ON_LOAD{AddToLoad};

}  // namespace
}  // namespace ember::backend
