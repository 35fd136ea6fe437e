#pragma once

#include <optional>
#include <string>

#include "sdk/auth/AuthRecords.h"
#include "sdk/auth/CharacterRecords.h"
#include "sdk/web/ConfigRecords.h"
#include "sdk/web/Req.h"

namespace ember::vantel {

/// The requests behind VantelLogin, one for each path. Each waits for its turn in the queue. Those that need
/// an access token end with an error until a login has given one.
class AuthRequests : public Object {
public:
    /// Absent for a provider that has no value of its own.
    using ProviderValue = std::optional<std::string>;

    /// Sends with this token from now on, through the new client that is returned.
    const Req& Authenticate(const std::string& accessToken);

    Task<ResponsePostAuthProviderFind> RequestPostFindAsync(LoginProviderKey loginProviderKey,
                                                            ProviderValue providerValue,
                                                            CancellationToken token);

    /// For an account that is shut out, this shows the exit scene and never ends.
    Task<ResponsePostAuthLogin> RequestLoginAsync(std::string userUuid, std::string password,
                                                  CancellationToken token);

    Task<ResponsePostAuthProviderLink> RequestPostLinkAsync(LoginProviderKey loginProviderKey,
                                                            ProviderValue providerValue, std::string userUuid,
                                                            std::string password, CancellationToken token);
    Task<ResponsePostAuthProviderLink> RequestPostLinkAsyncWithInviteCode(
        LoginProviderKey loginProviderKey, ProviderValue providerValue, std::string userUuid,
        std::string password, std::string inviteCode, CancellationToken token);

    Task<ResponsePostUser> RequestPostUserAsync(CancellationToken token);
    Task<ResponsePostUser> RequestPatchUserAsync(CancellationToken token);

    /// Absent, without a request, for user id 0.
    Task<std::optional<ResponseGetCheaterData>> RequestGetCheater(int64_t userId, CancellationToken token);

    Task<ResponseGetCharacterList> RequestGetCharacterListAsync(ServerKey serverKey, CancellationToken token);

    /// The nickname does not travel with the request: it is set through the cloud API afterwards.
    Task<ResponsePostCharacter> RequestPostCharacterAsync(ServerKey serverKey, std::string nickname,
                                                          CancellationToken token);
    Task<ResponsePostCharacter> RequestPostCharacterNoNickNameAsync(ServerKey serverKey,
                                                                    CancellationToken token);
    Task<ResponsePostCharacter> RequestPostServerCharacterAsync(ServerKey serverKey, std::string nickname,
                                                                int languageDivisionServerId,
                                                                CancellationToken token);

    Task<ADMIN_ResponseGetCharacterList> ADMIN_RequestGetCharacterList(int userId, CancellationToken token);
    Task<JsonValue> ADMIN_RequestGetCharacterCloud(int charId, CancellationToken token);
    Task<ADMIN_ResponsePostCharacterToTargetServer> ADMIN_RequestPostCharacterToTargetServer(
        int serverNum, int userId, std::string nick, CancellationToken token);

private:
    static Req ConflictAnsweringReq();
    const Req& AuthenticatedReq() const;

    Req unauthenticatedReq;
    /// Names the installation, by which the server bounds its sign-ups.
    Req signUpReq;
    /// The backend refuses a link with status 409, which the login returns to its caller.
    Req linkReq = ConflictAnsweringReq();
    std::optional<Req> authenticatedReq;
};

}  // namespace ember::vantel
