/*
 * Computes where the outline's copies go; an amount of 0 or less yields none.
 */
#include "core/behaviours/MultiOutline.h"

#include "engine/base/MathUtil.h"
#include "engine/scene/Bindings.h"

namespace ember {

REGISTER_COMPONENT(MultiOutline);

void MultiOutline::Bind(Bindings& b) {
    Outline::Bind(b);
    b("amount", amount);
}

std::vector<Vector2> MultiOutline::Offsets() const {
    std::vector<Vector2> offsets;
    for (int copy = 0; copy < amount; ++copy) {
        // An amount of 4 gives 0, 90, 180 and 270 degrees, so the last copy does not land on the
        // first.
        const float angle = 2 * PI * static_cast<float>(copy) / static_cast<float>(amount);
        offsets.push_back(Vector2{std::cos(angle), std::sin(angle)} * Width());
    }
    return offsets;
}

}  // namespace ember
