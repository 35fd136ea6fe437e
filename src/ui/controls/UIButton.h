#pragma once

#include "engine/base/Color.h"
#include "engine/base/TextId.h"
#include "engine/scene/Component.h"
#include "engine/scene/ControlEvent.h"
#include "engine/widgets/Button.h"

namespace ember {

class Image;
class Text;

/// What the game adds to the button on its node: the click sound, an on look and an off look, and an event
/// that repeats while it is held. Every shared button has one.
class UIButton : public Component, public PressHandler {
public:
    ControlEvent<> OnHolding;
    ControlEvent<> OnPointerUpEvent;

    Button* TargetButton() const;
    void SetTargetButton(Button* button) { targetButton = button; }

    /// Shows the on look or the off look, if it has an image and both sprites. It can be clicked in either.
    void DoClick(bool click);
    void SetBtnText(std::string_view text);
    void SetBtnText(TextId text);

    /// No more hold events until the next press.
    void StopHolding();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void Bind(Bindings& b) override;

    bool HoldingOnce = false;
    /// The seconds before the first hold event, and between two of them.
    float StartHoldTime = 0.1f;
    float ResetHoldTime = 0.1f;

    std::string TabOnSpriteName;
    std::string TabOffSpriteName;
    Color TabOnTextColor;
    Color TabOffTextColor;
    Ref<Image> TargetImage;
    Ref<Text> TargetText;

protected:
    void OnDisable() override;

private:
    void Update() override;

    Ref<Button> targetButton;
    bool pointerDown = false;
    /// Released since the last frame: the hold ends once the click that follows has run.
    bool isReleased = false;
    float totalPointerDownTimer = 0;
    float pointerDownTimer = 0;
};

}  // namespace ember
