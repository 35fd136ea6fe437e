#pragma once

#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class UIGradeColorSettingPopupSelectView;
class UIGradeColorSettingPopupSlot;

/// The player's own colours for the six grades, which every screen uses for frames and names.
class UIGradeColorSettingPopup : public UIManagedPanel {
public:
    void RefreshUI();

    void OnBackBtnClick() override;
    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;

private:
    void OnChangeBtnClick(int grade);
    void OnConfirmBtnClick();
    void OnResetBtnClick();

    Ref<UIGradeColorSettingPopupSelectView> SelectView;
    std::vector<Ref<UIGradeColorSettingPopupSlot>> SlotList;
};

}  // namespace ember
