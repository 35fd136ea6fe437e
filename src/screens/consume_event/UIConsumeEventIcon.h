#pragma once

#include "engine/scene/Routine.h"
#include "player/ports/LoginModels.h"
#include "ui/controls/UIShortCutBtnBase.h"

namespace ember {

class Image;

/// The main screen's shortcut to one accumulation event, with the time that it has left. The events' model
/// shows and hides it.
class UIConsumeEventIcon : public UIShortCutBtnBase {
public:
    using EventType = LoginModels::ConsumeEventType;

    /// Shown: set up, red dot as given, countdown restarted. Hidden otherwise.
    void SetActiveIcon(bool active, EventType kind, bool needRedDot);
    void Init();
    void StartTimer();
    void UpdateRedDot();

    void Bind(Bindings& b) override;

private:
    void OnClick();
    Routine LeftTimeCountdown(TimeSpan timeLeft);

    Ref<Image> icon;
    bool _hasInit = false;
    RoutineSlot _leftTimeCor;
    EventType eventType = EventType::SevenDayConsumeEvent;
};

}  // namespace ember
