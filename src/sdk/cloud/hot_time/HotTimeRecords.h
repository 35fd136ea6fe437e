#pragma once

#include <cstdint>
#include <string>

#include "sdk/web/ResponseRecords.h"
#include "tables/shared/HottimeType.h"

namespace ember::vantel {

/// The character's timed gold and experience buff. Each bonus is its base value plus `stageValue` hundredths
/// of its added value.
struct HotTimeDto : ResponseBase {
    std::string buffTitle;
    int stageValue = 0;
    std::string activeStartTime;
    /// May be empty.
    std::string activeEndTime;
    int usedCount = 0;
    int limitCount = 0;
    bool isActive = false;
    int64_t baseGoldBuffValue = 0;
    int64_t baseExpBuffValue = 0;
    int64_t addGoldBuffValue = 0;
    int64_t addExpBuffValue = 0;
    int durationSecond = 0;
    int appearanceType = 0;
    HottimeType hotTimeType = HottimeType::StageRank;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
