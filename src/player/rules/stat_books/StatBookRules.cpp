/*
 * Lets a player read stat books, each read raising that book's level by one up to a limit set by
 * its grade, and turns the levels into stats. CanUseStatBook goes from the item to the book it
 * links to, and UseStatBook then writes the new level, saves and rebuilds the stats.
 * GetStatBookStat reads only those built stats, so any other change to statBookMap needs a call of
 * UpdateStatBookStats before it shows.
 */
#include "player/rules/stat_books/StatBookRules.h"

#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Refusals.h"
#include "player/rules/items/ItemRules.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"

namespace ember {
namespace {

using enum UseStatBookErrorType;

constexpr TextId NO_BOOK_TEXT{11757};
constexpr TextId NOT_A_BOOK_TEXT{11758};
constexpr TextId BOOK_MASTERED_TEXT{11759};

constexpr int READS_AT_GRADE_ZERO = 560;
constexpr int READS_LOST_PER_GRADE = 80;

const StatBookInfoData* RowOf(int64_t statBookId) {
    return TableManager::StatBookInfoTable().GetValue(statBookId);
}

}  // namespace

StatBookRules& PlayerState::StatBooks() {
    return Rule<StatBookRules>();
}

const OrderedMap<int64_t, UserStatBookData>& StatBookRules::GetUserStatBookMap() const {
    return records.statBookMap;
}

int StatBookRules::GetStatBookLevel(int64_t statBookId) const {
    // A save can hold any level; only the reads that the book's grade allows count.
    const int level = records.statBookMap.ValueOr(statBookId).Level;
    // The limit is raised to at least 0 because std::clamp needs its upper bound not to lie below
    // the lower. A saved level of 400 in a grade 3 book counts as 320, and a negative one as 0.
    return std::clamp(level, 0, std::max(GetMaxStatBookUseCount(statBookId), 0));
}

int StatBookRules::GetMaxStatBookUseCount(int64_t statBookId) {
    const StatBookInfoData* row = RowOf(statBookId);
    // Grade 3 allows 560 - 80 * 3 = 320 reads, and grade 7 allows none. A book without a row also
    // gets 0, so IsMaxStatBookLevel calls it full.
    return row ? READS_AT_GRADE_ZERO - READS_LOST_PER_GRADE * row->Grade : 0;
}

bool StatBookRules::IsMaxStatBookLevel(int64_t statBookId) const {
    return GetStatBookLevel(statBookId) >= GetMaxStatBookUseCount(statBookId);
}

bool StatBookRules::CanUseStatBook(int64_t itemId, UseStatBookErrorType& error) const {
    const ItemInfoData* item = TableManager::ItemInfoTable().GetValue(itemId);
    if (!item) {
        return Refuse(error, TABLE_ERROR);
    }
    // LinkId names a stat book only for items of this link type, so this test has to come before
    // LinkId is used below.
    if (item->LinkType != ItemLinkType::STAT_BOOK) {
        return Refuse(error, IS_NOT_VALID_ITEM);
    }
    if (!state.Items().CheckItemEnough(itemId, 1)) {
        return Refuse(error, DONT_HAVE_ITEM);
    }
    if (IsMaxStatBookLevel(item->LinkId)) {
        return Refuse(error, MAX_STAT_BOOK_COUNT);
    }
    return Allow(error);
}

bool StatBookRules::UseStatBook(int64_t itemId, UseStatBookErrorType& error) {
    if (!CanUseStatBook(itemId, error)) {
        return false;
    }

    const int64_t bookId = TableManager::ItemInfoTable()[itemId].LinkId;
    // Adds to the limited level, not the saved one. As a full book was refused above, the new
    // level cannot pass the limit.
    records.statBookMap.Set(bookId, {.Id = bookId, .Level = GetStatBookLevel(bookId) + 1});
    services.Save(LocalSaveDataType::STAT_BOOK);
    UpdateStatBookStats();
    return true;
}

void StatBookRules::ShowUseStatBookErrorNotice(UseStatBookErrorType error) const {
    ShowErrorNotice(services, error,
                    {
                        {DONT_HAVE_ITEM, NO_BOOK_TEXT},
                        {IS_NOT_VALID_ITEM, NOT_A_BOOK_TEXT},
                        {MAX_STAT_BOOK_COUNT, BOOK_MASTERED_TEXT},
                        {TABLE_ERROR, TABLE_ERROR_TEXT},
                    },
                    UNKNOWN_ERROR_TEXT);
}

std::optional<StatData> StatBookRules::GetStatBookStatData(int64_t statBookId) const {
    const StatBookInfoData* row = RowOf(statBookId);
    const int level = GetStatBookLevel(statBookId);
    if (!row || level < 1) {
        return std::nullopt;
    }
    // The value grows evenly with the level: a StatValue of 2 at level 30 gives 60.
    return StatData{row->StatType, row->StatValue * level};
}

void StatBookRules::UpdateStatBookStats() {
    StatMap& stats = state.StatsOf(StatSource::STAT_BOOK);
    // The stats are built anew from every book, so the old ones must go first, or each read would
    // add all the books once more.
    stats.Clear();
    for (const auto& [id, book] : records.statBookMap) {
        if (const std::optional<StatData> stat = GetStatBookStatData(id)) {
            stats.Add(*stat);
        }
    }
}

double StatBookRules::GetStatBookStat(StatType type) const {
    return state.StatsOf(StatSource::STAT_BOOK)[type];
}

}  // namespace ember
