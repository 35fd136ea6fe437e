#pragma once

#include <optional>

#include "engine/base/DateTime.h"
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

    /// The count stops with the icon out of view, as in a folded list, and goes on from here when back.
    void OnEnable() override;

private:
    Routine CountdownRoutine(DateTime end);
    void StartCountdown();

    bool _hasInitOnce = false;
    std::optional<DateTime> _end;
    RoutineSlot _countdownRoutine;
};

}  // namespace ember
