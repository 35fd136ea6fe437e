#pragma once

#include <limits>
#include <optional>
#include <string_view>

#include "engine/base/Geometry.h"

namespace ember {

enum class Axis {
    Horizontal,
    Vertical,
};

constexpr Axis AXES[] = {Axis::Horizontal, Axis::Vertical};

constexpr float& Along(Vector2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

constexpr float Along(const Vector2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// Where something sits in the room it is given. Start is the left or the top.
enum class Alignment {
    Start,
    Center,
    End,
    Stretch,
    /// Only along a row or column: the spare room goes between the children.
    Between,
    /// The same, with a share before the first child and after the last.
    Evenly,
};

/// How much of the spare room comes before the aligned thing, from 0 to 1.
float LeadingShare(Alignment alignment);

/// Room kept free along the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vector2 Total() const { return {left + right, top + bottom}; }
    /// What remains of the rectangle; never of a negative size.
    Rect Shrink(const Rect& rect) const;
};

/// How wide or how high a rectangle wants to be.
struct Length {
    enum class Mode {
        /// The container decides: as large as its content, or stretched across a column or a stack.
        Auto,
        /// As large as its content.
        Fit,
        /// All the room that its siblings leave.
        Fill,
        Fixed,
    };

    Mode mode = Mode::Auto;
    float value = 0;

    static constexpr Length Fit() { return {Mode::Fit}; }
    static constexpr Length Fill() { return {Mode::Fill}; }
    static constexpr Length Fixed(float value) { return {Mode::Fixed, value}; }

    bool operator==(const Length&) const = default;
};

/// A length and the limits on it. A fixed length has none.
struct SizeRule {
    Length length;
    float min = 0;
    float max = std::numeric_limits<float>::infinity();

    bool Is(Length::Mode mode) const { return length.mode == mode; }
    float Limit(float size) const;
};

/// What a rectangle asks of the row, column, grid or stack that it is in.
struct LayoutElement {
    SizeRule width;
    SizeRule height;
    /// Its share of the spare room along a row or column. Filling counts as 1.
    float grow = 0;
    Insets margin;
    /// Takes the place of the container's own alignment across its direction.
    std::optional<Alignment> alignSelf;
    /// The container leaves it alone, and its anchors place it.
    bool ignoreLayout = false;

    SizeRule& Rule(Axis axis) { return axis == Axis::Horizontal ? width : height; }
    const SizeRule& Rule(Axis axis) const { return axis == Axis::Horizontal ? width : height; }
};

// How templates write these. Any number may be one of the theme's named distances.

void ParseSetting(std::string_view text, Alignment& alignment);
/// "all", "horizontal vertical" or "left top right bottom".
void ParseSetting(std::string_view text, Insets& insets);
/// "auto", "fit", "fill" or a number.
void ParseSetting(std::string_view text, Length& length);
/// "both" or "x y".
Vector2 ParseDistances(std::string_view text);

}  // namespace ember
