#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Sprite.h"

namespace ember {

class Bitmap;

/// Finds sprites by atlas and name. An atlas is a folder of assets/sprites/, such as "PublicAtlas", and is
/// read when first asked for. docs/art.md describes its files.
class Sprites {
public:
    /// Logs an error and gives no sprite when there is none.
    static Sprite Get(std::string_view atlas, std::string_view name);
    /// The same for "atlas/name", or for a bare name of "PublicAtlas". An empty path gives no sprite and is
    /// no error.
    static Sprite Get(std::string_view path);
    /// For a sprite that may be missing: logs nothing.
    static Sprite Find(std::string_view atlas, std::string_view name);

    static bool HasAtlas(std::string_view atlas);
    static bool HasSprite(std::string_view atlas, std::string_view name);
    static std::vector<std::string> AtlasNames();
    static std::vector<std::string> SpriteNames(std::string_view atlas);

    /// A sprite of a downloaded PNG or JPEG, one canvas unit to a pixel. No sprite when the bytes are
    /// damaged.
    static Sprite FromImage(std::string_view bytes, std::string name = {});
    static Sprite FromBitmap(Bitmap image, Vector2 pivot);
};

}  // namespace ember
