#include "battle/ports/BattleHud.h"

namespace ember::BattleHud {

void ShowTrainingMissionBar() {}

void ShowEnterWaitNotice(const std::string&) {}

void ShowSpeicalMissionPopUp() {}

void CloseBattleFieldConfirmPopup() {}

void PushSoulTowerDungeonPanel() {}

void CheckSummonEvent() {}

void CheckSeasonPass() {}

void SetUIWorldBattleFieldIcon() {}

double PvpIncreaseBase() {
    return 1;
}

double PvpPowBase() {
    return 1;
}

bool DebuffBeforeCalculation() {
    return false;
}

void InitPvpGaugeBar(double, double, double, bool) {}

void SetPVPUI(bool) {}

}  // namespace ember::BattleHud
