#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Routine.h"
#include "ui/controls/UIShortCutBtnBase.h"

namespace ember {

/// The world battle field's icon beside the fight: while a season runs and the server leaves the content
/// open, it names the content with the season's time left, wears a red dot until its first use, and opens
/// the battle field selection.
class UIWorldBattleFieldIcon : public UIShortCutBtnBase {
public:
    void SetActiveIcon(bool active);
    void Init();
    void UpdateRedDot();
    void OnClick();

    bool HasRedDot() const { return _redDotFlag; }

private:
    /// Runs on the scene's shared host, so that it goes on while the icon is hidden.
    static Routine IeUpdateTimeText(Ref<UIWorldBattleFieldIcon> icon, DateTime endTime);

    bool _hasInit = false;
    bool _redDotFlag = false;
    RoutineSlot _leftTimeCor;
};

}  // namespace ember
