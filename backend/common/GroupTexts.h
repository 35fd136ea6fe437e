#pragma once

#include <string_view>

/// The rules on the names and notices of guilds and troops, the same that the game's popups ask of them.
namespace ember::backend::GroupTexts {

/// Two to twelve characters of a chosen name, without a banned word.
bool IsAllowedName(std::string_view name);

/// A few lines, without a banned word.
bool IsAllowedNotice(std::string_view notice);

/// Whether a banned word lies anywhere in the text, whatever its case and blanks.
bool HasBannedWord(std::string_view text);

}  // namespace ember::backend::GroupTexts
