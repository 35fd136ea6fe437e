#pragma once

#include <string>
#include <string_view>

/// Secrets in the preferences, sealed with the installation's token key, so that the preferences file
/// alone does not give them away. Main thread only, as the preferences are.
namespace ember::SealedPreferences {

/// Empty when none is stored, or when the stored one cannot be unsealed (another key, or damage).
std::string Get(std::string_view key);

/// Stores the secret sealed and flushes at once; an empty one is stored as empty.
void Set(std::string_view key, const std::string& secret);

}  // namespace ember::SealedPreferences
