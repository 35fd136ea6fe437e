#include "sdk/auth/LocalCaching.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Resettable.h"
#include "engine/base/Strings.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"

namespace ember::vantel {
namespace {

constexpr std::string_view LOCAL_CACHING_ACCESS_TOKEN = "net.kalvaro.vantel.access_token";
constexpr std::string_view LOCAL_CACHING_GUEST_TOKEN = "net.kalvaro.vantel.guest_token";

Resettable<std::string> tempGuestToken;

std::string ReadSecret(std::string_view key) {
    const std::string stored = Preferences::GetString(key);
    if (IsBlank(stored)) {
        return "";
    }
    const std::string& tokenKey = Settings::Current().tokenKey;
    try {
        return Crypto::Unseal(Encoding::FromBase64(stored), tokenKey);
    } catch (const Error& error) {
        Log::Warning(fmt::format("The stored {} cannot be read: {}", key, error.what()));
        return "";
    }
}

void WriteSecret(std::string_view key, const std::string& secret) {
    const std::string sealed = secret.empty() ? "" : Crypto::Seal(secret, Settings::Current().tokenKey);
    Preferences::SetString(key, Encoding::ToBase64(sealed));
    Preferences::Flush();
}

}  // namespace

std::string LocalCaching::AccessToken() {
    return ReadSecret(LOCAL_CACHING_ACCESS_TOKEN);
}

bool LocalCaching::HasAccessToken() {
    return !IsBlank(AccessToken());
}

void LocalCaching::SaveAccessToken(const std::string& accessToken) {
    WriteSecret(LOCAL_CACHING_ACCESS_TOKEN, accessToken);
}

std::string LocalCaching::GuestToken() {
    return ReadSecret(LOCAL_CACHING_GUEST_TOKEN);
}

std::string LocalCaching::GetGuestToken() {
    if (std::string stored = GuestToken(); !IsBlank(stored)) {
        return stored;
    }
    if (tempGuestToken->empty()) {
        tempGuestToken = Encoding::NewUuid();
    }
    return *tempGuestToken;
}

void LocalCaching::SaveGuestUuid() {
    if (!tempGuestToken->empty()) {
        WriteSecret(LOCAL_CACHING_GUEST_TOKEN, *tempGuestToken);
    }
}

}  // namespace ember::vantel
