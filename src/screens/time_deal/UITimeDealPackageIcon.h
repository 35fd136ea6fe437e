#pragma once

#include "engine/scene/Routine.h"
#include "ui/controls/UIShortCutBtnBase.h"

namespace ember {

/// The main screen's shortcut to the time deals. Its red dot marks a changed set of deals until the player
/// opens them, and it opens them only from the deals' level.
class UITimeDealPackageIcon : public UIShortCutBtnBase {
public:
    /// Shown with its red dot armed, or hidden.
    void SetActiveIcon(bool active);
    bool RedDotFlag() const { return _redDotFlag; }

private:
    void SetUp();
    void OnClick();
    /// Hosted apart from the icon, whose node is switched off while its button is folded away.
    static Routine RedDotRoutine(Ref<UITimeDealPackageIcon> icon);

    bool _hasInit = false;
    bool _redDotFlag = false;
    RoutineSlot _redDotRoutine;
};

}  // namespace ember
