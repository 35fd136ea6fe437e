#pragma once

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIButton;

/// A bonus to gold and experience for twenty minutes, for watching an ad. While it runs the button counts the
/// time down.
class UIAdBuffEffectPopup : public UIManagedPanel {
public:
    void RefreshUI();
    void UpdateTimeText();
    void OnWatchBtnClick();

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override { RefreshUI(); }
    /// The bonuses and the button's time left, from the buffs running now; an ad being loaded stays shown.
    void Redraw() override { ShowBuff(); }

private:
    void ShowBuff();
    void Grant();
    Routine RefreshEachSecond();

    Ref<Text> GoldBuffText;
    Ref<Text> ExpBuffText;
    Ref<Text> DescText;
    Ref<UIButton> WatchAdBtn;
    Ref<Text> watchLabel;
    Ref<Node> LoadingObj;
    RoutineSlot timerRoutine;
};

}  // namespace ember
