#include "engine/base/Errors.h"
#include "engine/platform/Files.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/dev/workbook/Excel.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WorkbookTest : public EngineTest {
protected:
    TemporaryFolder folder;
    std::string path = folder.PathOf("book.xlsx");
};

TEST_F(WorkbookTest, ANewWorkbookHasOneEmptySheet) {
    const Excel created = ExcelHelper::CreateExcel(path);
    ASSERT_EQ(created.Tables.size(), 1u);
    EXPECT_EQ(created.Tables[0].TableName, "sheet");

    const Excel loaded = ExcelHelper::LoadExcel(path);
    ASSERT_EQ(loaded.Tables.size(), 1u);
    EXPECT_EQ(loaded.Tables[0].TableName, "sheet");
    EXPECT_EQ(loaded.Tables[0].NumberOfRows, 0);
    EXPECT_THAT(loaded.Tables[0].cells, IsEmpty());
}

TEST_F(WorkbookTest, WhatIsSavedIsReadBackCellByCell) {
    Excel xls;
    xls.AddTable("Items");
    xls.AddTable("한글");
    ExcelTable& items = xls.Tables[0];
    items.SetValue(1, 1, "id");
    items.SetValue(1, 2, "name");
    items.SetValue(2, 1, "102");
    items.SetValue(2, 2, "Red Gem & <more>");
    items.SetValue(3, 3, "corner");
    xls.Tables[1].SetValue(1, 1, "보석");
    ExcelHelper::SaveExcel(xls, path);
    EXPECT_EQ(items.GetCell(3, 1)->Value, "") << "saving makes the missing cells";

    Excel loaded = ExcelHelper::LoadExcel(path);
    ASSERT_EQ(loaded.Tables.size(), 2u);
    ExcelTable& read = loaded.Tables[0];
    EXPECT_EQ(read.NumberOfRows, 3);
    EXPECT_EQ(read.NumberOfColumns, 3);
    EXPECT_EQ(read.GetValue(2, 2), "Red Gem & <more>");
    EXPECT_EQ(read.GetValue(3, 3), "corner");
    EXPECT_EQ(loaded.Tables[1].TableName, "한글");
    EXPECT_EQ(loaded.Tables[1].GetValue(1, 1), "보석");
}

/// Where a spreadsheet program is installed, it opens what we write, and we read what it writes.
TEST_F(WorkbookTest, ASpreadsheetProgramAndTheUtilityReadEachOthersWorkbooks) {
    if (std::system("command -v libreoffice >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "No spreadsheet program is installed";
    }
    Excel xls;
    xls.AddTable("Rows");
    xls.Tables[0].SetValue(1, 1, "name");
    xls.Tables[0].SetValue(1, 2, "count");
    xls.Tables[0].SetValue(2, 1, "Sword");
    xls.Tables[0].SetValue(2, 2, "12");
    ExcelHelper::SaveExcel(xls, path);

    const std::string convert =
        "cd " + folder.Path() + " && HOME=" + folder.Path() + " libreoffice --headless --convert-to ";
    ASSERT_EQ(std::system((convert + "csv book.xlsx >/dev/null 2>&1").c_str()), 0);
    EXPECT_EQ(Files::Read(folder.PathOf("book.csv")), "name,count\nSword,12\n");

    Files::Write(folder.PathOf("theirs.csv"), "id,word\n7,Shield\n");
    ASSERT_EQ(std::system((convert + "xlsx theirs.csv >/dev/null 2>&1").c_str()), 0);
    Excel theirs = ExcelHelper::LoadExcel(folder.PathOf("theirs.xlsx"));
    ASSERT_EQ(theirs.Tables.size(), 1u);
    EXPECT_EQ(theirs.Tables[0].GetValue(1, 2), "word");
    EXPECT_EQ(theirs.Tables[0].GetValue(2, 1), "7");
    EXPECT_EQ(theirs.Tables[0].GetValue(2, 2), "Shield");
}

TEST_F(WorkbookTest, ADamagedWorkbookIsAnError) {
    Files::Write(path, "PK not really");
    EXPECT_THROW(ExcelHelper::LoadExcel(path), ParseError);
    EXPECT_THROW(ExcelHelper::LoadExcel(folder.PathOf("missing.xlsx")), FileError);
}

TEST_F(WorkbookTest, CellsRaiseTheCountsAndRowsReadUnderTheirHeader) {
    ExcelTable table("t");
    EXPECT_FALSE(table.GetRow(2).has_value());
    EXPECT_EQ(table.GetValue(4, 5), "");
    EXPECT_EQ(table.NumberOfRows, 4);
    EXPECT_EQ(table.NumberOfColumns, 5);
    table.CorrectSize(2, 9);
    EXPECT_EQ(table.NumberOfRows, 4);
    EXPECT_EQ(table.NumberOfColumns, 9);

    table.cells.Remove(4);
    table.SetValue(1, 1, "id");
    table.SetValue(1, 2, "");
    table.SetValue(1, 3, "name");
    table.SetValue(2, 1, "7");
    table.SetValue(2, 2, "hidden");
    table.SetValue(2, 3, "Sword");
    EXPECT_THAT(*table.GetRow(2), ElementsAre("7", "Sword"));
    EXPECT_THAT(*table.GetRow(3), IsEmpty());

    table.SetCellTypeColumn(3, ExcelTableCellType::Popup, std::vector<std::string>{"a", "b"});
    EXPECT_EQ(table.GetCell(2, 3)->Type, ExcelTableCellType::Popup);
    EXPECT_THAT(table.GetCell(1, 3)->ValueSelected, ElementsAre("a", "b"));
    table.SetCellTypeRow(1, ExcelTableCellType::Label);
    EXPECT_EQ(table.GetCell(1, 1)->Type, ExcelTableCellType::Label);
    EXPECT_EQ(table.GetCell(2, 1)->Type, ExcelTableCellType::TextField);
}

}  // namespace
}  // namespace ember
