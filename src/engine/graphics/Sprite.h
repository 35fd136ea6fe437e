#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace ember {

class SpriteSource;

/// The canvas units that one world unit covers at the battle camera's usual zoom. Sprites are sized in
/// canvas units, so one looks as large in the world as it does in the UI.
constexpr float CANVAS_UNITS_PER_WORLD_UNIT = 1920 / 3.6f;

/// The edges of a nine-slice sprite that keep their size when it is stretched, in canvas units.
struct SpriteBorders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool IsEmpty() const { return left + top + right + bottom <= 0; }
};

/// A handle to a picture, cheap to copy. A default-made one is "no sprite": it has no name and no size,
/// and draws nothing. `Sprites` hands out the others.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<const SpriteSource> source);

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    /// The natural size, in canvas units.
    Vector2 Size() const;
    /// From (0, 0) at the bottom left to (1, 1) at the top right.
    Vector2 Pivot() const;
    SpriteBorders Borders() const;

    const SpriteSource* Source() const { return source.get(); }

private:
    std::shared_ptr<const SpriteSource> source;
};

/// A template names a sprite as "atlas/name", or by its name alone when it is in "PublicAtlas".
void ParseSetting(std::string_view text, Sprite& sprite);

}  // namespace ember
