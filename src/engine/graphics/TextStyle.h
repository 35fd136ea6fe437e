#pragma once

#include "engine/base/Color.h"

namespace ember {

enum class FontFamily {
    Body,
    /// The display face, for titles.
    Title,
};

enum class TextAlign {
    Left,
    Center,
    Right,
};

enum class TextVerticalAlign {
    Top,
    Middle,
    Bottom,
};

/// Everything about a text's look but its colour. Lengths are in canvas units.
struct TextStyle {
    float size = 32;
    /// When above 0, a text that does not fit its box shrinks, down to this size.
    float minSize = 0;
    FontFamily family = FontFamily::Body;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    /// Reads `<b>` and `<color=...>` tags. Turn it off for what players type.
    bool richText = true;
    /// Multiplies the usual distance between lines.
    float lineSpacing = 1;
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};

    bool operator==(const TextStyle&) const = default;
};

}  // namespace ember
