#pragma once

#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class UIGradeColorSettingPopupSelectView;
class UIGradeColorSettingPopupSlot;

/// The player's own colours for the six grades, which every screen uses for frames and names.
class UIGradeColorSettingPopup : public UIManagedPanel {
public:
    void OnBackBtnClick() override;
    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    /// The grades' colours; an edit in progress stays open with its sliders where they were.
    void Redraw() override;

private:
    void OnChangeBtnClick(int grade);
    void OnConfirmBtnClick();
    void OnResetBtnClick();

    Ref<UIGradeColorSettingPopupSelectView> SelectView;
    std::vector<Ref<UIGradeColorSettingPopupSlot>> SlotList;
};

}  // namespace ember
