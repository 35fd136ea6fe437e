#pragma once

#include "engine/scene/Routine.h"
#include "ui/controls/UIShortCutBtnBase.h"

namespace ember {

/// The main screen's shortcut to the pass list. Its red dot says that a pass reward or the VIP daily reward
/// waits, or that the demon growth pass has not been looked at yet. The pass list drives it.
class UISeasonPassIcon : public UIShortCutBtnBase {
public:
    /// False hides it; true shows it and restarts its red dot.
    void SetActiveIcon(bool active);
    void Init();
    bool GetSeasonPassRedDotState() const;

private:
    void OnClick();
    /// Runs on the scene's shared host, so it goes on while the icon is hidden.
    static Routine RefreshRedDot(Ref<UISeasonPassIcon> icon);

    bool _hasInit = false;
    /// Nothing raises it; a tap clears it.
    bool _redDotFlag = false;
    RoutineSlot _redDotRoutine;
};

}  // namespace ember
