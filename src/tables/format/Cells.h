#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Parse.h"
#include "engine/base/TextId.h"

// How the text of a cell becomes a field. Each throws `ParseError` for a text that its type refuses.

namespace ember {

constexpr std::string_view LIST_SEPARATOR = ":";

void ParseCell(std::string_view cell, int& field);
/// Also takes a point and an exponent, as long as the value is whole: "5.0", "2E3".
void ParseCell(std::string_view cell, int64_t& field);
void ParseCell(std::string_view cell, float& field);
void ParseCell(std::string_view cell, double& field);
void ParseCell(std::string_view cell, bool& field);
void ParseCell(std::string_view cell, std::string& field);
void ParseCell(std::string_view cell, TextId& field);
void ParseCell(std::string_view cell, std::vector<int>& field);
void ParseCell(std::string_view cell, std::vector<int64_t>& field);

/// Takes a number, as an int column does, or a name.
template <NamedEnum E>
void ParseCell(std::string_view cell, E& field) {
    const std::optional<int> number = TryParseInt(cell);
    field = number ? static_cast<E>(*number) : ParseEnum<E>(cell);
}

}  // namespace ember
