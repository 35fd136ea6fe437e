#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The daily check-ins.
class AttendanceRules : public Rules {
public:
    using Rules::Rules;

    void ResetAttendance(int64_t groupId);
};

}  // namespace ember
