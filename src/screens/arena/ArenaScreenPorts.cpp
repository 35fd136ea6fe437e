/*
 * Implements the calls through which the models show received rewards and a finished fight's
 * result, each by filling a popup.
 */
#include "battle/ports/ArenaResult.h"
#include "core/texts/Localization.h"
#include "player/ports/ArenaScreens.h"
#include "screens/arena/UIArenaResultPopup.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "ui/panels/UIPanelStackManager.h"

// What the arena and shop models ask of the screens.

namespace ember {

namespace {

constexpr float REWARD_DELAY_SECONDS = 0.1f;

}  // namespace

void ArenaScreens::ShowReceivedRewards(const std::vector<DropItemData>& rewards, TextId title, TextId desc) {
    // The rewards popup is pushed as a panel, and without one nothing is shown.
    if (Ref<UIBulkUpgradeResultPopup> popup = PushPanel<UIBulkUpgradeResultPopup>()) {
        popup->SetItemUI(rewards, Localization::Dev(title), Localization::Dev(desc), REWARD_DELAY_SECONDS,
                         true, true);
    }
}

void ArenaResult::ShowArenaResultPopup(const vantel::ResponseArenaBattleEnd& answer, bool isServerArena) {
    // Unlike the rewards popup, this one is fetched rather than pushed, so its node is switched on
    // here before it is filled.
    if (Ref<UIArenaResultPopup> popup = UIManagedPanel::Get<UIArenaResultPopup>()) {
        popup->GetNode().SetActive(true);
        popup->SetUI(answer, isServerArena);
    }
}

}  // namespace ember
