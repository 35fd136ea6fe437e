/*
 * Carries out what the player's side asks of the fishing event's screens: showing or hiding the
 * main screen's icon, and opening or closing the popup that confirms a cost. Each call quietly
 * does nothing when its icon or popup cannot be found.
 */
#include "player/ports/FishingEventScreens.h"

#include "engine/scene/Node.h"
#include "screens/fishing_event/UIFishingEventIcon.h"
#include "screens/popups/UICostConfirmOkPopup.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

// The icon sits in its own slot of the main screen's side buttons, which stays hidden until the event opens.
void FishingEventScreens::SetActiveIcon(bool active) {
    // The search has to include inactive nodes, or an icon still hidden could never be found and
    // switched on.
    UIFishingEventIcon* icon = Node::FindComponent<UIFishingEventIcon>(Inactive::INCLUDE);
    if (!icon) {
        return;
    }
    if (active && icon->GetNode().Parent()) {
        icon->GetNode().Parent()->SetActive(true);
    }
    icon->SetActiveIcon(active);
}

void FishingEventScreens::OpenPassCostPopup(const std::string& message, int itemId, int amount,
                                            std::function<void()> onConfirm) {
    if (const Ref<UICostConfirmOkPopup> popup = UIManagedPanel::Get<UICostConfirmOkPopup>()) {
        PushPanel(*popup);
        popup->SetUI(message, itemId, amount, std::move(onConfirm));
    }
}

void FishingEventScreens::ClosePassCostPopup() {
    const Ref<UICostConfirmOkPopup> popup = UIManagedPanel::Get<UICostConfirmOkPopup>();
    // Having the popup does not mean it is open, so it is sent back only while it is on the panel
    // stack.
    if (popup && UIPanelStackManager::Instance().Contains(*popup)) {
        popup->OnBackBtnClick();
    }
}

}  // namespace ember
