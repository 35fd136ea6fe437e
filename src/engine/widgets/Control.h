#pragma once

#include "engine/widgets/PointerEvent.h"
#include "engine/widgets/Widget.h"

namespace ember {

/// The base of what the player can press. It darkens the image on its node while pressed, and turns grey
/// and faint while it is not interactable. It still catches the pointer then.
class Control : public Widget, public PressHandler {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    bool IsPressed() const { return pressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Painter AdjustPainter(const Painter& painter, const Rect& rect) const override;

    void Bind(Bindings& b) override;

protected:
    /// A click while it is interactable.
    virtual void OnClick(const PointerEvent&) {}

    void OnBound() override;
    void OnDisable() override;

private:
    void SetPressed(bool value);
    void ShowState();

    bool interactable = true;
    bool pressed = false;
    /// How large it is drawn while pressed. Its rectangle stays as it is.
    float pressScale = 1;
};

}  // namespace ember
