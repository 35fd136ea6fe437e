#include "core/texts/Localization.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/rewards/RewardScreens.h"
#include "tables/GameVariables.h"
#include "tables/wording/NameTexts.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

constexpr TextId UPGRADED_TITLE_TEXT{10586};
constexpr TextId UPGRADED_TEXT{9529};
constexpr TextId DESTROYED_TITLE_TEXT{9593};
constexpr TextId DESTROYED_TEXT{9723};
constexpr float RESULT_DELAY_SECONDS = 0.1f;

}  // namespace

void RewardScreens::ShowItemResults(const ResultGrid& grid) {
    PushPanel<UIBulkUpgradeResultPopup>()->SetItemUI(grid.rewards, grid.title, grid.desc, grid.delaySeconds,
                                                     true, true);
}

void RewardScreens::ShowUpgradeSuccess(int64_t itemId, int upgrade) {
    const std::string name = CommonUI::GetItemName(itemId);
    PushPanel<UIBulkUpgradeResultPopup>()->SetItemUI(
        {DropItemData(itemId, upgrade, 0, MailType::Normal)}, Localization::Dev(UPGRADED_TITLE_TEXT, name),
        Localization::Dev(UPGRADED_TEXT, name, upgrade), RESULT_DELAY_SECONDS, true, false);
}

void RewardScreens::ShowUpgradeFail(Decimal powder) {
    const int64_t powderId = GameVariables::MystericPowderId;
    PushPanel<UIBulkUpgradeResultPopup>()->SetItemUI(
        {DropItemData(powderId, powder)}, Localization::Dev(DESTROYED_TITLE_TEXT),
        Localization::Dev(DESTROYED_TEXT, CommonUI::GetItemName(powderId)), RESULT_DELAY_SECONDS, false,
        false);
}

}  // namespace ember
