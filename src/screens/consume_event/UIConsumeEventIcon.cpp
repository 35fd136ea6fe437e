#include "screens/consume_event/UIConsumeEventIcon.h"

#include "core/time/TimeManager.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "player/models/consume_event/ConsumeEvent.h"
#include "screens/consume_event/UIConsumeEventPopup.h"
#include "tables/wording/DurationTexts.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::ConsumeEvent;

constexpr double TICK_SECONDS = 1;

}  // namespace

REGISTER_COMPONENT(UIConsumeEventIcon);

void UIConsumeEventIcon::Bind(Bindings& b) {
    UIShortCutBtnBase::Bind(b);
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
    SetActive(true);
    StartTimer();
}

void UIConsumeEventIcon::Init() {
    if (_hasInit) {
        return;
    }
    _hasInit = true;
    SetOnClick(this, &UIConsumeEventIcon::OnClick);
}

void UIConsumeEventIcon::OnClick() {
    if (UIManagedPanel::Get<UIConsumeEventPopup>()) {
        PushPanel<UIConsumeEventPopup>(eventType);
    }
}

void UIConsumeEventIcon::StartTimer() {
    SetLeftTimeText("");
    const Player::ConsumeEventInfo* info = ConsumeEvent::GetEventInfo(eventType);
    if (info && GetNode().ActiveInHierarchy()) {
        StartRoutine(_leftTimeCor, LeftTimeCountdown(info->GetRemainTime()));
    }
}

void UIConsumeEventIcon::UpdateRedDot() {
    SetActiveRedDot(false);
}

Routine UIConsumeEventIcon::LeftTimeCountdown(TimeSpan timeLeft) {
    const DateTime end = TimeManager::ServerTimeKstNow() + timeLeft;
    while (true) {
        const TimeSpan left = end - TimeManager::ServerTimeKstNow();
        if (left <= TimeSpan::Zero()) {
            break;
        }
        SetLeftTimeText(CommonUI::TimeToStringHHMMSS(left));
        co_await WaitSeconds(TICK_SECONDS);
    }
    SetLeftTimeText("");
    _leftTimeCor.Clear();
    SetActive(false);
}

}  // namespace ember
