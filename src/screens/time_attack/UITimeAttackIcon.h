#pragma once

#include <optional>

#include "engine/base/DateTime.h"
#include "engine/scene/Routine.h"
#include "ui/controls/UIShortCutBtnBase.h"

namespace ember {

/// The main screen's shortcut to the time attack: the active mission's time left, counted in game time.
class UITimeAttackIcon : public UIShortCutBtnBase {
public:
    void SetActiveIcon(bool active, bool needRedDot);
    void Init();

protected:
    /// The count stops with the icon out of view, as in a folded list, and goes on from here when back.
    void OnEnable() override;

private:
    void OnClick();
    void StartCountdown();
    Routine LeftTimeCountdown(DateTime end);

    bool _hasInit = false;
    std::optional<DateTime> _end;
    RoutineSlot _leftTimeCor;
};

}  // namespace ember
