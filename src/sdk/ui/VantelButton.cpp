/*
 * Carries a press from pointer down to release or exit, with two routines beside it: one eases the
 * scale and can then watch how far the pointer strays, the other clicks repeatedly during a hold.
 * Both depend on `isDown`, which `EndPress` clears before it starts the closing animation.
 * `hasExited` outlives the press, so `OnClick` drops a click that still arrives after an exit; the
 * next press resets it. Repeats go straight to `InvokeOnClick`, and so reach neither the shared
 * signal nor the one-time action.
 */
#include "sdk/ui/VantelButton.h"

#include "engine/graphics/Painter.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Input.h"

namespace ember::vantel {

namespace {

/// The part of the remaining way that the scale goes in each frame.
constexpr float EASE_SHARE = 0.45f;
constexpr float SCALE_TOLERANCE = 0.01f;
// Compared with a squared length, so the pointer may stray about 316 units from where it went
// down.
constexpr float EXIT_DISTANCE_SQUARED = 100'000;

constexpr double FIRST_REPEAT_SECONDS = 0.42;
constexpr double SLOW_REPEAT_SECONDS = 0.08;
constexpr double FAST_REPEAT_SECONDS = 0.02;
// Repeats 0 to 5 wait the slow time and 6 to 10 the fast one. From 11 on there is a pass each
// frame, with a burst of `cnt` - 10 extra clicks: one at 11, two at 12, and 99 from 109 on.
constexpr int LAST_SLOW_REPEAT = 5;
constexpr int LAST_FAST_REPEAT = 10;
constexpr int MAX_BURST = 99;

Resettable<Signal<>> anyButtonClicked;

}  // namespace

REGISTER_COMPONENT(VantelButton);

Signal<>& VantelButton::OnClickAnyButton() {
    return *anyButtonClicked;
}

bool VantelButton::InvokeOnClick() const {
    clicked.Emit();
    return true;
}

void VantelButton::PointerExit() {
    if (isDown) {
        hasExited = true;
        // `hasExited` is already set here, so a click raised by the base from now on is dropped.
        Button::OnPointerUp({});
        EndPress(1);
    }
}

void VantelButton::OnPointerDown(const PointerEvent& event) {
    if (isDown || !Interactable()) {
        return;
    }

    Button::OnPointerDown(event);
    downPosition = event.position;
    isDown = true;
    hasExited = false;
    StartIeAnim(downSize);
    if (isRepeatInvokeOnDown) {
        RestartRoutine(ieRepeatInvokeCo, RepeatInvoke());
    }
}

void VantelButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    if (isDown) {
        EndPress(upSize);
    }
}

// A plain button shrinks when it is pressed too, and once is enough.
Painter VantelButton::AdjustPainter(const Painter& painter, const Rect& rect) const {
    return IsPressed() ? painter : Button::AdjustPainter(painter, rect);
}

void VantelButton::Bind(Bindings& b) {
    Button::Bind(b);
    b("downSize", downSize);
    b("upSize", upSize);
    b("isRepeatInvokeOnDown", isRepeatInvokeOnDown);
    b("touch", onTouch);
}

void VantelButton::OnClick(const PointerEvent& event) {
    if (hasExited) {
        return;
    }

    InvokeOnClick();
    OnClickAnyButton().Emit();
    // The action is taken out before it runs, so it can set another one for the next click without
    // losing it.
    if (const std::function<void()> action = std::exchange(onceAction, nullptr)) {
        action();
    }
    onTouch.Emit(event.position);
}

void VantelButton::OnDisable() {
    Button::OnDisable();
    // The routines stop here and cannot finish easing, so the scale is put back at once.
    SetScale(1);
    isDown = false;
    StopAllRoutines();
}

void VantelButton::EndPress(float size) {
    isDown = false;
    ieRepeatInvokeCo.StopAndClear();
    StartIeAnim(size);
}

void VantelButton::StartIeAnim(float size) {
    if (ActiveInHierarchy()) {
        RestartRoutine(ieAnimCo, Animate(size));
    }
}

Routine VantelButton::Animate(float size) {
    co_await EaseScaleTo(size);
    // A size such as 1.05 is a spring: it is reached, held for a frame and eased back to 1. A size
    // such as 0.95 stays, and the loop below watches the pointer.
    if (size > 1 + SCALE_TOLERANCE) {
        co_await NextFrame();
        co_await EaseScaleTo(1);
        co_return;
    }

    while (isDown) {
        if ((Input::PointerPosition() - downPosition).SqrMagnitude() > EXIT_DISTANCE_SQUARED) {
            PointerExit();
        }
        co_await NextFrame();
    }
}

Routine VantelButton::EaseScaleTo(float size) {
    // Each frame leaves 55% of the gap. From 1 to 0.95 the gap goes 0.05, 0.0275, 0.0151, 0.0083,
    // and then the scale snaps to its target.
    while (std::abs(GetNode().LocalScale().x - size) > SCALE_TOLERANCE) {
        SetScale(Lerp(GetNode().LocalScale().x, size, EASE_SHARE));
        co_await NextFrame();
    }
    SetScale(size);
}

void VantelButton::SetScale(float size) const {
    GetNode().SetLocalScale(Vector3::One() * size);
}

Routine VantelButton::RepeatInvoke() {
    cnt = 0;
    co_await WaitSecondsRealtime(FIRST_REPEAT_SECONDS);

    for (; isDown && Interactable(); ++cnt) {
        onTouch.Emit(Input::PointerPosition());
        InvokeOnClick();

        if (cnt <= LAST_FAST_REPEAT) {
            StartIeAnim(upSize);
            co_await WaitSecondsRealtime(cnt <= LAST_SLOW_REPEAT ? SLOW_REPEAT_SECONDS : FAST_REPEAT_SECONDS);
        } else {
            InvokeBurst();
            co_await NextFrame();
        }
    }
    cnt = 0;
}

void VantelButton::InvokeBurst() {
    // Bursts come every frame, so the pulse is held to one per fast interval.
    if (Time::HasReached(Time::UnscaledTime(), lastPulseTime + FAST_REPEAT_SECONDS)) {
        lastPulseTime = Time::UnscaledTime();
        StartIeAnim(upSize);
    }

    // A handler that hides the button or turns it off wants no more clicks.
    const int burst = std::min(cnt - LAST_FAST_REPEAT, MAX_BURST);
    for (int click = 0; click < burst && isDown && Interactable(); ++click) {
        InvokeOnClick();
    }
}

}  // namespace ember::vantel
