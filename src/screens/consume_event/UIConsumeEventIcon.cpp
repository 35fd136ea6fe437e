/*
 * Shows one event's icon on the HUD and runs its countdown. `SetActiveIcon` stores the event type,
 * which the later lookups for dot, click and timer rely on. The event's info is not kept but
 * looked up each time, and may be absent.
 */
#include "screens/consume_event/UIConsumeEventIcon.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "player/models/consume_event/ConsumeEvent.h"
#include "screens/consume_event/UIConsumeEventPopup.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::ConsumeEvent;

}  // namespace

REGISTER_COMPONENT(UIConsumeEventIcon);

void UIConsumeEventIcon::Bind(Bindings& b) {
    UIEventIcon::Bind(b);
    b.Optional("icon", icon);
}

void UIConsumeEventIcon::SetActiveIcon(bool active, EventType kind, bool needRedDot) {
    eventType = kind;
    if (!active) {
        SetActive(false);
        return;
    }
    Init();
    SetActiveRedDot(needRedDot);
    // Switched on before the timer, because `StartTimer` counts only while the node is active in
    // the hierarchy.
    SetActive(true);
    StartTimer();
}

void UIConsumeEventIcon::OnEnable() {
    // Before `Init` the event type may still be the default one.
    if (HasInit()) {
        StartTimer();
    }
}

void UIConsumeEventIcon::Redraw() {
    const Player::ConsumeEventInfo* info = ConsumeEvent::GetEventInfo(eventType);
    SetActiveRedDot(info && info->GetReddotState());
}

void UIConsumeEventIcon::OnClick() {
    if (UIManagedPanel::Get<UIConsumeEventPopup>()) {
        PushPanel<UIConsumeEventPopup>(eventType);
    }
}

void UIConsumeEventIcon::StartTimer() {
    // Cleared first, so no old time stays when the event is absent.
    SetLeftTimeText("");
    const Player::ConsumeEventInfo* info = ConsumeEvent::GetEventInfo(eventType);
    if (info && GetNode().ActiveInHierarchy()) {
        RestartRoutine(_leftTimeCor, LeftTimeCountdown(info->GetRemainTime()));
    }
}

void UIConsumeEventIcon::OnCountdownEnd() {
    SetLeftTimeText("");
    SetActive(false);
}

}  // namespace ember
