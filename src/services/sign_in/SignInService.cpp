#include "services/sign_in/SignInService.h"

#include "engine/platform/Encoding.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SealedPreferences.h"

namespace ember {

std::string SignInCredential::ProviderId() const {
    return kind == Kind::GoogleIdToken ? SignInService::GOOGLE_PROVIDER_ID
                                       : SignInService::PLAY_GAMES_PROVIDER_ID;
}

void LocalSignIn::SignInAnonymously(UserResult onResult) {
    currentUser = SignInUser{.userId = GuestId(), .providerIds = {}};
    onResult(SignInOutcome::Succeeded, currentUser);
}

void LocalSignIn::SignInWithCredential(const SignInCredential& /*credential*/, UserResult onResult) {
    onResult(SignInOutcome::Failed, std::nullopt);
}

void LocalSignIn::LinkWithCredential(const SignInCredential& /*credential*/, UserResult onResult) {
    onResult(SignInOutcome::Failed, std::nullopt);
}

void LocalSignIn::Unlink(const std::string& providerId, UserResult onResult) {
    if (!currentUser) {
        onResult(SignInOutcome::Failed, std::nullopt);
        return;
    }
    std::erase(currentUser->providerIds, providerId);
    onResult(SignInOutcome::Succeeded, currentUser);
}

void LocalSignIn::GoogleSignIn(std::function<void(SignInOutcome, std::string)> onResult) {
    onResult(SignInOutcome::Failed, "");
}

void LocalSignIn::PlayGamesAuthenticate(std::function<void(bool, bool)> onResult) {
    onResult(false, false);
}

void LocalSignIn::RequestServerAuthCode(bool /*forceRefresh*/, std::function<void(std::string)> onResult) {
    onResult("");
}

std::string LocalSignIn::GuestId() {
    if (Preferences::HasKey(CLEAR_GUEST_ID_KEY)) {
        SealedPreferences::Set(GUEST_ID_KEY, Preferences::GetString(CLEAR_GUEST_ID_KEY));
        Preferences::DeleteKey(CLEAR_GUEST_ID_KEY);
        Preferences::Flush();
    }
    std::string guestId = SealedPreferences::Get(GUEST_ID_KEY);
    if (guestId.empty()) {
        guestId = Encoding::NewUuid();
        SealedPreferences::Set(GUEST_ID_KEY, guestId);
    }
    return guestId;
}

}  // namespace ember
