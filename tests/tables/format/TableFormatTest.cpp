#include <gmock/gmock.h>

#include "engine/base/Errors.h"
#include "tables/GameTables.h"
#include "tables/format/Columns.h"
#include "tables/format/TableFormat.h"
#include "tables/rows/AllRows.h"

namespace ember {
namespace {

using testing::ElementsAre;

std::any ReadSource(const TableFormat& table, std::string_view text) {
    return table.ReadHolder(text, [](std::string_view fault) { ADD_FAILURE() << fault; })
        ->GetRuntimeDictionaryObject();
}

TEST(TableRows, SetFollowsTheParseRuleOfEachType) {
    const std::vector<std::string> cells{"5E1",     " +2 ", "3",    "101:102", "ADD_STR",
                                         "1,000.5", "7",    "1e-1", "spare"};
    CraftingStatInfoData row;
    row.Set(cells);

    EXPECT_EQ(row.GetKey(), 50);
    EXPECT_EQ(row.Level, 2);
    EXPECT_THAT(row.EquipmentTypes, ElementsAre(101, 102));
    EXPECT_EQ(row.StatType, StatType::ADD_STR);
    EXPECT_EQ(row.StatValue, 1000.5);
    EXPECT_EQ(row.ModSellPrice, 0.1);

    const std::pair<int, std::string> badCells[] = {
        {0, "5.5"}, {0, ""}, {1, "5.0"}, {3, ""}, {3, "101::102"}, {3, "1.0"}, {4, "STRONG"}, {5, ""},
    };
    for (const auto& [column, text] : badCells) {
        std::vector<std::string> changed = cells;
        changed[column] = text;
        EXPECT_THROW(row.Set(changed), ParseError) << column << ": " << text;
    }
    EXPECT_THROW(row.Set({"1", "2"}), IndexOutOfRangeError);
}

/// Whether one cell of that table's column parses, on a row of its own.
template <class Row>
bool TakesCell(size_t column, std::string_view cell) {
    Row row;
    try {
        ColumnsOf<Row>().All().at(column).Parse(cell, &row);
        return true;
    } catch (const ParseError&) {
        return false;
    }
}

TEST(TableRows, EachColumnTakesWhatItsTypeTakes) {
    const std::tuple<const char*, bool, bool> cases[] = {
        {"a long column of an enumeration", TakesCell<SkillArousalStatInfoData>(2, "1.0"), true},
        {"an int column of an enumeration", TakesCell<SkillArousalStatInfoData>(3, "1.0"), false},
        {"an int column of an id", TakesCell<SoldierTraitInfoData>(1, "1.0"), false},
        {"a long column of an id", TakesCell<SoulStoneInfoData>(3, "1.0"), true},
        {"a stat type", TakesCell<AideInfoData>(6, "1.5"), false},
        {"a stat value", TakesCell<AideInfoData>(7, "1.5"), true},
        {"an enumeration with a sign", TakesCell<CraftingStatInfoData>(4, " +5 "), true},
        {"an enumeration with a point", TakesCell<CraftingStatInfoData>(4, "5.0"), false},
    };
    for (const auto& [what, taken, expected] : cases) {
        EXPECT_EQ(taken, expected) << what;
    }

    CraftingStatInfoData row;
    ColumnsOf<CraftingStatInfoData>().All().at(4).Parse(" +5 ", &row);
    EXPECT_EQ(row.StatType, StatType::ADD_AGI);
}

TEST(TableRows, TheEntryCostFollowsTheStageLevel) {
    ThemeInfoData theme{
        ._enterCost = 7, .EnterCosts = {10, 20, 30}, .ChangeCostStageLevel = {1, 50, 100, 200}};
    const std::pair<int, int> costByLevel[] = {{0, 10}, {49, 10}, {50, 20}, {150, 30}, {200, 30}};
    for (const auto& [level, cost] : costByLevel) {
        theme.SetStageLevel(level);
        EXPECT_EQ(theme.EnterCost(), cost) << level;
    }

    theme.EnterCosts = {0};
    EXPECT_EQ(theme.EnterCost(), 7);
}

TEST(TableFormat, AFileCarriesTheWrittenRowsInOrder) {
    const TableFormat& format = TableFormat::Named("ThemeInfoTable");
    const std::any written = ReadSource(format,
                                        "Id\tName\tIconResName\t_enterCost\tIsLock\tEnterCosts\tLimitType\n"
                                        "30\t9\t forest\t4\ttrue\t\tWEEK\n"
                                        "10\t\t\t\t\t1:2\n");

    const auto themes = std::any_cast<Table<ThemeInfoData>>(format.Deserialize(format.Serialize(written)));

    ASSERT_EQ(themes.Count(), 2);
    const ThemeInfoData& first = themes.begin()->second;
    EXPECT_EQ(first.Id, 30);
    EXPECT_EQ(first.Name, TextId{9});
    EXPECT_EQ(first.IconResName, " forest");
    EXPECT_EQ(first.EnterCost(), 4);
    EXPECT_TRUE(first.IsLock);
    EXPECT_EQ(first.LimitType, DayOffsetType::WEEK);
    EXPECT_THAT(first.EnterCosts, ElementsAre(0));
    EXPECT_THAT(themes[10].EnterCosts, ElementsAre(1, 2));
}

TEST(TableFormat, RefusesEveryCutEveryChangedByteAndAnotherTable) {
    const TableFormat& format = TableFormat::Named("StageArrangeInfoTable");
    const std::string bytes = format.Serialize(ReadSource(format, "Id\tArranges\n1\t1:0:1\n"));

    for (size_t position = 0; position < bytes.size(); ++position) {
        std::string damaged = bytes;
        damaged[position] ^= 1;
        EXPECT_THROW(format.Deserialize(damaged), ParseError);
        EXPECT_THROW(format.Deserialize(bytes.substr(0, position)), ParseError);
    }
    EXPECT_THROW(TableFormat::Named("LevelInfoTable").Deserialize(bytes), ParseError);
}

}  // namespace
}  // namespace ember
