/*
 * Shows neither the mission bar nor the wait notice.
 */
#include "battle/ports/BattleHud.h"

namespace ember::BattleHud {

void ShowTrainingMissionBar() {}

void ShowEnterWaitNotice(const std::string&) {}

}  // namespace ember::BattleHud
