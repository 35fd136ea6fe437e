#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Errors.h"

namespace ember {

/// Bytes to printable text and back, and compression. Safe on any thread.
namespace Encoding {

/// Far above the largest save or table, and far below what would exhaust a phone.
constexpr size_t MAX_UNZIPPED_SIZE = 128 * 1024 * 1024;

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);

/// Skips white space. Throws ParseError for anything else that is not padded Base64.
std::string FromBase64(std::string_view text);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

std::string Gzip(std::string_view bytes);

/// Throws ParseError when the stream is damaged, is cut short or holds more than maxSize bytes.
std::string Gunzip(std::string_view compressed, size_t maxSize = MAX_UNZIPPED_SIZE);

uint32_t Crc32(std::string_view bytes);

/// For a value in a URL's query: a space becomes "+", any other unsafe byte "%xx" in lower case.
std::string EscapeQuery(std::string_view text);

/// A random UUID in its 36-character lower-case form.
std::string NewUuid();

}  // namespace Encoding

}  // namespace ember
