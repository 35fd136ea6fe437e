#pragma once

#include "engine/scene/Routine.h"
#include "ui/controls/UIShortCutBtnBase.h"

namespace ember {

/// The main screen's shortcut to the fishing event: the time to the next step of the season, the red dot of
/// its pages, and a tap that opens the event's window once fishing has begun.
class UIFishingEventIcon : public UIShortCutBtnBase {
public:
    /// True shows it and restarts its timers; false hides it.
    void SetActiveIcon(bool active);
    void Init();
    void StartTimer();
    void UpdateRedDot();

private:
    void OnClick();
    /// Run on the scene's shared host, so they go on while the icon is hidden.
    static Routine IeUpdateTimeText(Ref<UIFishingEventIcon> icon);
    static Routine UpdateRedDotRoutine(Ref<UIFishingEventIcon> icon);
    /// False once the season is over: the icon has hidden itself.
    bool WriteTimeText();

    bool _hasInit = false;
    RoutineSlot _leftTimeCor;
    RoutineSlot _updateRedDotCor;
};

}  // namespace ember
