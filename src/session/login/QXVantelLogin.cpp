/*
 * Gets an access token for the player's sign-in, and creates the account when the login finds
 * none. `LoginAsync` clears the last attempt and starts the chain: `LogIn` asks the SDK for a
 * token, then a known account goes through `CheckService` and an unknown one through `SignUp`,
 * which logs in a second time. The steps share `providerValue`, which must be set beforehand, and
 * `accessToken`, which `LogIn` alone fills. The character and provider calls pass straight to the
 * SDK.
 */
#include "session/login/QXVantelLogin.h"

#include "core/log/DebugWrapper.h"
#include "engine/async/Wait.h"
#include "engine/base/Strings.h"
#include "services/deep_links/SingularDeepLinkManager.h"
#include "session/ports/Title.h"

namespace ember {
namespace {

constexpr TextId BUILD_NOT_SERVED_TEXT{12266};
/// A backend that runs alone refuses a sign-up without its operator's invitation as forbidden.
constexpr int UNINVITED_CODE = 403;
constexpr const char* TOKEN_SET_MESSAGE = "[QXVANTEL] 액세스 토큰 설정 완료";

void LogFailure(std::string_view reason) {
    DebugWrapper::LogErrorFormat("[QXVANTEL] 액세스 토큰 설정 실패 - {0}", reason);
}

}  // namespace

Task<vantel::LoginProviderKey> QXVantelLogin::GetProviderKey(CancellationToken token) {
    // Without this, a key left over from before would end the wait at once and come back as the
    // new choice. `SetProviderKey` or `LoginAsync` ends the wait by storing another key.
    providerKey = LoginProviderKey::Undefined;
    co_await WaitWhile(Callback(this, [this] { return providerKey == LoginProviderKey::Undefined; }), token);
    co_return providerKey;
}

Task<QXVantelLogin::LoginResult> QXVantelLogin::LoginAsync(LoginProviderKey key, CancellationToken token) {
    providerKey = key;
    DebugWrapper::LogFormat("[QXVANTEL] 액세스 토큰 설정 시도 - {0}", key);

    // The token of an earlier attempt must not pass for the result of this one.
    accessToken.reset();
    // Only `SignUp` writes this again, so without the reset an earlier refusal would outlive a
    // login that never gets that far.
    isUninvited = false;
    try {
        co_return co_await LogInOrSignUp(key, token);
    } catch (const std::exception& error) {
        LogFailure(error.what());
        // Whatever `LogIn` had kept by then: nothing if the login itself threw, the token if
        // `CheckService` did.
        co_return accessToken;
    }
}

Task<QXVantelLogin::LoginResult> QXVantelLogin::LogInOrSignUp(LoginProviderKey key, CancellationToken token) {
    const bool hasAccount = co_await LogIn(key, token);
    // Asked before `hasAccount`, so that a banned player gets no token and is not taken for a new
    // one and sent to `SignUp`.
    if (IsBanned()) {
        co_return std::nullopt;
    }
    if (hasAccount) {
        co_return co_await CheckService(token);
    }

    // A Play Games sign-in only reaches an account that it already has.
    if (key == LoginProviderKey::Google) {
        co_return std::nullopt;
    }
    co_return co_await SignUp(key, token);
}

Task<bool> QXVantelLogin::LogIn(LoginProviderKey key, CancellationToken token) {
    const LoginResult result = co_await Sdk().QXLoginAsync(key, providerValue, token);
    // A blank token counts as none, so an answer of "  " is treated like a missing one. This keeps
    // the empty string free for `CheckService`, which uses it as a result of its own.
    accessToken = result && !IsBlank(*result) ? result : std::nullopt;
    co_return accessToken.has_value();
}

Task<QXVantelLogin::LoginResult> QXVantelLogin::CheckService(CancellationToken token) {
    const vantel::ResponsePostUser user = co_await Sdk().QxLoadUserAsync(token);
    if (user.error.error) {
        LogFailure(user.error.error->systemMessage);
        co_return std::nullopt;
    }
    if (!user.isService) {
        OpenMarketOnTitle(BUILD_NOT_SERVED_TEXT);
        // Empty but present, so callers can tell it from a failure. `accessToken` itself keeps the
        // real token.
        co_return "";
    }

    DebugWrapper::Log(TOKEN_SET_MESSAGE);
    co_return accessToken;
}

Task<QXVantelLogin::LoginResult> QXVantelLogin::SignUp(LoginProviderKey key, CancellationToken token) {
    DebugWrapper::Log("[QXVANTEL] 기존 계정이 없음 - 유저 생성 시도");
    const Outcome creation = co_await Sdk().QXCreateUserAsync(
        key, providerValue, SingularDeepLinkManager::CachedInviteCode(), token);
    // Code 403 sets the flag, while 409, for instance, leaves it false. It is set before the error
    // return so that `IsUninvited` can explain the failure afterwards.
    isUninvited = creation.error && creation.error->code == UNINVITED_CODE;
    if (creation.error) {
        LogFailure(creation.error->systemMessage);
        co_return std::nullopt;
    }

    DebugWrapper::Log("[QXVANTEL] 유저 생성 완료 및 로그인 시도");
    // The token is not taken from the creation's answer, so the same credentials log in again. If
    // that gives none, the result is absent.
    if (co_await LogIn(key, token)) {
        DebugWrapper::Log("[QXVANTEL] 신규 계정 액세스 토큰 설정 완료");
        DebugWrapper::Log(TOKEN_SET_MESSAGE);
    }
    co_return accessToken;
}

Task<vantel::ResponsePostAuthProviderFind> QXVantelLogin::FindProvider(LoginProviderKey key,
                                                                       std::string authKey,
                                                                       CancellationToken token) {
    return Sdk().FindProvider(key, std::move(authKey), token);
}

Task<QXVantelLogin::Outcome> QXVantelLogin::LinkUserAsync(LoginProviderKey key, std::string authKey,
                                                          CancellationToken token) {
    return Sdk().LinkUserAsync(key, std::move(authKey), token);
}

Task<std::optional<vantel::ResponseGetCheaterData>> QXVantelLogin::CheckCheater(CancellationToken token) {
    return Sdk().CheckCheater(token);
}

Task<std::vector<vantel::Character>> QXVantelLogin::GetCharacterListAsync(ServerKey serverKey,
                                                                          CancellationToken token) {
    return Sdk().GetCharacterListAsync(serverKey, token);
}

Task<QXVantelLogin::Outcome> QXVantelLogin::CreateCharacterAsync(ServerKey serverKey, std::string nickname,
                                                                 CancellationToken token) {
    return Sdk().CreateCharacterAsync(serverKey, std::move(nickname), token);
}

Task<QXVantelLogin::Outcome> QXVantelLogin::CreateCharacterNoNickNameAsync(ServerKey serverKey,
                                                                           CancellationToken token) {
    return Sdk().CreateCharacterNoNickNameAsync(serverKey, token);
}

Task<QXVantelLogin::Outcome> QXVantelLogin::CreateServerCharacterAsync(ServerKey serverKey,
                                                                       std::string nickname, int server,
                                                                       CancellationToken token) {
    return Sdk().CreateServerCharacterAsync(serverKey, std::move(nickname), server, token);
}

}  // namespace ember
