/*
 * Insets a rectangle from the screen's edges by the larger of the covered strip and a shared
 * minimum. `Set` applies the offsets and remembers them, and `Update` compares them with the
 * wanted ones on each call, so a change of screen or minimum is picked up there.
 */
#include "engine/widgets/SafeArea.h"

#include "engine/base/Resettable.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/RectTransform.h"

namespace ember {

namespace {

Resettable<Insets> minimumInsets;

float InsetOf(bool isKeptClear, float covered, float minimum) {
    // Both arrive in pixels: 60 covered, a minimum of 90 and a canvas scale of 3 give 30 units.
    return isKeptClear ? std::max(covered, minimum) / Screen::CanvasScale() : 0;
}

}  // namespace

REGISTER_COMPONENT(SafeArea);

void SafeArea::SetMinimumInsets(const Insets& pixels) {
    minimumInsets = pixels;
}

void SafeArea::Set() {
    applied = WantedOffsets();
    Rt().StretchOverParent();
    Rt().SetOffsets(applied.first, applied.second);
}

float SafeArea::FixedArea() const {
    // Insets of 30 at the top and 20 at the bottom make the size delta -50, so this returns 50.
    return -Rt().SizeDelta().y;
}

void SafeArea::Bind(Bindings& b) {
    b("top", top);
    b("left", left);
    b("bottom", bottom);
    b("right", right);
}

void SafeArea::Update() {
    if (WantedOffsets() != applied) {
        Set();
    }
}

SafeArea::Offsets SafeArea::WantedOffsets() const {
    const Vector2 low = Screen::SafeArea().Min();
    const Vector2 high = Screen::Size() - Screen::SafeArea().Max();
    const Insets& least = *minimumInsets;
    return {{InsetOf(left, low.x, least.left), InsetOf(bottom, low.y, least.bottom)},
            {-InsetOf(right, high.x, least.right), -InsetOf(top, high.y, least.top)}};
}

}  // namespace ember
