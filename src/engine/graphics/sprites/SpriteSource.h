#pragma once

#include <string>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Sprite.h"

namespace ember {

class Painter;

struct SpriteInfo {
    std::string name;
    Vector2 size{0, 0};
    Vector2 pivot{0.5f, 0.5f};
    SpriteBorders borders;
};

/// What stands behind a sprite: something that can make its picture at any size.
class SpriteSource {
public:
    explicit SpriteSource(SpriteInfo info);
    virtual ~SpriteSource() = default;

    const SpriteInfo& Info() const { return info; }
    /// Its owner id in the raster cache.
    uint64_t Id() const { return id; }

    virtual Bitmap Rasterize(PixelSize size) const = 0;

    /// A picture that changes from frame to frame paints itself here and answers true, and is never cached.
    virtual bool PaintLive(const Painter&, const Rect&) const { return false; }

private:
    SpriteInfo info;
    uint64_t id;
};

}  // namespace ember
