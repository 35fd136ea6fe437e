#pragma once

#include <string>
#include <string_view>
#include <vector>

// Everyday work on UTF-8 text. What counts characters or knows their classes is in Unicode.h.

namespace ember {

enum class SplitOptions {
    KeepEmpty,
    RemoveEmpty,
};

/// With empty pieces kept, an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options = {});
std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitOptions options = {});
/// The pieces point into `text`.
std::vector<std::string_view> SplitViews(std::string_view text, std::string_view separator,
                                         SplitOptions options = {});
/// Splits at \n or \r\n. A final line break starts no new line.
std::vector<std::string> SplitLines(std::string_view text);

/// For values other than texts, see `JoinValues` in Format.h.
std::string Join(std::string_view separator, const std::vector<std::string>& pieces);

/// These drop white space of any script.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
std::string_view TrimView(std::string_view text);

/// These drop any of the given ASCII characters.
std::string Trim(std::string_view text, std::string_view characters);
std::string TrimStart(std::string_view text, std::string_view characters);
std::string TrimEnd(std::string_view text, std::string_view characters);

/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
/// Ignores the case of ASCII letters only, as identifiers and header names need.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Replaces every occurrence. An empty `from` matches nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// The width counts UTF-16 units.
std::string PadLeft(std::string_view text, int width, char padding = ' ');
std::string PadRight(std::string_view text, int width, char padding = ' ');

}  // namespace ember
