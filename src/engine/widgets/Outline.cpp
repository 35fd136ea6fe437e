/*
 * Passes its width and colour to a Text on the same node, and offers four diagonal offsets for the
 * copies of an image.
 */
#include "engine/widgets/Outline.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"

namespace ember {

REGISTER_COMPONENT(Outline);

void Outline::SetColor(Color value) {
    color = value;
    ApplyToText();
}

void Outline::SetWidth(float value) {
    width = value;
    ApplyToText();
}

std::vector<Vector2> Outline::Offsets() const {
    return {{width, width}, {width, -width}, {-width, width}, {-width, -width}};
}

void Outline::Bind(Bindings& b) {
    b("outline", width);
    b("outlineColor", color);
}

void Outline::ApplyToText() {
    if (auto* text = GetComponent<Text>()) {
        // Disabling sends a width of 0 but keeps the field, so enabling brings the edge back.
        text->SetOutline(Enabled() ? width : 0, color);
    }
}

}  // namespace ember
