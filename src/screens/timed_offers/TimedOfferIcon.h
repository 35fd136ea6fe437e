#pragma once

#include "engine/base/TimeSpan.h"
#include "engine/scene/Routine.h"
#include "ui/controls/UIShortCutBtnBase.h"

namespace ember {

/// The game panel's shortcut to an offer that runs for a time, with the time it has left.
class TimedOfferIcon : public UIShortCutBtnBase {
public:
    virtual void OnClickIcon() = 0;

protected:
    /// Shows the icon with its red dot and counts `left` down afresh; the tap is bound on the first call.
    void ShowIcon(bool needRedDot, TimeSpan left);
    /// Asked when the count ends: an offer that has ended takes its icon away.
    virtual bool IsOfferOver() const = 0;

private:
    Routine CountdownRoutine(TimeSpan left);

    bool _hasInitOnce = false;
    RoutineSlot _countdownRoutine;
};

}  // namespace ember
