/*
 * Shows the passives it is given in a scroll view, or the empty mark when there are none.
 * `OnCreate` ties the view to `sortedDataList`; each `SetUI` replaces that vector and refreshes.
 */
#include "screens/passives/UIUserPassiveInfoPopup.h"

#include "engine/scene/Bindings.h"
#include "screens/passives/UIUserPassiveSlot.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {

REGISTER_COMPONENT(UIUserPassiveInfoPopup);

void UIUserPassiveInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("EmptyObj", EmptyObj);
    b("PassiveListView", PassiveListView);
}

void UIUserPassiveInfoPopup::OnCreate() {
    PassiveListView->Init<UIUserPassiveInfoPopupSlot>(this, &UIUserPassiveInfoPopup::OnUpdateItem,
                                                      &UIUserPassiveInfoPopup::sortedDataList);
}

void UIUserPassiveInfoPopup::SetUI(const std::optional<std::vector<PassiveData>>& list) {
    // Holds its own copy in the caller's order; nothing is sorted here.
    sortedDataList = list.value_or(std::vector<PassiveData>{});
    EmptyObj->SetActive(sortedDataList.empty());
    PassiveListView->Refresh(true);
}

void UIUserPassiveInfoPopup::OnUpdateItem(int index, UIUserPassiveInfoPopupSlot& slot) {
    slot.SetUI(sortedDataList[index]);
}

}  // namespace ember
