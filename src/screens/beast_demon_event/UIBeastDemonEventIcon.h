#pragma once

#include "screens/hud/UIEventIcon.h"

namespace ember {

/// The main screen's shortcut to the beast demon event: the run's time left, the red dot of what waits to
/// be claimed, and a tap that opens the event's popup.
class UIBeastDemonEventIcon : public UIEventIcon {
public:
    void StartTimer() override;
    void UpdateRedDot() override;

private:
    void OnClick() override;
    /// Runs on the scene's shared host, so it goes on while the icon is hidden.
    static Routine IeUpdateTimeText(Ref<UIBeastDemonEventIcon> icon, TimeSpan endTime);
    /// The countdown is over: the icon hides itself once the run has ended.
    void OnTimeUp();
};

}  // namespace ember
