#pragma once

#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIAttendancePopupSlot;
class UIButton;
class UITabButton;

/// The daily check-in: a tab for each attendance board, a row of days with a reward each, and the button that
/// takes today's reward. The torch pass's board asks for the pass.
class UIAttendancePopup : public UIManagedPanel {
public:
    /// Shows the first board, the one that everybody has.
    void SetUI();

    void Bind(Bindings& b) override;

    int64_t groupId() const { return curTabType; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    /// The board's days, the button, the time left and the tabs' dots, from the check-ins, the pass and the
    /// day now; the board chosen and a stamp under way stay.
    void Redraw() override;

private:
    void OnTabBtnClick(int index);
    void OnAttendanceBtnClick();
    void OnClickReinforce();
    void OnTorchPassBought();

    void RefreshUI();
    void Draw(bool keepEffects);
    void RefreshSlots(const std::vector<int64_t>& rowIds, int day, bool keepEffects);
    void RefreshButtons(bool canCheckIn);
    void RefreshRedDots();
    void RefreshRemainTime();
    bool NeedsTorchPass() const;
    Routine CountDown();

    std::vector<Ref<UITabButton>> TabBtnList;
    std::vector<Ref<UIAttendancePopupSlot>> SlotList;
    Ref<Text> RemainTimeText;
    Ref<UIButton> AttendanceBtn;
    Ref<Node> BuyFlamingTorchBtn;
    std::vector<Ref<Node>> ReddotBtnList;

    int64_t curTabType = 0;
    RoutineSlot timerRoutine;
    std::vector<int64_t> sortedGroupList;
};

}  // namespace ember
