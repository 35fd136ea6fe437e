/*
 * Takes the calls that close fights and popups, show a timer or open the ranking, and does nothing
 * for them.
 */
#include "player/ports/BattleFieldScreens.h"
#include "screens/battle_field/BattleFieldFightScreens.h"
#include "screens/battle_field/UIServerBattleFieldRankingListPopup.h"

namespace ember::BattleFieldScreens {

void CloseBattleFieldFight() {}

}  // namespace ember::BattleFieldScreens

namespace ember::BattleFieldFightScreens {

// No time is counted, so onTimeOut is never called; nothing may wait for it.
void ShowStopTimer(float /*seconds*/, TextId /*text*/, std::function<void()> /*onTimeOut*/) {}

void CloseInFightPopups() {}

}  // namespace ember::BattleFieldFightScreens

namespace ember::ServerBattleFieldRanking {

void Open() {}

}  // namespace ember::ServerBattleFieldRanking
