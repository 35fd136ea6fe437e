#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sdk/auth/AuthRequests.h"

namespace ember::vantel {

/// The account session. Given a provider and the key that its sign-in produced, it finds or creates the
/// account, logs it in and keeps the access token; then it lists and creates the account's characters.
/// It outlives every scene. The account's uuid and password stay in memory and are never logged.
class VantelLogin : public Object {
public:
    /// An access token, or nothing when there is no such account.
    using LoginResult = std::optional<std::string>;
    using ProviderValue = AuthRequests::ProviderValue;

    static VantelLogin& Get();

    /// Ends the session and what it was waiting for. The next Get starts a new one.
    static void Release();

    static Platform GetPlatform() { return Platform::Android; }

    ~VantelLogin() override { EndLifetime(); }

    Task<ResponsePostAuthProviderFind> FindProvider(LoginProviderKey key, std::string authKey,
                                                    CancellationToken token = {});
    Task<ProviderValue> GetProviderValueAsync(LoginProviderKey key, CancellationToken token = {});

    Task<LoginResult> LoginAsync(LoginProviderKey key, CancellationToken token = {});

    /// Also keeps what the answer says of the character and of a ban.
    Task<LoginResult> QXLoginAsync(LoginProviderKey key, std::string authKey, CancellationToken token = {});

    /// These two only send with the token from now on, and keep nothing else.
    Task<LoginResult> LoginByStringAsync(std::string uuid, std::string password,
                                         CancellationToken token = {});
    std::string LoginAsLocalAccessToken(LoginProviderKey providerKey);

    static bool HasLocalAccessToken();
    static void ClearLocalAccessToken();

    /// These create an account and link the provider to it, and return the refusal of either step.
    /// An empty invitation code means that nobody invited the player.
    Task<Vantel409Exception> CreateUserAsync(LoginProviderKey key, CancellationToken token = {});
    Task<Vantel409Exception> QXCreateUserAsync(LoginProviderKey key, ProviderValue authKey,
                                               std::string inviteCode, CancellationToken token = {});

    /// Links a further provider to the current account.
    Task<Vantel409Exception> LinkUserAsync(LoginProviderKey key, std::string authKey,
                                           CancellationToken token = {});

    /// Reports the device, and learns whether this build is still served.
    Task<ResponsePostUser> QxLoadUserAsync(CancellationToken token = {});

    /// Absent before a login.
    Task<std::optional<ResponseGetCheaterData>> CheckCheater(CancellationToken token = {});

    Task<std::vector<Character>> GetCharacterListAsync(ServerKey serverKey, CancellationToken token = {});

    /// List the characters again to learn the new one.
    Task<Vantel409Exception> CreateCharacterAsync(ServerKey serverKey, std::string nickname,
                                                  CancellationToken token = {});
    Task<Vantel409Exception> CreateCharacterNoNickNameAsync(ServerKey serverKey,
                                                            CancellationToken token = {});
    Task<Vantel409Exception> CreateServerCharacterAsync(ServerKey serverKey, std::string nickname, int server,
                                                        CancellationToken token = {});

    /// The id of the user's last character; 0 when there is none, and on any error.
    Task<int> ADMIN_GetCharacterByUserId(int userId, CancellationToken token = {});

    /// The character's cloud save; empty on any error.
    Task<std::string> ADMIN_GetCharacterCloud(int charId, CancellationToken token = {});

    /// Absent, without a request, unless both numbers are above 0 and there is a nickname.
    Task<std::optional<Vantel409Exception>> ADMIN_PostCharacterToTargetServer(int serverNum, int userId,
                                                                              std::string nick,
                                                                              CancellationToken token = {});

    /// The user id, or 0 on any error. The account found is the one that LinkUserAsync then links to.
    Task<int> FindUserByAuthKey(LoginProviderKey loginProviderKey, std::string authKey,
                                CancellationToken token = {});

    const std::string& AccessToken() const { return accessToken; }
    int64_t UserId() const { return userId; }
    bool IsTester() const { return isTester; }
    bool IsBanned() const { return isBanned; }
    const std::string& NickName() const { return nickname; }
    int CharacterId() const { return characterId; }

    void SetUserId(int64_t id) { userId = id; }
    void SetIsTester(bool tester) { isTester = tester; }
    void SetIsBanned(bool banned) { isBanned = banned; }
    void SetNickName(std::string name) { nickname = std::move(name); }
    void SetCharacterId(int id) { characterId = id; }

private:
    /// Absent when the provider's value belongs to no account.
    Task<std::optional<ResponsePostAuthLogin>> FindAndLogIn(LoginProviderKey key, ProviderValue value,
                                                            CancellationToken token);

    AuthRequests requests;
    std::map<LoginProviderKey, ProviderValue> cachedProviderValues;

    std::string accessToken;
    int64_t userId = 0;
    std::string userUuid;
    std::string password;
    bool isTester = false;
    bool isBanned = false;
    std::string nickname;
    int characterId = 0;
};

}  // namespace ember::vantel
