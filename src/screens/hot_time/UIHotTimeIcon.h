#pragma once

#include "engine/scene/Routine.h"
#include "ui/controls/UIShortCutBtnBase.h"

namespace ember {

class Image;

/// The main screen's shortcut to the hot time. While a buff runs, a fill drains with its time left. Its red
/// dot asks for the day's first visit while starts are left, and at each new day.
class UIHotTimeIcon : public UIShortCutBtnBase {
public:
    void SetActiveIcon(bool active, bool needRedDot);
    void Init();

    void Bind(Bindings& b) override;

private:
    void OnClick();
    void OnNewDay();
    Routine LeftTimeCountdown();
    void SetFill(float amount);

    Ref<Image> _imageFill;
    Ref<Image> _imageBlessingFill;
    Ref<Node> _goFillBack;
    Ref<Node> _goIcon;
    Ref<Node> _goBlessingIcon;
    bool _hasInit = false;
    RoutineSlot _leftTimeCor;
    bool _dayInit = false;
};

}  // namespace ember
