/*
 * Stretches the frame over its parent at each enabling, so that a reused one fits the parent it is
 * under by then, and tints its image.
 */
#include "ui/effects/UIFxRectangle.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"

namespace ember {

REGISTER_COMPONENT(UIFxRectangle);

void UIFxRectangle::SetColor(Color color) {
    TargetImage->SetColor(color);
}

void UIFxRectangle::Bind(Bindings& b) {
    b("TargetImage", TargetImage);
}

void UIFxRectangle::OnEnable() {
    RectTransform::Of(GetNode()).StretchOverParent();
}

}  // namespace ember
