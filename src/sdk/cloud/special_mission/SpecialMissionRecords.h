#pragma once

#include <string>
#include <vector>

#include "sdk/cloud/CloudRecords.h"
#include "sdk/web/ResponseRecords.h"

// The special mission as the server holds it: its period, its extensions, and the missions and rewards by
// position.

namespace ember::vantel {

struct SpecialMissionDataDto {
    int missionId = 0;
    bool isCleared = false;

    void Describe(Fields& f);
};

struct SpecialMissionRewardDataDto {
    int rewardId = 0;
    int rewardMailBundleId = 0;
    bool isRewarded = false;

    void Describe(Fields& f);
};

struct ResponseGetSpecialMissionDto : ResponseSuccessCodeBase {
    int extendCount = 0;
    int extendCountLimit = 0;
    /// Date-time texts with their zone.
    std::string eventStartTime;
    std::string eventEndTime;
    /// Account, nickname, red gem, all clear, remove-ads, in that order.
    std::vector<SpecialMissionDataDto> mission;
    std::vector<SpecialMissionRewardDataDto> missionReward;

    void Describe(Fields& f);
};

struct SpecialMissionRewardDto {
    int itemId = 0;
    int itemCount = 0;
    /// The game adds an entry to the items itself only when this is 0.
    int mailType = 0;

    void Describe(Fields& f);
};

struct ResponseGetSpecialMissionRewardDto : ResponseBase {
    std::vector<SpecialMissionRewardDto> receivedBundles;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
