#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ember {

/// A user of the sign-in service.
struct SignInUser {
    std::string userId;
    /// The providers linked to it, such as "google.com".
    std::vector<std::string> providerIds;
};

/// How a call to the sign-in service ended.
enum class SignInOutcome {
    Succeeded,
    Failed,
    Canceled
};

/// A provider's proof of a sign-in, which the sign-in service turns into a user.
struct SignInCredential {
    enum class Kind {
        GoogleIdToken,
        PlayGamesAuthCode
    };

    Kind kind = Kind::GoogleIdToken;
    std::string secret;

    /// The provider id that the sign-in service gives this kind.
    std::string ProviderId() const;
};

/// The hosted sign-in service and the two identity providers that feed it: Google account sign-in and
/// Google's game services. Every answer comes on the main thread.
class SignInService {
public:
    using UserResult = std::function<void(SignInOutcome, std::optional<SignInUser>)>;

    static constexpr const char* GOOGLE_PROVIDER_ID = "google.com";
    static constexpr const char* PLAY_GAMES_PROVIDER_ID = "playgames.google.com";

    virtual ~SignInService() = default;

    // The sign-in service
    virtual void CheckDependencies(std::function<void(bool available)> onResult) = 0;
    virtual std::optional<SignInUser> CurrentUser() const = 0;
    virtual void SignInAnonymously(UserResult onResult) = 0;
    virtual void SignInWithCredential(const SignInCredential& credential, UserResult onResult) = 0;
    virtual void LinkWithCredential(const SignInCredential& credential, UserResult onResult) = 0;
    virtual void Unlink(const std::string& providerId, UserResult onResult) = 0;
    virtual void SignOut() = 0;

    // Google account sign-in; the result is the id token
    virtual bool IsGoogleConfigured() const = 0;
    virtual void ConfigureGoogle(const std::string& webClientId) = 0;
    virtual void GoogleSignIn(std::function<void(SignInOutcome, std::string idToken)> onResult) = 0;
    virtual void GoogleSignOut() = 0;

    // Google's game services
    virtual void ActivatePlayGames() = 0;
    virtual void PlayGamesAuthenticate(std::function<void(bool succeeded, bool authenticated)> onResult) = 0;
    /// Empty when the platform gives none.
    virtual void RequestServerAuthCode(bool forceRefresh, std::function<void(std::string)> onResult) = 0;
};

/// The sign-in service of a game that reaches no one: a guest identity, made at the first sign-in and kept in
/// the preferences, so that the same account comes back on every run. Google stands in as one account of
/// this installation, which signs in and links; the game services are not there, and say so by failing. Both
/// identities find an account, so they are kept sealed.
class LocalSignIn : public SignInService {
public:
    static constexpr const char* GUEST_ID_KEY = "LocalSignInGuestKey";
    /// Where older versions kept the identity in the clear.
    static constexpr const char* CLEAR_GUEST_ID_KEY = "LocalSignInGuestId";
    static constexpr const char* GOOGLE_ACCOUNT_KEY = "LocalSignInGoogleAccount";

    void CheckDependencies(std::function<void(bool)> onResult) override { onResult(true); }
    std::optional<SignInUser> CurrentUser() const override { return currentUser; }
    void SignInAnonymously(UserResult onResult) override;
    void SignInWithCredential(const SignInCredential& credential, UserResult onResult) override;
    void LinkWithCredential(const SignInCredential& credential, UserResult onResult) override;
    void Unlink(const std::string& providerId, UserResult onResult) override;
    void SignOut() override { currentUser.reset(); }

    bool IsGoogleConfigured() const override { return googleConfigured; }
    void ConfigureGoogle(const std::string& /*webClientId*/) override { googleConfigured = true; }
    void GoogleSignIn(std::function<void(SignInOutcome, std::string)> onResult) override;
    void GoogleSignOut() override {}

    void ActivatePlayGames() override {}
    void PlayGamesAuthenticate(std::function<void(bool, bool)> onResult) override;
    void RequestServerAuthCode(bool forceRefresh, std::function<void(std::string)> onResult) override;

    /// The guest id of this installation, made on first use. One that an older version left in the clear is
    /// sealed the first time it is read.
    static std::string GuestId();
    /// The id of the stand-in's Google account, which is also its id token.
    static std::string GoogleAccount();

private:
    std::optional<SignInUser> currentUser;
    bool googleConfigured = false;
};

}  // namespace ember
