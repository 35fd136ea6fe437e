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

/// Saves the one sheet and reads it back.
ExcelTable RoundTrip(ExcelTable table, const std::string& path) {
    Excel xls;
    xls.Tables.push_back(std::move(table));
    ExcelHelper::SaveExcel(xls, path);
    Excel loaded = ExcelHelper::LoadExcel(path);
    EXPECT_EQ(loaded.Tables.size(), 1u);
    return loaded.Tables.empty() ? ExcelTable() : loaded.Tables[0];
}

TEST_F(WorkbookTest, EveryCellComesBackAtItsAddressEmptyOrNot) {
    struct Case {
        const char* name;
        std::vector<std::tuple<int, int, std::string>> cells;
    };
    const Case cases[] = {
        {"only B2", {{2, 2, "x"}}},
        {"an empty first row", {{2, 1, "id"}, {3, 1, "7"}, {3, 2, "Sword"}}},
        {"an empty last row and column", {{1, 1, "id"}, {3, 4, ""}}},
        {"only empty cells", {{2, 3, ""}}},
    };
    for (const Case& c : cases) {
        ExcelTable table("t");
        for (const auto& [row, column, value] : c.cells) {
            table.SetValue(row, column, value);
        }
        ExcelTable read = RoundTrip(table, path);
        EXPECT_EQ(read.NumberOfRows, table.NumberOfRows) << c.name;
        EXPECT_EQ(read.NumberOfColumns, table.NumberOfColumns) << c.name;
        for (int row = 1; row <= table.NumberOfRows; ++row) {
            for (int column = 1; column <= table.NumberOfColumns; ++column) {
                EXPECT_EQ(read.GetValue(row, column), table.GetValue(row, column))
                    << c.name << " at " << row << "," << column;
            }
        }
    }
}

TEST_F(WorkbookTest, TextsThatLookLikeTheFilesEscapesComeBackAsTheyWere) {
    const std::vector<std::string> texts{"_x0041_",  "_x005F_x0041_", "a_x12_b_x00e9_",
                                         "bell\x07", "tab\there",     "_x"};
    ExcelTable table("t");
    for (size_t i = 0; i < texts.size(); ++i) {
        table.SetValue(static_cast<int>(i) + 1, 1, texts[i]);
    }
    ExcelTable read = RoundTrip(table, path);
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(read.GetValue(static_cast<int>(i) + 1, 1), texts[i]);
    }
}

TEST_F(WorkbookTest, ASaveThatFailsLeavesTheFileAsItWas) {
    constexpr size_t CELL_LIMIT = 32767;
    ExcelHelper::CreateExcel(path);
    const std::string before = Files::Read(path);
    struct Case {
        const char* name;
        std::vector<std::string> sheets;
        std::string text;
    };
    const Case cases[] = {
        {"a text past the cell's limit", {"t"}, std::string(CELL_LIMIT + 1, 'a')},
        {"a repeated sheet name", {"t", "t"}, "x"},
        {"a bad sheet name", {"a/b"}, "x"},
    };
    for (const Case& c : cases) {
        Excel xls;
        for (const std::string& sheet : c.sheets) {
            xls.AddTable(sheet);
            xls.Tables.back().SetValue(1, 1, c.text);
        }
        EXPECT_ANY_THROW(ExcelHelper::SaveExcel(xls, path)) << c.name;
        EXPECT_EQ(Files::Read(path), before) << c.name;
        EXPECT_ANY_THROW(ExcelHelper::SaveExcel(xls, folder.PathOf("new.xlsx"))) << c.name;
        EXPECT_THAT(Files::List(folder.Path()), ElementsAre("book.xlsx")) << c.name;
    }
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

/// The number, least byte first, as a zip's headers hold it.
void PutNumber(std::string& bytes, uint32_t value, int width) {
    for (int i = 0; i < width; ++i) {
        bytes += static_cast<char>(value >> (8 * i) & 0xFF);
    }
}

/// A zip of stored members, as a program other than ours may write a workbook. No checksum: none is read.
std::string StoredZip(const std::vector<std::pair<std::string, std::string>>& members) {
    std::string bytes;
    std::string directory;
    for (const auto& [name, data] : members) {
        const auto header = static_cast<uint32_t>(bytes.size());
        const auto size = static_cast<uint32_t>(data.size());
        PutNumber(bytes, 0x04034b50, 4);
        bytes += std::string(14, '\0');  // version, flags, method 0 (stored), time, date, checksum
        PutNumber(bytes, size, 4);
        PutNumber(bytes, size, 4);
        PutNumber(bytes, static_cast<uint32_t>(name.size()), 2);
        PutNumber(bytes, 0, 2);
        bytes += name + data;
        PutNumber(directory, 0x02014b50, 4);
        directory += std::string(16, '\0');  // versions, flags, method, time, date, checksum
        PutNumber(directory, size, 4);
        PutNumber(directory, size, 4);
        PutNumber(directory, static_cast<uint32_t>(name.size()), 2);
        directory += std::string(12, '\0');  // extra, comment, disk, attributes
        PutNumber(directory, header, 4);
        directory += name;
    }
    const auto count = static_cast<uint32_t>(members.size());
    const auto start = static_cast<uint32_t>(bytes.size());
    bytes += directory;
    PutNumber(bytes, 0x06054b50, 4);
    PutNumber(bytes, 0, 4);
    PutNumber(bytes, count, 2);
    PutNumber(bytes, count, 2);
    PutNumber(bytes, static_cast<uint32_t>(directory.size()), 4);
    PutNumber(bytes, start, 4);
    PutNumber(bytes, 0, 2);
    return bytes;
}

/// A workbook of one sheet with one text, "only", and the cell that is given.
std::string WorkbookWithCell(const std::string& cell) {
    return StoredZip({
        {"xl/workbook.xml", R"(<workbook><sheets><sheet name="s" r:id="rId1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels",
         R"(<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>)"},
        {"xl/sharedStrings.xml", "<sst><si><t>only</t></si></sst>"},
        {"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row>" + cell + "</row></sheetData></worksheet>"},
    });
}

TEST_F(WorkbookTest, ADamagedWorkbookIsAnError) {
    Files::Write(path, "PK not really");
    EXPECT_THROW(ExcelHelper::LoadExcel(path), ParseError);
    EXPECT_THROW(ExcelHelper::LoadExcel(folder.PathOf("missing.xlsx")), FileError);

    Files::Write(path, WorkbookWithCell(R"(<c r="B2" t="s"><v>0</v></c>)"));
    EXPECT_EQ(ExcelHelper::LoadExcel(path).Tables.at(0).GetValue(2, 2), "only") << "the sound workbook";
    for (const char* damaged : {
             R"(<c r="B2" t="s"><v>1</v></c>)",  // the text one past the last
             R"(<c r="B2" t="s"><v>-1</v></c>)",
             R"(<c r="B" t="s"><v>0</v></c>)",  // no row
             R"(<c r="2" t="s"><v>0</v></c>)",  // no column
             // Past the format's last row and last column, and past what any count can hold.
             R"(<c r="A1048577" t="s"><v>0</v></c>)",
             R"(<c r="XFE1" t="s"><v>0</v></c>)",
             R"(<c r="A3000000000" t="s"><v>0</v></c>)",
             R"(<c r="ZZZZZZZ1" t="s"><v>0</v></c>)",
         }) {
        Files::Write(path, WorkbookWithCell(damaged));
        EXPECT_THROW(ExcelHelper::LoadExcel(path), ParseError) << damaged;
    }
}

TEST_F(WorkbookTest, ASheetSpanningMoreCellsThanASheetMayHaveIsRefused) {
    // One cell far out would make the whole rectangle up to it.
    for (const char* far : {"B600000", "XFD1048576"}) {
        Files::Write(path, WorkbookWithCell(std::string(R"(<c r=")") + far + R"(" t="s"><v>0</v></c>)"));
        EXPECT_THROW(ExcelHelper::LoadExcel(path), ParseError) << far;
    }
    Files::Write(path, WorkbookWithCell(R"(<c r="A1000000" t="s"><v>0</v></c>)"));
    EXPECT_EQ(ExcelHelper::LoadExcel(path).Tables.at(0).NumberOfRows, 1000000) << "a long column fits";
}

TEST_F(WorkbookTest, ATextsPhoneticGuideIsNoPartOfItsValue) {
    Files::Write(
        path,
        StoredZip({
            {"xl/workbook.xml", R"(<workbook><sheets><sheet name="s" r:id="rId1"/></sheets></workbook>)"},
            {"xl/_rels/workbook.xml.rels",
             R"(<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>)"},
            {"xl/sharedStrings.xml",
             R"(<sst><si><t>東京</t><rPh sb="0" eb="2"><t>トウキョウ</t></rPh></si></sst>)"},
            {"xl/worksheets/sheet1.xml",
             R"(<worksheet><sheetData><row><c r="A1" t="s"><v>0</v></c></row></sheetData></worksheet>)"},
        }));
    EXPECT_EQ(ExcelHelper::LoadExcel(path).Tables.at(0).GetValue(1, 1), "東京");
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
