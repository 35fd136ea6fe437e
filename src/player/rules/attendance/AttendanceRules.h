#pragma once

#include "engine/base/Decimal.h"
#include "player/rules/Rules.h"

namespace ember {

struct UserAttendanceInfo;

/// The daily check-ins: each attendance group is a ladder of rewards, one step a server day. Group 400 is the
/// monthly pass's own ladder; groups 100 and 200 are not checked in here.
class AttendanceRules : public Rules {
public:
    using Rules::Rules;

    /// Null for a group that has no record.
    UserAttendanceInfo* GetUserAttendanceInfo(int64_t groupId) const;

    bool CanAttendance(int64_t groupId) const;

    /// Pays the next step of the ladder. The caller asks `CanAttendance` first.
    void CheckAttendance(int64_t groupId, int64_t& rewardId, Decimal& rewardCount);

    /// Starts the ladder over, making its record when there is none. A snapshot keeps its records as loaded
    /// and gives null.
    UserAttendanceInfo* ResetAttendance(int64_t groupId);

private:
    /// A snapshot's check-ins are as loaded: it can neither check in nor start over.
    bool ChecksIn() const { return !services.IsSnapshot(); }

    bool IsNewDaySince(const std::string& lastCheckIn) const;
};

}  // namespace ember
