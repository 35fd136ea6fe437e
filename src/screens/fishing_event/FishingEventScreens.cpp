#include "player/ports/FishingEventScreens.h"

#include "screens/popups/UICostConfirmOkPopup.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

void FishingEventScreens::OpenPassCostPopup(const std::string& message, int itemId, int amount,
                                            std::function<void()> onConfirm) {
    if (const Ref<UICostConfirmOkPopup> popup = UIManagedPanel::Get<UICostConfirmOkPopup>()) {
        PushPanel(*popup);
        popup->SetUI(message, itemId, amount, std::move(onConfirm));
    }
}

void FishingEventScreens::ClosePassCostPopup() {
    const Ref<UICostConfirmOkPopup> popup = UIManagedPanel::Get<UICostConfirmOkPopup>();
    if (popup && UIPanelStackManager::Instance().Contains(*popup)) {
        popup->OnBackBtnClick();
    }
}

}  // namespace ember
