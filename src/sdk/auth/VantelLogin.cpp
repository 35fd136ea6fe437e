#include "sdk/auth/VantelLogin.h"

#include "engine/base/Log.h"
#include "engine/base/Resettable.h"
#include "engine/base/Strings.h"
#include "sdk/auth/LocalCaching.h"
#include "sdk/util/VantelSdkUtils.h"

namespace ember::vantel {
namespace {

constexpr const char* NO_CREDENTIALS_MESSAGE = "아이디 / 비번 미입력";

Resettable<std::unique_ptr<VantelLogin>> instance;

VantelLogin::ProviderValue NewProviderValue(LoginProviderKey key) {
    switch (key) {
        case LoginProviderKey::Guest:
            return LocalCaching::GetGuestToken();
        case LoginProviderKey::Google:
            return "TEMP_GOOGLE_LOGIN";
        case LoginProviderKey::Apple:
            return "TEMP_APPLE_LOGIN";
        default:
            return std::nullopt;
    }
}

void LogFailure(const std::string& operation, const std::exception& error) {
    Log::Warning(operation + " failed: " + error.what());
}

}  // namespace

VantelLogin& VantelLogin::Get() {
    if (!*instance) {
        instance = std::make_unique<VantelLogin>();
    }
    return **instance;
}

void VantelLogin::Release() {
    instance->reset();
}

Task<ResponsePostAuthProviderFind> VantelLogin::FindProvider(LoginProviderKey key, std::string authKey,
                                                             CancellationToken token) {
    return requests.RequestPostFindAsync(key, authKey, token);
}

Task<VantelLogin::ProviderValue> VantelLogin::GetProviderValueAsync(LoginProviderKey key,
                                                                    CancellationToken /*token*/) {
    if (!cachedProviderValues.contains(key)) {
        cachedProviderValues.emplace(key, NewProviderValue(key));
    }
    co_return cachedProviderValues.at(key);
}

Task<VantelLogin::LoginResult> VantelLogin::LoginAsync(LoginProviderKey key, CancellationToken token) {
    const ProviderValue value = co_await GetProviderValueAsync(key, token);
    const auto answer = co_await FindAndLogIn(key, value, token);
    co_return answer ? LoginResult(answer->accessToken) : std::nullopt;
}

Task<VantelLogin::LoginResult> VantelLogin::QXLoginAsync(LoginProviderKey key, std::string authKey,
                                                         CancellationToken token) {
    const auto answer = co_await FindAndLogIn(key, authKey, token);
    if (!answer) {
        co_return std::nullopt;
    }
    characterId = answer->characterId;
    nickname = answer->nickname;
    isBanned = answer->isBanned;
    co_return answer->accessToken;
}

Task<std::optional<ResponsePostAuthLogin>> VantelLogin::FindAndLogIn(LoginProviderKey key,
                                                                     ProviderValue value,
                                                                     CancellationToken token) {
    const auto account = co_await requests.RequestPostFindAsync(key, value, token);
    if (IsBlank(account.userUuid) || IsBlank(account.password)) {
        co_return std::nullopt;
    }

    const auto answer = co_await requests.RequestLoginAsync(account.userUuid, account.password, token);
    LocalCaching::SaveAccessToken(answer.accessToken);
    requests.Authenticate(answer.accessToken);
    userUuid = account.userUuid;
    password = account.password;
    accessToken = answer.accessToken;
    userId = answer.userId;
    co_return answer;
}

Task<VantelLogin::LoginResult> VantelLogin::LoginByStringAsync(std::string uuid, std::string password,
                                                               CancellationToken token) {
    if (IsBlank(uuid) || IsBlank(password)) {
        co_return std::nullopt;
    }
    const auto answer = co_await requests.RequestLoginAsync(uuid, password, token);
    requests.Authenticate(answer.accessToken);
    co_return answer.accessToken;
}

std::string VantelLogin::LoginAsLocalAccessToken(LoginProviderKey /*providerKey*/) {
    std::string storedToken = LocalCaching::AccessToken();
    // The caller gets the refusal with its answer. This only reports one that cannot be read.
    requests.Authenticate(storedToken).On409Exception().Subscribe([](const std::string& body) {
        Json::Parse<Vantel409Exception>(body);
    });
    return storedToken;
}

bool VantelLogin::HasLocalAccessToken() {
    return LocalCaching::HasAccessToken();
}

void VantelLogin::ClearLocalAccessToken() {
    LocalCaching::SaveAccessToken("");
}

Task<Vantel409Exception> VantelLogin::CreateUserAsync(LoginProviderKey key, CancellationToken token) {
    const ProviderValue value = co_await GetProviderValueAsync(key, token);
    co_return co_await QXCreateUserAsync(key, value, "", token);
}

Task<Vantel409Exception> VantelLogin::QXCreateUserAsync(LoginProviderKey key, ProviderValue authKey,
                                                        std::string inviteCode, CancellationToken token) {
    const ResponsePostUser user = co_await requests.RequestPostUserAsync(token);
    if (user.error.error) {
        co_return user.error;
    }

    const Task<ResponsePostAuthProviderLink> linking =
        !inviteCode.empty()
            ? requests.RequestPostLinkAsyncWithInviteCode(key, authKey, user.userUuid, user.password,
                                                          inviteCode, token)
            : requests.RequestPostLinkAsync(key, authKey, user.userUuid, user.password, token);
    const Vantel409Exception outcome = (co_await linking).error;
    if (!outcome.error && key == LoginProviderKey::Guest) {
        LocalCaching::SaveGuestUuid();
    }
    co_return outcome;
}

Task<Vantel409Exception> VantelLogin::LinkUserAsync(LoginProviderKey key, std::string authKey,
                                                    CancellationToken token) {
    if (userUuid.empty() || password.empty()) {
        co_return Vantel409Exception{Exception409{.systemMessage = NO_CREDENTIALS_MESSAGE}};
    }
    co_return (co_await requests.RequestPostLinkAsync(key, authKey, userUuid, password, token)).error;
}

Task<ResponsePostUser> VantelLogin::QxLoadUserAsync(CancellationToken token) {
    return requests.RequestPatchUserAsync(token);
}

Task<std::optional<ResponseGetCheaterData>> VantelLogin::CheckCheater(CancellationToken token) {
    return requests.RequestGetCheater(userId, token);
}

Task<std::vector<Character>> VantelLogin::GetCharacterListAsync(ServerKey serverKey,
                                                                CancellationToken token) {
    const auto answer = co_await requests.RequestGetCharacterListAsync(serverKey, token);
    isTester = answer.isTester;
    co_return answer.list;
}

Task<Vantel409Exception> VantelLogin::CreateCharacterAsync(ServerKey serverKey, std::string nickname,
                                                           CancellationToken token) {
    co_return (co_await requests.RequestPostCharacterAsync(serverKey, nickname, token)).error;
}

Task<Vantel409Exception> VantelLogin::CreateCharacterNoNickNameAsync(ServerKey serverKey,
                                                                     CancellationToken token) {
    co_return (co_await requests.RequestPostCharacterNoNickNameAsync(serverKey, token)).error;
}

Task<Vantel409Exception> VantelLogin::CreateServerCharacterAsync(ServerKey serverKey, std::string nickname,
                                                                 int server, CancellationToken token) {
    co_return (co_await requests.RequestPostServerCharacterAsync(serverKey, nickname, server, token)).error;
}

Task<int> VantelLogin::ADMIN_GetCharacterByUserId(int userId, CancellationToken token) {
    try {
        const auto answer = co_await requests.ADMIN_RequestGetCharacterList(userId, token);
        co_return answer.characterList.empty() ? 0 : answer.characterList.back().id;
    } catch (const std::exception& error) {
        LogFailure("Listing a user's characters", error);
        co_return 0;
    }
}

Task<std::string> VantelLogin::ADMIN_GetCharacterCloud(int charId, CancellationToken token) {
    try {
        const JsonValue answer = co_await requests.ADMIN_RequestGetCharacterCloud(charId, token);
        co_return VantelSdkUtils::GetStringFromDictionary(answer, "data");
    } catch (const std::exception& error) {
        LogFailure("Reading a character's cloud save", error);
        co_return "";
    }
}

Task<std::optional<Vantel409Exception>> VantelLogin::ADMIN_PostCharacterToTargetServer(
    int serverNum, int userId, std::string nick, CancellationToken token) {
    if (serverNum <= 0 || userId <= 0 || nick.empty()) {
        co_return std::nullopt;
    }
    co_return (co_await requests.ADMIN_RequestPostCharacterToTargetServer(serverNum, userId, nick, token))
        .error;
}

Task<int> VantelLogin::FindUserByAuthKey(LoginProviderKey loginProviderKey, std::string authKey,
                                         CancellationToken token) {
    try {
        const auto account = co_await requests.RequestPostFindAsync(loginProviderKey, authKey, token);
        userUuid = account.userUuid;
        password = account.password;
        co_return account.userId;
    } catch (const std::exception& error) {
        LogFailure("Finding a user", error);
        co_return 0;
    }
}

}  // namespace ember::vantel
