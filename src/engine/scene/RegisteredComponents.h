#pragma once

#include <string_view>
#include <vector>

namespace ember {

/// The names of every class that REGISTER_COMPONENT made known to templates, in order: for the checks that
/// each of a kind is reached somewhere.
std::vector<std::string_view> RegisteredComponentNames();

}  // namespace ember
