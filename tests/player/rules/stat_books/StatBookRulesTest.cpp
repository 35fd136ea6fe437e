/*
 * Checks that StatBookRules lets a player read a held stat book up to the limit of its grade and
 * turns the reads into stats. The fixture adds one book and the item that links to it. UseStatBook
 * takes the id of the item, while levels and saved records go by the id of the book.
 */
#include "player/rules/stat_books/StatBookRules.h"
#include "tables/GameVariables.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using enum UseStatBookErrorType;

constexpr int64_t ITEM = 880001;
constexpr int BOOK = 8800;

class StatBookRulesTest : public PlayerTest {
protected:
    StatBookRulesTest() {
        PutRows(TableManager::StatBookInfoTable(),
                {{.Id = BOOK, .Grade = 6, .StatType = StatType::ADD_HP, .StatValue = 5}});
        PutRows(
            TableManager::ItemInfoTable(),
            {{.Id = ITEM, .Type = ItemType::MATERIAL, .LinkType = ItemLinkType::STAT_BOOK, .LinkId = BOOK}});
    }

    void ExpectRefused(int64_t itemId, UseStatBookErrorType reason, const std::string& notice) {
        ExpectNoChange([&] { EXPECT_FALSE(books.UseStatBook(itemId, error)); });
        EXPECT_EQ(error, reason);

        // Earlier notices are dropped here, so the list below holds just the one that belongs to
        // this error.
        services.Forget();
        books.ShowUseStatBookErrorNotice(error);
        EXPECT_THAT(services.notices, testing::ElementsAre(notice));
    }

    StatBookRules& books = state.StatBooks();
    UseStatBookErrorType error{};
};

TEST_F(StatBookRulesTest, OnlyAHeldBookCanBeRead) {
    // The gold is held, so its refusal below must come from its kind and not from a missing item.
    Give(GameVariables::GoldItemId, 1);

    ExpectRefused(-1, TABLE_ERROR, "The game data for this is missing.");
    ExpectRefused(GameVariables::GoldItemId, IS_NOT_VALID_ITEM, "This item isn't a stat book.");
    ExpectRefused(ITEM, DONT_HAVE_ITEM, "You don't have this book.");
    EXPECT_FALSE(books.GetStatBookStatData(BOOK));
}

TEST_F(StatBookRulesTest, ABookIsReadAsOftenAsItsGradeAllows) {
    Give(ITEM, 1);
    ExpectChangesMarked([&] { EXPECT_TRUE(books.UseStatBook(ITEM, error)); });
    // The first read happened above, so the loop brings the total to 80. One copy serves for all
    // of them, as a read does not use it up.
    for (int read = 1; read < 80; ++read) {
        ASSERT_TRUE(books.UseStatBook(ITEM, error));
    }

    // 80 reads at 5 each make 400.
    EXPECT_EQ(books.GetStatBookStat(StatType::ADD_HP), 400);
    ExpectRefused(ITEM, MAX_STAT_BOOK_COUNT, "This book has nothing more to teach you.");
}

TEST_F(StatBookRulesTest, ASavedLevelCountsOnlyTheReadsThatTheGradeAllows) {
    const std::pair<int, int> cases[] = {{-1, 0}, {INT_MIN, 0}, {81, 80}, {INT_MAX, 80}};
    for (const auto& [saved, held] : cases) {
        records.statBookMap.Set(BOOK, {.Id = BOOK, .Level = saved});
        // Writing to the map does not touch the stats, so they have to be rebuilt. The rebuild
        // replaces the old value: the last two cases both give 400, not 800 in the end.
        books.UpdateStatBookStats();
        EXPECT_EQ(books.GetStatBookLevel(BOOK), held) << saved;
        EXPECT_EQ(books.GetStatBookStat(StatType::ADD_HP), 5 * held) << saved;
    }

    records.statBookMap.Set(BOOK, {.Id = BOOK, .Level = INT_MIN});
    Give(ITEM, 1);
    // The read counts from 0 and not from the saved INT_MIN, so the book stands at level 1 and
    // gives 5.
    EXPECT_TRUE(books.UseStatBook(ITEM, error));
    EXPECT_EQ(books.GetStatBookStat(StatType::ADD_HP), 5);
}

}  // namespace
}  // namespace ember
