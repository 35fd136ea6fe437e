/*
 * Checks the database wrapper against real SQLite files: how rows are read, what a reader sees
 * beside a writer, and how a transaction is undone when it fails. The tests use a fresh temporary
 * folder, declared before the database so that it is destroyed after it. The failures are provoked
 * with real limits, a cap on pages and a short time budget, and the tables are then read to see
 * that nothing of the failed work stayed.
 */
#include <gmock/gmock.h>

#include "backend/framework/Database.h"
#include "engine/platform/StorageFaults.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TemporaryFolder.h"

namespace ember::backend {
namespace {

using namespace testing;

using DatabaseTest = EngineTest;

// Columns are not converted: asking for the number 7 as text throws, as does an unknown name. Of
// the two columns called id the first wins, so the 9 cannot be reached by name.
TEST_F(DatabaseTest, ARowGivesEachColumnByNameAndTheFirstOfARepeatedName) {
    const TemporaryFolder folder;
    Database database(folder.PathOf("backend.db"));
    const Row row = database.One("SELECT 7 AS id, 'seven' AS name, 2.5 AS share, 9 AS id");

    EXPECT_EQ(row.Int("id"), 7);
    EXPECT_EQ(row.Text("name"), "seven");
    EXPECT_DOUBLE_EQ(row.Real("share"), 2.5);
    EXPECT_THROW(row.Text("id"), DatabaseError);
    EXPECT_THROW(row.Int("missing"), DatabaseError);
}

TEST_F(DatabaseTest, AReaderSeesTheFileAsItWasAtItsStartAndChangesNothing) {
    const TemporaryFolder folder;
    Database writer(folder.PathOf("backend.db"));
    writer.RunScript("CREATE TABLE saves (value TEXT NOT NULL) STRICT");
    writer.Run("INSERT INTO saves VALUES ('old')");
    Database reader(folder.PathOf("backend.db"), Database::Use::ReadOnly);

    reader.Read([&] {
        // The writer commits before the reader has run its first query, and the reader still gets
        // the old value. Read must therefore fix its view when it starts; a plain deferred
        // transaction in SQLite would do so only at the first query and see the new value.
        writer.Transact([&] { writer.Run("UPDATE saves SET value = 'new'"); });
        EXPECT_EQ(reader.One("SELECT value FROM saves").Text("value"), "old");
        EXPECT_THROW(reader.Run("UPDATE saves SET value = 'mine'"), DatabaseError);
    });
    EXPECT_EQ(reader.One("SELECT value FROM saves").Text("value"), "new");
    // An exception leaves Read unchanged, and the transaction must end with it, or the next Read
    // could not begin its own.
    EXPECT_THROW(reader.Read([] { throw DatabaseError("failed"); }), DatabaseError);
    reader.Read([&] { EXPECT_EQ(reader.Rows("SELECT value FROM saves").size(), 1u); });
}

TEST_F(DatabaseTest, AFullDiskUndoesTheWholeCallAndIsReported) {
    std::vector<StorageFault> reported;
    StorageFaults::Reported().Subscribe([&](StorageFault fault) { reported.push_back(fault); });
    const TemporaryFolder folder;
    Database database(folder.PathOf("backend.db"));
    database.RunScript("CREATE TABLE saves (value TEXT NOT NULL) STRICT");
    database.Run("INSERT INTO saves VALUES (?)", {std::string("old")});
    // No page more than the file has now: as a disk without room.
    database.RunScript("PRAGMA max_page_count = 1");

    // The update fits into the existing page and succeeds; the 100,000 characters exceed even
    // SQLite's largest page and fail. Finding "old" afterwards shows that the successful step was
    // undone as well.
    const auto store = [&] {
        database.Run("UPDATE saves SET value = ?", {std::string("new")});
        database.Run("INSERT INTO saves VALUES (?)", {std::string(100'000, 'x')});
    };
    EXPECT_THAT([&] { database.Transact(store); },
                ThrowsMessage<DatabaseError>(HasSubstr("database or disk is full")));
    Step();

    EXPECT_THAT(reported, ElementsAre(StorageFault::FULL));
    const std::vector<Row> rows = database.Rows("SELECT value FROM saves");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Text("value"), "old");
}

TEST_F(DatabaseTest, ATransactionPastItsBudgetIsUndoneAndTheNextHasAFreshOne) {
    const TemporaryFolder folder;
    Database database(folder.PathOf("backend.db"));
    database.RunScript("CREATE TABLE numbers (value INTEGER NOT NULL) STRICT");
    constexpr std::chrono::milliseconds BUDGET{50};

    // One long statement, and many short ones.
    const auto count = [&] {
        database.Run("INSERT INTO numbers VALUES (1)");
        database.One(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT count(*) FROM n");
    };
    const auto loop = [&] {
        while (true) {
            database.Run("INSERT INTO numbers VALUES (2)");
        }
    };
    EXPECT_THROW(database.Transact(count, BUDGET), WorkBudgetSpent);
    EXPECT_THROW(database.Transact(loop, BUDGET), WorkBudgetSpent);

    // The spent budgets do not carry over. Only the 3 is left, so the rows inserted before both
    // interruptions are gone.
    database.Transact([&] { database.Run("INSERT INTO numbers VALUES (3)"); }, BUDGET);
    const std::vector<Row> rows = database.Rows("SELECT value FROM numbers");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Int("value"), 3);
}

}  // namespace
}  // namespace ember::backend
