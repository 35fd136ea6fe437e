#include "player/ports/BattleFieldScreens.h"
#include "screens/battle_field/UIServerBattleFieldRankingListPopup.h"

namespace ember::BattleFieldScreens {

void CountBattleFieldChallengeForBeastDemonEvent() {}

}  // namespace ember::BattleFieldScreens

namespace ember::ServerBattleFieldRanking {

void Open() {}

}  // namespace ember::ServerBattleFieldRanking
