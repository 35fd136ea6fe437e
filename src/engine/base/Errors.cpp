/*
 * Builds the messages of errors that quote their input, cutting a quoted text to 80 characters so
 * that a long one cannot swell the message.
 */
#include "engine/base/Errors.h"

#include <fmt/core.h>

namespace ember {
namespace {

constexpr size_t LONGEST_QUOTE = 80;

}  // namespace

IndexOutOfRangeError::IndexOutOfRangeError(int64_t index, size_t size)
    : Error(fmt::format("Index {} is out of range for size {}", index, size)) {}

ParseError::ParseError(std::string_view text, std::string_view expected)
    : Error(fmt::format("\"{}\" is not {}", text.substr(0, LONGEST_QUOTE), expected)) {}

}  // namespace ember
