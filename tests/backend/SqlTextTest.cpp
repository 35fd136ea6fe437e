/*
 * Checks that JOINED_SQL concatenates literals and SqlPart constants, given as template arguments,
 * into one statement, and that a database in a temporary folder accepts the joined text with bound
 * parameters.
 */
#include <gmock/gmock.h>

#include <string_view>

#include "backend/framework/SqlText.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TemporaryFolder.h"

namespace ember::backend {
namespace {

using namespace testing;

using SqlTextTest = EngineTest;

constexpr SqlPart TABLE{"wings"};
constexpr SqlPart COLUMN{"wing"};

TEST_F(SqlTextTest, JoinedPiecesReadAsOneStatement) {
    EXPECT_EQ(std::string_view(JOINED_SQL<"SELECT * FROM ", TABLE, " ORDER BY ", COLUMN>.text),
              "SELECT * FROM wings ORDER BY wing");
    EXPECT_EQ(std::string_view(JOINED_SQL<TABLE>.text), "wings");
    // Empty literals at either end must leave no trace in the text.
    EXPECT_EQ(std::string_view(JOINED_SQL<"", TABLE, "">.text), "wings");
}

TEST_F(SqlTextTest, AJoinedStatementRunsWithItsParameters) {
    const TemporaryFolder folder;
    Database database(folder.PathOf("backend.db"));
    database.RunScript("CREATE TABLE wings (character INTEGER NOT NULL, wing INTEGER NOT NULL) STRICT");

    database.Run(JOINED_SQL<"INSERT INTO ", TABLE, " (character, ", COLUMN, ") VALUES (?, ?)">, {7, 3});
    // The larger wing went in first, so the rows read 1, 3 only if the joined ORDER BY takes
    // effect; insertion order would give 3, 1.
    database.Run(JOINED_SQL<"INSERT INTO ", TABLE, " (character, ", COLUMN, ") VALUES (?, ?)">, {7, 1});

    const std::vector<Row> rows =
        database.Rows(JOINED_SQL<"SELECT * FROM ", TABLE, " WHERE character = ? ORDER BY ", COLUMN>, {7});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Int("wing"), 1);
    EXPECT_EQ(rows[1].Int("wing"), 3);
}

}  // namespace
}  // namespace ember::backend
