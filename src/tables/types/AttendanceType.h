#pragma once

#include <cstdint>

namespace ember {

/// The attendance boards, by the group id of their rows.
enum class AttendanceType : int64_t {
    DEFAULT_NOT_OPENED = 100,
    CASH_NOT_OPENED = 200,
    DEFAULT = 300,
    CASH = 400,
    THANKS_GIVING_EVENT = 2100,
};

constexpr int64_t GroupIdOf(AttendanceType type) {
    return static_cast<int64_t>(type);
}

}  // namespace ember
