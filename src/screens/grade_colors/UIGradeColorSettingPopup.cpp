/*
 * Lists the grades in their current colours and opens the edit view over them for the one chosen.
 * The edit view's active state decides what going back does.
 */
#include "screens/grade_colors/UIGradeColorSettingPopup.h"

#include "engine/scene/Bindings.h"
#include "screens/grade_colors/UIGradeColorSettingPopupSelectView.h"
#include "screens/grade_colors/UIGradeColorSettingPopupSlot.h"
#include "tables/wording/GradeColors.h"

namespace ember {

REGISTER_COMPONENT(UIGradeColorSettingPopup);

void UIGradeColorSettingPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("SelectView", SelectView);
    b("SlotList", SlotList);
    b.Handler("OnConfirmBtnClick", &UIGradeColorSettingPopup::OnConfirmBtnClick);
    b.Handler("OnResetBtnClick", &UIGradeColorSettingPopup::OnResetBtnClick);
}

void UIGradeColorSettingPopup::OnOpen() {
    // An edit left open when the popup closed was never saved, so each opening starts on the list.
    SelectView->GetNode().SetActive(false);
    Redraw();
}

void UIGradeColorSettingPopup::Redraw() {
    for (size_t i = 0; i < SlotList.size(); ++i) {
        // Grades count from 1, so the slot at index 0 shows grade 1 and the bound list has to be
        // in grade order.
        SlotList[i]->SetUI(static_cast<int>(i) + 1,
                           Callback(this, &UIGradeColorSettingPopup::OnChangeBtnClick));
    }
}

void UIGradeColorSettingPopup::OnChangeBtnClick(int grade) {
    SelectView->GetNode().SetActive(true);
    SelectView->SetUI(grade);
}

void UIGradeColorSettingPopup::OnConfirmBtnClick() {
    // Calls the base directly, since the override below would merely hide an open edit view and
    // leave the popup standing.
    UIManagedPanel::OnBackBtnClick();
}

void UIGradeColorSettingPopup::OnResetBtnClick() {
    CommonUI::SaveCustomGradeColor(CommonUI::GetDefaultGradeColor());
}

void UIGradeColorSettingPopup::OnBackBtnClick() {
    // The first step back drops the edit, and the next one leaves the popup.
    if (SelectView->GetNode().ActiveSelf()) {
        SelectView->GetNode().SetActive(false);
        return;
    }
    UIManagedPanel::OnBackBtnClick();
}

}  // namespace ember
