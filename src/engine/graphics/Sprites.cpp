/*
 * Looks sprites up by atlas and name in one shared library, and wraps pictures given at run time
 * as sprites of their own. The path form of `Get` splits its argument and passes it to the
 * two-part form, which reports a missing sprite and then still goes through `Find`. Sprites made
 * from bytes or a bitmap are handed straight to the caller and do not enter the library.
 */
#include "engine/graphics/Sprites.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Resettable.h"
#include "engine/base/Strings.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/graphics/raster/BitmapEffects.h"
#include "engine/graphics/sprites/SpriteLibrary.h"
#include "engine/platform/Assets.h"

namespace ember {
namespace {

constexpr std::string_view DEFAULT_ATLAS = "PublicAtlas";

Resettable<SpriteLibrary> library;

/// A sprite whose pixels are given.
class ImageSprite final : public SpriteSource {
public:
    // The base is initialised before the member, so the size is read from `image` before its
    // pixels are moved away.
    ImageSprite(std::string name, Bitmap image, Vector2 pivot = {0.5f, 0.5f})
        : SpriteSource({std::move(name), image.Size().ToVector(), pivot}), image(std::move(image)) {}

    Bitmap Rasterize(PixelSize size) const override { return BitmapEffects::Resized(image, size); }

private:
    Bitmap image;
};

}  // namespace

Sprite Sprites::Get(std::string_view atlas, std::string_view name) {
    if (!HasSprite(atlas, name)) {
        ReportError(fmt::format("There is no sprite \"{}\" in the atlas \"{}\"", name, atlas));
    }
    return Find(atlas, name);
}

Sprite Sprites::Get(std::string_view path) {
    if (path.empty()) {
        return {};
    }

    // Splits at the last slash, so "a/b/c" means the sprite "c" in the atlas "a/b".
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? Get(DEFAULT_ATLAS, path)
                                           : Get(path.substr(0, slash), path.substr(slash + 1));
}

Sprite Sprites::Find(std::string_view atlas, std::string_view name) {
    return library->Find(atlas, name);
}

bool Sprites::HasAtlas(std::string_view atlas) {
    // A folder without a single sprite counts as no atlas.
    return !SpriteNames(atlas).empty();
}

bool Sprites::HasSprite(std::string_view atlas, std::string_view name) {
    return library->Has(atlas, name);
}

std::vector<std::string> Sprites::AtlasNames() {
    std::set<std::string> names;
    for (const std::string& file : Assets::List("sprites")) {
        // "sprites/PublicAtlas/x.png" has three parts and yields the middle one, while
        // "sprites/x.png" has two and is skipped. The set drops repeats and sorts the names.
        if (const std::vector<std::string> parts = Split(file, '/'); parts.size() > 2) {
            names.insert(parts[1]);
        }
    }
    return {names.begin(), names.end()};
}

std::vector<std::string> Sprites::SpriteNames(std::string_view atlas) {
    return library->Names(atlas);
}

Sprite Sprites::FromImage(std::string_view bytes, std::string name) {
    std::optional<Bitmap> image = ImageCodec::Decode(bytes);
    return image ? Sprite(std::make_shared<ImageSprite>(std::move(name), std::move(*image))) : Sprite();
}

Sprite Sprites::FromBitmap(Bitmap image, Vector2 pivot) {
    return Sprite(std::make_shared<ImageSprite>("", std::move(image), pivot));
}

}  // namespace ember
