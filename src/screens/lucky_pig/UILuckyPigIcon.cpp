#include "screens/lucky_pig/UILuckyPigIcon.h"

#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "player/models/lucky_pig/LuckyPig.h"
#include "screens/lucky_pig/UILuckyPigPopup.h"
#include "tables/wording/DurationTexts.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId TIME_UP_TEXT{22192};
constexpr double TICK_SECONDS = 1;

using Player::LuckyPig;

}  // namespace

REGISTER_COMPONENT(UILuckyPigIcon);

void UILuckyPigIcon::SetActiveIcon(bool active, bool needRedDot) {
    if (!active) {
        SetActive(false);
        return;
    }
    Init();
    SetActiveRedDot(needRedDot);
    SetActive(true);
    StartTimer();
}

void UILuckyPigIcon::Init() {
    if (_hasInit) {
        return;
    }
    _hasInit = true;
    SetOnClick(this, &UILuckyPigIcon::OnClick);
}

void UILuckyPigIcon::OnEnable() {
    if (_hasInit) {
        StartTimer();
    }
}

void UILuckyPigIcon::OnClick() {
    if (UIManagedPanel::Get<UILuckyPigPopup>()) {
        PushPanel<UILuckyPigPopup>();
    }
}

void UILuckyPigIcon::StartTimer() {
    if (GetNode().ActiveInHierarchy()) {
        StartRoutine(_leftTimeCor, LeftTimeCountdown(LuckyPig::GetRemainTime()));
    }
    SetLeftTimeText(Localization::Dev(TIME_UP_TEXT));
}

void UILuckyPigIcon::UpdateRedDot() {
    SetActiveRedDot(false);
}

Routine UILuckyPigIcon::LeftTimeCountdown(TimeSpan timeLeft) {
    const DateTime end = TimeManager::ServerTimeKstNow() + timeLeft;
    while (true) {
        const TimeSpan left = end - TimeManager::ServerTimeKstNow();
        if (left <= TimeSpan::Zero()) {
            break;
        }
        SetLeftTimeText(CommonUI::TimeToStringHHMMSS(left));
        co_await WaitSeconds(TICK_SECONDS);
    }
    SetLeftTimeText(Localization::Dev(TIME_UP_TEXT));
    _leftTimeCor.Clear();
    if (LuckyPig::IsEventEnd()) {
        SetActive(false);
    }
}

}  // namespace ember
