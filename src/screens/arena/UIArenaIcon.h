#pragma once

#include "engine/scene/Routine.h"
#include "ui/controls/UIShortCutBtnBase.h"

namespace ember {

/// The server arena's icon beside the fight: it shows while the content is open and its season runs, wears a
/// red dot until its first use, and opens the arena on the server arena's tab.
class UIArenaIcon : public UIShortCutBtnBase {
public:
    void SetActiveIcon(bool active);
    void OnClick();

    bool HasRedDot() const { return _redDotFlag; }

private:
    void Init();
    /// Runs on the scene's shared host, so it goes on while the icon is hidden.
    static Routine Refresh(Ref<UIArenaIcon> icon);
    void RefreshOnce();

    bool _hasInit = false;
    bool _redDotFlag = false;
    RoutineSlot _refresh;
};

}  // namespace ember
