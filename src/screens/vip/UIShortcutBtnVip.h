#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Routine.h"
#include "ui/controls/UIShortCutBtnBase.h"

namespace ember {

class Image;
class Text;

/// The main screen's VIP icon: the player's emblem and title, or level 1's for a player without VIP, and a
/// red dot while the daily reward waits. It asks the server for the VIP state once the user level reaches
/// level 1's minimum, and leads to the purchase or the reward popup.
class UIShortcutBtnVip : public UIShortCutBtnBase {
public:
    /// False hides it; true sets it up and then shows the red dot as asked.
    void SetActiveIcon(bool active, bool needRedDot);
    void Init();
    void RefreshUI();
    Task<> AsyncInit();

    void Bind(Bindings& b) override;

protected:
    void OnStart() override;

private:
    /// The level's icon, its name and the daily reward's red dot, once set up.
    void Redraw() override;
    void OnClick();
    /// Runs on the scene's shared host, which outlives the icon's own activity.
    static Routine IeWaitForMinLevelActive(Ref<UIShortcutBtnVip> icon);

    bool _hasInit = false;
    Ref<Image> _imageVipIcon;
    Ref<Text> _textName;
    RoutineSlot _waitCor;
};

}  // namespace ember
