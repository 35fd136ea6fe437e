/*
 * Shows or hides the lucky pig's shortcut and keeps its countdown going while it can be seen.
 * SetActiveIcon sets the icon up and starts the timer, OnEnable starts it again, and the
 * countdown's end hides the icon if the model says that the event is over.
 */
#include "screens/lucky_pig/UILuckyPigIcon.h"

#include "core/texts/Localization.h"
#include "player/models/lucky_pig/LuckyPig.h"
#include "screens/lucky_pig/UILuckyPigPopup.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId TIME_UP_TEXT{22192};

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

void UILuckyPigIcon::OnEnable() {
    if (HasInit()) {
        StartTimer();
    }
}

void UILuckyPigIcon::Redraw() {
    SetActiveRedDot(LuckyPig::GetReddotState());
}

void UILuckyPigIcon::OnClick() {
    if (UIManagedPanel::Get<UILuckyPigPopup>()) {
        PushPanel<UILuckyPigPopup>();
    }
}

/// The placeholder first, so that the countdown, which ticks at once, replaces it while time is left.
void UILuckyPigIcon::StartTimer() {
    SetLeftTimeText(Localization::Dev(TIME_UP_TEXT));
    // The routine starts only on a node active in the hierarchy; for an icon under a hidden
    // parent, OnEnable starts it later.
    if (GetNode().ActiveInHierarchy()) {
        RestartRoutine(_leftTimeCor, LeftTimeCountdown(LuckyPig::GetRemainTime()));
    }
}

void UILuckyPigIcon::OnCountdownEnd() {
    SetLeftTimeText(Localization::Dev(TIME_UP_TEXT));
    if (LuckyPig::IsEventEnd()) {
        SetActive(false);
    }
}

}  // namespace ember
