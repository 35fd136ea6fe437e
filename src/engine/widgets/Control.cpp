/*
 * Turns pointer events into a pressed state and clicks, and shows the state on the node's image.
 * Presses go through `SetPressed`, which refuses them while the control is not interactable and
 * then refreshes the look.
 */
#include "engine/widgets/Control.h"

#include "engine/graphics/Painter.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"

namespace ember {

namespace {

constexpr float PRESSED_DARKNESS = 0.25f;
constexpr float DISABLED_DARKNESS = 0.2f;
constexpr float DISABLED_ALPHA = 0.6f;

}  // namespace

void Control::SetInteractable(bool value) {
    interactable = value;
    // Disabling drops a press in progress, and enabling again does not bring it back.
    SetPressed(pressed);
}

void Control::OnPointerDown(const PointerEvent&) {
    SetPressed(true);
}

void Control::OnPointerUp(const PointerEvent&) {
    SetPressed(false);
}

void Control::OnPointerClick(const PointerEvent& event) {
    if (interactable) {
        OnClick(event);
    }
}

Painter Control::AdjustPainter(const Painter& painter, const Rect& rect) const {
    if (pressed) {
        const Affine scaling = Affine::Scaling({pressScale, pressScale});
        // The shift keeps the centre in place: at a scale of 0.9, a centre at 100 goes to 10 + 90
        // = 100.
        return painter.Transformed(Affine::Translation(rect.Center() * (1 - pressScale)) * scaling);
    }
    return interactable ? painter : painter.Faded(DISABLED_ALPHA);
}

void Control::Bind(Bindings& b) {
    b("interactable", interactable);
    b("pressScale", pressScale);
}

void Control::OnBound() {
    // Binding writes `interactable` directly, so the look has to catch up here.
    ShowState();
}

void Control::OnDisable() {
    Widget::OnDisable();
    SetPressed(false);
}

void Control::SetPressed(bool value) {
    pressed = value && interactable;
    ShowState();
}

void Control::ShowState() {
    auto* image = GetComponent<Image>();
    if (!image) {
        return;
    }
    if (interactable) {
        image->SetStateLook(pressed ? PRESSED_DARKNESS : 0, 0);
    } else {
        image->SetStateLook(DISABLED_DARKNESS, 1);
    }
}

}  // namespace ember
