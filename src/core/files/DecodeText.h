#pragma once

#include <string>
#include <string_view>

namespace ember {

/// The bytes as UTF-8 text, which they are taken to be unless a byte-order mark says UTF-16 or UTF-32.
/// The mark is dropped.
std::string DecodeText(std::string_view bytes);

}  // namespace ember
