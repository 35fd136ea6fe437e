#pragma once

#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/TextId.h"
#include "tables/shared/ContentGate.h"
#include "tables/shared/RankRange.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// What makes the monsters of a region special.
NAMED_ENUM(BattleFieldAttributeType,
    Undefined = -1,
    None = 0,
    Immunity = 1,
    StrongAttack = 2,
    StrongHP = 3,
    DecreaseDamage = 4,
    DecreaseCriticalChance = 5,
    IncreaseReceivedDamage = 6,
    DecreaseAttackSpeed = 7,
);

/// The settings that the battle field and the world battle field both have: allowance, map, waves and score.
struct BattleFieldRules : ContentGate {
    int activeUserDivValue = 0;
    float battleFieldResultTimeLimit = 0;  // countdown in seconds of the battle-field result popup
    int bossActiveUserDivValue = 0;
    int calculateCount = 0;   // most further waves that one blow can clear
    int calculateOffSet = 0;  // seconds before the daily reset at which the day is settled
    int dailyLimit = 0;       // battles a day without a pass
    int dailyMaxMonsterCount = 0;
    bool enableBoss = false;
    bool enableFlag = false;
    int increaseCycle = 0;  // waves between two rises of the level step
    int increaseLevel = 0;
    bool isKnockback = false;
    int knockbackCount = 0;  // waves between two knockbacks
    float knockbackPower = 0;
    int maxIncreaseLevel = 0;  // upper bound of the level step
    int maxMonsterCountOnServer = 0;
    int maxMonsterQueueLengthOnServer = 0;
    int monsterExtinctionOffset = 0;  // a monster counts as gone this many seconds early
    int monsterTryCoolDownTimeSecond = 0;
    std::vector<int> monsterTryCoolDownTimeSeconds;
    int monsterViewCount = 0;
    int rankingRecordAliveSeconds = 0;
    int scorePerWave = 0;
    int startWavePerLevel = 0;  // the first wave's level, per battle level
    int userTimeLimit = 0;      // seconds a day without a pass
    int wavePerLevel = 0;       // the first level step from one wave to the next

    void Describe(Fields& f);
};

/// The settings of a server's own battle field.
struct BattleFieldConstData : BattleFieldRules {
    double battleFieldDamagerRate = 0;
    double battleFieldDotRate = 0;
    double battleFieldHPRate = 0;
    bool isfixedMonsterLevel = false;  // when true the monster keeps its level from wave to wave
    float pauseSeconds = 0;
    int startIncreasingWave = 0;

    void Describe(Fields& f);
};

/// The period in which the battle field pays from its event reward table.
struct BattleFieldEventData {
    std::string endEventTime;  // ISO date-time of the event's end
    bool isEventActivate = false;
    std::string startEventTime;  // ISO date-time of the event's start

    void Describe(Fields& f);
};

/// A kind of monster, at the position of the server's monster number.
struct BattleFieldMonsterData {
    int id = 0;
    int appearanceChance = 0;
    int attribute = 0;
    int grade = 0;  // 3 marks a boss
    int maxLevel = 0;
    int minLevel = 0;
    int monsterId = 0;
    std::string prefabName;
    int region = 0;
    std::vector<int> rewardGroupIds;

    void Describe(Fields& f);
};

/// How long a monster stays, at the position of the server's style number.
struct BattleFieldMonsterDeleteTimeData {
    int id = 0;
    int appearanceChance = 0;
    TextId lmk;
    int maxSeconds = 0;
    int minSeconds = 0;

    void Describe(Fields& f);
};

/// A strength of a region's monsters, at the position of its id.
struct BattleFieldMonsterAttribute {
    int id = 0;
    BattleFieldAttributeType attributeType{};
    TextId lmk;         // the attribute's text, formatted with `param0`
    double param0 = 0;  // the strength, such as the factor on hit points or attack
    double param1 = 0;  // second value, passed on by the monster record

    void Describe(Fields& f);
};

/// A region of the map, at the position of its number.
struct BattleFieldRegionData {
    int id = 0;
    int attributeId = 0;  // the region's attribute (index into `battleFieldMonsterAttribute`)

    void Describe(Fields& f);
};

/// The rewards that one monster pays, at the position of the group's id.
struct BattleFieldRewardGroupData {
    int groupId = 0;
    int rewardGroupChance = 0;
    std::vector<int> rewardIds;  // one for each row of the rank table

    void Describe(Fields& f);
};

/// One reward, at the position of its id.
struct BattleFieldRewardData {
    int mailBundleId = 0;
    int rewardId = 0;
    int shockTroopMailBundleId = 0;  // reward bundle of the player's shock troop; below 0 means none

    void Describe(Fields& f);
};

/// A range of a monster's ranking, in display order.
struct BattleFieldRewardByRankData : RankRange {};

/// The reward for a range of ranks. Screens show its first bundle.
struct RewardByRankData : RankRange {
    std::vector<int> mailBundleIds;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
