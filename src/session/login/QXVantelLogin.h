#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/auth/VantelLogin.h"

namespace ember {

/// The game's facade over the SDK's login. It logs in with what the sign-in service gave, creating the
/// account on first use, and forwards the account's other calls.
class QXVantelLogin : public Object {
public:
    using LoginProviderKey = vantel::LoginProviderKey;
    using ServerKey = vantel::ServerKey;
    using Outcome = vantel::Vantel409Exception;

    /// The access token. Absent when the login failed, and empty when the backend does not serve this build.
    using LoginResult = std::optional<std::string>;

    void SetProviderKey(LoginProviderKey key) { providerKey = key; }

    /// The sign-in service's id of the player. It is the credential, and is never logged.
    void SetProviderValue(std::string authKey) { providerValue = std::move(authKey); }

    /// Forgets the provider, and waits until one is set.
    Task<LoginProviderKey> GetProviderKey(CancellationToken token);

    Task<LoginResult> LoginAsync(LoginProviderKey key, CancellationToken token);

    Task<vantel::ResponsePostAuthProviderFind> FindProvider(LoginProviderKey key, std::string authKey,
                                                            CancellationToken token);
    Task<Outcome> LinkUserAsync(LoginProviderKey key, std::string authKey, CancellationToken token);
    Task<std::optional<vantel::ResponseGetCheaterData>> CheckCheater(CancellationToken token);

    Task<std::vector<vantel::Character>> GetCharacterListAsync(ServerKey serverKey, CancellationToken token);
    Task<Outcome> CreateCharacterAsync(ServerKey serverKey, std::string nickname, CancellationToken token);
    Task<Outcome> CreateCharacterNoNickNameAsync(ServerKey serverKey, CancellationToken token);
    Task<Outcome> CreateServerCharacterAsync(ServerKey serverKey, std::string nickname, int server,
                                             CancellationToken token);

    int64_t UserId() const { return Sdk().UserId(); }
    bool IsTester() const { return Sdk().IsTester(); }
    bool IsBanned() const { return Sdk().IsBanned(); }
    /// Whether the last sign-up was refused for want of an invitation: the backend runs alone, and its
    /// operator admits only the players whom it invited.
    bool IsUninvited() const { return isUninvited; }

private:
    static vantel::VantelLogin& Sdk() { return vantel::VantelLogin::Get(); }

    Task<LoginResult> LogInOrSignUp(LoginProviderKey key, CancellationToken token);
    Task<LoginResult> CheckService(CancellationToken token);
    Task<LoginResult> SignUp(LoginProviderKey key, CancellationToken token);

    /// Keeps the token, and is false when there is none.
    Task<bool> LogIn(LoginProviderKey key, CancellationToken token);

    LoginProviderKey providerKey{};
    std::string providerValue;
    LoginResult accessToken;
    bool isUninvited = false;
};

}  // namespace ember
