#pragma once

#include <string>
#include <string_view>

// Characters of UTF-8 text. Bytes that are not valid UTF-8 read as U+FFFD, one each.

namespace ember {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// The code point at byte `position`, which must be inside the text and moves past it.
char32_t NextCodePoint(std::string_view text, size_t& position);
void AppendCodePoint(std::string& text, char32_t codePoint);
bool IsValidUtf8(std::string_view text);

std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);
std::u16string ToUtf16(std::string_view text);
/// Half a surrogate pair becomes U+FFFD.
std::string FromUtf16(std::u16string_view units);

// The server measures names and messages in UTF-16 units, so limits here do too.

int Utf16Length(std::string_view text);
/// Throws `IndexOutOfRangeError` unless the whole range lies in the text.
std::string Utf16Substring(std::string_view text, int start, int length);
std::string Utf16Substring(std::string_view text, int start);
/// The longest start of the text that fits, never ending in half a character.
std::string Utf16Truncate(std::string_view text, int maxLength);
/// A text longer than that, cut to it and ended with an ellipsis; a shorter one as it is.
std::string Utf16Shortened(std::string_view text, int maxLength);
/// The same on every run and machine, so that clients can agree on names made from it.
int Utf16Hash(std::string_view text);

bool IsLetter(char32_t codePoint);
/// A decimal digit of any script.
bool IsDigit(char32_t codePoint);
bool IsLetterOrDigit(char32_t codePoint);
/// An accent or other mark that combines with the character before it.
bool IsMark(char32_t codePoint);
bool IsWhiteSpace(char32_t codePoint);
bool IsControl(char32_t codePoint);
/// A format character, which draws nothing of its own: a direction mark, a zero-width space or joiner, a tag.
bool IsFormat(char32_t codePoint);

/// One code point for one, whatever the language.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

}  // namespace ember
