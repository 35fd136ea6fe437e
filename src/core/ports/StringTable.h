#pragma once

#include <string>

namespace ember {

/// The Korean text that the string table has under the key, or null.
const std::string* FindInStringTable(const std::string& key);

}  // namespace ember
