#pragma once

#include <string>
#include <vector>

#include "tables/shared/BattleFieldRows.h"
#include "tables/shared/RankRange.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// The weekly opening, the map and the waves of the battle field that servers share.
struct WorldBattleFieldConstData : BattleFieldRules {
    int monsterSettlementOffSet = 0;
    std::vector<std::string> notiMentionMemberIds;
    std::string openTime;
    int openWeekDay = 0;  // day of the weekly opening: 0 Sunday to 6 Saturday
    int seasonIntervalDay = 0;
    int seasonSettlementOffset = 0;

    void Describe(Fields& f);
};

/// The period in which the world battle field pays from the battle field's event reward table.
struct WorldBattleFieldEventData : BattleFieldEventData {};

/// A kind of monster of the world map.
struct WorldBattleFieldMonsterData : BattleFieldMonsterData {};

/// How long a monster stays on the world map.
struct WorldBattleFieldMonsterDeleteTimeData : BattleFieldMonsterDeleteTimeData {};

/// A strength of a world region's monsters.
struct WorldBattleFieldMonsterAttribute : BattleFieldMonsterAttribute {};

/// A region of the world map.
struct WorldBattleFieldRegionData : BattleFieldRegionData {};

/// The rewards that one world monster pays. Its ids index the battle field's reward table.
struct WorldBattleFieldRewardGroupData : BattleFieldRewardGroupData {};

/// One reward of the world battle field.
struct WorldBattleFieldRewardData : BattleFieldRewardData {};

/// One reward of the world battle field during its event.
struct WorldBattleFieldEventRewardData : BattleFieldRewardData {};

/// The ranking points for a range of a monster's ranking, in display order.
struct WorldBattleFieldRewardByRankData : RankRange {
    int rewardPoint = 0;

    void Describe(Fields& f);
};

/// The reward for a range of character ranks, in flag battles too.
struct WorldBattleFieldRewardByGroupCharacterRankData : RewardByRankData {};

/// The reward for a range of character ranks within one server, held by no table.
struct WorldBattleFieldRewardByServerCharacterRankData : RewardByRankData {};

/// The reward for a range of server ranks.
struct WorldBattleFieldRewardByGroupServerRankData : RewardByRankData {};

/// The reward for a range of shock troop ranks.
struct WorldBattleFieldRewardByGroupShockTroopRankData : RewardByRankData {
    int shockTroopMailBundleId = 0;  // for the troop itself; below 0 for none

    void Describe(Fields& f);
};

/// Weights that servers are grouped by.
struct WorldBattleFieldMatchingRuleData {
    int characterRankRangeEnd = 0;
    int characterRankRangeStart = 0;
    float characterWeightMultiplier = 0;
    int serverRankRangeEnd = 0;
    int serverRankRangeStart = 0;
    float serverWeightMultiplier = 0;
    int shockTroopRankRangeEnd = 0;
    int shockTroopRankRangeStart = 0;
    float shockTroopWeightMultiplier = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
