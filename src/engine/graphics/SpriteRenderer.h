#pragma once

#include <optional>

#include "engine/base/Enum.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteStyle.h"
#include "engine/scene/Component.h"

namespace ember {

class Painter;

/// Lets a camera show only some sprites. The value is the layer's bit in a culling mask.
NAMED_ENUM(WorldLayer,
    Default,
    Background,
    Effect,
    Model,
);

/// Shows a sprite in the world, with the sprite's pivot on the node. A higher sorting order is in front;
/// among equals, the lower z is, and then the later node of the tree.
class SpriteRenderer : public Component {
public:
    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = std::move(value); }
    Color GetColor() const { return shading.tint; }
    void SetColor(Color value) { shading.tint = value; }

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }
    WorldLayer Layer() const { return layer; }
    void SetLayer(WorldLayer value) { layer = value; }

    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool value) { flipY = value; }

    /// The white flash, the red flash and the darkening, each from 0 to 1.
    float Brightness() const { return shading.whiteFlash; }
    void SetBrightness(float value) { shading.whiteFlash = value; }
    float RedBrightness() const { return shading.redFlash; }
    void SetRedBrightness(float value) { shading.redFlash = value; }
    float Darkness() const { return shading.darkness; }
    void SetDarkness(float value) { shading.darkness = value; }

    /// In world units, before the node's scale. It is the sprite's own unless one has been set.
    Vector2 Size() const;
    void SetSize(Vector2 value) { size = value; }
    /// The upright rectangle that it covers in the world.
    Rect WorldBounds() const;

    /// The painter counts in world units.
    void Draw(const Painter& painter) const;

    void Bind(Bindings& b) override;

private:
    Rect LocalRect() const;
    Affine LocalToWorld() const;

    Sprite sprite;
    Shading shading;
    std::optional<Vector2> size;
    bool tiled = false;
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
    WorldLayer layer = WorldLayer::Default;
};

}  // namespace ember
