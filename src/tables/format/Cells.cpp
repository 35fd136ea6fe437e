#include "tables/format/Cells.h"

#include "engine/base/Parse.h"
#include "engine/base/Strings.h"

namespace ember {

namespace {

template <class Number>
std::vector<Number> ParseList(std::string_view cell, Number (*parse)(std::string_view, NumberStyle)) {
    std::vector<Number> numbers;
    for (const std::string_view piece : SplitViews(cell, LIST_SEPARATOR)) {
        numbers.push_back(parse(piece, NumberStyle::Integer));
    }
    return numbers;
}

}  // namespace

void ParseCell(std::string_view cell, int& field) {
    field = ParseInt(cell);
}

void ParseCell(std::string_view cell, int64_t& field) {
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
