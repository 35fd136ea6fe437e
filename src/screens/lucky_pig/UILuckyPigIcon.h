#pragma once

#include "engine/scene/Routine.h"
#include "ui/controls/UIShortCutBtnBase.h"

namespace ember {

/// The main screen's shortcut to the lucky pig, with the time that the event has left. The lucky pig's model
/// shows and hides it.
class UILuckyPigIcon : public UIShortCutBtnBase {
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
