#pragma once

#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/TextId.h"
#include "tables/shared/ShopRows.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// The pages that a summon event can have.
NAMED_ENUM(SummonEventContentType,
    Undefined = -1,
    Attendance = 0,
    Draw = 1,
    Mission = 2,
    Shop = 3,
    Ranking = 4,
    RankingReward = 5,
    Dungeon = 6,
    DungeonReward = 7,
);

/// The moment that an event's schedule is counted from.
NAMED_ENUM(EventAddPivotType,
    Undefined = -1,
    ServerCreatedTime = 0,
    FixedTime = 1,
    NoneCreate = 2,
    CharacterCreatedTime = 3,
);

/// When an event's product leaves the shop.
NAMED_ENUM(SummonEventProductFinishType,
    Undefined = -1,
    ContentFinishTime = 0,
    EventFinishTime = 1,
);

/// A summon event. It runs only while the server lists it as active.
struct SummonEventData {
    int id = 0;
    std::vector<SummonEventContentType> activeContentTypes;
    EventAddPivotType addPivotType{};
    TextId attendanceGuideLmk;
    int eventActiveDay = 0;
    std::vector<int> eventCurrencies;
    int eventDurationDay = 0;
    int eventIntervalDay = 0;
    TextId eventMissionLmk;
    TextId eventNameLmk;
    TextId eventSummonLmk;
    std::string fixedEventFinishTime;
    std::string fixedEventShopFinishTime;
    std::string fixedEventStartTime;
    bool isLoop = false;
    bool isService = false;
    std::string memo;
    int minLevel = 0;
    std::string minVersion;
    std::string renewalSubThumbnailUrl;  // path under the event images' address
    std::string renewalThumbnailUrl;     // path under the event images' address
    int startDelayDay = 0;
    std::string subThumbnailUrl;
    int summonCostKey = 0;    // item id
    int summonCostValue = 0;  // amount of that currency per draw; a draw of n costs n times this
    std::string thumbnailUrl;

    void Describe(Fields& f);
};

/// The reward for one day of attending a summon event.
struct SummonEventAttendanceData {
    int id = 0;
    int dayIndex = 0;
    std::vector<int> mailBundleIds;
    std::string memo;
    int summonEventId = 0;

    void Describe(Fields& f);
};

/// A prize of a summon event's draw.
struct SummonEventSummonData {
    int id = 0;
    TextId forceNameLmk;
    std::string forceResName;
    std::vector<int> mailBundleIds;
    std::string memo;
    int sortingOrder = 0;
    float summonChance = 0;
    int summonEventId = 0;

    void Describe(Fields& f);
};

/// A mission of a summon event.
struct SummonEventMissionData {
    int id = 0;
    std::vector<int> mailBundleIds;
    int missionGroup = 0;
    std::vector<int> missionParams;
    int missionType = 0;
    int missionValue = 0;  // the goal
    int summonEventId = 0;

    void Describe(Fields& f);
};

/// A product of a summon event's shop.
struct SummonEventProductData : TimedProductData {
    int eventId = 0;
    SummonEventProductFinishType productFinishType{};
    int quantityPerPurchase = 0;

    void Describe(Fields& f);
};

/// The reward for a range of ranks in an event.
struct SummonEventRankingRewardData {
    int id = 0;
    int eventId = 0;
    std::vector<int> mailBundleIds;
    int maxRank = 0;
    int minRank = 0;

    void Describe(Fields& f);
};

/// The dungeon of a summon event: one monster that comes back stronger in each wave.
struct SummonEventDungeonData {
    int id = 0;
    int adTryCount = 0;
    int calculateCount = 0;  // most further waves that the overflow of one blow clears
    double damagerRate = 0;
    double dotDamageRate = 0;  // growth of the stage damage to the player per wave
    int eventId = 0;
    int freeTryCount = 0;
    double hpRate = 0;  // growth of the monster's hit points per wave
    int increaseCycle = 0;
    int increaseLevel = 0;
    bool isfixedMonsterLevel = false;
    bool isKnockback = false;
    bool isService = false;
    int knockbackCount = 0;
    float knockbackPower = 0;
    int maxIncreaseLevel = 0;  // upper bound of the level step
    int monsterId = 0;
    TextId nameLmk;
    int scorePerWave = 0;
    int stageId = 0;
    int startIncreasingWave = 0;  // first wave of the hit-point growth
    int startLevel = 0;           // monster level of the first wave
    float timeLimitSeconds = 0;
    int wavePerLevel = 0;  // first level step per wave

    void Describe(Fields& f);
};

/// The reward for a range of scores in an event dungeon.
struct SummonEventDungeonRewardByScoreData {
    int eventId = 0;
    int mailBundleId = 0;
    int maxScore = 0;  // upper end of the band
    int minScore = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
