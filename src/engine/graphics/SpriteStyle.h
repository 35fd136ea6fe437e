#pragma once

#include "engine/base/Color.h"

namespace ember {

/// How a sprite covers a rectangle that is not of its own size.
enum class SpriteFit {
    /// Nine-slice when the sprite has borders, else stretched.
    Auto,
    Stretch,
    /// As large as fits with its proportions kept, centred.
    Contain,
    /// As small as covers the rectangle with its proportions kept, centred and cut off.
    Cover,
    /// Repeated at its own size from the bottom left corner.
    Tile,
};

/// Which part of a sprite stays when only some of it is shown. The radial ones sweep from the top.
enum class FillMethod {
    FromLeft,
    FromRight,
    FromBottom,
    FromTop,
    Clockwise,
    Anticlockwise,
};

/// What happens to a picture's colours on their way to the screen. The amounts run from 0 to 1.
struct Shading {
    Color tint{1, 1, 1, 1};
    float whiteFlash = 0;
    float redFlash = 0;
    float darkness = 0;
    float greyness = 0;
    /// Adds light to what is behind, as fire and sparks do, rather than covering it.
    bool additive = false;
};

/// How one sprite is drawn.
struct SpriteStyle {
    Shading shading;
    SpriteFit fit = SpriteFit::Auto;
    /// Multiplies the size of nine-slice borders and of tiles.
    float borderScale = 1;
    FillMethod fillMethod = FillMethod::FromLeft;
    float fillAmount = 1;
};

}  // namespace ember
