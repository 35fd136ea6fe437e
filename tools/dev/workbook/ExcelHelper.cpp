#include <xlsxwriter.h>

#include <map>
#include <pugixml.hpp>

#include "engine/base/Errors.h"
#include "engine/base/Parse.h"
#include "engine/platform/Files.h"
#include "tools/dev/audit/ExportLimits.h"
#include "tools/dev/workbook/Excel.h"
#include "tools/dev/workbook/ZipArchive.h"

namespace ember::ExcelHelper {
namespace {

constexpr std::string_view NEW_SHEET_NAME = "sheet";
constexpr size_t LARGEST_WORKBOOK = size_t{256} << 20;
constexpr int LETTERS = 26;

struct CellAddress {
    int row = 0;
    int column = 0;
};

/// The cells of a sheet that hold something, by their address.
using SheetValues = std::map<std::pair<int, int>, std::string>;

pugi::xml_document ParseXml(const ZipArchive& archive, const std::string& name) {
    pugi::xml_document document;
    const std::optional<std::string> text = archive.Read(name);
    if (!text || !document.load_buffer(text->data(), text->size())) {
        throw ParseError("The workbook's " + name + " is missing or damaged");
    }
    return document;
}

/// All the text of an element, also when it is cut into runs.
std::string TextOf(const pugi::xml_node& node) {
    std::string text;
    for (const pugi::xpath_node& piece : node.select_nodes(".//t")) {
        text += piece.node().text().get();
    }
    return text;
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
    for (; i < reference.size() && std::isalpha(static_cast<unsigned char>(reference[i])); ++i) {
        address.column =
            address.column * LETTERS + (std::toupper(static_cast<unsigned char>(reference[i])) - 'A' + 1);
    }
    for (; i < reference.size() && std::isdigit(static_cast<unsigned char>(reference[i])); ++i) {
        address.row = address.row * 10 + (reference[i] - '0');
    }
    if (address.row == 0 || address.column == 0 || i != reference.size()) {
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
            std::string text = CellText(cell, shared);
            if (!text.empty()) {
                const CellAddress address = AddressOf(cell.attribute("r").value());
                values[{address.row, address.column}] = std::move(text);
            }
        }
    }
    return values;
}

/// The range in use is applied from the first row and column, whatever its first cell.
ExcelTable TableOf(std::string name, const SheetValues& values) {
    ExcelTable table(std::move(name));
    if (values.empty()) {
        return table;
    }
    int firstRow = values.begin()->first.first;
    int lastRow = firstRow;
    int firstColumn = values.begin()->first.second;
    int lastColumn = firstColumn;
    for (const auto& [address, text] : values) {
        lastRow = std::max(lastRow, address.first);
        firstColumn = std::min(firstColumn, address.second);
        lastColumn = std::max(lastColumn, address.second);
    }
    const int rows = lastRow - firstRow + 1;
    const int columns = lastColumn - firstColumn + 1;
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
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
    lxw_workbook* workbook = workbook_new(path.c_str());
    if (workbook == nullptr) {
        throw FileError("Cannot make the workbook " + path);
    }
    try {
        for (ExcelTable& table : xls.Tables) {
            lxw_worksheet* sheet = workbook_add_worksheet(workbook, table.TableName.c_str());
            if (sheet == nullptr) {
                throw ArgumentError("The sheet name \"" + table.TableName +
                                    "\" cannot be used in a workbook");
            }
            for (int row = 1; row <= table.NumberOfRows; ++row) {
                for (int column = 1; column <= table.NumberOfColumns; ++column) {
                    const std::string value = table.GetValue(row, column);
                    Check(worksheet_write_string(sheet, static_cast<lxw_row_t>(row - 1),
                                                 static_cast<lxw_col_t>(column - 1), value.c_str(), nullptr),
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

}  // namespace ember::ExcelHelper
