/*
 * Names the columns of the doll tables with the members of their row structs, in declaration
 * order. DollCollectionInfoData has no Id, so its own GetKey returns DollId.
 */
#include "tables/rows/DollRows.h"

#include "tables/format/Columns.h"

namespace ember {

// Three stats are type, value and increase triples, while the bonus stats are pairs without an
// increase.
TABLE_COLUMNS(DollInfoData, Id, Name, IconResName, ObjectResName, Grade, Step, StatType1, StatValue1,
              StatValueUp1, StatType2, StatValue2, StatValueUp2, StatType3, StatValue3, StatValueUp3,
              BonusStatType1, BonusStatValue1, BonusStatType2, BonusStatValue2)

TABLE_COLUMNS(DollCollectionInfoData, DollId, StatType, BaseStatValue, AddStatValue, RewardId, RewardCount)

TABLE_COLUMNS(BossDollInfoData, Id, Name, DollType, Evolve, IconResName, PrefabResName)

TABLE_COLUMNS(BossDollPassiveInfoData, Id, BossDollType, Order, Name, ResName, StatType, PassiveValue,
              AddPassiveValue, MaxPassiveLevel, LevelUpCostId, LevelUpCostValue, LevelUpCostAddValue, Show)

}  // namespace ember
