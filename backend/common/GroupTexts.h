#pragma once

#include <string>
#include <string_view>

/// The rules on the names and notices of guilds and troops, the same that the game's popups ask of them.
namespace ember::backend::GroupTexts {

/// Two to twelve characters of a chosen name, without a banned word.
bool IsAllowedName(std::string_view name);

/// A few lines, without a banned word.
bool IsAllowedNotice(std::string_view notice);

/// The LIKE pattern of a search by a part of the name, in which LIKE's own marks match only themselves.
/// Refuses, as a bad request, a text far longer than any name.
std::string SearchPattern(std::string_view typed);

/// Whether a banned word lies anywhere in the text, whatever its case and blanks.
bool HasBannedWord(std::string_view text);

}  // namespace ember::backend::GroupTexts
