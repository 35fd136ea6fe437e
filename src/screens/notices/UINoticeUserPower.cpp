/*
 * Shows a rise or fall of battle power on a strip and counts its figure to the new value. Init
 * registers for the power event; each event that changes the whole-number power shows the
 * difference, plays a sound and restarts the count. Apart from that, Update moves the strip each
 * frame to stay clear of a popup or of the main tabs. The figure on screen, tweenPower, links one
 * count to the next.
 */
#include "screens/notices/UINoticeUserPower.h"

#include "core/math/EasingCurve.h"
#include "core/sound/SoundNames.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "tables/wording/AmountTexts.h"
#include "ui/UISound.h"
#include "ui/effects/UIAutoDisableTimer.h"
#include "ui/events/UIEventManager.h"
#include "ui/notices/NoticeRoom.h"
#include "ui/tweens/UITweenGroup.h"

namespace ember {

namespace {

constexpr TextId POWER_TEXT{10756};

constexpr float SOUND_PAUSE_SECONDS = 0.4f;
constexpr float COUNT_SECONDS = 1;

/// A power above this is shown with units, and only the last of the way to it is counted.
constexpr double HUGE_POWER = 1e20;
// The eased share starts here instead of at 0. Going from 0 to 1e21, the count starts near 9.9e20.
constexpr float HUGE_POWER_HEAD_START = 0.99f;

}  // namespace

REGISTER_COMPONENT(UINoticeUserPower);

void UINoticeUserPower::Bind(Bindings& b) {
    b("RootPower", RootPower);
    b("DisableTimer", DisableTimer);
    b("TweenGroup", TweenGroup);
    b("PowerText", PowerText);
    b("DiffPowerText", DiffPowerText);
    b("EffectImageList", EffectImageList);
    b.Optional("Ceiling", Ceiling);
    b.Optional("Floor", Floor);
    b("gainColor", gainColor);
    b("lossColor", lossColor);
}

// OnDisable drops the registration, so the strip needs another Init before it hears events again.
void UINoticeUserPower::Init() {
    UIEventManager::Register(UIEventType::UPDATE_USER_POWER, this, &UINoticeUserPower::OnUpdateEventData);
}

// Read before Update first moves the strip; later the position may be one that KeepClearOfPopup
// worked out.
void UINoticeUserPower::OnCreate() {
    restingPosition = RectTransform::Of(GetNode()).AnchoredPosition();
}

void UINoticeUserPower::OnDisable() {
    UIEventManager::UnregisterAll(this);
}

void UINoticeUserPower::Update() {
    soundTime = std::max(0.0f, soundTime - Time::DeltaTime());
    KeepClearOfPopup();
}

// A popup's side comes first, then the room over the fight, then the resting place. This runs each
// frame, so the strip follows popups as they open and close.
void UINoticeUserPower::KeepClearOfPopup() {
    RectTransform& rt = RectTransform::Of(GetNode());
    // As last laid out: measuring anew would lay the screen out in the middle of every frame.
    const float height = rt.CurrentRect().height;
    std::optional<float> foot = StripFootBesideTopPopup(height);
    if (!foot) {
        foot = FootOverTheFight(height);
    }
    RectTransform* parent = rt.ParentRect();
    if (!foot || !parent) {
        rt.SetAnchoredPosition(restingPosition);
        return;
    }
    // It is anchored and pivoted at its middle, and its parent's middle.
    const float middle = *foot + height / 2;
    // The anchored position counts from the parent's middle. With a foot at 300, a height of 100
    // and the parent's middle at 400, the strip's middle is 350 and y becomes -50.
    rt.SetAnchoredPosition({restingPosition.x, middle - parent->WorldRect().Center().y});
}

std::optional<float> UINoticeUserPower::FootOverTheFight(float height) {
    const bool hasRoom =
        Ceiling && Floor && Ceiling->GetNode().ActiveInHierarchy() && Floor->GetNode().ActiveInHierarchy();
    if (!hasRoom) {
        return std::nullopt;
    }
    // With the ceiling's lower edge at 900 and the floor's upper edge at 500, the middle is 700; a
    // strip 100 high gets its foot at 650.
    const float middle = (Ceiling->WorldRect().YMin() + Floor->WorldRect().YMax()) / 2;
    return middle - height / 2;
}

// Both powers are rounded down first, so a change from 10.2 to 10.9 shows nothing. The difference
// comes from the event, not from the figure on screen: if the strip has reached 120 when 200
// becomes 250, it shows a gain of 50 and counts from 120 to 250.
void UINoticeUserPower::OnUpdateEventData(const UpdateUserPowerEventData& change) {
    const double curPower = std::floor(change.CurPower);
    const double nextPower = std::floor(change.NextPower);
    if (nextPower == curPower) {
        return;
    }

    // A strip in view counts on from its figure; a hidden one has none, and starts from the power before.
    if (!RootPower->ActiveSelf()) {
        tweenPower = curPower;
    }
    RootPower->SetActive(true);
    if (nextPower > curPower) {
        ShowDifference("▲ {0}", nextPower - curPower, gainColor);
        PlaySound(SoundNames::SoundName_PowerUpNotice1);
    } else {
        ShowDifference("▼ {0}", curPower - nextPower, lossColor);
        PlaySound(SoundNames::SoundName_PowerUpNotice2);
    }

    DisableTimer->ResetTimer();
    TweenGroup->StartTween();
    RestartRoutine(showNoticeRoutine, CountUp(nextPower));
}

void UINoticeUserPower::ShowDifference(std::string_view format, double amount, Color color) {
    DiffPowerText->SetText(Format(format, CommonUI::GetDamageText(amount)));
    DiffPowerText->SetColor(color);
    for (const Ref<Image>& image : EffectImageList) {
        image->SetColor(color);
    }
}

// Holds back only a repeat of the last sound, so a loss right after a gain is still heard. A
// held-back call does not lengthen the pause.
void UINoticeUserPower::PlaySound(std::string_view soundName) {
    if (soundTime > 0 && soundName == lastSoundName) {
        return;
    }

    PlayUISound(soundName);
    lastSoundName = soundName;
    soundTime = SOUND_PAUSE_SECONDS;
}

Routine UINoticeUserPower::CountUp(double nextPower) {
    // Kept apart because ShowPower overwrites tweenPower at each step, while the interpolation
    // needs a fixed start.
    const double start = tweenPower;
    const bool isHuge = nextPower > HUGE_POWER;
    const float headStart = isHuge ? HUGE_POWER_HEAD_START : 0;

    for (float timer = Time::UnscaledDeltaTime(); timer < COUNT_SECONDS; timer += Time::UnscaledDeltaTime()) {
        const double share = EasingCurve::EaseOutCirc(headStart, 1, timer / COUNT_SECONDS);
        ShowPower(std::floor(std::lerp(start, nextPower, share)), isHuge);
        co_await NextFrame();
    }
    // The loop ends before the full second is reached, so this puts the exact target on screen. It
    // also covers a first frame of a second or longer, when the loop does not run.
    ShowPower(nextPower, isHuge);
}

void UINoticeUserPower::ShowPower(double power, bool isShortened) {
    tweenPower = power;
    const std::string number = isShortened ? CommonUI::GetDamageText(power) : ToString(power, "n0");
    PowerText->SetText(Localization::Dev(POWER_TEXT, number));
}

}  // namespace ember
