#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/graphics/TextStyle.h"

namespace ember {

struct TextBlock;

/// One text, measured and broken into lines in canvas units, so it needs no display and wraps alike at any
/// window size. Keep one for each label: setting what it already has costs nothing, and it is shaped again
/// only when its words, its face or the language change.
class TextLayout {
public:
    static constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

    TextLayout();
    ~TextLayout();
    TextLayout(const TextLayout& other);
    TextLayout& operator=(const TextLayout& other);

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);

    /// The size that the text would like when it may be `maxWidth` wide: at its full font size, unless a word
    /// is wider than that, when it shrinks as its box would rather than break the word.
    Vector2 Measure(float maxWidth = UNBOUNDED) const;
    /// The lines as they lie in a box of that size: wrapped, shrunk to fit and aligned.
    const TextBlock& Arrange(Vector2 box) const;
    /// True when the text spills out of a box of that size even after shrinking.
    bool Overflows(Vector2 box) const;
    /// The foot of a caret before that byte of an untagged text, from the box's bottom left corner.
    Vector2 CaretPosition(Vector2 box, size_t byteOffset) const;
    /// The distance between lines at the full font size.
    float LineHeight() const;

    /// The text without its tags.
    std::string PlainText() const;

    /// How many texts have been shaped so far.
    static int64_t ShapingCount();

private:
    struct Cache;

    Cache& Shaped() const;

    std::string text;
    TextStyle style;
    mutable std::unique_ptr<Cache> cache;
};

}  // namespace ember
