#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Routine.h"
#include "ui/controls/UIShortCutBtnBase.h"

namespace ember {

/// The main screen's shortcut to the time attack: the active mission's time left, counted in game time.
class UITimeAttackIcon : public UIShortCutBtnBase {
public:
    void SetActiveIcon(bool active, bool needRedDot);
    void Init();

private:
    void OnClick();
    Routine LeftTimeCountdown(DateTime end);

    bool _hasInit = false;
    RoutineSlot _leftTimeCor;
};

}  // namespace ember
