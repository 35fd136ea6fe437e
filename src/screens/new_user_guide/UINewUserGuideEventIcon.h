#pragma once

#include "engine/base/TimeSpan.h"
#include "engine/scene/Routine.h"
#include "ui/controls/UIShortCutBtnBase.h"

namespace ember {

class Image;

/// The main screen's shortcut to the new-user guide event, with its time left. It shows no red dot.
class UINewUserGuideEventIcon : public UIShortCutBtnBase {
public:
    /// `needRedDot` is taken and let be: the icon has no red dot of its own.
    void SetActiveIcon(bool active, bool needRedDot);

    int PackageId() const { return _packageId; }

    void Bind(Bindings& b) override;

protected:
    void OnEnable() override;

private:
    void OnClick();
    void StartTimer();
    Routine LeftTimeCountdown(TimeSpan timeLeft);

    Ref<Image> icon;
    bool _hasInit = false;
    bool _shown = false;
    RoutineSlot _leftTimeCor;
    int _packageId = 0;
};

}  // namespace ember
