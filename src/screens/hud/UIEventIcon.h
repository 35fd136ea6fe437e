#pragma once

#include "engine/base/TimeSpan.h"
#include "engine/scene/Routine.h"
#include "ui/controls/UIShortCutBtnBase.h"

namespace ember {

/// The base of the main screen's event icons: a tap that is bound on first showing, a red dot the event
/// decides, and the countdowns that the icons share. Each icon keeps its own start and its own ending.
class UIEventIcon : public UIShortCutBtnBase {
public:
    /// True shows it and restarts its timers; false hides it.
    void SetActiveIcon(bool active);
    /// Binds the tap to the icon's event; later calls do nothing.
    void Init();
    virtual void StartTimer() = 0;
    /// Off unless the event says otherwise: most events show their red dots in their own popups.
    virtual void UpdateRedDot();

protected:
    bool HasInit() const { return _hasInit; }
    virtual void OnClick() = 0;

    /// The time left, once a second on this icon's node, until it is up; then `OnCountdownEnd`.
    Routine LeftTimeCountdown(TimeSpan timeLeft);
    /// The countdown is over and its slot already empty.
    virtual void OnCountdownEnd() {}

    /// The red dot follows the event's state while the icon's node is in view, also while the icon itself is
    /// hidden.
    void Redraw() override { UpdateRedDot(); }

    RoutineSlot _leftTimeCor;

private:
    bool _hasInit = false;
};

}  // namespace ember
