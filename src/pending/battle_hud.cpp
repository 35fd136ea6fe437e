#include "battle/ports/BattleHud.h"

namespace ember::BattleHud {

void ShowTrainingMissionBar() {}

void ShowEnterWaitNotice(const std::string&) {}

void CloseBattleFieldConfirmPopup() {}

void ShowBattleFieldView() {}

void HideBattleFieldView() {}

void HideBattleFieldStopTimer() {}

bool IsBattleFieldStopTimerOut() {
    return false;
}

void SetUIWorldBattleFieldIcon() {}

}  // namespace ember::BattleHud
