/*
 * Acts out a sign-in service and its providers on the device alone. The guest id and the Google
 * account live in sealed preferences and are made when first asked for, while the signed-in user
 * is held in memory only, so a new run begins signed out. Signing in replaces that user; linking
 * and unlinking edit its provider list and fail without one. Callbacks run before the call
 * returns, so a caller must have its own state ready beforehand.
 */
#include "services/sign_in/SignInService.h"

#include <algorithm>

#include "engine/platform/Encoding.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SealedPreferences.h"
#include "engine/platform/Settings.h"
#include "sdk/auth/AuthRecords.h"

namespace ember {

std::string SignInCredential::ProviderId() const {
    return kind == Kind::GoogleIdToken ? SignInService::GOOGLE_PROVIDER_ID
                                       : SignInService::PLAY_GAMES_PROVIDER_ID;
}

void LocalSignIn::SignInAnonymously(UserResult onResult) {
    currentUser = SignInUser{.userId = GuestId(), .providerIds = {}};
    onResult(SignInOutcome::Succeeded, currentUser);
}

namespace {

/// An identity that signs in, made on first use and kept sealed, since it finds the account.
std::string SealedIdentity(const char* key, const std::function<std::string(std::string uuid)>& make) {
    // An empty value counts as no identity. A new one is stored before it is returned, so later
    // calls find it and skip `make`.
    std::string identity = SealedPreferences::Get(key);
    if (identity.empty()) {
        identity = make(Encoding::NewUuid());
        SealedPreferences::Set(key, identity);
    }
    return identity;
}

/// Only the stand-in's own Google account signs in; the game services have no stand-in.
bool IsLocalGoogle(const SignInCredential& credential) {
    return credential.kind == SignInCredential::Kind::GoogleIdToken && !credential.secret.empty() &&
           credential.secret == LocalSignIn::GoogleAccount();
}

}  // namespace

void LocalSignIn::SignInWithCredential(const SignInCredential& credential, UserResult onResult) {
    if (!IsLocalGoogle(credential)) {
        onResult(SignInOutcome::Failed, std::nullopt);
        return;
    }
    // The account id becomes the user id, so a Google sign-in leaves the guest's user id behind,
    // while linking keeps it.
    currentUser = SignInUser{.userId = credential.secret, .providerIds = {credential.ProviderId()}};
    onResult(SignInOutcome::Succeeded, currentUser);
}

void LocalSignIn::LinkWithCredential(const SignInCredential& credential, UserResult onResult) {
    const bool linkedAlready =
        currentUser && std::ranges::find(currentUser->providerIds, credential.ProviderId()) !=
                           currentUser->providerIds.end();
    // Getting past this test means there is a user, which the `push_back` below relies on, and
    // keeps a provider from being listed twice.
    if (!currentUser || linkedAlready || !IsLocalGoogle(credential)) {
        onResult(SignInOutcome::Failed, std::nullopt);
        return;
    }
    currentUser->providerIds.push_back(credential.ProviderId());
    onResult(SignInOutcome::Succeeded, currentUser);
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
    onResult(SignInOutcome::Succeeded, GoogleAccount());
}

void LocalSignIn::PlayGamesAuthenticate(std::function<void(bool, bool)> onResult) {
    onResult(false, false);
}

void LocalSignIn::RequestServerAuthCode(bool /*forceRefresh*/, std::function<void(std::string)> onResult) {
    onResult("");
}

std::string LocalSignIn::GuestId() {
    // The sealed copy is written before the clear one is deleted. It replaces any sealed id
    // already there, and `SealedIdentity` below then finds it instead of making a new guest.
    if (Preferences::HasKey(CLEAR_GUEST_ID_KEY)) {
        SealedPreferences::Set(GUEST_ID_KEY, Preferences::GetString(CLEAR_GUEST_ID_KEY));
        Preferences::DeleteKey(CLEAR_GUEST_ID_KEY);
        Preferences::Flush();
    }
    return SealedIdentity(GUEST_ID_KEY, [](std::string uuid) { return uuid; });
}

std::string LocalSignIn::GoogleAccount() {
    // An identity of an older version, without its stamp, still signs in, though it clears no mission.
    return SealedIdentity(GOOGLE_ACCOUNT_KEY, [](std::string uuid) {
        // Runs only when no account is stored, so a later change of `tokenKey` leaves an existing
        // account as it is.
        return vantel::LocalSignInKeys::Make(uuid, Settings::Current().tokenKey);
    });
}

}  // namespace ember
