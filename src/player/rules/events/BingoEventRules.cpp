/*
 * Plays the seasonal bingo board, whose whole state is a level and a set of taken numbers in
 * `userSubDataInfo`. InitBingoEvent comes first, so that the level has rows in the table. A play
 * then passes the checks of CanAddBingoEventCount, pays the cost, takes the next cell with the
 * lines it completes, and hands out their rewards before saving. Once the set holds 25 numbers,
 * plays are refused until ResetBingoEventCount raises the level and empties the set.
 * DrawEventRules reads and sets the same level field in its own set-up.
 */
#include "player/rules/events/BingoEventRules.h"

#include <array>

#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Refusals.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/EventRows.h"

namespace ember {
namespace {

constexpr int64_t COST_ID = GameVariables::ThanksGivingBingoEventCostId;
constexpr Decimal COST_VALUE = 2_m;

constexpr int LAST_CELL = 16;
constexpr int FULL_BOARD = 25;  // Every cell and every line.

constexpr TextId NOT_OPEN_TEXT{10343};
constexpr TextId NEED_TO_RESET_TEXT{10249};

// `number` is both the entry that marks the line as paid in the result set and the number of its
// reward row, so it must stay apart from the cell numbers 1 to 16.
struct BingoLine {
    int number;
    std::array<int, 4> cells;
};

// The cells run in a spiral from the top left: 1 2 3 4 / 12 13 14 5 / 11 16 15 6 / 10 9 8 7.
constexpr std::array<BingoLine, 9> BINGO_LINES = {{
    {17, {1, 2, 3, 4}},
    {18, {12, 13, 14, 5}},
    {19, {11, 16, 15, 6}},
    {20, {10, 9, 8, 7}},
    {21, {4, 14, 16, 10}},
    {22, {1, 12, 11, 10}},
    {23, {2, 13, 16, 9}},
    {24, {3, 14, 15, 8}},
    {25, {4, 5, 6, 7}},
}};

}  // namespace

BingoEventRules& PlayerState::BingoEvent() {
    return Rule<BingoEventRules>();
}

void BingoEventRules::InitBingoEvent() {
    UserSubInfo& sub = records.userSubDataInfo;
    // A season whose start cannot be read is no season, so it leaves the board as it was.
    const std::optional<int64_t> seasonStart = GameVariables::ThanksgivingEventStartTimeTick();
    const bool isNewSeason = seasonStart && sub.ThanksGivingEventStartTime < *seasonStart;
    // Level 0 becomes 1 before the table is asked, so numbers already in the result set survive
    // when level 1 has rows. In a new season this step is left to the reset below, which clears
    // the set as well.
    if (sub.DrawEventLevel == 0 && !isNewSeason) {
        sub.DrawEventLevel = 1;
    }
    // A board saved at a level that the table no longer has could never be played or reset.
    const bool isKnownLevel =
        TableManager::CachedDrawEventInfoTable().GetValue(sub.DrawEventLevel) != nullptr;
    if (isNewSeason || !isKnownLevel) {
        sub.DrawEventLevel = 1;
        sub.DrawEventResultSet.Clear();
    }
}

bool BingoEventRules::NeedToResetBingoEvent() const {
    return records.userSubDataInfo.DrawEventResultSet.Count() >= FULL_BOARD;
}

Decimal BingoEventRules::GetBingoEventCostValue() {
    return COST_VALUE;
}

// The order decides which reason the player sees: a closed event hides a full board, and a full
// board hides a lack of the cost item.
bool BingoEventRules::CanAddBingoEventCount(CanAddBingoEventErrorType& errorType) {
    if (!GameVariables::IsThanksgivingBingoEventActivated() ||
        state.Contents().IsThanksGivingEventExpired()) {
        return Refuse(errorType, CanAddBingoEventErrorType::IS_NOT_OPEN);
    }
    if (NeedToResetBingoEvent()) {
        return Refuse(errorType, CanAddBingoEventErrorType::NEED_TO_RESET);
    }
    if (!state.Items().CheckItemEnough(COST_ID, COST_VALUE)) {
        return Refuse(errorType, CanAddBingoEventErrorType::NOT_ENOUGH_COST);
    }
    return Allow(errorType);
}

bool BingoEventRules::AddBingoEventCount(std::vector<int>& addedNumberList,
                                         CanAddBingoEventErrorType& errorType) {
    addedNumberList.clear();
    if (!CanAddBingoEventCount(errorType)) {
        return false;
    }

    // A board level short of rows would take the cost and then pay nothing for some numbers.
    const auto* rows = TableManager::CachedDrawEventInfoTable().GetValue(GetBingoEventLevel());
    // The highest number is 25, which reads index 24 below, so 25 rows are enough for any play.
    if (!rows || static_cast<int>(rows->size()) < FULL_BOARD) {
        return Refuse(errorType, CanAddBingoEventErrorType::TABLE_ERROR);
    }

    state.Items().UseItem(COST_ID, COST_VALUE, LogSourceType::none);

    OrderedSet<int>& taken = records.userSubDataInfo.DrawEventResultSet;
    const int cell = GetNextBingoEventNumber();
    taken.Add(cell);
    addedNumberList.push_back(cell);
    for (const BingoLine& line : BINGO_LINES) {
        const bool isComplete =
            std::ranges::all_of(line.cells, [&](int lineCell) { return taken.Contains(lineCell); });
        // A complete line stays complete for the rest of the board, so this test is what keeps it
        // from paying again on every later play.
        if (!taken.Contains(line.number) && isComplete) {
            taken.Add(line.number);
            addedNumberList.push_back(line.number);
        }
    }

    for (const int number : addedNumberList) {
        const DrawEventInfoData& row = *(*rows)[number - 1];
        state.Items().AddItemCount(row.ItemId, Decimal(row.ItemCount), LogSourceType::none);
    }
    services.Save(LocalSaveDataType::SUB_DATA);
    return true;
}

void BingoEventRules::ShowAddBingoEventErrorNotice(CanAddBingoEventErrorType errorType) {
    using enum CanAddBingoEventErrorType;
    ShowErrorNotice(services, errorType,
                    {{IS_NOT_OPEN, NOT_OPEN_TEXT},
                     {NEED_TO_RESET, NEED_TO_RESET_TEXT},
                     {NOT_ENOUGH_COST, LackOf{COST_ID}},
                     {UNKOWN_ERROR, UNKNOWN_ERROR_TEXT},
                     {TABLE_ERROR, TABLE_ERROR_TEXT}},
                    UNEXPECTED_ERROR_TEXT);
}

int BingoEventRules::GetBingoEventLevel() const {
    return records.userSubDataInfo.DrawEventLevel;
}

int BingoEventRules::GetNextBingoEventNumber() const {
    int largest = 0;
    for (const int number : records.userSubDataInfo.DrawEventResultSet) {
        // Line numbers share the set with the cells and must not count here: with 1, 2, 3, 4 and
        // 17 taken, the largest is 4 and the next cell is 5. Leaving out 16 too keeps the result
        // at 16 or below, and an empty set gives 1.
        if (number < LAST_CELL) {
            largest = std::max(largest, number);
        }
    }
    return largest + 1;
}

bool BingoEventRules::HasBingEventNumber(int number) const {
    return records.userSubDataInfo.DrawEventResultSet.Contains(number);
}

bool BingoEventRules::ResetBingoEventCount() {
    if (!NeedToResetBingoEvent()) {
        return false;
    }

    UserSubInfo& sub = records.userSubDataInfo;
    sub.DrawEventLevel += 1;
    // This relies on levels numbered from 1 without gaps: with three levels, 3 becomes 4, which
    // exceeds the count and wraps to 1.
    if (sub.DrawEventLevel > TableManager::CachedDrawEventInfoTable().Count()) {
        sub.DrawEventLevel = 1;
    }
    sub.DrawEventResultSet.Clear();
    services.Save(LocalSaveDataType::SUB_DATA);
    return true;
}

}  // namespace ember
