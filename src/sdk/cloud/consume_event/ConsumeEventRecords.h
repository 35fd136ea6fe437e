#pragma once

#include <string>
#include <vector>

#include "sdk/cloud/CloudRecords.h"

// The accumulate events: the seven-day consume event and the amount event, each a list of missions on an
// amount that grows.

namespace ember::vantel {

struct ResponseConsumeQuestInfo {
    /// The key of the mission's reward row.
    int missionId = 0;
    /// For the seven-day event, the event day on which the mission opens.
    int day = 0;
    bool isCleared = false;
    bool isRewarded = false;
    int progressAmount = 0;
    int maxProgressAmount = 0;

    void Describe(Fields& f);
};

struct ResponseConsumeDto : ResponseSuccessCodeBase {
    int eventId = 0;
    /// Universal time.
    std::string eventStartTime;
    std::string eventEndTime;
    std::vector<ResponseConsumeQuestInfo> missions;
    std::vector<int> rewardMailBundleIds;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
