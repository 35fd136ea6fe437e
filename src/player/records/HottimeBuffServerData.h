#pragma once

#include <string>

#include "tables/shared/HottimeType.h"

namespace ember {

namespace vantel {
struct HotTime;
}

/// One hot-time buff, as the server announces it. It is not saved.
struct HottimeBuffServerData {
    int priority = 0;  // The higher one wins.
    bool IsActivated = false;
    vantel::HottimeType Type{};
    std::string RankerName;
    int64_t StageValue = 0;
    int64_t BaseGoldBuffValue = 0;
    int64_t BaseExpBuffValue = 0;
    int64_t AddGoldBuffValue = 0;
    int64_t AddExpBuffValue = 0;
    int64_t StartTimeHour = 0;
    int64_t EndTimeHour = 0;

    // The weekdays on which it runs. One that the row does not mention is off.
    bool Mon = false;
    bool Tue = false;
    bool Wed = false;
    bool Thu = false;
    bool Fri = false;
    bool Sat = false;
    bool Sun = false;

    HottimeBuffServerData() = default;
    explicit HottimeBuffServerData(const vantel::HotTime& row);

    std::string ToString() const;
};

}  // namespace ember
