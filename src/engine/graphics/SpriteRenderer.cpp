/*
 * Places a sprite in the world with a local rectangle around its pivot and a transform that joins
 * the flips to the node's. Draw and WorldBounds share both, so the bounds follow what is drawn.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/graphics/Painter.h"
#include "engine/scene/Bindings.h"

namespace ember {

REGISTER_COMPONENT(SpriteRenderer);

namespace {

const TemplateTag SPRITE_TAG{"Sprite", {"SpriteRenderer"}};

}  // namespace

void SpriteRenderer::Bind(Bindings& b) {
    b("sprite", sprite);
    b("color", shading.tint);
    b("additive", shading.additive);
    b("brightness", shading.whiteFlash);
    b("redBrightness", shading.redFlash);
    b("darkness", shading.darkness);
    b("size", size);
    b("tiled", tiled);
    b("flipX", flipX);
    b("flipY", flipY);
    b("sortingOrder", sortingOrder);
    b("layer", layer);
}

Vector2 SpriteRenderer::Size() const {
    // Without a set size, a sprite 1600 canvas units wide covers 3 world units.
    return size.value_or(sprite.Size() / CANVAS_UNITS_PER_WORLD_UNIT);
}

Rect SpriteRenderer::LocalRect() const {
    // Puts the pivot at the local origin: size (2, 4) with pivot (0.5, 0) starts at (-1, 0).
    const Vector2 corner = -Size() * sprite.Pivot();
    return {corner.x, corner.y, Size().x, Size().y};
}

Affine SpriteRenderer::LocalToWorld() const {
    // The flip applies before the node's transform, so it mirrors about the pivot and leaves that
    // in place.
    return GetNode().WorldTransform() * Affine::Scaling({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
}

Rect SpriteRenderer::WorldBounds() const {
    return LocalToWorld().Bounds(LocalRect());
}

void SpriteRenderer::Draw(const Painter& painter) const {
    // Borders come in canvas units but the painter counts in world units, so a border of 16
    // becomes 0.03.
    const SpriteStyle style{
        .shading = shading,
        .fit = tiled ? SpriteFit::Tile : SpriteFit::Auto,
        .borderScale = 1 / CANVAS_UNITS_PER_WORLD_UNIT,
    };
    painter.Transformed(LocalToWorld()).DrawSprite(sprite, LocalRect(), style);
}

}  // namespace ember
