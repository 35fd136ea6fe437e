#pragma once

#include <string_view>

namespace ember {

/// The version of this build, such as "0.1.0".
std::string_view AppVersion();

}  // namespace ember
