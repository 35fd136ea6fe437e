/*
 * Takes a login from the sign-in service's key to a session that holds a token and has had its
 * character checked. `LoginVantel` reports the outcome of `LogIn` through both the callback and
 * the return value. The token lives in the session, as does the login object that does the work;
 * finding and linking a provider go to that object, while unlinking goes to the account requests.
 */
#include "session/login/LoginCalls.h"

#include "core/log/DebugWrapper.h"
#include "sdk/cloud/account/AccountRequests.h"
#include "session/QXVantelManager.h"
#include "session/characters/CharacterCalls.h"
#include "session/login/QXVantelLogin.h"

namespace ember {
namespace {

void LogFailure(std::string_view reason) {
    DebugWrapper::LogErrorFormat("[QXVANTEL]반텔 로그인 실패 - {0}", reason);
}

}  // namespace

Task<std::optional<std::string>> LoginCalls::LoginVantel(std::string authKey,
                                                         std::function<void(bool)> onResult) {
    try {
        if (co_await LogIn(std::move(authKey))) {
            onResult(true);
            co_return session.AccessToken();
        }
    } catch (const std::exception& error) {
        LogFailure(error.what());
    }

    // Reached by a login that gave no token and by a caught exception alike, so the caller cannot
    // tell the two apart.
    onResult(false);
    co_return std::nullopt;
}

Task<bool> LoginCalls::LogIn(std::string authKey) {
    const vantel::LoginProviderKey provider = session.LoginProviderKey();
    // Must come before `LoginAsync`, which is given only the provider and reads the value kept
    // here.
    session.Login().SetProviderValue(std::move(authKey));
    DebugWrapper::LogFormat("[QXVANTEL]반텔 액세스토큰 반환 시도 - {0}", provider);

    // Stored before the test, so a failed attempt also replaces the token of an earlier login.
    session.SetAccessToken(co_await session.Login().LoginAsync(provider, Token()));
    if (!session.AccessToken()) {
        LogFailure("액세스 토큰 설정 실패");
        co_return false;
    }

    // An account without a character is logged in all the same.
    co_await session.Of<CharacterCalls>().CheckCharacter();
    DebugWrapper::Log("[QXVANTEL]반텔 로그인 완료");
    co_return true;
}

Task<vantel::ResponsePostAuthProviderFind> LoginCalls::FindProvider(vantel::LoginProviderKey key,
                                                                    std::string authKey,
                                                                    CancellationToken token) {
    return session.Login().FindProvider(key, std::move(authKey), token);
}

Task<vantel::Vantel409Exception> LoginCalls::LinkUserAsync(vantel::LoginProviderKey key, std::string authKey,
                                                           CancellationToken token) {
    return session.Login().LinkUserAsync(key, std::move(authKey), token);
}

Task<int> LoginCalls::UnlinkUserAsync(const std::string& providerName, CancellationToken token) {
    return Cloud<vantel::AccountRequests>().UnlinkUser(providerName, token);
}

}  // namespace ember
