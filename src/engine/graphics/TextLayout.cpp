/*
 * Shapes a text into glyphs once and arranges those glyphs into lines for whatever box is asked
 * for. The setters drop the cached glyphs only when a change affects shaping, and `Shaped`
 * rebuilds them on the next question. `Measure` breaks lines afresh each time, while `Arrange`
 * keeps its latest block for `Overflows` and `CaretPosition` to share.
 */
#include "engine/graphics/TextLayout.h"

#include "engine/base/Resettable.h"
#include "engine/base/Unicode.h"
#include "engine/graphics/Fonts.h"
#include "engine/graphics/text/Markup.h"
#include "engine/graphics/text/TextBlock.h"

namespace ember {
namespace {

Resettable<int64_t> shapingCount;

// Size, alignment and wrapping are left out because glyph advances are in ems and only the
// arranging depends on the rest.
bool ShapesAlike(const TextStyle& a, const TextStyle& b) {
    return a.family == b.family && a.bold == b.bold && a.richText == b.richText;
}

}  // namespace

struct TextLayout::Cache {
    FontRegion region;
    std::vector<Glyph> glyphs;
    std::optional<TextBlock> block;
};

TextLayout::TextLayout() = default;

TextLayout::~TextLayout() = default;

// The cache is not copied, so a copy shapes its text when first asked about it.
TextLayout::TextLayout(const TextLayout& other) : text(other.text), style(other.style) {}

TextLayout& TextLayout::operator=(const TextLayout& other) {
    SetText(other.text);
    SetStyle(other.style);
    return *this;
}

void TextLayout::SetText(std::string_view value) {
    if (text != value) {
        text = value;
        cache.reset();
    }
}

// A change of size alone keeps the glyphs. `Arrange` notices it by comparing the style stored in
// the block.
void TextLayout::SetStyle(const TextStyle& value) {
    if (!ShapesAlike(style, value)) {
        cache.reset();
    }
    style = value;
}

// Const methods may fill the cache because it is mutable. The reference holds only until the cache
// is next replaced or reset.
TextLayout::Cache& TextLayout::Shaped() const {
    if (!cache || cache->region != Fonts::Region()) {
        cache = std::make_unique<Cache>(Fonts::Region(), ShapeText(text, style));
        ++*shapingCount;
    }
    return *cache;
}

Vector2 TextLayout::Measure(float maxWidth) const {
    const std::span<const Glyph> glyphs = Shaped().glyphs;
    const float fontSize = TextBlock::UnbrokenSize(glyphs, style, maxWidth);
    // Glyphs are measured in ems, so a width of 320 at font size 32 leaves room for 10.
    const float maxWidthInEms = style.wrap ? maxWidth / fontSize : UNBOUNDED;
    return TextBlock::SizeOf(BreakLines(glyphs, maxWidthInEms), style, fontSize);
}

const TextBlock& TextLayout::Arrange(Vector2 box) const {
    Cache& shaped = Shaped();
    if (!shaped.block || shaped.block->box != box || shaped.block->style != style) {
        shaped.block.emplace(shaped.glyphs, style, box);
    }
    return *shaped.block;
}

bool TextLayout::Overflows(Vector2 box) const {
    return Arrange(box).Overflows();
}

Vector2 TextLayout::CaretPosition(Vector2 box, size_t byteOffset) const {
    const TextBlock& block = Arrange(box);
    // Finds the first glyph at or after the byte. An offset beyond the last glyph gives the glyph
    // count, which puts the caret at the end.
    const size_t caret =
        std::ranges::lower_bound(block.glyphs, byteOffset, {}, &Glyph::byteOffset) - block.glyphs.begin();
    // Takes the last line that begins at or before the caret, so a caret at a wrap stands at the
    // start of the lower line.
    const auto line = std::ranges::upper_bound(block.lines, caret, {}, &TextLine::begin) - 1;

    Vector2 position = block.CornerOf(line - block.lines.begin());
    for (size_t index = line->begin; index < caret; ++index) {
        position.x += block.glyphs[index].advance * block.fontSize;
    }
    return position;
}

float TextLayout::LineHeight() const {
    return TextBlock::SizeOf(BreakLines({}, UNBOUNDED), style, style.size).y * style.lineSpacing;
}

std::string TextLayout::PlainText() const {
    std::string plain;
    for (const MarkedCharacter& character : ReadMarkup(text, style.richText)) {
        AppendCodePoint(plain, character.codePoint);
    }
    return plain;
}

int64_t TextLayout::ShapingCount() {
    return *shapingCount;
}

}  // namespace ember
