/*
 * Fits the canvas to one axis of the screen: a landscape screen by its height, any other, square
 * ones included, by the axis that `GetMatchWidthOrHeight` picks.
 */
#include "sdk/ui/VantelCanvasScaler.h"

#include "engine/graphics/Screen.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Canvas.h"

namespace ember::vantel {

namespace {

constexpr Vector2 LANDSCAPE_SIZE{1920, 1080};
constexpr float MATCH_WIDTH = 0;
constexpr float MATCH_HEIGHT = 1;

}  // namespace

REGISTER_COMPONENT(VantelCanvasScaler);

void VantelCanvasScaler::Set() const {
    Canvas& canvas = *GetNode().GetOrAddComponent<Canvas>();
    if (Screen::Width() > Screen::Height()) {
        canvas.Match(Axis::Vertical, LANDSCAPE_SIZE.y);
    } else if (GetMatchWidthOrHeight() == MATCH_WIDTH) {
        canvas.Match(Axis::Horizontal, safeWidth);
    } else {
        canvas.Match(Axis::Vertical, REFERENCE_CANVAS_SIZE.y);
    }
}

float VantelCanvasScaler::GetMatchWidthOrHeight() const {
    // Both sides are height over width. A screen slimmer than the design follows the width, so the
    // full `safeWidth` stays in view and the spare room is vertical.
    const bool isTallerThanDesign = REFERENCE_CANVAS_SIZE.y / safeWidth < Screen::Size().y / Screen::Size().x;
    return isTallerThanDesign ? MATCH_WIDTH : MATCH_HEIGHT;
}

void VantelCanvasScaler::Bind(Bindings& b) {
    b("safeWidth", safeWidth);
}

}  // namespace ember::vantel
