#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Affine.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteStyle.h"

namespace ember {

class DrawingRecord;
class TextLayout;

/// Draws into a bitmap. A painter is a small value that holds a transform, a clip and an opacity; the
/// methods that change one return a new painter, so nothing has to be restored afterwards:
///
///     painter.Transformed(toCanvas).Clipped(viewport).Faded(0.5f).DrawSprite(sprite, rect);
///
/// A new painter counts in pixels from the bottom left corner. Rectangles are in the current space, y up.
class Painter {
public:
    explicit Painter(Bitmap& target);
    /// Writes down what it is asked to draw, for a bitmap of that size, instead of drawing it.
    Painter(DrawingRecord& record, PixelSize size);

    /// A painter for the space that `toCurrent` maps into this one.
    [[nodiscard]] Painter Transformed(const Affine& toCurrent) const;
    /// The same clip and opacity with another transform, given from local space to pixels.
    [[nodiscard]] Painter WithTransform(const Affine& toPixels) const;
    /// Draws only inside the rectangle as well; of a rotated one, inside its upright bounds.
    [[nodiscard]] Painter Clipped(const Rect& rect) const;
    [[nodiscard]] Painter Faded(float alpha) const;

    const Affine& Transform() const { return transform; }
    /// False when nothing drawn in the rectangle could be seen.
    bool IsVisible(const Rect& rect) const;

    void FillRect(const Rect& rect, Color color) const;
    void DrawSprite(const Sprite& sprite, const Rect& rect, const SpriteStyle& style = {}) const;
    /// Draws the text as last laid out, aligned in the rectangle. `color` is for the text outside colour
    /// tags; its alpha fades all of it.
    void DrawText(const TextLayout& text, const Rect& rect, Color color) const;

private:
    friend class DrawingRecord;

    void DrawFitted(const Sprite& sprite, const Rect& rect, const SpriteStyle& style) const;
    void DrawRaster(const Sprite& sprite, const Rect& rect, const SpriteStyle& style) const;
    void DrawTiled(const Sprite& sprite, const Rect& rect, const SpriteStyle& style) const;
    void DrawBitmap(const Bitmap& bitmap, const Rect& rect, Shading shading) const;

    Vector2 PixelsOf(const Rect& rect) const;
    Affine ToBitmap() const;

    Bitmap* target = nullptr;
    DrawingRecord* record = nullptr;
    int height;
    Affine transform;
    PixelRect clip;
    float opacity = 1;
};

/// A frame's drawing, written down by a recording painter to be done later. Its fingerprint tells a frame
/// like the last one, which need not be drawn again: it covers every picture, text, colour and placement.
class DrawingRecord {
public:
    /// One drawing: a sum of what it draws, and the pixels that it may touch.
    struct Mark {
        uint64_t hash;
        PixelRect reach;
    };

    uint64_t Fingerprint() const { return fingerprint; }
    std::vector<Mark> Marks() const;
    /// Draws what falls inside the area into a bitmap of the size that it was recorded for, over what the
    /// bitmap holds there.
    void Replay(Bitmap& target, const PixelRect& area) const;

private:
    friend class Painter;

    enum class Kind {
        FILL,
        SPRITE,
        TEXT
    };

    struct Command {
        Kind kind;
        Affine transform;
        PixelRect clip;
        float opacity;
        Rect rect;
        Color color;
        Sprite sprite;
        SpriteStyle style;
        const TextLayout* text = nullptr;
        Mark mark{};
    };

    bool HidesTheFrame(const Painter& painter, const Command& command) const;
    /// The command with the painter's state. `content` names what is drawn: a sprite's source or a text's
    /// laid-out block. `drawn` is where its pixels go, in the painter's space.
    void Add(const Painter& painter, Command command, uint64_t content, const Rect& drawn);

    PixelSize size;
    std::vector<Command> commands;
    uint64_t fingerprint = 0;
};

}  // namespace ember
