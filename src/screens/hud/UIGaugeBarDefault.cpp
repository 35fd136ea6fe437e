/*
 * Draws a gauge whose front bar jumps to the value while Update moves the trailing bar towards it
 * frame by frame. SetUI and Fill both write the front bar and the last hit points, from which
 * UpdateGaugeText makes the text, so SetUI stops a running fill first. The flash and the shake run
 * in slots of their own and can overlap with either.
 */
#include "screens/hud/UIGaugeBarDefault.h"

#include <algorithm>
#include <cmath>

#include "core/math/EasingCurve.h"
#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "tables/wording/ColorHelpers.h"

namespace ember {

namespace {

/// The trailing bar eases towards a point just above the front bar, by this share of the gap a frame.
constexpr float TRAIL_RATE = 0.05f;
constexpr float TRAIL_LEAD = 0.01f;
constexpr float FLASH_SECONDS = 0.1f;
/// The trailing bar is this much darker than the front bar in each channel.
constexpr float MIDDLE_DARKENING = 0.1f;
constexpr const char* GROUPED = "{0:N0}";

// Divides as double and narrows only the result, so large hit points keep their precision. The
// ratio is not clamped here.
float Ratio(double cur, double max) {
    return static_cast<float>(cur / max);
}

/// A value as a whole number; one above 0 reads at least 1, as a weakened boss of a strong player's dungeon
/// may have less than one hit point, and would read "0/" while it stands.
std::string WholeWords(double value) {
    return Format(GROUPED, value > 0 ? std::max(value, 1.0) : value);
}

/// The whole current value, a slash, and the whole maximum, which is left out when it is 0. Both are grouped:
/// a boss's hit points run to six figures, and the counts of a wave then read apart from them.
std::string GaugeWords(double cur, double max) {
    // The slash stays when the maximum is left out: 5 with a maximum of 0 reads "5/".
    const std::string maxWords = max > 0 ? WholeWords(max) : "";
    return WholeWords(cur) + "/" + maxWords;
}

void SetAlpha(Image& image, float alpha) {
    Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

}  // namespace

REGISTER_COMPONENT(UIGaugeBarDefault);

void UIGaugeBarDefault::Bind(Bindings& b) {
    b("MiddleImage", MiddleImage);
    b("FrontImage", FrontImage);
    b("EffectImage", EffectImage);
    b.Optional("GaugeText", GaugeText);
    b.Optional("_imageFrontBarrier", _imageFrontBarrier);
    b.Optional("_imageBackBarrier", _imageBackBarrier);
}

void UIGaugeBarDefault::OnCreate() {
    // Shakes are measured from this rest position and return to it, so it is taken once, before
    // any shake can move the gauge.
    originalAnchorPos = RectTransform::Of(GetNode()).AnchoredPosition();
}

void UIGaugeBarDefault::OnDisable() {
    // Keeps a flash that was cut short by hiding the gauge from still showing when the gauge
    // returns.
    EffectImage->SetActive(false);
}

void UIGaugeBarDefault::Update() {
    const float middle = MiddleImage->FillAmount();
    const float target = FrontImage->FillAmount() + TRAIL_LEAD;
    // With the front at 0.5 and the trailing bar at 1, the target is 0.51 and this frame moves the
    // bar by 0.0245 to 0.9755. The steps shrink as the gap closes.
    MiddleImage->SetFillAmount(middle + (target - middle) * TRAIL_RATE);
}

float UIGaugeBarDefault::FrontFill() const {
    return FrontImage->FillAmount();
}

float UIGaugeBarDefault::MiddleFill() const {
    return MiddleImage->FillAmount();
}

void UIGaugeBarDefault::Init(double cur, double max) {
    EffectImage->SetActive(false);
    MiddleImage->SetFillAmount(Ratio(cur, max));
    FrontImage->SetFillAmount(Ratio(cur, max));
}

void UIGaugeBarDefault::SetUI(double cur, double max) {
    if (!ActiveInHierarchy()) {
        return;
    }
    // A fill still running would overwrite the front bar and the current value on its next frame.
    fillRoutine.StopAndClear();
    FrontImage->SetFillAmount(Ratio(cur, max));
    // A blow may take the value below 0; the text then reads 0.
    lastCurHp = std::max(cur, 0.0);
    lastMaxHp = std::max(max, 0.0);
    UpdateGaugeText();
}

void UIGaugeBarDefault::SetUI(double cur, double max, double barrier) {
    if (!ActiveInHierarchy()) {
        return;
    }
    fillRoutine.StopAndClear();
    if (FrontImage->FillAmount() != Ratio(cur, max)) {
        FrontImage->SetFillAmount(Ratio(cur, max));
    }
    if (_imageFrontBarrier && _imageBackBarrier) {
        // Both overlays are emptied first, so at most one is filled afterwards and a spent barrier
        // leaves nothing behind.
        _imageFrontBarrier->SetFillAmount(0);
        _imageBackBarrier->SetFillAmount(0);
        const double shielded = cur + barrier;
        // With a maximum of 100, 80 hit points and a barrier of 50 overflow by 30, so the front
        // overlay fills to 0.3. With 50 hit points and a barrier of 20, the back overlay fills to
        // 0.7, past the front bar's 0.5.
        if (barrier > 0 && shielded > max) {
            _imageFrontBarrier->SetFillAmount(Ratio(shielded - max, max));
        } else if (barrier > 0) {
            _imageBackBarrier->SetFillAmount(Ratio(shielded, max));
        }
    }
    lastCurHp = std::max(cur, 0.0);
    lastMaxHp = std::max(max, 0.0);
    UpdateGaugeText();
}

void UIGaugeBarDefault::UpdateGaugeText() {
    if (!GaugeText || !GaugeText->ActiveInHierarchy()) {
        return;
    }
    const std::pair<double, double> hp{lastCurHp, lastMaxHp};
    // An empty writtenHp differs from any pair, so the first call writes. A hidden text returns
    // earlier without recording the values, so it catches up on the first call after it shows.
    if (hp != writtenHp) {
        GaugeText->SetText(GaugeWords(lastCurHp, lastMaxHp));
        writtenHp = hp;
    }
}

void UIGaugeBarDefault::FillGauge(float delay, float time, float fillAmount) {
    RestartRoutine(fillRoutine, Fill(delay, time, fillAmount));
}

Routine UIGaugeBarDefault::Fill(float delay, float time, float fillAmount) {
    EffectImage->SetActive(false);
    co_await WaitSeconds(delay);
    float timer = 0;
    while (timer < time) {
        // Capping the timer at the full time makes the last step land exactly on fillAmount.
        timer = std::min(timer + Time::DeltaTime(), time);
        const float fill = fillAmount * timer / time;
        // The text counts against the maximum kept from the last SetUI. With a maximum of 1000, a
        // fillAmount of 0.5 and half the time gone, the fill is 0.25 and the text reads 250.
        lastCurHp = lastMaxHp * fill;
        FrontImage->SetFillAmount(fill);
        UpdateGaugeText();
        co_await NextFrame();
    }
}

void UIGaugeBarDefault::ShowEffect() {
    RestartRoutine(effectRoutine, Flash());
}

Routine UIGaugeBarDefault::Flash() {
    // The previous flash may have left the image transparent, so full alpha is restored before it
    // is shown.
    SetAlpha(*EffectImage, 1);
    EffectImage->SetActive(true);
    float timer = 0;
    while (timer < FLASH_SECONDS) {
        timer = std::min(timer + Time::DeltaTime(), FLASH_SECONDS);
        // The front bar can change during the flash, so its length is copied again each frame.
        EffectImage->SetFillAmount(FrontImage->FillAmount());
        SetAlpha(*EffectImage, EasingCurve::EaseInCirc(1, 0, timer / FLASH_SECONDS));
        co_await NextFrame();
    }
    EffectImage->SetActive(false);
}

void UIGaugeBarDefault::Shake(float power, float time, int shakeCount) {
    RestartRoutine(shakeRoutine, ShakeSteps(power, time, shakeCount));
}

Routine UIGaugeBarDefault::ShakeSteps(float power, float time, int shakeCount) {
    const float interval = time / static_cast<float>(shakeCount);
    float timer = 0;
    // A restarted shake may have stopped while displaced, so the gauge goes back to rest first.
    MoveTo(originalAnchorPos);
    for (int count = 0; count < shakeCount;) {
        timer += Time::DeltaTime();
        if (timer >= interval) {
            // Even steps go to the positive side, odd ones to the negative. A power of 5, a time
            // of 0.3 and 3 shakes give offsets of +5, -5 and +5 on both axes, about 0.1 seconds
            // apart. A count of 0 never enters the loop.
            const float side = count % 2 == 0 ? 1.f : -1.f;
            MoveTo({originalAnchorPos.x + power * side, originalAnchorPos.y + power * side});
            ++count;
            timer = 0;
        }
        co_await NextFrame();
    }
    MoveTo(originalAnchorPos);
}

void UIGaugeBarDefault::MoveTo(Vector2 position) {
    RectTransform::Of(GetNode()).SetAnchoredPosition(position);
}

void UIGaugeBarDefault::SetGaugeColor(CustomColorType colorType) {
    const Color color = CommonUI::GetCustomColor(colorType);
    FrontImage->SetColor(color);
    // A channel of 0.8 becomes 0.7. The trailing bar is made opaque, whatever alpha the front
    // colour has.
    MiddleImage->SetColor(
        {color.r - MIDDLE_DARKENING, color.g - MIDDLE_DARKENING, color.b - MIDDLE_DARKENING, 1});
}

}  // namespace ember
