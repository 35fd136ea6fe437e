#pragma once

#include <string>

/// The two login values that outlast a run: the last access token, and the guest id of this device. They
/// lie in the preferences, sealed with the installation's key, and each write is flushed at once.
namespace ember::vantel::LocalCaching {

/// Empty when none is stored.
std::string AccessToken();
bool HasAccessToken();
void SaveAccessToken(const std::string& accessToken);

/// Empty when none is stored.
std::string GuestToken();

/// The stored guest id, or else one that is made for this run and not stored yet.
std::string GetGuestToken();

/// Stores the guest id that was made for this run, if one was.
void SaveGuestUuid();

}  // namespace ember::vantel::LocalCaching
