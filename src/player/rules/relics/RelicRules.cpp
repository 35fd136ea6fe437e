/*
 * Raises relics one level at a time, resets them for a refund and keeps the stats they give in
 * step. Level, price and stats are all read from the table row whose id the relic's record holds,
 * so changing a level means storing another row's id. Both changes follow one path: a const check
 * reports an error code, the row ids are rewritten, the RELIC stats are rebuilt from the records,
 * and then the save is requested. The notice methods turn a refused check's code into a message
 * for the player.
 */
#include "player/rules/relics/RelicRules.h"

#include "core/log/DebugWrapper.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Refusals.h"
#include "player/rules/items/ItemRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/RelicRows.h"

namespace ember {
namespace {

constexpr TextId NOT_ENOUGH_COST_OF_RELIC_TEXT{9894};
constexpr TextId RELIC_AT_MAX_TEXT{9980};
constexpr TextId RELIC_NOT_ACTIVATED_TEXT{10310};
constexpr TextId NOTHING_TO_RESET_TEXT{10683};
constexpr TextId NO_TICKET_TEXT{9916};

// Leaves each type room for levels 0 to 9999 before its ids run into those of the next type.
constexpr int ID_PER_TYPE = 10000;

/// A reset brings relics back to this level, and refunds what was paid above it.
constexpr int RESET_LEVEL = 1;

const RelicInfoData* RowOf(int64_t id) {
    return TableManager::RelicInfoTable().GetValue(id);
}

const std::vector<const RelicInfoData*>* RowsOfType(int relicType) {
    return TableManager::CachedRelicInfoTable().GetValue(relicType);
}

// Searches by the Level column, not by position, so the order of a type's rows does not matter
// here. Null means the type or the level has no row.
const RelicInfoData* RowOfLevel(int relicType, int level) {
    const auto* rows = RowsOfType(relicType);
    if (!rows) {
        return nullptr;
    }
    const auto row = std::ranges::find(*rows, level, &RelicInfoData::Level);
    return row == rows->end() ? nullptr : *row;
}

// Keeps the order of the three stat columns and skips slots of type NONE. A typed slot with value
// 0 stays in the list; UpdateRelicStat drops it later.
std::vector<StatData> StatsOfRow(const RelicInfoData& row) {
    std::vector<StatData> stats;
    for (const StatData stat :
         {StatData{row.StatType1, row.StatValue1}, StatData{row.StatType2, row.StatValue2},
          StatData{row.StatType3, row.StatValue3}}) {
        if (stat.Type != StatType::NONE) {
            stats.push_back(stat);
        }
    }
    return stats;
}

}  // namespace

RelicRules& PlayerState::Relics() {
    return Rule<RelicRules>();
}

// Null when the player has no record of the type. The pointer leads into the records themselves,
// and LevelUpRelic writes through it.
UserRelicData* RelicRules::GetUserRelicData(int relicType) const {
    return records.relicMap.Find(relicType);
}

const RelicInfoData* RelicRules::CurrentRowOf(int relicType) const {
    const UserRelicData* relic = GetUserRelicData(relicType);
    return relic ? RowOf(relic->RelicId) : nullptr;
}

// A missing record, an id without a row and a relic at level 0 all give 0, so callers that must
// tell them apart need the record or the row.
int RelicRules::GetUserRelicLevel(int relicType) const {
    const RelicInfoData* row = CurrentRowOf(relicType);
    return row ? row->Level : 0;
}

bool RelicRules::IsOpenedRelic(int relicType) const {
    return GetUserRelicLevel(relicType) > 0;
}

bool RelicRules::IsMaxRelicLevel(int relicType) const {
    const auto* rows = RowsOfType(relicType);
    const RelicInfoData* row = CurrentRowOf(relicType);
    // Rows are taken to run from level 0 without gaps, so the top level is one less than their
    // count: with 101 rows it is 100. The signed size keeps an empty list from wrapping round to a
    // huge number.
    return rows && row && row->Level >= std::ssize(*rows) - 1;
}

bool RelicRules::IsLockedRelic(int relicType) const {
    const auto* rows = RowsOfType(relicType);
    if (!rows || rows->empty()) {
        return true;
    }
    // The condition is read from the type's first row only; a value below 1 means the relic waits
    // for no other.
    const int activating = rows->front()->ActivateRelicType;
    if (activating < 1) {
        return false;
    }
    const auto* activatingRows = RowsOfType(activating);
    // Locked until the other relic is at its top. With 101 rows, level 99 gives 100 < 101 and
    // stays locked, while level 100 gives 101 < 101 and unlocks.
    return !activatingRows || GetUserRelicLevel(activating) + 1 < std::ssize(*activatingRows);
}

// Type 3 at level 25 gives 30025. The type is widened before the multiplication, so the product is
// computed in 64 bits.
int64_t RelicRules::GetRelicIdByTypeAndLevel(int relicType, int level) {
    return static_cast<int64_t>(relicType) * ID_PER_TYPE + level;
}

// The price in a level's row is for leaving that level, not for reaching it. A missing row costs
// the largest Decimal, so it never looks free.
Decimal RelicRules::GetLevelUpRelicCost(int relicType, int level) {
    const RelicInfoData* row = RowOfLevel(relicType, level);
    return row ? Decimal(row->CostValue) : Decimal::MaxValue();
}

bool RelicRules::CanLevelUpRelic(int relicType, LevelUpRelicErrorType& errorType) const {
    using enum LevelUpRelicErrorType;

    if (!GetUserRelicData(relicType)) {
        // Refused with NONE, for which the notice method shows nothing.
        return Refuse(errorType, NONE);
    }
    if (IsMaxRelicLevel(relicType)) {
        return Refuse(errorType, MAX_LEVEL);
    }
    const RelicInfoData* row = CurrentRowOf(relicType);
    // IsMaxRelicLevel answers false when the row is missing, so a record with an unknown id gets
    // past that check and is caught here, before the price is read from the row.
    if (!row) {
        return Refuse(errorType, TABLE_ERROR);
    }
    if (IsLockedRelic(relicType)) {
        return Refuse(errorType, NOT_ACTIVATE);
    }
    if (!state.Items().CheckItemEnough(row->costId, Decimal(row->CostValue))) {
        return Refuse(errorType, NOT_ENOUGH_COST);
    }
    return Allow(errorType);
}

// Afterwards the current row is that of the new level, with the price of the next step. A caller
// that charges by the current level has to note the price before this call.
bool RelicRules::LevelUpRelic(int relicType, LevelUpRelicErrorType& errorType) {
    if (!CanLevelUpRelic(relicType, errorType) || !RowsOfType(relicType)) {
        return false;
    }
    const RelicInfoData* next = RowOfLevel(relicType, GetUserRelicLevel(relicType) + 1);
    if (!next) {
        return Refuse(errorType, LevelUpRelicErrorType::TABLE_ERROR);
    }

    // The id must change before the stats are rebuilt, because UpdateRelicStat reads it from the
    // record.
    GetUserRelicData(relicType)->RelicId = next->Id;
    UpdateRelicStat();
    services.Save(LocalSaveDataType::RELIC);
    return true;
}

void RelicRules::ShowLevelUpRelicErrorNotice(LevelUpRelicErrorType errorType) const {
    using enum LevelUpRelicErrorType;

    switch (errorType) {
        case NONE:
            return;
        case NOT_ENOUGH_COST:
            return services.ShowNotice(NOT_ENOUGH_COST_OF_RELIC_TEXT);
        case MAX_LEVEL:
            return services.ShowNotice(RELIC_AT_MAX_TEXT);
        case TABLE_ERROR:
            return services.ShowNotice(TABLE_ERROR_TEXT);
        case NOT_ACTIVATE:
            return services.ShowNotice(RELIC_NOT_ACTIVATED_TEXT);
        case UNKNOWN:
            return services.ShowNotice(UNKNOWN_ERROR_TEXT);
        default:
            DebugWrapper::LogErrorFormat("{0} 은 알 수 없는 에러 타입", static_cast<int>(errorType));
    }
}

bool RelicRules::CanResetRelicUpgradeValue(ResetRelicErrorType& errorType) const {
    using enum ResetRelicErrorType;

    if (!state.Items().CheckItemEnough(GameVariables::ResetRelicTicketId, 1)) {
        return Refuse(errorType, DONT_HAVE_TICKET);
    }
    // A relic whose row is gone from the table is logged and passed over, as the reset passes it over: it
    // must not hold back the others for good.
    for (const auto& [type, relic] : records.relicMap) {
        const RelicInfoData* row = RowOf(relic.RelicId);
        if (!row) {
            DebugWrapper::LogError("알 수 없는 에러 발생");
            continue;
        }
        // One relic above the reset level is enough to allow the reset.
        if (row->Level > RESET_LEVEL) {
            return Allow(errorType);
        }
    }
    return Refuse(errorType, DONT_HAVE_RELIC_FOR_RESET);
}

bool RelicRules::ResetRelicUpgradeValue(Refunds& returnItemMap, ResetRelicErrorType& errorType) {
    // Emptied before the check, so a refused reset leaves no refunds from an earlier call in the
    // caller's map.
    returnItemMap.Clear();
    if (!CanResetRelicUpgradeValue(errorType)) {
        return false;
    }

    for (auto& [type, relic] : records.relicMap) {
        if (relic.RelicId == 0) {
            continue;
        }
        const RelicInfoData* row = RowOf(relic.RelicId);
        if (!row) {
            DebugWrapper::LogError("에러가에러가 발생하여 유물 초기화 안되는 것이 있음");
            continue;
        }
        const auto* rows = RowsOfType(type);
        const RelicInfoData* resetRow = RowOfLevel(type, RESET_LEVEL);
        // Relics at level 0 or 1 stay as they are, so a reset never opens an unopened relic.
        if (row->Level <= RESET_LEVEL) {
            continue;
        }
        // Checked before anything is added to the refunds, so a relic that cannot be moved back is
        // not paid out either.
        if (!rows || !resetRow) {
            DebugWrapper::LogError("에러가 발생하여 유물 초기화 안되는 것이 있음");
            continue;
        }

        for (const RelicInfoData* paid : *rows) {
            // A relic at level 5 gets back the prices of rows 1 to 4, which took it from 1 to 5.
            // Row 5 holds a price not yet paid, and row 0 the price of opening, which is kept
            // because the relic stays open at level 1.
            if (paid->Level > 0 && paid->Level < row->Level) {
                returnItemMap[paid->costId] += Decimal(paid->CostValue);
            }
        }
        relic.RelicId = resetRow->Id;
    }

    // Paid out after all relics are done, so those sharing a cost item are granted as one sum. The
    // caller keeps the same map and can show what came back.
    for (const auto& [itemId, amount] : returnItemMap) {
        state.Items().AddItemCount(itemId, amount, RefundSource());
    }
    UpdateRelicStat();
    services.Save(LocalSaveDataType::RELIC);
    return true;
}

void RelicRules::ShowResetRelicUpgradeValueNotice(ResetRelicErrorType errorType) const {
    using enum ResetRelicErrorType;

    switch (errorType) {
        case NONE:
            return;
        case DONT_HAVE_RELIC_FOR_RESET:
            return services.ShowNotice(NOTHING_TO_RESET_TEXT);
        case DONT_HAVE_TICKET:
            // The message names the ticket, so without a row for the ticket item no notice
            // appears.
            if (const ItemInfoData* ticket =
                    TableManager::ItemInfoTable().GetValue(GameVariables::ResetRelicTicketId)) {
                services.ShowNotice(NO_TICKET_TEXT, Localization::Dev(ticket->Name));
            }
            return;
        case UNKNOWN_ERROR:
            return services.ShowNotice(UNKNOWN_ERROR_TEXT);
        default:
            return services.ShowNotice(UNEXPECTED_ERROR_TEXT);
    }
}

// Works for any level, owned or not, since it builds the row id instead of reading the records. An
// unknown id gives an empty list.
std::vector<StatData> RelicRules::GetRelicStatDataList(int relicType, int level) {
    const RelicInfoData* row = RowOf(GetRelicIdByTypeAndLevel(relicType, level));
    return row ? StatsOfRow(*row) : std::vector<StatData>();
}

// Rebuilds the whole source from nothing, so stats of a former level cannot linger or count twice.
// It has to run after every change to a relic's row id.
void RelicRules::UpdateRelicStat() {
    StatMap& stats = state.StatsOf(StatSource::RELIC);
    stats.Clear();
    for (const auto& [type, relic] : records.relicMap) {
        // A save may point a type at another type's row; that row gives only under its own type.
        const RelicInfoData* row = RowOf(relic.RelicId);
        if (!row || row->RelicType != type) {
            continue;
        }
        for (const StatData& stat : StatsOfRow(*row)) {
            if (stat.Value != 0) {
                stats.Add(stat);
            }
        }
    }
}

// Reads what the last UpdateRelicStat left, not the records.
double RelicRules::GetRelicStatValue(StatType type) {
    return state.StatsOf(StatSource::RELIC)[type];
}

}  // namespace ember
