#pragma once

#include <string>

namespace ember::Url {

/// Whether the address names this machine. False for a text that is no URL.
bool IsLoopback(const std::string& url);

}  // namespace ember::Url
