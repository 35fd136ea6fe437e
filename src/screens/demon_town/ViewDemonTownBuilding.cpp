/*
 * Shows one town building: callers push texts, overlays and click handlers in through setters,
 * while a coroutine drives the remaining-time text and the slider. Bind fills the widget
 * references, which the setters use unchecked, so it has to run first. SetTimeRoutineToEndTime
 * starts the countdown in a single routine slot, and UpdateTime then polls the player's data by
 * building id once per tick. When the work is over it leaves the idle text and an empty slider.
 */
#include "screens/demon_town/ViewDemonTownBuilding.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "player/models/demon_town/DemonTown.h"
#include "tables/wording/DurationTexts.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

REGISTER_COMPONENT(ViewDemonTownBuilding);

namespace {

/// Shown while nothing is being built.
constexpr TextId IDLE_TEXT{8374};
constexpr double TICK_SECONDS = 1.0;

}  // namespace

void ViewDemonTownBuilding::Bind(Bindings& b) {
    Component::Bind(b);
    b("_buttonBuilding", _buttonBuilding);
    b("_textName", _textName);
    b("_goBlock", _goBlock);
    b("_goLock", _goLock);
    b("_goNotice", _goNotice);
    b("_textRemainTime", _textRemainTime);
    b("_goUpgradeEffect", _goUpgradeEffect);
    b("_goNameWrap", _goNameWrap);
    b("_goThiefIcon", _goThiefIcon);
    b("_buttonThief", _buttonThief);
    b.Optional("Animator", Animator_);
    b("UIReddot", UIReddot_);
    b("SliderTime", SliderTime_);
}

ViewDemonTownBuilding& ViewDemonTownBuilding::SetTextName(std::string_view text) {
    _textName->SetText(text);
    return *this;
}

ViewDemonTownBuilding& ViewDemonTownBuilding::SetTextRemainTime(std::string_view text) {
    _textRemainTime->SetText(text);
    return *this;
}

ViewDemonTownBuilding& ViewDemonTownBuilding::SetActiveBlock(bool active) {
    _goBlock->SetActive(active);
    return *this;
}

ViewDemonTownBuilding& ViewDemonTownBuilding::SetActiveLock(bool active) {
    _goLock->SetActive(active);
    return *this;
}

ViewDemonTownBuilding& ViewDemonTownBuilding::SetActiveNotice(bool active) {
    _goNotice->SetActive(active);
    return *this;
}

ViewDemonTownBuilding& ViewDemonTownBuilding::SetActiveUpgradeEffect(bool active) {
    _goUpgradeEffect->SetActive(active);
    return *this;
}

ViewDemonTownBuilding& ViewDemonTownBuilding::SetActiveNameWrap(bool active) {
    _goNameWrap->SetActive(active);
    return *this;
}

ViewDemonTownBuilding& ViewDemonTownBuilding::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

ViewDemonTownBuilding& ViewDemonTownBuilding::SetActiveThiefIcon(bool active) {
    // Without a thief there is nothing to tap either.
    _buttonThief->GetNode().SetActive(active);
    _goThiefIcon->SetActive(active);
    return *this;
}

// Clear drops the earlier subscription, so setting a handler twice still gives one call per click.
// An empty callback is left unsubscribed because calling an empty std::function throws.
ViewDemonTownBuilding& ViewDemonTownBuilding::SetOnClickBuilding(OnClick callback) {
    onClickBuilding = std::move(callback);
    _buttonBuilding->clicked.Clear();
    if (onClickBuilding) {
        _buttonBuilding->clicked.Subscribe(this, [this] { onClickBuilding(); });
    }
    return *this;
}

ViewDemonTownBuilding& ViewDemonTownBuilding::SetOnClickThief(OnClick callback) {
    onClickThief = std::move(callback);
    _buttonThief->clicked.Clear();
    if (onClickThief) {
        _buttonThief->clicked.Subscribe(this, [this] { onClickThief(); });
    }
    return *this;
}

// Null when the layout has no Animator, the one optional binding, so callers have to test the
// result.
Animator* ViewDemonTownBuilding::GetAnimator() const {
    return Animator_ ? Animator_.Get() : nullptr;
}

void ViewDemonTownBuilding::SetTimeRoutineToEndTime(const Player::DemonTownBuildingCache& cache) {
    // Call SetActive(true) first: an inactive view starts no routine and keeps the text and slider
    // value it had.
    if (!ActiveInHierarchy()) {
        return;
    }
    RestartRoutine(_corUpdateTime, UpdateTime(cache.Id()));
}

Routine ViewDemonTownBuilding::UpdateTime(int buildingId) {
    // The cache is looked up again on every pass because it may change or vanish during the wait;
    // a null result ends the countdown just as a finished one does.
    while (const Player::DemonTownBuildingCache* cache =
               Player::DemonTown::GetDemonTownBuildingCacheByBuildingId(buildingId)) {
        const TimeSpan left = cache->LeftTimeUpgradeEnd();
        if (left.TotalSeconds() < 1) {
            break;
        }
        // Kept at 1 or more so that the division below never has a zero divisor. With 90 seconds
        // left of 120 the slider stands at 0.75 and falls towards 0.
        const int seconds = std::max(1, cache->CurDemonTownBuildingUpgradeCache().UpgradeSeconds());
        SliderTime_->SetValue(static_cast<float>(left.TotalSeconds() / seconds));
        SetTextRemainTime(CommonUI::TimeToStringHHMMSS(left));
        co_await WaitSeconds(TICK_SECONDS);
    }
    SetTextRemainTime(Localization::Dev(IDLE_TEXT));
    SliderTime_->SetValue(0);
}

}  // namespace ember
