/*
 * Shows a message with an item's icon and amount, and runs the caller's callback when the confirm
 * button is clicked.
 */
#include "screens/popups/UICostConfirmOkPopup.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/Icons.h"

namespace ember {

REGISTER_COMPONENT(UICostConfirmOkPopup);

void UICostConfirmOkPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("descText", descText);
    b("costIcon", costIcon);
    b("costText", costText);
    b("confirmBtn", confirmBtn);
}

void UICostConfirmOkPopup::SetUI(std::string_view message, int itemId, int itemCnt,
                                 std::function<void()> onCenterClick) {
    descText->SetText(message);
    CommonUI::SetCostImage(costIcon, itemId);
    costText->SetText(CommonUI::GetCostText(Decimal(itemCnt)));

    // Cleared first, or a second SetUI would leave the earlier callback subscribed and one click
    // would run both. An empty callback is not subscribed at all.
    confirmBtn->clicked.Clear();
    if (onCenterClick) {
        confirmBtn->clicked.Subscribe(std::move(onCenterClick));
    }
}

}  // namespace ember
