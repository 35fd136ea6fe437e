#pragma once

#include "engine/scene/Routine.h"
#include "ui/controls/UIShortCutBtnBase.h"

namespace ember {

/// The main screen's shortcut to the time deals. Its red dot marks a changed set of deals until the player
/// opens them, and it opens them only from the deals' level.
class UITimeDealPackageIcon : public UIShortCutBtnBase {
public:
    /// Shown with its red dot armed, or hidden. The dot stays off for the set of deals last opened, also
    /// once the game started again.
    void SetActiveIcon(bool active);
    /// The set of deals on sale, by the fingerprint of their ids, as the next set-up shows them.
    void SetDealsFingerprint(int fingerprint) { _dealsFingerprint = fingerprint; }
    bool RedDotFlag() const { return _redDotFlag; }

private:
    void SetUp();
    void OnClick();
    /// Hosted apart from the icon, whose node is switched off while its button is folded away.
    static Routine RedDotRoutine(Ref<UITimeDealPackageIcon> icon);

    bool _hasInit = false;
    bool _redDotFlag = false;
    int _dealsFingerprint = 0;
    RoutineSlot _redDotRoutine;
};

}  // namespace ember
