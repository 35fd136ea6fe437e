#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Decimal.h"

namespace ember {

/// Arithmetic on the store's localised price texts, such as "₩1,000", "$1.99" or "1.234,56 €": a package
/// that is worth a multiple of its price shows that worth in the very style of the store's text.
class PriceString {
public:
    /// The style of one price text, and the amount in it.
    struct Template {
        bool Success = false;
        std::string Prefix;
        std::string Suffix;
        bool SpaceAfterPrefix = false;
        bool SpaceBeforeSuffix = false;
        std::optional<char> DecimalSep;
        std::optional<char> ThousandSep;
        int DecimalDigits = 0;
        std::vector<int> GroupPattern{DEFAULT_GROUP};
        Decimal BaseAmount;
    };

    static constexpr int DEFAULT_GROUP = 3;
    static constexpr int MAX_DECIMAL_DIGITS = 6;

    /// The text with its amount multiplied; a text that holds no price comes back unchanged.
    static std::string MultiplyFromPriceString(const std::string& priceStr, Decimal multiplier);

    static Template ParseTemplate(const std::string& priceStr);
    /// Never rounds: decimals beyond `decimalDigits` stay.
    static std::string FormatWithPattern(Decimal value, int decimalDigits, std::optional<char> decimalSep,
                                         std::optional<char> thousandSep,
                                         const std::vector<int>& groupPattern);
    static bool TryParseDecimal(const std::string& intDigits, const std::string& fracDigits, Decimal& value);
    static std::string ApplyGrouping(const std::string& digits, std::optional<char> sep,
                                     const std::vector<int>& pattern);
};

}  // namespace ember
