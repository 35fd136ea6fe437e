#pragma once

#include "engine/scene/Routine.h"
#include "ui/controls/UIShortCutBtnBase.h"

namespace ember {

/// The main screen's shortcut to the summon events, shown while some event runs and the server has not locked
/// them. A tap always asks the server for the events anew.
class UISummonEventIcon : public UIShortCutBtnBase {
public:
    /// False hides it; true shows it and restarts its red dot.
    void SetActiveIcon(bool active);
    void Init();

private:
    void OnClick();
    /// Runs on the scene's shared host, so it goes on while the icon is hidden.
    static Routine RefreshRedDot(Ref<UISummonEventIcon> icon);

    bool _hasInit = false;
    /// Each `Init` raises it; a tap that opens the events clears it.
    bool _redDotFlag = false;
    RoutineSlot _redDotRoutine;
};

}  // namespace ember
