#include "services/sign_in/SignInService.h"

#include "services/log/InstallationId.h"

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
    return KeptInstallationId(GUEST_ID_KEY);
}

}  // namespace ember
