#pragma once

#include "engine/base/Format.h"

namespace ember::KvUtill {

enum class NumberUnits {
    /// Korean for a Korean player who has not switched them off, else letters.
    BY_OPTION = -1,
    /// 만, 억, 조 and so on, in steps of 10,000.
    KOREAN = 0,
    /// A, B, C and so on, in steps of 1,000.
    LETTERS = 1,
};

/// The largest `decimalPlaces` groups of a number, rounded down: 123,456,789 with two is "123B 456A".
/// Anything below 1 is "0".
std::string FormatNumber(double value, int decimalPlaces = 1,
                         NumberUnits numberFormat = NumberUnits::BY_OPTION);

/// "[S0012] nickname".
std::string GetNicknameWithServerId(std::string_view nickname, int64_t serverId);

}  // namespace ember::KvUtill

namespace ember::GameExtensions {

/// "S0012".
std::string ToServerFormString(int64_t serverId);

/// In steps of 10,000 with two decimals, rounded down: 12,345 is "1.23A".
std::string ToShortNumberString(int value);

/// "999", "1.5K", "1.23M".
std::string ConvertPowerToString(int64_t power);

/// An amount as the analytics take it.
std::string ToStringNumberForFirebaseLog(Decimal value);

/// Several values as one analytics parameter.
template <class... Values>
std::string ToFirebaseLog(const Values&... values) {
    return JoinValues(",", std::initializer_list<FormatArgument>{values...});
}

}  // namespace ember::GameExtensions
