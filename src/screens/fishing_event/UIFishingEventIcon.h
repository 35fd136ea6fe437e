#pragma once

#include "screens/hud/UIEventIcon.h"

namespace ember {

/// The main screen's shortcut to the fishing event: the time to the next step of the season, the red dot of
/// its pages, and a tap that opens the event's window once fishing has begun.
class UIFishingEventIcon : public UIEventIcon {
public:
    void StartTimer() override;
    void UpdateRedDot() override;

private:
    void OnClick() override;
    /// Runs on the scene's shared host, so it goes on while the icon is hidden.
    static Routine IeUpdateTimeText(Ref<UIFishingEventIcon> icon);
    /// False once the season is over: the icon has hidden itself.
    bool WriteTimeText();
};

}  // namespace ember
