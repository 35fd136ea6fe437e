#pragma once

#include "engine/widgets/Button.h"

namespace ember::vantel {

/// A button that shrinks while pressed and springs back, and can click ever faster while it is held.
/// Any button becomes one with `class="VantelButton"`.
class VantelButton : public Button {
public:
    /// Emitted by the click of any of them.
    static Signal<>& OnClickAnyButton();

    /// Where each click and each repeat happened.
    ControlEvent<Vector2> onTouch;

    template <class Owner, class Function>
    void AddOnClick(Owner* owner, Function action) {
        clicked.Subscribe(owner, std::move(action));
    }
    /// For the next click only.
    void SetOnClickOnceAction(std::function<void()> action) { onceAction = std::move(action); }
    bool InvokeOnClick() const;
    void TouchEffect(float x, float y) const { onTouch.Emit({x, y}); }

    void SetVisible(bool flag) const { SetActive(flag); }
    /// Slows a hold down to its first pace.
    void ResetRepeatInvoke() { cnt = 0; }
    /// Ends the press, and no click follows.
    void PointerExit();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    Painter AdjustPainter(const Painter& painter, const Rect& rect) const override;

    void Bind(Bindings& b) override;

    float downSize = 0.95f;
    float upSize = 1.05f;
    bool isRepeatInvokeOnDown = false;

protected:
    void OnClick(const PointerEvent& event) override;
    void OnDisable() override;

private:
    void EndPress(float size);

    void StartIeAnim(float size);
    Routine Animate(float size);
    Routine EaseScaleTo(float size);
    void SetScale(float size) const;

    Routine RepeatInvoke();
    void InvokeBurst();

    bool isDown = false;
    bool hasExited = false;
    Vector2 downPosition;
    std::function<void()> onceAction;
    /// The repeats of this hold, beyond the first.
    int cnt = 0;
    double lastPulseTime = 0;
    RoutineSlot ieAnimCo;
    RoutineSlot ieRepeatInvokeCo;
};

}  // namespace ember::vantel
