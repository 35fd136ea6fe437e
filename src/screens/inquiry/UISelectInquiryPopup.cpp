/*
 * Lists the inquiry categories of the shared tables and hands the chosen one to UIInquiryPanel.
 * The choice is held as a row index, _curIndex, which is also the index into inquiryData. Each tap
 * on a row stores its index and refreshes the list, and the next button opens the panel with
 * whatever index is stored then.
 */
#include "screens/inquiry/UISelectInquiryPopup.h"

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "screens/inquiry/UIInquiryPanel.h"
#include "screens/inquiry/ViewISelectInquiryBtn.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ServiceRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

REGISTER_COMPONENT(UISelectInquiryPopup);

void UISelectInquiryPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_buttonClose", _buttonClose);
    b("_buttonNext", _buttonNext);
    b("_uIReuseScrollView", _uIReuseScrollView);
    b.Handler("OnNextClick", &UISelectInquiryPopup::OnNextClick);
}

void UISelectInquiryPopup::Open() {
    // Reset before Init, because the rows compare themselves with _curIndex while they are drawn.
    _curIndex = 0;
    PushPanel(*this);
    Init();
}

void UISelectInquiryPopup::Init() {
    // The row type and the two callbacks are registered once; each later call, from Open or from
    // Select, only refreshes.
    if (!InitOnce) {
        InitOnce = true;
        _uIReuseScrollView->Init<ViewISelectInquiryBtn>(this, &UISelectInquiryPopup::OnUpdateItem,
                                                        &UISelectInquiryPopup::OnGetItemCount);
        _uIReuseScrollView->Refresh(true);
        return;
    }
    _uIReuseScrollView->Refresh(false);
}

int UISelectInquiryPopup::OnGetItemCount() const {
    return static_cast<int>(SharedData().inquiryData.size());
}

void UISelectInquiryPopup::OnUpdateItem(int index, ViewISelectInquiryBtn& row) {
    const vantel::InquiryData& category = SharedData().inquiryData[index];
    // Every property is set anew for the index given, so a row object that showed another category
    // keeps neither its mark nor its tap action.
    row.SetTextTitle(Localization::Dev(category.nameLmk))
        .SetActiveSelectImage(index == _curIndex)
        .SetOnClickSelect(Callback(this, [this, index] { Select(index); }))
        .SetActive(true);
}

void UISelectInquiryPopup::Select(int index) {
    _curIndex = index;
    Init();
}

void UISelectInquiryPopup::OnNextClick() {
    if (Ref<UIInquiryPanel> panel = UIManagedPanel::Get<UIInquiryPanel>()) {
        panel->Open(_curIndex);
    }
}

}  // namespace ember
