#pragma once

#include "tables/shared/CompanionRows.h"
#include "tables/shared/ContentGate.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// When egos open, and the limits of the ego dungeon.
struct EgoConstData : ContentGate {
    int adRewardCount = 0;         // most ego dungeon rewards through an advertisement
    float egoResultTimeLimit = 0;  // seconds that the result screen of a multi-stage move counts down
    int freeRewardCount = 0;       // most free ego dungeon rewards
    int limitedTimeSeconds = 0;
    int rewardCostKey = 0;

    void Describe(Fields& f);
};

/// An ego.
struct EgoData : CollectibleData {
    bool isLock = false;  // left out of every list
    int orbCount = 0;     // orb slots

    void Describe(Fields& f);
};

/// One level of an ego.
struct EgoUpgradeData : CompanionUpgradeData {
    int egoId = 0;
    int soulSkillId = 0;  // below 0 for none

    void Describe(Fields& f);
};

/// One level of the demon ego, whose grades reward egos.
struct DemonEgoData : DemonGradeData {
    int rewardEgoId = 0;

    void Describe(Fields& f);
};

/// A level of the ego dungeon, in ascending order.
struct EgoDungeonData {
    int id = 0;
    int clearRewardAmount = 0;
    int dailyRewardAmount = 0;
    double hpDifficulty = 0;  // monster hit points grow by this to the power of `hpDifficultyLevel`
    double hpDifficultyLevel = 0;
    int level = 0;
    double powerDifficulty = 0;  // monster damage grows by this to the power of `powerDifficultyLevel`
    double powerDifficultyLevel = 0;
    int recommendedServerCreatedTime = 0;  // server day; playing earlier brings a `CreatedTimeDebuffData`
    int serverCreatedTimeLock = 0;         // server day from which the level opens

    void Describe(Fields& f);
};

/// The handicap for playing an ego dungeon level some days before it is recommended.
struct CreatedTimeDebuffData {
    int differenceDay = 0;  // number of days of difference the row applies to
    double hpDebuffValue = 0;
    double powerDebuffValue = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
