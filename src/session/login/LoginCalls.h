#pragma once

#include <functional>
#include <optional>
#include <string>

#include "sdk/auth/AuthRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// Logs the session in, and links and unlinks the account's sign-in providers.
class LoginCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    /// Logs in with the session's provider and settles the character in play. Gives the access token, and
    /// tells `onResult` whether there is one. An empty token counts: the backend does not serve this build,
    /// and the player has been sent to the store.
    Task<std::optional<std::string>> LoginVantel(std::string authKey, std::function<void(bool)> onResult);

    Task<vantel::ResponsePostAuthProviderFind> FindProvider(vantel::LoginProviderKey key, std::string authKey,
                                                            CancellationToken token);
    Task<vantel::Vantel409Exception> LinkUserAsync(vantel::LoginProviderKey key, std::string authKey,
                                                   CancellationToken token);

    /// Takes the provider by its name, such as "Gmail". 0 is success.
    Task<int> UnlinkUserAsync(const std::string& providerName, CancellationToken token);

private:
    Task<bool> LogIn(std::string authKey);
};

}  // namespace ember
