#pragma once

#include <string>
#include <string_view>

namespace ember {

/// An id that the local stand-ins make once for this installation and keep in the preferences: the same
/// on every run, and new only when the data folder is.
std::string KeptInstallationId(std::string_view key, std::string_view prefix = {});

}  // namespace ember
