#pragma once

#include "engine/scene/Routine.h"
#include "ui/controls/UIShortCutBtnBase.h"

namespace ember {

/// The main screen's shortcut to the special mission, with the time that the mission has left. The mission's
/// model shows and hides it through the popup.
class UISpecialMissionIcon : public UIShortCutBtnBase {
public:
    /// Shown: set up, red dot as given, countdown restarted. Hidden otherwise.
    void SetActiveIcon(bool active, bool needRedDot);
    void Init();
    void StartTimer();
    void UpdateRedDot();

protected:
    /// No countdown runs while the main screen is hidden, so it starts again when the icon comes back.
    void OnEnable() override;

private:
    void OnClick();
    Routine LeftTimeCountdown(TimeSpan timeLeft);

    bool _hasInit = false;
    RoutineSlot _leftTimeCor;
};

}  // namespace ember
