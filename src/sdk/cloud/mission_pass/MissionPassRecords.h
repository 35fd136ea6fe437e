#pragma once

#include <string>
#include <vector>

#include "sdk/web/ResponseRecords.h"
#include "tables/mail/MailBundleDto.h"

namespace ember {
class Fields;
}

// The player's mission passes as the server holds them: each pass's period, level, experience, bonus
// rewards, its levels with what was taken, and its missions with their progress.

namespace ember::vantel::cloud {

/// One level of a pass, with what the player has taken of it. The table row of the same name describes the
/// level; this is the server's state of it.
struct MissionPassRewardData {
    int id = 0;
    int missionPassId = 0;
    int rewardMailBundleId = 0;      // the free reward
    int passRewardMailBundleId = 0;  // the reward of the pass's holders
    bool isRewarded = false;
    bool isPassRewarded = false;
    int levelUpExp = 0;  // the experience that completes this level

    void Describe(Fields& f);
};

/// One mission of a pass and its progress.
struct MissionPassMissionData {
    int id = 0;
    int missionPassId = 0;
    int missionType = 0;   // a `MissionPassMissionType`
    int missionValue = 0;  // the amount that completes it
    bool passOnlyMission = false;
    int exp = 0;
    int processAmount = 0;
    bool isRewarded = false;  // its experience was claimed

    void Describe(Fields& f);
};

}  // namespace ember::vantel::cloud

namespace ember::vantel {

/// One pass of the player. The reward calls answer with it alone, so it is an envelope too.
struct ServerDataMissionPass : ResponseBase {
    /// What the call that answers paid out.
    std::vector<MailBundleDto> rewardedBundles;
    int missionPassId = 0;
    std::string startTime;  // ISO 8601, universal time
    std::string endTime;
    int level = 0;
    int exp = 0;
    int restExp = 0;
    int alreadyReceivedBonusRewardCount = 0;
    int bonusRewardLimit = 0;
    int canReceivedBonusRewardCount = 0;
    bool isPassActive = false;  // the paid pass is owned
    std::vector<cloud::MissionPassRewardData> rewardInfo;
    std::vector<cloud::MissionPassMissionData> missionInfo;

    void Describe(Fields& f);
};

struct ResponseGetMyMissionPass : ResponseBase {
    std::vector<ServerDataMissionPass> missionPasses;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
