#pragma once

#include <string_view>

namespace ember {

/// Whether the text is one or more characters that a chosen name may hold: Hangul jamo and syllables, digits,
/// ASCII letters, ideographs and kana. The game's popups and the server's checks ask the same.
bool IsMadeOfNameCharacters(std::string_view text);

}  // namespace ember
