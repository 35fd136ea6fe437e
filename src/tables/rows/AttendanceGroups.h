#pragma once

#include <cstdint>

namespace ember {

/// The attendance ladder that only a holder of the monthly pass climbs.
inline constexpr int64_t MONTHLY_PASS_ATTENDANCE_GROUP = 400;

}  // namespace ember
