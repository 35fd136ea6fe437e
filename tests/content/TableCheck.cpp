/*
 * Checks the rows of all tables against rules, which come from the types of the columns and from
 * the given references. All rules are gathered first, each bound to one column, and then each
 * table is read through once and every row is tested. Cells and condition values are first brought
 * to one spelling, so they can be compared as text. The sets of existing ids are collected here as
 * well, by the same reading of cells, and reach the rules through the targets.
 */
#include "tests/content/TableCheck.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/base/Regex.h"
#include "engine/base/Strings.h"

namespace ember {

namespace {

/// A reference, narrowed to one column and ready to be applied to rows.
struct Rule {
    // The first three fields are filled by position for the rules of column types, so their order
    // must stay. The pointers refer to columns that the table's format owns.
    const Column* column = nullptr;
    std::string description;
    Target::Exists exists;
    bool isRequired = false;
    // Null means that the rule applies to every row.
    const Column* conditionColumn = nullptr;
    std::string conditionValue;
};

// A table without a holder gives empty text instead of an error.
std::string_view HolderOf(const Content& content, const std::string& table) {
    const auto found = content.holders.find(table);
    return found == content.holders.end() ? std::string_view() : found->second;
}

const Column& ColumnNamed(const TableFormat& table, std::string_view name) {
    const Column* column = table.RowColumns().Find(name);
    if (!column) {
        throw KeyNotFoundError(Format("{0} has no column {1}", table.Name(), name));
    }
    return *column;
}

/// One spelling for each value: "2E3" is "2000", an enumeration's name its number, and nothing "0".
std::string PlainValue(const Column& column, std::string_view text) {
    // An empty cell and a written 0 become the same value here, so later steps need to know only
    // "0".
    if (text.empty()) {
        return "0";
    }
    const EnumTable* names = column.type->enumeration();
    const std::optional<int64_t> number =
        names ? std::optional<int64_t>(names->TryParse(text)) : TryParseInt64(text, NumberStyle::Float);
    // Text that is no number, such as a sprite's name, stays as it is.
    return number ? std::to_string(*number) : std::string(text);
}

std::vector<std::string> ValuesOf(const SourceRow& row, const Column& column) {
    const std::string_view cell = row.Cell(column);
    if (!column.type->isList) {
        return {PlainValue(column, cell)};
    }

    std::vector<std::string> values;
    for (const std::string_view element : SplitViews(cell, LIST_SEPARATOR)) {
        values.push_back(PlainValue(column, element));
    }
    return values;
}

void AddRules(const Content& content, const TableFormat& table, const Reference& reference,
              std::vector<Rule>& rules) {
    Rule rule{
        .description = reference.target.description,
        .exists = reference.target.prepare(content),
        .isRequired = reference.isRequired,
    };
    if (!reference.conditionColumn.empty()) {
        rule.conditionColumn = &ColumnNamed(table, reference.conditionColumn);
        // The wanted value needs the same spelling as the cells: where the column is an
        // enumeration, its name becomes a number here, as it does for each row.
        rule.conditionValue = PlainValue(*rule.conditionColumn, reference.conditionValue);
    }

    // The group makes the anchors hold for the whole pattern. Without it "Id|MatId[1-5]" would
    // also accept any column that merely begins with Id.
    const Regex pattern("^(?:" + reference.columns + ")$");
    for (const Column& column : table.RowColumns().All()) {
        if (pattern.IsMatch(column.name)) {
            rule.column = &column;
            rules.push_back(rule);
        }
    }
    // Still null after the loop means that no column matched. That is an error, since the
    // reference would otherwise check nothing unnoticed.
    if (!rule.column) {
        throw KeyNotFoundError(Format("{0} has no column {1}", table.Name(), reference.columns));
    }
}

/// What the types of the columns ask for by themselves.
std::vector<Rule> RulesOfTypes(const TableFormat& table, const Target::Exists& isText) {
    // These rules are not required, so an empty cell passes both for texts and for enumerations.
    std::vector<Rule> rules;
    for (const Column& column : table.RowColumns().All()) {
        if (column.type->isTextId) {
            rules.push_back({&column, "text", isText});
        } else if (const EnumTable* names = column.type->enumeration()) {
            const auto isNamed = [names](const std::string& value) { return names->Find(ParseInt(value)); };
            rules.push_back({&column, "enumeration value", isNamed});
        }
    }
    return rules;
}

void Apply(const Rule& rule, const SourceRow& row, const std::string& id, Faults& faults) {
    // For a list column, the first element alone decides whether the condition holds.
    if (rule.conditionColumn && ValuesOf(row, *rule.conditionColumn).front() != rule.conditionValue) {
        return;
    }
    for (const std::string& value : ValuesOf(row, *rule.column)) {
        const bool namesNothing = value == "0" || value.starts_with('-');
        // With a required rule even "0" is looked up. An empty cell thus becomes "0" and is a
        // fault unless the target really has a 0.
        if ((rule.isRequired || !namesNothing) && !rule.exists(value)) {
            faults.push_back(Format("{0}: row {1}, {2}: there is no {3} {4}", row.line.Origin(), id,
                                    rule.column->name, rule.description, value));
        }
    }
}

void CheckRows(std::string_view holder, const TableFormat& table, const std::vector<Rule>& rules,
               Faults& faults) {
    std::unordered_map<std::string, std::string> originById;
    const auto checkRow = [&](const SourceRow& row) {
        const std::string id = table.KeyOf(row);
        // `emplace` keeps the first row with an id, so a third use is also reported against the
        // first. A repeated row still goes through the rules below.
        if (const auto [first, isNew] = originById.emplace(id, row.line.Origin()); !isNew) {
            faults.push_back(
                Format("{0}: id {1} is already used in {2}", row.line.Origin(), id, first->second));
        }
        for (const Rule& rule : rules) {
            Apply(rule, row, id, faults);
        }
    };
    ForEachSourceRow(holder, table.RowColumns(), checkRow,
                     [&](std::string_view fault) { faults.emplace_back(fault); });
}

}  // namespace

std::unordered_set<std::string> ValuesInColumn(const Content& content, const std::string& table,
                                               const std::string& column) {
    const TableFormat& format = TableFormat::Named(table);
    const Column& wanted = ColumnNamed(format, column);

    std::unordered_set<std::string> values;
    const auto collect = [&](const SourceRow& row) {
        // A list cell adds each of its elements, so a value counts as present wherever it stands
        // in a list.
        std::ranges::move(ValuesOf(row, wanted), std::inserter(values, values.end()));
    };
    // The table's own turn reports its faults.
    ForEachSourceRow(HolderOf(content, table), format.RowColumns(), collect, [](std::string_view) {});
    return values;
}

Faults CheckTables(const Content& content, const std::vector<Reference>& references) {
    const Target::Exists isText = AnyText().prepare(content);
    // Keyed by address, which works because `Named` and `All` give the same object for a table.
    // Otherwise the rules added below would never reach the rows.
    std::unordered_map<const TableFormat*, std::vector<Rule>> rules;
    for (const TableFormat* table : TableFormat::All()) {
        rules[table] = RulesOfTypes(*table, std::cref(isText));
    }
    for (const Reference& reference : references) {
        const TableFormat& table = TableFormat::Named(reference.table);
        AddRules(content, table, reference, rules[&table]);
    }

    Faults faults;
    for (const TableFormat* table : TableFormat::All()) {
        CheckRows(HolderOf(content, table->Name()), *table, rules[table], faults);
    }
    return faults;
}

}  // namespace ember
