#pragma once

#include <string>
#include <string_view>

// Checks on raw JSON text that the parser leaves to its caller.

namespace ember::detail {

/// Whether the token follows JSON's grammar for a number, whatever its size.
bool IsJsonNumber(std::string_view token);

/// Where a text first has invalid UTF-8, a raw control character in a string, or a string that never ends.
size_t FindBadCharacter(std::string_view text);

/// "line 3, column 14"
std::string DescribePosition(std::string_view text, size_t position);

}  // namespace ember::detail
