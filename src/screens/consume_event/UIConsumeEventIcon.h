#pragma once

#include "player/ports/LoginModels.h"
#include "screens/hud/UIEventIcon.h"

namespace ember {

class Image;

/// The main screen's shortcut to one accumulation event, with the time that it has left. The events' model
/// shows and hides it.
class UIConsumeEventIcon : public UIEventIcon {
public:
    using EventType = LoginModels::ConsumeEventType;

    /// Shown: set up, red dot as given, countdown restarted. Hidden otherwise.
    void SetActiveIcon(bool active, EventType kind, bool needRedDot);
    void StartTimer() override;

    void Bind(Bindings& b) override;

protected:
    /// No countdown runs while the main screen is hidden, so it starts again when the icon comes back.
    void OnEnable() override;
    /// The dot that the event's model gives the icon: a first look, or a mission waiting for its reward.
    void Redraw() override;

private:
    void OnClick() override;
    void OnCountdownEnd() override;

    Ref<Image> icon;
    EventType eventType = EventType::SevenDayConsumeEvent;
};

}  // namespace ember
