/*
 * Draws a sprite from its recipe at a requested pixel size. Rasterize stacks the layers in order,
 * each rasterised at that same size, and puts the recipe's own picture on top. RasterizePicture
 * takes its transform from Placement and then applies the effects to the picture alone, so the
 * layers stay as they were.
 */
#include "engine/graphics/sprites/RecipeSprite.h"

#include "engine/graphics/raster/BitmapEffects.h"
#include "engine/graphics/raster/Blitter.h"

namespace ember {
namespace {

constexpr Vector2 MIDDLE{0.5f, 0.5f};

/// The last of a glow is too faint to need room.
constexpr float VISIBLE_SHARE_OF_GLOW = 0.8f;

}  // namespace

// The base class is initialised first, so it copies the info before the recipe is moved from.
RecipeSprite::RecipeSprite(SpriteRecipe recipe, std::vector<Sprite> layers)
    : SpriteSource(recipe.info), recipe(std::move(recipe)), layers(std::move(layers)) {}

Bitmap RecipeSprite::Rasterize(PixelSize size) const {
    Bitmap bitmap(size);
    for (const Sprite& layer : layers) {
        Blitter(bitmap).Copy(layer.Source()->Rasterize(size), 0, 0);
    }
    if (recipe.picture) {
        Blitter(bitmap).Copy(RasterizePicture(size), 0, 0);
    }
    return bitmap;
}

Bitmap RecipeSprite::RasterizePicture(PixelSize size) const {
    Bitmap bitmap = recipe.picture->Rasterize(size, Placement(size.ToVector()));
    const auto shorterSide = static_cast<float>(std::min(size.width, size.height));

    // The gradient runs while the bitmap holds just the picture, before an outline or glow adds
    // pixels.
    if (!recipe.fill.empty()) {
        BitmapEffects::ApplyGradient(bitmap, recipe.fill);
    }
    if (recipe.outline.reach > 0) {
        BitmapEffects::AddOutline(bitmap, recipe.outline.color, recipe.outline.reach * shorterSide);
    }
    if (recipe.solid) {
        BitmapEffects::FillHoles(bitmap, recipe.outline.reach > 0 ? recipe.outline.color : Color::Black());
    }
    if (recipe.glow.reach > 0) {
        BitmapEffects::AddGlow(bitmap, recipe.glow.color, recipe.glow.reach * shorterSide);
    }
    return bitmap;
}

Affine RecipeSprite::Placement(Vector2 pixels) const {
    const Vector2 size = Info().size;
    Vector2 extent = size;
    if (recipe.isIcon) {
        // With an outline of 0.03 and a glow of 0.12 the margin is 0.03 + 0.096 = 0.126. An icon
        // in a 128 by 64 sprite is then 64 * 0.748, about 47.9, both ways.
        const float margin = recipe.outline.reach + recipe.glow.reach * VISIBLE_SHARE_OF_GLOW;
        extent = Vector2::One() * std::min(size.x, size.y) * (1 - 2 * margin);
    }

    // The recipe counts y upwards and pixels count it downwards.
    const Vector2 centre = (MIDDLE + Vector2{recipe.offset.x, -recipe.offset.y}) * size;
    // Read from the right: the unit square is centred on the origin, scaled, turned, moved into
    // place and converted to pixels. Scaling and turning need the origin in the middle.
    return Affine::Scaling(pixels / size) * Affine::Translation(centre) * Affine::Rotation(-recipe.rotation) *
           Affine::Scaling(extent * recipe.scale) * Affine::Translation(-MIDDLE);
}

}  // namespace ember
