#pragma once

#include <vector>

#include "engine/graphics/sprites/SpriteRecipe.h"

namespace ember {

/// A sprite of an atlas: it follows its recipe afresh for each size, so it is sharp at all of them.
class RecipeSprite final : public SpriteSource {
public:
    RecipeSprite(SpriteRecipe recipe, std::vector<Sprite> layers);

    Bitmap Rasterize(PixelSize size) const override;

private:
    Bitmap RasterizePicture(PixelSize size) const;
    Affine Placement(Vector2 pixels) const;

    SpriteRecipe recipe;
    std::vector<Sprite> layers;
};

}  // namespace ember
