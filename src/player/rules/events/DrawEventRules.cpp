/*
 * Runs the prize draw of the seasonal event on the level 1 rows of the table that the bingo board
 * also uses. MakeDrawEventResultDataList rolls one row index into `DrawEventNextNumberList`, and
 * GachaDrawEvent takes it from there, pays the prize and adds the index to `DrawEventPrizeSet`.
 * The size of that set measures how many draws remain, and ResetDrawEvent empties it. Only the
 * level field is shared with BingoEventRules, whose taken numbers are in `DrawEventResultSet`.
 */
#include "player/rules/events/DrawEventRules.h"

#include <algorithm>

#include "engine/base/Random.h"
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

constexpr int CHANCE_SCALE = 1'000'000;
constexpr double PERCENT = 100;

constexpr TextId NOT_OPEN_TEXT{10701};
constexpr TextId NEED_TO_RESET_TEXT{9632};

// Null when the table has no rows for the level, which each caller tests. The level is the fixed 1
// of GetDrawEventLevel, not the saved one, so moving the bingo board to level 2 leaves the prizes
// as they are.
const std::vector<const DrawEventInfoData*>* PrizeRows() {
    return TableManager::CachedDrawEventInfoTable().GetValue(DrawEventRules::GetDrawEventLevel());
}

}  // namespace

DrawEventRules& PlayerState::DrawEvent() {
    return Rule<DrawEventRules>();
}

// When the saved level is already set, by InitBingoEvent for example, nothing is rolled here.
// GachaDrawEvent then finds the list empty and rolls for itself.
void DrawEventRules::InitDrawEvent() {
    if (records.userSubDataInfo.DrawEventLevel == 0) {
        records.userSubDataInfo.DrawEventLevel = 1;
        MakeDrawEventResultDataList();
    }
}

// The old roll is dropped first, so at most one prize is waiting, and none if the table is absent
// or no threshold exceeds the roll. Nothing is saved here; GachaDrawEvent and ResetDrawEvent save
// after their own changes.
void DrawEventRules::MakeDrawEventResultDataList() {
    std::vector<int>& next = records.userSubDataInfo.DrawEventNextNumberList;
    next.clear();
    const int roll = Random::Range(0, CHANCE_SCALE);
    const auto* rows = PrizeRows();
    if (!rows) {
        return;
    }

    for (size_t index = 0; index < rows->size(); ++index) {
        // The first threshold above the roll wins, so the order of the rows matters. With
        // thresholds 300000, 500000 and 1000000, a roll of 420000 gives index 1, and so does
        // exactly 300000, because the comparison is strict.
        if ((*rows)[index]->Chance > roll) {
            next.push_back(static_cast<int>(index));
            return;
        }
    }
}

std::vector<DrawEventRules::PrizeChance> DrawEventRules::GetPrizeChances() {
    std::vector<PrizeChance> chances;
    const auto* rows = PrizeRows();
    if (!rows) {
        return chances;
    }
    // A row wins the rolls below its threshold that no row before it took.
    int taken = 0;
    for (const DrawEventInfoData* row : *rows) {
        const int threshold = std::clamp(row->Chance, 0, CHANCE_SCALE);
        // Thresholds 300000, 500000 and 1000000 give 30, 20 and 50 percent. A row whose threshold
        // is no higher than an earlier one can never be rolled, so it is left out instead of being
        // listed at zero.
        if (threshold > taken) {
            chances.emplace_back(row, (threshold - taken) * PERCENT / CHANCE_SCALE);
            taken = threshold;
        }
    }
    return chances;
}

int DrawEventRules::GetDrawEventRemainCount() const {
    const int won = records.userSubDataInfo.DrawEventPrizeSet.Count();
    // The limit comes from the game variables and may drop below what a save holds: with 9 prizes
    // won and a limit of 8, the result is 0 and not -1.
    return std::max(0, GameVariables::ThanksgivingDrawEventMaxCount() - won);
}

bool DrawEventRules::HasDrawEventResult(int index) const {
    return records.userSubDataInfo.DrawEventPrizeSet.Contains(index);
}

bool DrawEventRules::IsOpen() {
    if (!GameVariables::IsThanksgivingDrawEventActivated()) {
        return false;
    }
    ContentRules& contents = state.Contents();
    return OpensUntilShopCloses() ? !contents.IsThanksGivingEventExpired()
                                  : contents.IsThanksGivingEventTime();
}

bool DrawEventRules::CanGachaDrawEvent(CanGachaDrawEventErrorType& errorType, int drawAmount) {
    if (!IsOpen()) {
        return Refuse(errorType, CanGachaDrawEventErrorType::IS_NOT_OPEN);
    }
    if (GetDrawEventRemainCount() < 1) {
        return Refuse(errorType, CanGachaDrawEventErrorType::NEED_TO_RESET);
    }

    const Decimal price = GameVariables::ThanksgivingDrawEventCostValue() * Decimal(drawAmount);
    if (!state.Items().CheckItemEnough(GameVariables::ThanksgivingDrawEventCostId(), price)) {
        return Refuse(errorType, CanGachaDrawEventErrorType::NOT_ENOUGH_COST);
    }
    return Allow(errorType);
}

bool DrawEventRules::GachaDrawEvent(int& resultIndex, SummonData& resultData,
                                    CanGachaDrawEventErrorType& errorType, int drawAmount) {
    // A refused draw leaves these cleared values behind. Index 0 is also a real row, so callers
    // must go by the return value and not by the index.
    resultIndex = 0;
    resultData = {};
    if (!CanGachaDrawEvent(errorType, drawAmount)) {
        return false;
    }

    const auto* rows = PrizeRows();
    if (!rows) {
        return Refuse(errorType, CanGachaDrawEventErrorType::TABLE_ERROR);
    }

    // The prize is found before the cost is taken: a table whose chances miss the roll pays nothing, and so
    // takes nothing either. A prize rolled for a row that the table no longer has is rolled again, or no
    // draw would ever pass until the next season.
    std::vector<int>& next = records.userSubDataInfo.DrawEventNextNumberList;
    // The index may come from an older save, so it is checked at both ends before it is used to
    // read the rows.
    const auto isRow = [&](int index) { return index >= 0 && index < static_cast<int>(rows->size()); };
    if (next.empty() || !isRow(next.back())) {
        MakeDrawEventResultDataList();
    }
    if (next.empty()) {
        return Refuse(errorType, CanGachaDrawEventErrorType::TABLE_ERROR);
    }

    state.Items().UseItem(GameVariables::ThanksgivingDrawEventCostId(),
                          GameVariables::ThanksgivingDrawEventCostValue(), LogSourceType::draw_event);

    // The index counts from 0 and reads the row directly, unlike the bingo numbers, which count
    // from 1. Taking it off the list makes the next draw roll afresh. Rolls ignore what was won
    // before, so the same prize can come again without lowering the remaining count.
    resultIndex = next.back();
    next.pop_back();
    records.userSubDataInfo.DrawEventPrizeSet.Add(resultIndex);

    const DrawEventInfoData& row = *(*rows)[resultIndex];
    state.Items().AddItemCount(row.ItemId, Decimal(row.ItemCount), LogSourceType::draw_event);
    resultData = SummonData(SummonItemType::ITEM, row.ItemId, Decimal(row.ItemCount), 0);
    services.Save(LocalSaveDataType::SUB_DATA);
    return true;
}

void DrawEventRules::ShowGachaDrawEventErrorNotice(CanGachaDrawEventErrorType errorType) {
    using enum CanGachaDrawEventErrorType;
    ShowErrorNotice(services, errorType,
                    {{IS_NOT_OPEN, NOT_OPEN_TEXT},
                     {NEED_TO_RESET, NEED_TO_RESET_TEXT},
                     {NOT_ENOUGH_COST, NOT_ENOUGH_COST_TEXT},
                     {UNKOWN_ERROR, UNKNOWN_ERROR_TEXT},
                     {TABLE_ERROR, TABLE_ERROR_TEXT}},
                    UNEXPECTED_ERROR_TEXT);
}

// Tests no condition, so it can be called before the prizes run out. The waiting prize is rolled
// anew, while the level and the numbers of the bingo board stay untouched.
void DrawEventRules::ResetDrawEvent() {
    records.userSubDataInfo.DrawEventPrizeSet.Clear();
    MakeDrawEventResultDataList();
    services.Save(LocalSaveDataType::SUB_DATA);
}

}  // namespace ember
