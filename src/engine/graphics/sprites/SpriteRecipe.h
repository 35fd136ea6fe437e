#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/graphics/sprites/SpriteSource.h"
#include "engine/graphics/sprites/SvgPicture.h"

namespace ember {

/// The `key=value` pairs of a sprite sheet's line.
using SpriteSettings = std::map<std::string, std::string, std::less<>>;

/// How one sprite is made: its settings, read and checked. docs/art.md says what each means.
struct SpriteRecipe {
    /// A colour around the picture, reaching out by a share of the sprite's shorter side.
    struct Halo {
        Color color;
        float reach = 0;
    };

    /// Reads the picture's file too. Throws for a setting that is unknown or malformed.
    SpriteRecipe(const std::string& name, const SpriteSettings& settings);

    SpriteInfo info;
    std::optional<SvgPicture> picture;
    /// An icon stays square, and leaves room for its outline and glow.
    bool isIcon = false;
    /// The sprites below it, lowest first, each as "atlas/name".
    std::vector<std::string> layers;

    std::vector<Color> fill;
    Halo outline;
    Halo glow;
    bool solid = false;

    /// Negative where it is flipped.
    Vector2 scale{1, 1};
    Vector2 offset;
    float rotation = 0;
};

}  // namespace ember
