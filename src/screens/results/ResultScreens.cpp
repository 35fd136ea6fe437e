/*
 * Pushes the bulk upgrade popup for each kind of result and calls the setter for that kind, so
 * items, skills, dolls, runes and the two upgrade outcomes share one popup class. The functions
 * keep no state of their own.
 */
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/rewards/RewardScreens.h"
#include "screens/runes/RuneNeighbours.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

void RewardScreens::ShowItemResults(const ResultGrid& grid) {
    PushPanel<UIBulkUpgradeResultPopup>()->SetItemUI(grid.rewards, grid.title, grid.desc, grid.delaySeconds,
                                                     true, true);
}

void RewardScreens::ShowSkillResults(std::vector<int64_t> skillIds, std::vector<int> levelGains) {
    PushPanel<UIBulkUpgradeResultPopup>()->SetSkillUI(skillIds, levelGains);
}

void RewardScreens::ShowDollResults(std::vector<int64_t> dollIds) {
    PushPanel<UIBulkUpgradeResultPopup>()->SetDollUI(dollIds);
}

void RewardScreens::ShowUpgradeSuccess(int64_t itemId, int upgrade) {
    PushPanel<UIBulkUpgradeResultPopup>()->UpgradeSuccessUI(itemId, upgrade);
}

void RewardScreens::ShowUpgradeFail(Decimal powder) {
    PushPanel<UIBulkUpgradeResultPopup>()->UpgrdaeFailUI(powder);
}

// Stands in `ember` itself and not in RewardScreens, so callers reach it without that prefix.
void ShowRuneResultGrid(std::vector<SummonData> runes, std::string title, std::string desc) {
    PushPanel<UIBulkUpgradeResultPopup>()->SetRuneUI(runes, title, desc);
}

}  // namespace ember
