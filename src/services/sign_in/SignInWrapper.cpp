/*
 * Gives the guest sign-in a key kept in preferences and answers the provider sign-ins with
 * failure. One shared instance is made on first demand, and answers arrive before the call
 * returns. The key outlives the instance, since it is stored and not held in a field.
 */
#include "services/sign_in/SignInWrapper.h"

#include "engine/base/Resettable.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"

namespace ember {
namespace {

/// Kept apart from the device id, so that signing out makes a new guest.
constexpr std::string_view GUEST_KEY_PREF = "sign_in_guest_key";
constexpr std::string_view GUEST_KEY_PREFIX = "guest-";

Resettable<std::optional<SignInWrapper>> instance;

}  // namespace

SignInWrapper* SignInWrapper::Find() {
    return instance->has_value() ? &**instance : nullptr;
}

SignInWrapper& SignInWrapper::Instance() {
    if (!instance->has_value()) {
        instance->emplace();
    }
    return **instance;
}

void SignInWrapper::Init() {
    isInitDone = true;
}

void SignInWrapper::SignInWithAnonymous(const Finished& onFinish) {
    // A stored key wins over the current device id, so repeated sign-ins give the same key. Device
    // id `abc` gives `guest-abc`.
    if (!Preferences::HasKey(GUEST_KEY_PREF)) {
        Preferences::SetString(GUEST_KEY_PREF, std::string(GUEST_KEY_PREFIX) + Settings::Current().deviceId);
        Preferences::Flush();
    }
    onFinish(LoginResultType::SUCCESS, Preferences::GetString(GUEST_KEY_PREF));
}

void SignInWrapper::SignInWithGoogle(const Finished& onFinish) {
    onFinish(LoginResultType::FAIL, "");
}

void SignInWrapper::SignInWithGooglePlayPlatform(const Finished& onFinish) {
    onFinish(LoginResultType::FAIL, "");
}

void SignInWrapper::SignOut(bool includingServiceUser) {
    // Without the flag nothing changes, as no session is held here.
    if (includingServiceUser) {
        Preferences::DeleteKey(GUEST_KEY_PREF);
        Preferences::Flush();
    }
}

}  // namespace ember
