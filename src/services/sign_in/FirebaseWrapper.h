#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Object.h"
#include "engine/async/Task.h"
#include "engine/base/Enum.h"
#include "services/sign_in/SignInService.h"

namespace ember::vantel {
enum class LoginProviderKey;
}

namespace ember {

/// How a sign-in, link or unlink ended.
NAMED_ENUM(FirebaseLoginType,
    SUCCESS,
    FAIL,
    DUPLICATE,  // the credential belongs to another account
);

/// The game's one door to the sign-in service and its two identity providers. It turns each provider's
/// result into a user and tells its caller how it went, with the user's id, which is the account's auth key
/// for the backend login. Every call ends in exactly one callback: a call that cannot start says `FAIL`.
class FirebaseWrapper : public Object {
public:
    using FinishLogin = std::function<void(FirebaseLoginType, const std::string&)>;

    /// A build setting: the OAuth web client of the game's Google sign-in project.
    static constexpr const char* webClientId =
        "000000000000-localsigninwebclient000000000000.apps.googleusercontent.com";
    static constexpr const char* NO_AUTH_CODE = "authCode is null";

    FirebaseWrapper();
    ~FirebaseWrapper() override;

    static FirebaseWrapper& Instance();
    /// The service that serves; the local guest one unless another is installed before the first use.
    static void InstallService(std::unique_ptr<SignInService> service);

    void Init();
    bool IsInitDone() const { return isInitDone; }

    static void SignInWithAnonymous(FinishLogin onFinishLogin);
    static void SignInWithGoogle(FinishLogin onFinishLogin, bool isLink);
    static void SignInWithGooglePlayPlatform(FinishLogin onFinishLogin, bool link);
    static void SignOut(bool firebaseOff);
    /// Report to the callback of the latest sign-in.
    static Task<> UnlinkWithCurrentUserOnGmail();
    static Task<> UnlinkWithFirebase();
    /// A hook for the store screens after a purchase; the sign-in service has nothing to do with it.
    static void LogBoughtStoreItemEvent(int64_t /*storeId*/) {}
    static void StopFireBase();

    const std::optional<SignInUser>& ConnectUser() const { return connectUser; }
    const std::optional<SignInUser>& LinkedUser() const { return linkedUser; }

private:
    void Begin(FinishLogin onFinishLogin);
    void Finish(FirebaseLoginType type, const std::string& userId = {});
    void OnSignedIn(SignInOutcome outcome, const std::optional<SignInUser>& user);
    void BeginGoogleSignIn(bool isRetry);
    void OnGoogleAuthenticationFinishedSilently(SignInOutcome outcome, const std::string& idToken);
    void OnGoogleAuthenticationFinished(SignInOutcome outcome, const std::string& idToken);
    void ContinueWithIdToken(const std::string& idToken);
    void RequestAuthCodeAndLogin(bool link);
    void SignInFirebase(vantel::LoginProviderKey key, const std::string& authCode);
    Task<> LinkWithFirebase(vantel::LoginProviderKey key, std::string authCode);
    static std::optional<SignInCredential> CreateCredential(vantel::LoginProviderKey key,
                                                            const std::string& authCode);
    Task<> Unlink(std::string providerId);

    std::unique_ptr<SignInService> service;
    bool isInitDone = false;
    bool isPlayGamesInitialized = false;
    std::optional<SignInUser> connectUser;
    std::optional<SignInUser> linkedUser;
    FinishLogin onFinishLogin;
    /// A sign-in has started and not yet called back.
    bool isWaiting = false;
    bool isLink = false;
};

}  // namespace ember
