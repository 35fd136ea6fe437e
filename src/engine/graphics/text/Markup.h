#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace ember {

/// A character with the look that the tags around it give.
struct MarkedCharacter {
    char32_t codePoint = 0;
    size_t byteOffset = 0;
    bool bold = false;
    std::optional<Color> color;
};

/// A character before a `<` keeps it from opening a tag, and is not drawn itself. Nobody types it.
constexpr char LITERAL_MARK = '\x1b';

/// Reads nested `<b>` and `<color=...>` tags, when asked to. Anything else in angle brackets is plain text,
/// and so is a closing tag that closes nothing. A tag that is left open runs to the end.
std::vector<MarkedCharacter> ReadMarkup(std::string_view text, bool readTags);

/// Words that a player wrote, to be drawn as written inside a text that reads tags: what looks like a tag
/// stays letters.
std::string PlainWords(std::string_view words);

}  // namespace ember
