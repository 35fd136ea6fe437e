#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Sprite.h"

// Small pictures written as text: a letter for each pixel and a slash between rows, from the top.
// R, G, B and W are red, green, blue and white, K is black, a dot is transparent and ? is anything else.
namespace ember {

/// One canvas unit to a pixel.
Sprite SpriteOf(std::string_view picture, SpriteBorders borders = {});

std::string Describe(const Bitmap& bitmap);

}  // namespace ember
