/*
 * Turns the text of a table cell into a field, whose type picks the overload and with it the way
 * the text is parsed.
 */
#include "tables/format/Cells.h"

#include <algorithm>

#include "engine/base/Parse.h"

namespace ember {

namespace {

template <class Number>
std::vector<Number> ParseList(std::string_view cell, Number (*parse)(std::string_view, NumberStyle)) {
    // Walked in place rather than split first: tables hold tens of thousands of lists.
    std::vector<Number> numbers;
    // A list has one number more than it has separators: two separators make three numbers.
    numbers.reserve(std::ranges::count(cell, LIST_SEPARATOR.front()) + 1);
    while (true) {
        const size_t end = cell.find(LIST_SEPARATOR);
        // Without a further separator, `substr` takes all that is left, so even an empty cell has
        // one piece to parse. The style is spelled out because a function pointer carries no
        // default arguments.
        numbers.push_back(parse(cell.substr(0, end), NumberStyle::Integer));
        if (end == cell.npos) {
            return numbers;
        }
        cell.remove_prefix(end + LIST_SEPARATOR.size());
    }
}

}  // namespace

void ParseCell(std::string_view cell, int& field) {
    field = ParseInt(cell);
}

void ParseCell(std::string_view cell, int64_t& field) {
    // Float style here, but Integer style in lists, so the two need not accept the same spellings.
    field = ParseInt64(cell, NumberStyle::Float);
}

void ParseCell(std::string_view cell, float& field) {
    field = ParseFloat(cell);
}

void ParseCell(std::string_view cell, double& field) {
    field = ParseDouble(cell);
}

void ParseCell(std::string_view cell, bool& field) {
    field = ParseBool(cell);
}

void ParseCell(std::string_view cell, std::string& field) {
    field = cell;
}

void ParseCell(std::string_view cell, TextId& field) {
    field.value = ParseInt(cell);
}

void ParseCell(std::string_view cell, std::vector<int>& field) {
    field = ParseList(cell, ParseInt);
}

void ParseCell(std::string_view cell, std::vector<int64_t>& field) {
    field = ParseList(cell, ParseInt64);
}

}  // namespace ember
