#include "battle/ports/BattleHud.h"
#include "tables/types/ThemeContentsType.h"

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

void SetUpPvpHud(double, double, ThemeContentsType) {}

void ShowPvpIntro(std::function<void()> onClose) {
    onClose();
}

void FadeOutPvpHud(float) {}

void ShowPvpStartStageText(int64_t) {}

void SetPvpSkipButton(bool) {}

void FillPvpGaugeBar(bool, float, float, float) {}

void ShowPvpResultPopup(bool, ThemeContentsType) {}

}  // namespace ember::BattleHud
