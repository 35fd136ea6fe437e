#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/shared/HottimeType.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// When hot time opens.
struct HotTimeConstData {
    int minLevel = 0;

    void Describe(Fields& f);
};

/// A buff to gold and experience during some hours of the week.
struct HotTime {
    int addExpBuffValue = 0;
    int addGoldBuffValue = 0;
    int baseExpBuffValue = 0;
    int baseGoldBuffValue = 0;
    std::string buffTitle;
    std::vector<bool> dayCheck;  // Monday to Sunday
    int durationSecond = 0;
    int endTimeHour = 0;
    HottimeType hotTimeType{};
    bool isActivated = false;
    int limitCount = 0;
    int priority = 0;
    uint64_t stageValue = 0;
    int startTimeHour = 0;

    void Describe(Fields& f);
};

/// The period in which `hotTimeEvent` takes the place of `hotTime`.
struct HotTimeDurationData {
    std::string endEventTime;
    bool isHotTimeActivate = false;
    bool isHotTimeEventActivate = false;
    float reloadSeconds = 0;
    std::string startEventTime;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
