#pragma once

#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/TextId.h"
#include "tables/shared/ContentGate.h"
#include "tables/shared/MissionPassMissionType.h"
#include "tables/shared/PassBuffData.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// The kinds of mission pass.
NAMED_ENUM(MissionPassType,
    Undefined = -1,
    DemonGrowth = 0,
);

/// The content that a season pass belongs to, which decides when it is offered.
NAMED_ENUM(SeasonPassType,
    Undefined = -1,
    Special = 0,
    SoulTower = 1,
    EgoDungeon = 2,
    ContractofBlood = 3,
    BossRaid = 4,
    BattleField = 5,
    AdPass = 6,
    Vip = 7,
    Torch = 8,
    Mine = 9,
    invade = 10,
);

/// How a pass of any kind is shown and sold.
struct PassOfferData {
    int id = 0;
    bool canIap = false;  // sold in the store, else for the price currency
    TextId descLmk;
    int durationDay = 0;
    std::string haxColorkey;  // colour of the subtitle
    bool isService = false;
    std::string memo;
    int minLevel = 0;
    int minStageId = 0;
    int priceCurrencyAmount = 0;
    int priceCurrencyId = 0;  // item id
    std::string productId;
    std::string renewalTitleResName;
    int sortingOrder = 0;
    TextId subTitleLmk;
    TextId titleLmk;
    std::string titleResName;
    float worthValue = 0;  // percent on the sticker; 0 for no sticker

    void Describe(Fields& f);
};

/// A pass whose levels are earned through missions.
struct MissionPassData : PassOfferData {
    int bonusRewardCount = 0;
    int bonusRewardMailBundleId = 0;
    int expPerBonusReward = 0;  // pass experience per bonus reward
    TextId helpLmk;
    std::string minStartTime;
    MissionPassType missionPassType{};

    void Describe(Fields& f);
};

/// A mission of a mission pass.
struct MissionPassMissionData {
    int id = 0;
    int exp = 0;
    std::string memo;
    int missionPassId = 0;
    MissionPassMissionType missionType{};
    int missionValue = 0;  // the goal
    std::vector<int> paramArray;
    bool passOnlyMission = false;  // the mission counts only for holders of the pass
    TextId titleLmk;

    void Describe(Fields& f);
};

/// A level of a mission pass.
struct MissionPassRewardData {
    int id = 0;
    int levelUpExp = 0;
    int missionPassId = 0;
    int passRewardMailBundleId = 0;
    int rewardMailBundleId = 0;

    void Describe(Fields& f);
};

/// The pass screen's free reward, and the settings of the speed mode.
struct SeasonPassConstData : ContentGate {
    std::vector<int> dailyFreeRewardMailBundleIds;
    int maxPlayCount = 0;  // uses of the speed mode a day
    int speedModeMinStageId = 0;
    int speedModeTime = 0;  // seconds for each use
    float speedValue = 0;

    void Describe(Fields& f);
};

/// A season pass, or another product that is listed among them.
struct SeasonPassData : PassOfferData {
    std::vector<int> buffIds;  // positions in `seasonPassBuffData`
    std::vector<int> dailyRewardMailBundleIds;
    bool isExistDailyReward = false;
    bool isSeasonPass = false;
    std::vector<int> purchaseRewardMailBundleIds;
    SeasonPassType seasonPassType{};

    void Describe(Fields& f);
};

/// A buff that a season pass grants.
struct SeasonPassBuffData : PassBuffData {};

}  // namespace ember::vantel
