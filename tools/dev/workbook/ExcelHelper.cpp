#include <xlsxwriter.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <pugixml.hpp>

#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/base/Unicode.h"
#include "engine/platform/Files.h"
#include "tools/dev/audit/ExportLimits.h"
#include "tools/dev/workbook/Excel.h"
#include "tools/dev/workbook/ZipArchive.h"

namespace ember::ExcelHelper {
namespace {

constexpr std::string_view NEW_SHEET_NAME = "sheet";
constexpr size_t LARGEST_WORKBOOK = size_t{256} << 20;
constexpr int LETTERS = 26;
constexpr int DECIMAL = 10;
/// The last row and the last column (XFD) that the format has room for.
constexpr int MAX_ROWS = 1 << 20;
constexpr int MAX_COLUMNS = 1 << 14;
/// Every cell of a sheet's rectangle is made, so one cell far out in a small file would otherwise make
/// billions of them.
constexpr int64_t MAX_SHEET_CELLS = int64_t{1} << 20;
/// A spreadsheet reads `_xHHHH_` in a text as the UTF-16 unit HHHH.
constexpr std::string_view ESCAPE_START = "_x";
constexpr size_t ESCAPE_DIGITS = 4;
constexpr size_t ESCAPE_LENGTH = ESCAPE_START.size() + ESCAPE_DIGITS + 1;
constexpr int HEX = 16;
/// The escape of the `_` that starts one, which keeps a text that looks like an escape as it is.
constexpr std::string_view ESCAPED_UNDERSCORE = "_x005F";
/// Where the workbook is written before it takes the place of the file, so that a failed save leaves none.
constexpr std::string_view SAVING_SUFFIX = ".saving";

struct CellAddress {
    int row = 0;
    int column = 0;
};

/// The cells of a sheet that hold something, by their address.
using SheetValues = std::map<std::pair<int, int>, std::string>;

/// The UTF-16 unit of the escape that starts at `position`, if one does.
std::optional<char16_t> EscapedUnitAt(std::string_view text, size_t position) {
    if (text.substr(position, ESCAPE_START.size()) != ESCAPE_START ||
        position + ESCAPE_LENGTH > text.size() || text[position + ESCAPE_LENGTH - 1] != '_') {
        return std::nullopt;
    }
    int unit = 0;
    for (const char digit : text.substr(position + ESCAPE_START.size(), ESCAPE_DIGITS)) {
        if (!std::isxdigit(static_cast<unsigned char>(digit))) {
            return std::nullopt;
        }
        unit = unit * HEX + (std::isdigit(static_cast<unsigned char>(digit))
                                 ? digit - '0'
                                 : std::tolower(static_cast<unsigned char>(digit)) - 'a' + 10);
    }
    return static_cast<char16_t>(unit);
}

/// What a spreadsheet shows for a text of the file: each escape is its character.
std::string Unescaped(std::string_view text) {
    std::string plain;
    std::u16string units;
    for (size_t position = 0; position < text.size();) {
        if (const std::optional<char16_t> unit = EscapedUnitAt(text, position)) {
            units.push_back(*unit);
            position += ESCAPE_LENGTH;
            continue;
        }
        plain += FromUtf16(units);
        units.clear();
        plain += text[position++];
    }
    return plain + FromUtf16(units);
}

/// The text as the file must hold it for a spreadsheet to show it unchanged.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (size_t position = 0; position < text.size(); ++position) {
        if (EscapedUnitAt(text, position)) {
            escaped += ESCAPED_UNDERSCORE;
        }
        escaped += text[position];
    }
    return escaped;
}

pugi::xml_document ParseXml(const ZipArchive& archive, const std::string& name) {
    pugi::xml_document document;
    const std::optional<std::string> text = archive.Read(name);
    if (!text || !document.load_buffer(text->data(), text->size())) {
        throw ParseError("The workbook's " + name + " is missing or damaged");
    }
    return document;
}

/// All the text of an element, also when it is cut into runs. A phonetic guide (`rPh`) is a reading of the
/// text, not part of it.
std::string TextOf(const pugi::xml_node& node) {
    std::string text;
    for (const pugi::xpath_node& piece : node.select_nodes("t | r/t")) {
        text += piece.node().text().get();
    }
    return Unescaped(text);
}

std::vector<std::string> SharedStrings(const ZipArchive& archive) {
    std::vector<std::string> strings;
    if (!archive.Read("xl/sharedStrings.xml")) {
        return strings;
    }
    const pugi::xml_document document = ParseXml(archive, "xl/sharedStrings.xml");
    for (const pugi::xml_node& item : document.child("sst").children("si")) {
        strings.push_back(TextOf(item));
    }
    return strings;
}

CellAddress AddressOf(std::string_view reference) {
    CellAddress address;
    size_t i = 0;
    // Each count stops one past its limit, so that no address can wrap into a sound one.
    for (; i < reference.size() && std::isalpha(static_cast<unsigned char>(reference[i])); ++i) {
        const int letter = std::toupper(static_cast<unsigned char>(reference[i])) - 'A' + 1;
        address.column = std::min(address.column * LETTERS + letter, MAX_COLUMNS + 1);
    }
    for (; i < reference.size() && std::isdigit(static_cast<unsigned char>(reference[i])); ++i) {
        address.row = std::min(address.row * DECIMAL + (reference[i] - '0'), MAX_ROWS + 1);
    }
    if (address.row == 0 || address.column == 0 || address.row > MAX_ROWS || address.column > MAX_COLUMNS ||
        i != reference.size()) {
        throw ParseError("The workbook has a cell at " + std::string(reference) + ", which is no address");
    }
    return address;
}

std::string CellText(const pugi::xml_node& cell, const std::vector<std::string>& shared) {
    const std::string_view type = cell.attribute("t").value();
    if (type == "inlineStr") {
        return TextOf(cell.child("is"));
    }
    const std::string value = cell.child("v").text().get();
    if (type == "s") {
        const std::optional<int> index = TryParseInt(value);
        if (!index || *index < 0 || static_cast<size_t>(*index) >= shared.size()) {
            throw ParseError("The workbook names a text that it lacks");
        }
        return shared[static_cast<size_t>(*index)];
    }
    if (type == "b") {
        return value == "1" ? "TRUE" : "FALSE";
    }
    return value;
}

SheetValues ReadSheet(const ZipArchive& archive, const std::string& member,
                      const std::vector<std::string>& shared) {
    SheetValues values;
    const pugi::xml_document document = ParseXml(archive, member);
    for (const pugi::xml_node& row : document.child("worksheet").child("sheetData").children("row")) {
        for (const pugi::xml_node& cell : row.children("c")) {
            const CellAddress address = AddressOf(cell.attribute("r").value());
            values[{address.row, address.column}] = CellText(cell, shared);
        }
    }
    return values;
}

/// Every cell of the rectangle from A1 to the last row and column in use, each at its own address.
ExcelTable TableOf(std::string name, const SheetValues& values) {
    ExcelTable table(std::move(name));
    if (values.empty()) {
        return table;
    }
    int lastRow = 0;
    int lastColumn = 0;
    for (const auto& [address, text] : values) {
        lastRow = std::max(lastRow, address.first);
        lastColumn = std::max(lastColumn, address.second);
    }
    if (int64_t{lastRow} * lastColumn > MAX_SHEET_CELLS) {
        throw ParseError(
            Format("The sheet {0} spans {1} rows and {2} columns, more than the {3} cells a sheet "
                   "may have",
                   table.TableName, lastRow, lastColumn, MAX_SHEET_CELLS));
    }
    for (int row = 1; row <= lastRow; ++row) {
        for (int column = 1; column <= lastColumn; ++column) {
            const auto found = values.find({row, column});
            table.SetValue(row, column, found != values.end() ? found->second : "");
        }
    }
    return table;
}

std::string SheetMember(const pugi::xml_document& relations, const std::string& id) {
    for (const pugi::xml_node& relation : relations.child("Relationships").children("Relationship")) {
        if (relation.attribute("Id").value() == id) {
            const std::string target = relation.attribute("Target").value();
            return target.starts_with('/') ? target.substr(1) : "xl/" + target;
        }
    }
    throw ParseError("The workbook lacks its sheet " + id);
}

void Check(lxw_error result, const std::string& path) {
    if (result != LXW_NO_ERROR) {
        throw FileError("Cannot write the workbook " + path + ": " + lxw_strerror(result));
    }
}

/// Writes an empty text as a blank cell of the default look: a text would be dropped and take the rectangle
/// with it.
void WriteCell(lxw_worksheet* sheet, lxw_format* blank, CellAddress address, const std::string& value,
               const std::string& path) {
    const auto row = static_cast<lxw_row_t>(address.row - 1);
    const auto column = static_cast<lxw_col_t>(address.column - 1);
    Check(value.empty() ? worksheet_write_blank(sheet, row, column, blank)
                        : worksheet_write_string(sheet, row, column, Escaped(value).c_str(), nullptr),
          path);
}

void WriteWorkbook(Excel& xls, const std::string& path) {
    lxw_workbook* workbook = workbook_new(path.c_str());
    if (workbook == nullptr) {
        throw FileError("Cannot make the workbook " + path);
    }
    try {
        lxw_format* blank = workbook_add_format(workbook);
        for (ExcelTable& table : xls.Tables) {
            lxw_worksheet* sheet = workbook_add_worksheet(workbook, table.TableName.c_str());
            if (sheet == nullptr) {
                throw ArgumentError("The sheet name \"" + table.TableName +
                                    "\" cannot be used in a workbook");
            }
            for (int row = 1; row <= table.NumberOfRows; ++row) {
                for (int column = 1; column <= table.NumberOfColumns; ++column) {
                    WriteCell(sheet, blank, {.row = row, .column = column}, table.GetValue(row, column),
                              path);
                }
            }
        }
    } catch (...) {
        workbook_close(workbook);
        throw;
    }
    Check(workbook_close(workbook), path);
}

}  // namespace

Excel LoadExcel(const std::string& path) {
    try {
        const ZipArchive archive(ExportLimits::ReadBounded(path, LARGEST_WORKBOOK));
        const std::vector<std::string> shared = SharedStrings(archive);
        const pugi::xml_document workbook = ParseXml(archive, "xl/workbook.xml");
        const pugi::xml_document relations = ParseXml(archive, "xl/_rels/workbook.xml.rels");
        Excel xls;
        for (const pugi::xml_node& sheet : workbook.child("workbook").child("sheets").children("sheet")) {
            const std::string member = SheetMember(relations, sheet.attribute("r:id").value());
            xls.Tables.push_back(
                TableOf(sheet.attribute("name").value(), ReadSheet(archive, member, shared)));
        }
        return xls;
    } catch (const ParseError& error) {
        throw ParseError("The workbook " + path + " cannot be read: " + error.what());
    }
}

Excel CreateExcel(const std::string& path) {
    Excel xls;
    xls.AddTable(std::string(NEW_SHEET_NAME));
    SaveExcel(xls, path);
    return xls;
}

void SaveExcel(Excel& xls, const std::string& path) {
    const std::string saving = path + std::string(SAVING_SUFFIX);
    try {
        WriteWorkbook(xls, saving);
        std::error_code failure;
        std::filesystem::rename(saving, path, failure);
        if (failure) {
            throw FileError("Cannot write the workbook " + path, failure);
        }
    } catch (...) {
        Files::Remove(saving);
        throw;
    }
}

}  // namespace ember::ExcelHelper
