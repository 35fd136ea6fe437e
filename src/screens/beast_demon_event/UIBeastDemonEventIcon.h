#pragma once

#include "engine/base/TimeSpan.h"
#include "engine/scene/Routine.h"
#include "ui/controls/UIShortCutBtnBase.h"

namespace ember {

/// The main screen's shortcut to the beast demon event: the run's time left, the red dot of what waits to
/// be claimed, and a tap that opens the event's popup.
class UIBeastDemonEventIcon : public UIShortCutBtnBase {
public:
    /// True shows it and restarts its timers; false hides it.
    void SetActiveIcon(bool active);
    void Init();
    void StartTimer();
    void UpdateRedDot();

private:
    void OnClick();
    /// Run on the scene's shared host, so they go on while the icon is hidden.
    static Routine IeUpdateTimeText(Ref<UIBeastDemonEventIcon> icon, TimeSpan endTime);
    static Routine UpdateRedDotRoutine(Ref<UIBeastDemonEventIcon> icon);
    /// The countdown is over: the icon hides itself once the run has ended.
    void OnTimeUp();

    bool _hasInit = false;
    RoutineSlot _leftTimeCor;
    RoutineSlot _updateRedDotCor;
};

}  // namespace ember
