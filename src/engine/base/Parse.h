#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Values from text, the same in every language. White space around the value is allowed. The plain forms
// throw `ParseError` where the Try forms give nothing. Decimals, dates and enums have their own parsers.

namespace ember {

enum class NumberStyle {
    /// A sign and digits.
    Integer,
    /// Also a point and an exponent, as long as the value is whole: 1.0, 2E3.
    Float,
};

int ParseInt(std::string_view text, NumberStyle style = NumberStyle::Integer);
std::optional<int> TryParseInt(std::string_view text, NumberStyle style = NumberStyle::Integer);

int64_t ParseInt64(std::string_view text, NumberStyle style = NumberStyle::Integer);
std::optional<int64_t> TryParseInt64(std::string_view text, NumberStyle style = NumberStyle::Integer);

/// These allow thousands separators, an exponent, NaN and Infinity.
float ParseFloat(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

/// True or False, in any case.
bool ParseBool(std::string_view text);
std::optional<bool> TryParseBool(std::string_view text);

/// The text without the white space around it and the thousands separators before its point.
std::string BareNumber(std::string_view text);

}  // namespace ember
