#pragma once

#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/TextId.h"
#include "tables/shared/BuffType.h"
#include "tables/shared/ContentGate.h"
#include "tables/shared/MissionPassMissionType.h"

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

/// A pass whose levels are earned through missions.
struct MissionPassData {
    int id = 0;
    int bonusRewardCount = 0;
    int bonusRewardMailBundleId = 0;
    bool canIap = false;  // sold in the store, else for the price currency
    TextId descLmk;
    int durationDay = 0;
    int expPerBonusReward = 0;  // pass experience per bonus reward
    std::string haxColorkey;    // colour of the subtitle
    TextId helpLmk;
    bool isService = false;
    std::string memo;
    int minLevel = 0;
    int minStageId = 0;
    std::string minStartTime;
    MissionPassType missionPassType{};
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
struct SeasonPassData {
    int id = 0;
    std::vector<int> buffIds;  // positions in `seasonPassBuffData`
    bool canIap = false;       // sold in the store, else for the price currency
    std::vector<int> dailyRewardMailBundleIds;
    TextId descLmk;
    int durationDay = 0;
    std::string haxColorkey;  // colour of the subtitle
    bool isExistDailyReward = false;
    bool isSeasonPass = false;
    bool isService = false;
    std::string memo;
    int minLevel = 0;
    int minStageId = 0;
    int priceCurrencyAmount = 0;
    int priceCurrencyId = 0;  // item id
    std::string productId;
    std::vector<int> purchaseRewardMailBundleIds;
    std::string renewalTitleResName;
    SeasonPassType seasonPassType{};
    int sortingOrder = 0;
    TextId subTitleLmk;
    TextId titleLmk;
    std::string titleResName;
    float worthValue = 0;  // percent on the sticker; 0 for no sticker

    void Describe(Fields& f);
};

/// A buff that a season pass grants.
struct SeasonPassBuffData {
    int id = 0;
    BuffType buffType{};
    std::vector<float> buffValues;  // buff amount; the first element is used
    TextId defaultFormLmk;
    TextId descFormLmk;
    TextId descLmk;
    bool isService = false;
    std::string memo;
    int minLevel = 0;
    std::string resName;
    TextId titleFormLmk;
    TextId titleLmk;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
