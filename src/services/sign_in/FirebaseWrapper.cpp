/*
 * Carries a sign-in, link or unlink through the installed service and reports its end to one
 * stored callback. Begin stores that callback, the service's answers lead from step to step, and
 * Finish reports the result. Google sign-in yields an id token and Play Games an auth code; either
 * becomes a credential that signs in or links to the current user. A successful link leaves its
 * user in linkedUser, where a later unlink finds the provider to remove.
 */
#include "services/sign_in/FirebaseWrapper.h"

#include "core/log/DebugWrapper.h"
#include "engine/base/Resettable.h"
#include "sdk/auth/AuthRecords.h"
#include "services/analytics/FirebaseLogger.h"
#include "services/ports/Session.h"

namespace ember {
namespace {

using vantel::LoginProviderKey;

// Joins the callback's two arguments into one value that a coroutine can await. The user is
// optional whatever the outcome, so both need checking.
struct UserAnswer {
    SignInOutcome outcome = SignInOutcome::Failed;
    std::optional<SignInUser> user;
};

// The wrapper's constructor moves this out and leaves null, so a service installed after the
// wrapper exists does not reach it.
Resettable<std::unique_ptr<SignInService>> installedService;
Resettable<FirebaseWrapper> instance;

/// The service's answer, as a task.
Task<UserAnswer> AnswerOf(const std::function<void(SignInService::UserResult)>& ask) {
    CompletionSource<UserAnswer> source;
    // The callback holds its own copy of the source, since the answer may come after this function
    // has returned.
    ask([source](SignInOutcome outcome, std::optional<SignInUser> user) {
        source.SetResult(UserAnswer{outcome, std::move(user)});
    });
    return source.GetTask();
}

std::string IdOf(const std::optional<SignInUser>& user) {
    return user ? user->userId : "";
}

}  // namespace

FirebaseWrapper::FirebaseWrapper()
    : service(*installedService ? std::move(*installedService) : std::make_unique<LocalSignIn>()) {}

FirebaseWrapper::~FirebaseWrapper() = default;

FirebaseWrapper& FirebaseWrapper::Instance() {
    return *instance;
}

void FirebaseWrapper::InstallService(std::unique_ptr<SignInService> newService) {
    *installedService = std::move(newService);
}

// Missing dependencies are not reported to anyone: isInitDone keeps its value, and while it is
// false anonymous and Google sign-ins end with FAIL.
void FirebaseWrapper::Init() {
    service->CheckDependencies(Callback(this, [this](bool available) {
        if (!available) {
            return;
        }
        FirebaseLogger::SetIsFirebaseInitDone(true);
        isInitDone = true;
        FirebaseLogger::Instance().Service().SetCollectionEnabled(true);
    }));
}

void FirebaseWrapper::SignInWithAnonymous(FinishLogin onFinishLogin) {
    FirebaseWrapper& self = Instance();
    // Comes before the readiness check because Finish reports to the stored callback; in the other
    // order the FAIL would go to the previous caller.
    self.Begin(std::move(onFinishLogin));
    if (!self.isInitDone) {
        self.Finish(FirebaseLoginType::FAIL);
        return;
    }
    self.service->SignInAnonymously(Callback(&self, &FirebaseWrapper::OnSignedIn));
}

void FirebaseWrapper::SignInWithGoogle(FinishLogin onFinishLogin, bool isLink) {
    FirebaseWrapper& self = Instance();
    self.Begin(std::move(onFinishLogin));
    if (!self.isInitDone) {
        self.Finish(FirebaseLoginType::FAIL);
        return;
    }
    // Kept in a member because the id token arrives in a later callback, where ContinueWithIdToken
    // reads it to choose between linking and signing in.
    self.isLink = isLink;
    if (!self.service->IsGoogleConfigured()) {
        self.service->ConfigureGoogle(webClientId);
    }
    if (isLink) {
        // Offers the choice of account again.
        self.service->GoogleSignOut();
    }
    self.BeginGoogleSignIn(false);
}

void FirebaseWrapper::SignInWithGooglePlayPlatform(FinishLogin onFinishLogin, bool link) {
    FirebaseWrapper& self = Instance();
    // Activation happens once per wrapper, however many sign-ins follow.
    if (!self.isPlayGamesInitialized) {
        self.service->ActivatePlayGames();
        self.isPlayGamesInitialized = true;
    }
    self.Begin(std::move(onFinishLogin));
    self.service->PlayGamesAuthenticate(Callback(&self, [&self, link](bool succeeded, bool authenticated) {
        if (!succeeded || !authenticated) {
            self.Finish(FirebaseLoginType::FAIL, "");
            return;
        }
        self.RequestAuthCodeAndLogin(link);
    }));
}

// The Google account is signed out in either case; the service's own session ends only with
// firebaseOff.
void FirebaseWrapper::SignOut(bool firebaseOff) {
    FirebaseWrapper& self = Instance();
    self.service->GoogleSignOut();
    if (firebaseOff) {
        self.service->SignOut();
    }
}

// Neither unlink calls Begin, so the result goes to the callback of the latest sign-in or link.
Task<> FirebaseWrapper::UnlinkWithCurrentUserOnGmail() {
    return Instance().Unlink(SignInService::GOOGLE_PROVIDER_ID);
}

Task<> FirebaseWrapper::UnlinkWithFirebase() {
    FirebaseWrapper& self = Instance();
    if (!self.linkedUser || self.linkedUser->providerIds.empty()) {
        // Nothing was linked in this run; the caller still hears of it.
        self.Finish(FirebaseLoginType::FAIL);
        return Task<>();
    }
    // Takes the last provider in the list: with "a" and "b" linked, "b" is removed.
    return self.Unlink(self.linkedUser->providerIds.back());
}

// Anonymous and Google sign-ins fail from here on until Init succeeds again; a user already signed
// in is left alone.
void FirebaseWrapper::StopFireBase() {
    Instance().isInitDone = false;
}

void FirebaseWrapper::Begin(FinishLogin newOnFinishLogin) {
    // The caller of an unfinished sign-in is told that it ended, so that it never waits for good.
    if (isWaiting) {
        // Must run before the assignment below, so that FAIL reaches the old callback and not the
        // new one.
        Finish(FirebaseLoginType::FAIL);
    }
    onFinishLogin = std::move(newOnFinishLogin);
    isWaiting = true;
}

void FirebaseWrapper::Finish(FirebaseLoginType type, const std::string& userId) {
    // Cleared before the callback runs: a callback that starts another sign-in would otherwise
    // find this one still waiting, and Begin would report it a second time.
    isWaiting = false;
    // Kept, since a later unlink reports to it.
    const FinishLogin callback = onFinishLogin;
    // The local copy stays valid even when the callback starts a sign-in that overwrites
    // onFinishLogin.
    if (callback) {
        callback(type, userId);
    }
}

// Serves both anonymous and credential sign-ins. A success without a user counts as a failure,
// since there is no id to report.
void FirebaseWrapper::OnSignedIn(SignInOutcome outcome, const std::optional<SignInUser>& user) {
    if (outcome != SignInOutcome::Succeeded || !user) {
        Finish(FirebaseLoginType::FAIL);
        return;
    }
    connectUser = user;
    Finish(FirebaseLoginType::SUCCESS, user->userId);
}

// The flag picks the handler, which limits the chain to two attempts: after false a failure starts
// the second attempt, after true it ends with FAIL. An exception from the call itself ends the
// sign-in at once, even on the first attempt.
void FirebaseWrapper::BeginGoogleSignIn(bool isRetry) {
    try {
        service->GoogleSignIn(Callback(this, isRetry
                                                 ? &FirebaseWrapper::OnGoogleAuthenticationFinished
                                                 : &FirebaseWrapper::OnGoogleAuthenticationFinishedSilently));
    } catch (const std::exception& error) {
        DebugWrapper::LogErrorFormat("Singin width google Exception:{0}", error.what());
        Finish(FirebaseLoginType::FAIL);
    }
}

void FirebaseWrapper::OnGoogleAuthenticationFinishedSilently(SignInOutcome outcome,
                                                             const std::string& idToken) {
    // A cancelled first attempt also leads to the second one, as only success is told apart here.
    if (outcome != SignInOutcome::Succeeded) {
        BeginGoogleSignIn(true);
        return;
    }
    ContinueWithIdToken(idToken);
}

void FirebaseWrapper::OnGoogleAuthenticationFinished(SignInOutcome outcome, const std::string& idToken) {
    if (outcome != SignInOutcome::Succeeded) {
        Finish(FirebaseLoginType::FAIL);
        return;
    }
    ContinueWithIdToken(idToken);
}

void FirebaseWrapper::ContinueWithIdToken(const std::string& idToken) {
    if (isLink) {
        LinkWithFirebase(LoginProviderKey::Gmail, idToken);
    } else {
        SignInFirebase(LoginProviderKey::Gmail, idToken);
    }
}

void FirebaseWrapper::RequestAuthCodeAndLogin(bool link) {
    service->RequestServerAuthCode(true, Callback(this, [this, link](const std::string& authCode) {
                                       if (authCode.empty()) {
                                           // NO_AUTH_CODE travels in the place of the user id, so
                                           // a caller can tell this failure from the others.
                                           Finish(FirebaseLoginType::FAIL, NO_AUTH_CODE);
                                       } else if (link) {
                                           LinkWithFirebase(LoginProviderKey::Google, authCode);
                                       } else {
                                           SignInFirebase(LoginProviderKey::Google, authCode);
                                       }
                                   }));
}

void FirebaseWrapper::SignInFirebase(LoginProviderKey key, const std::string& authCode) {
    const std::optional<SignInCredential> credential = CreateCredential(key, authCode);
    if (!credential) {
        Finish(FirebaseLoginType::FAIL);
        return;
    }
    service->SignInWithCredential(*credential, Callback(this, &FirebaseWrapper::OnSignedIn));
}

Task<> FirebaseWrapper::LinkWithFirebase(LoginProviderKey key, std::string authCode) {
    // Cleared first, so that a failed link does not leave the user of an earlier one for
    // UnlinkWithFirebase to act on.
    linkedUser.reset();
    const std::optional<SignInCredential> credential = CreateCredential(key, authCode);
    if (!credential) {
        Finish(FirebaseLoginType::FAIL);
        co_return;
    }

    // Linking needs a current user. Without one, a recorded Guest is signed in anonymously first,
    // while a recorded Google account, for instance, ends with FAIL.
    if (!service->CurrentUser()) {
        // Only a guest may be given a user to link to.
        if (RecordedLoginProvider() != LoginProviderKey::Guest) {
            Finish(FirebaseLoginType::FAIL);
            co_return;
        }
        const UserAnswer guest =
            co_await AnswerOf([this](SignInService::UserResult done) { service->SignInAnonymously(done); });
        if (guest.outcome != SignInOutcome::Succeeded) {
            Finish(FirebaseLoginType::FAIL);
            co_return;
        }
    }

    const SignInCredential proof = *credential;
    const UserAnswer linked = co_await AnswerOf(
        [this, proof](SignInService::UserResult done) { service->LinkWithCredential(proof, done); });
    // Only a cancelled link reports FAIL here; a failed one, or a success that brings no user,
    // reports DUPLICATE.
    if (linked.outcome == SignInOutcome::Canceled) {
        Finish(FirebaseLoginType::FAIL);
    } else if (linked.outcome == SignInOutcome::Failed || !linked.user) {
        Finish(FirebaseLoginType::DUPLICATE);
    } else {
        linkedUser = linked.user;
        Finish(FirebaseLoginType::SUCCESS, linked.user->userId);
    }
}

std::optional<SignInCredential> FirebaseWrapper::CreateCredential(LoginProviderKey key,
                                                                  const std::string& authCode) {
    // The two keys are easily confused: Gmail goes with the id token of Google sign-in, Google
    // with the Play Games auth code. Other providers have no credential, which the callers turn
    // into FAIL.
    switch (key) {
        case LoginProviderKey::Gmail:
            return SignInCredential{SignInCredential::Kind::GoogleIdToken, authCode};
        case LoginProviderKey::Google:
            return SignInCredential{SignInCredential::Kind::PlayGamesAuthCode, authCode};
        default:
            return std::nullopt;
    }
}

// The id is taken by value because UnlinkWithFirebase passes an element of linkedUser, which the
// reset below destroys.
Task<> FirebaseWrapper::Unlink(std::string providerId) {
    const UserAnswer answer = co_await AnswerOf(
        [this, providerId](SignInService::UserResult done) { service->Unlink(providerId, done); });
    if (answer.outcome != SignInOutcome::Succeeded) {
        Finish(FirebaseLoginType::FAIL);
        co_return;
    }
    // After this a second UnlinkWithFirebase ends with FAIL instead of asking for the same
    // provider again.
    linkedUser.reset();
    Finish(FirebaseLoginType::SUCCESS, IdOf(answer.user));
}

}  // namespace ember
