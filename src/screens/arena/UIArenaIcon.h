#pragma once

#include "engine/base/DateTime.h"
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
    /// Once the season has ended, asks the server for the one it holds now, once for each turn of the season,
    /// as a restart would; a new season then shows the icon again.
    void ReadSeasonOnceItTurns();

    bool _hasInit = false;
    bool _redDotFlag = false;
    RoutineSlot _refresh;
    /// The season's turn that was last asked about.
    DateTime _seasonReadFor = DateTime::MinValue();
};

}  // namespace ember
