#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ember {

/// How a device sign-in ended.
enum class LoginResultType {
    SUCCESS = 0,
    FAIL = 1,
    DUPLICATE = 2,
};

/// The device's sign-in with a provider, which gives the auth key that the backend login uses. This build has
/// no platform service, so only the guest sign-in succeeds: its key belongs to this installation.
class SignInWrapper {
public:
    using Finished = std::function<void(LoginResultType, const std::string& authKey)>;

    /// Absent until the title has made it.
    static SignInWrapper* Find();
    static SignInWrapper& Instance();

    void Init();
    bool IsInitDone() const { return isInitDone; }

    void SignInWithAnonymous(const Finished& onFinish);
    /// Google account and Play Games sign-in need the platform, which is not there: both fail.
    void SignInWithGoogle(const Finished& onFinish);
    void SignInWithGooglePlayPlatform(const Finished& onFinish);

    /// With `includingServiceUser`, the guest key is forgotten too, so the next guest is a new player.
    void SignOut(bool includingServiceUser);

private:
    bool isInitDone = false;
};

}  // namespace ember
