#pragma once

namespace ember::GameExtensions {

/// Removes every match of the regular expression.
std::string ToFilteredString(std::string_view msg, std::string_view pattern);

/// For names that players chose: keeps letters, marks, digits, white space and ? ! ^ ~ + : . ·
std::string ToFilteredString(std::string_view msg);

}  // namespace ember::GameExtensions
