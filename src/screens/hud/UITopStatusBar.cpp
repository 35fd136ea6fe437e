/*
 * Shows the player's portrait, name, level, experience gauge and a row of resource counters, with
 * flashes on the gauge and the counters. A screen calls SetUI, which assigns the counters, redraws
 * the player's data and flashes the gauge if needed. PlayExpEffect, also called by experience
 * events while the bar is enabled, stores the level and experience it flashed for, and SetUI
 * compares against these. When another bar is covered, LateUpdate keeps this one at least as tall.
 */
#include "screens/hud/UITopStatusBar.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/character/CharacterRules.h"
#include "screens/hud/UICharacterIcon.h"
#include "screens/hud/UIResValue.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "ui/effects/UIFlashTimer.h"
#include "ui/events/UIEventManager.h"
#include "ui/tweens/UITweens.h"

namespace ember {

namespace {

constexpr TextId LEVEL_TEXT{10734};

// The share of the level's experience already gained: 250 of 1000 gives 0.25. A row that asks for
// nothing gives 0, which avoids dividing by zero. The division is done in Decimal and only the
// result is narrowed to a float.
float ExpRatio(Decimal exp, const LevelInfoData& row) {
    if (row.LevelUpExp <= 0) {
        return 0;
    }
    return static_cast<float>((exp / Decimal(row.LevelUpExp)).ToDouble());
}

/// A flash that has faded out goes, so that the bar is again what a fresh one shows.
void Replay(UITweenAlpha& tween) {
    tween.SetActive(true);
    tween.Ready();
    tween.StartTween();
    // The timer spans the delay as well as the tween: a delay of 0.2 and a tween of 0.5 arm it for
    // 0.7, so it doesn't run out before the fade does.
    tween.GetNode().GetOrAddComponent<UIFlashTimer>()->Arm(tween.DelayTime + tween.TweenTime);
}

}  // namespace

REGISTER_COMPONENT(UITopStatusBar);

void UITopStatusBar::Bind(Bindings& b) {
    b("CharacterIcon", CharacterIcon);
    b("NameText", NameText);
    b("LevelText", LevelText);
    b("ExpGaugeImage", ExpGaugeImage);
    b("ExpGaugeEffectTweener", ExpGaugeEffectTweener);
    b("ResValueList", ResValueList);
    b("ResValueEffectList", ResValueEffectList);
    b("ResValues", ResValues);
    b.Handler("ShowCharacterInfoPopup", &UITopStatusBar::ShowCharacterInfoPopup);
    b.Handler("OnResValuesClick", &UITopStatusBar::OnResValuesClick);
}

void UITopStatusBar::OnEnable() {
    UIEventManager::Register(UIEventType::EVENT_UPDATE_EXP, this, &UITopStatusBar::PlayExpEffect);
}

void UITopStatusBar::OnDisable() {
    UIEventManager::UnregisterAll(this);
}

void UITopStatusBar::LateUpdate() {
    // The bar below grows as its counters come, which may be after this one showed.
    FollowCovered();
}

void UITopStatusBar::FollowCovered() {
    if (!covered) {
        return;
    }
    RectTransform& cover = RectTransform::Of(GetNode());
    const float height = RectTransform::Of(covered->GetNode()).WorldRect().height;
    LayoutElement element = cover.Element();
    // This runs in each LateUpdate, so the element is written only when the height has really
    // changed.
    if (element.height.min != height) {
        element.height.min = height;
        cover.SetElement(element);
    }
}

void UITopStatusBar::SetUI(std::function<void()> onIconClick, bool moveToLast,
                           const std::vector<int64_t>& resIds) {
    // A screen may set up its bar again at each of its redraws: the gauge flashes only when the bar comes
    // into view or the experience moved since it last flashed.
    const bool flashes = !ActiveInHierarchy() || CurrentGauge() != flashedGauge;
    // Set before the counters are filled, because ShowResValueEffect ignores their callbacks while
    // it is false.
    _isEffect = true;
    // Has to come after the test for the flash, which asks whether the bar was hidden until now,
    // and before PlayExpEffect, which does nothing on a bar that isn't active.
    SetActive(true);
    for (size_t i = 0; i < ResValueList.size(); ++i) {
        UIResValue& counter = *ResValueList[i];
        // Counters and ids are matched by position. Five counters with three ids show the first
        // three and hide the other two; ids beyond the last counter are ignored.
        counter.SetActive(i < resIds.size());
        if (i < resIds.size()) {
            counter.SetUI(resIds[i], [this](UIResValue& value) { ShowResValueEffect(value); });
        }
    }
    onCharacterIconClick = std::move(onIconClick);
    // A bar that gives the portrait no action shows it as a picture, with no tap that does nothing.
    CharacterIcon->GetComponent<Button>()->SetInteractable(static_cast<bool>(onCharacterIconClick));

    Redraw();
    if (flashes) {
        PlayExpEffect();
    }
    if (moveToLast) {
        GetNode().SetAsLastSibling();
    }
    // Takes over the height at once, without waiting for the next LateUpdate.
    FollowCovered();
}

void UITopStatusBar::Hide() {
    SetActive(false);
}

// Stopping the earlier routine keeps its ending from switching off the new flash halfway. The
// gauge's state is stored only when a flash really starts, so a change that comes while the bar is
// hidden or its effects are off still counts as new at the next SetUI.
void UITopStatusBar::PlayExpEffect() {
    showExpEffectRoutine.StopAndClear();
    if (_isEffect && ActiveInHierarchy()) {
        flashedGauge = CurrentGauge();
        StartRoutine(showExpEffectRoutine, ShowExpEffect());
    }
}

// Empty without a user manager. Two empty states compare equal, so a missing player alone doesn't
// count as a change.
std::optional<UITopStatusBar::GaugeState> UITopStatusBar::CurrentGauge() {
    UserInfoManager* user = UserInfoManager::Find();
    if (!user) {
        return std::nullopt;
    }
    const CharacterRules& character = user->Character();
    return GaugeState{.level = character.GetUserLevel(), .exp = character.GetExp()};
}

// Without a user manager or a row for the level it returns before touching a widget, and the bar
// keeps what it showed before.
void UITopStatusBar::Redraw() {
    UserInfoManager* user = UserInfoManager::Find();
    if (!user) {
        return;
    }
    const CharacterRules& character = user->Character();
    const int64_t level = character.GetUserLevel();
    const LevelInfoData* row = TableManager::LevelInfoTable().TryGetValue(level);
    if (!row) {
        return;
    }
    // The portrait calls the method and not the screen's action directly, so a tap uses whichever
    // action is set at that moment.
    CharacterIcon->SetUI(character.GetPromotion(), [this] { ShowCharacterInfoPopup(); });
    ExpGaugeImage->SetFillAmount(ExpRatio(character.GetExp(), *row));
    LevelText->SetText(Localization::Dev(LEVEL_TEXT, level));
    NameText->SetText(user->Account().GetUserName());
}

Routine UITopStatusBar::ShowExpEffect() {
    Replay(*ExpGaugeEffectTweener);
    co_await WaitSecondsRealtime(ExpGaugeEffectTweener->TweenTime);
    ExpGaugeEffectTweener->SetActive(false);
}

// Finds the counter's position by its address, because the flash of a counter is the entry at the
// same index in the effect list. An index past the end of that list gets no flash.
void UITopStatusBar::ShowResValueEffect(UIResValue& value) {
    if (!_isEffect) {
        return;
    }
    const auto found = std::ranges::find_if(
        ResValueList, [&](const Ref<UIResValue>& counter) { return counter.Get() == &value; });
    const auto index = static_cast<size_t>(found - ResValueList.begin());
    if (index < ResValueEffectList.size()) {
        Replay(*ResValueEffectList[index]);
    }
}

void UITopStatusBar::ShowCharacterInfoPopup() {
    // Calling an empty std::function would throw, and a screen may well pass none.
    if (onCharacterIconClick) {
        onCharacterIconClick();
    }
}

// An empty action also makes the button not interactable, so the counters take taps only while
// something answers them.
void UITopStatusBar::SetOnResValuesClick(std::function<void()> onClick) {
    onResValuesClick = std::move(onClick);
    ResValues->GetComponent<Button>()->SetInteractable(static_cast<bool>(onResValuesClick));
}

void UITopStatusBar::OnResValuesClick() {
    if (onResValuesClick) {
        onResValuesClick();
    }
}

}  // namespace ember
