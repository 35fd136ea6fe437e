#pragma once

#include <string>
#include <string_view>

/// What the server keeps of a text that other players read: a chat line, a guild's or a troop's notice. A
/// reader's screen draws it as written, so control characters, marks that turn the direction of what follows,
/// format characters that draw nothing and piles of accents stacked on one letter would reach every reader;
/// they go, and the words stay. What is kept is kept again as it is.
namespace ember::backend::ReadableTexts {

/// One line: a line break or tab becomes a space.
std::string OneLine(std::string_view text);

/// A few lines, each break kept as one '\n'.
std::string Lines(std::string_view text);

}  // namespace ember::backend::ReadableTexts
