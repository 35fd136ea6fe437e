/*
 * Small helpers that change a node, a rectangle's edges or a camera's layers. The four edge
 * setters each replace one coordinate of an offset pair and write the other back as it was.
 */
#include "core/scene/Nodes.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/widgets/RectTransform.h"

namespace ember::Common {

void SetActive(Node* obj, bool active) {
    if (obj) {
        obj->SetActive(active);
    }
}

void SetLeft(RectTransform& rt, float left) {
    rt.SetOffsetMin({left, rt.OffsetMin().y});
}

void SetRight(RectTransform& rt, float right) {
    // The upper offset grows outwards, so an inset of 10 is stored as -10; SetTop does the same
    // for y.
    rt.SetOffsetMax({-right, rt.OffsetMax().y});
}

void SetTop(RectTransform& rt, float top) {
    rt.SetOffsetMax({rt.OffsetMax().x, -top});
}

void SetBottom(RectTransform& rt, float bottom) {
    rt.SetOffsetMin({rt.OffsetMin().x, bottom});
}

bool IsAnimationEnd(const Animator& animator, std::string_view animationName) {
    return animator.HasEnded(animationName);
}

void SetCameraLayerMask(Camera& camera, const std::vector<std::string>& layerNames) {
    constexpr unsigned MASK_BITS = 32;
    constexpr auto NO_LAYER = static_cast<WorldLayer>(-1);

    uint32_t mask = 0;
    for (const std::string& name : layerNames) {
        const auto layer = static_cast<unsigned>(TryParseEnum<WorldLayer>(name).value_or(NO_LAYER));
        // Layers 3 and 5 give 8 | 32 = 40. The remainder keeps the shift below 32, as a larger one
        // is undefined, and turns NO_LAYER into bit 31. An empty list leaves the mask at 0.
        mask |= 1u << (layer % MASK_BITS);
    }
    camera.SetCullingMask(static_cast<int>(mask));
}

}  // namespace ember::Common
