#include "battle/ports/BattleHud.h"

namespace ember::BattleHud {

void ShowTrainingMissionBar() {}

void ShowEnterWaitNotice(const std::string&) {}

void ShowSpeicalMissionPopUp() {}

void CloseBattleFieldConfirmPopup() {}

void ShowBattleFieldView() {}

void HideBattleFieldView() {}

void HideBattleFieldStopTimer() {}

bool IsBattleFieldStopTimerOut() {
    return false;
}

bool ShowBattleFieldResultPopup(int64_t, double, int, double) {
    return false;
}

void CheckSummonEvent() {}

void SetUIWorldBattleFieldIcon() {}

}  // namespace ember::BattleHud
