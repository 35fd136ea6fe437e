#include "sdk/auth/LocalCaching.h"

#include "engine/base/Resettable.h"
#include "engine/base/Strings.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/SealedPreferences.h"

namespace ember::vantel {
namespace {

constexpr std::string_view LOCAL_CACHING_ACCESS_TOKEN = "net.kalvaro.vantel.access_token";
constexpr std::string_view LOCAL_CACHING_GUEST_TOKEN = "net.kalvaro.vantel.guest_token";

Resettable<std::string> tempGuestToken;

}  // namespace

std::string LocalCaching::AccessToken() {
    return SealedPreferences::Get(LOCAL_CACHING_ACCESS_TOKEN);
}

bool LocalCaching::HasAccessToken() {
    return !IsBlank(AccessToken());
}

void LocalCaching::SaveAccessToken(const std::string& accessToken) {
    SealedPreferences::Set(LOCAL_CACHING_ACCESS_TOKEN, accessToken);
}

std::string LocalCaching::GuestToken() {
    return SealedPreferences::Get(LOCAL_CACHING_GUEST_TOKEN);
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
        SealedPreferences::Set(LOCAL_CACHING_GUEST_TOKEN, *tempGuestToken);
    }
}

}  // namespace ember::vantel
