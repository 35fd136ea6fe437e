#include "sdk/auth/AuthRequests.h"

#include "engine/async/Wait.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scenes.h"
#include "sdk/auth/VantelLogin.h"
#include "sdk/web/Answer.h"
#include "sdk/web/RequestHandler.h"
#include "sdk/web/VantelManager.h"

namespace ember::vantel {
namespace {

constexpr const char* EXIT_SCENE = "GetOutScene";
constexpr const char* LINK_PATH = "/auth/provider/link";
constexpr const char* USER_PATH = "/user";
constexpr const char* CREATE_ON_SERVER_PATH = "/admin/character/createByLDS";

std::string AuthUrl(const std::string& path) {
    return VantelManager::Get().AuthBaseUrl() + path;
}

std::string GameUrl(ServerKey serverKey, const std::string& path) {
    return VantelManager::Get().GameBaseUrl(serverKey) + path;
}

std::string Version() {
    return Device::Current().Version();
}

PostUserBody UserBody() {
    return {EnumName(VantelLogin::GetPlatform()), Version(), static_cast<int>(Device::Current().Language())};
}

template <class Record>
Task<Record> Post(const Req& client, std::string url, RequestBody body, CancellationToken token) {
    return RequestHandler::EnqueueHmac<Record>(std::move(token), HttpMethod::POST, std::move(url),
                                               std::move(body), client);
}

/// The records of the sign-in have no `successCode`, so a refusal in the envelope of a 2xx answer would read
/// as a blank success: a link made, a build not served. It counts as the call's refusal instead.
Task<Answer> SendSignIn(Req client, HttpMethod method, std::string url, RequestBody body,
                        CancellationToken token) {
    co_return WithEnvelopeRefusal(co_await RequestHandler::EnqueueSigned(
        std::move(token), method, std::move(url), std::move(body), std::move(client)));
}

/// A refusal enters the record's `error`.
template <class Record>
Task<Record> SignInCall(Req client, HttpMethod method, std::string url, RequestBody body,
                        CancellationToken token) {
    const Answer answer =
        co_await SendSignIn(std::move(client), method, std::move(url), std::move(body), std::move(token));
    co_return answer.As<Record>();
}

/// For a record that has no field to tell of failure: a refusal would read as a blank one, which the login
/// takes for "no account" and answers with a sign-up, so the call fails instead.
template <class Record>
Task<Record> PostRefusable(Req client, std::string url, RequestBody body, CancellationToken token) {
    const Answer answer =
        co_await SendSignIn(std::move(client), HttpMethod::POST, url, std::move(body), std::move(token));
    if (answer.refusal) {
        throw InvalidOperationError(Format("{0} was refused with {1}", url, answer.refusal->code));
    }
    co_return answer.As<Record>();
}

}  // namespace

Req AuthRequests::ConflictAnsweringReq() {
    Req client;
    client.TakeConflictsAsAnswers();
    return client;
}

const Req& AuthRequests::Authenticate(const std::string& accessToken) {
    return authenticatedReq.emplace(accessToken);
}

const Req& AuthRequests::AuthenticatedReq() const {
    if (!authenticatedReq) {
        throw InvalidOperationError("This request needs a login first");
    }
    return *authenticatedReq;
}

Task<ResponsePostAuthProviderFind> AuthRequests::RequestPostFindAsync(LoginProviderKey loginProviderKey,
                                                                      ProviderValue providerValue,
                                                                      CancellationToken token) {
    const ProviderFindBody body{EnumName(loginProviderKey), Version(), providerValue};
    return PostRefusable<ResponsePostAuthProviderFind>(unauthenticatedReq, AuthUrl("/auth/provider/find"),
                                                       body, token);
}

Task<ResponsePostAuthLogin> AuthRequests::RequestLoginAsync(std::string userUuid, std::string password,
                                                            CancellationToken token) {
    const LoginBody body{userUuid, password, Version(), Device::Current().BuildId()};
    const auto answer = co_await PostRefusable<ResponsePostAuthLogin>(unauthenticatedReq,
                                                                      AuthUrl("/auth/login"), body, token);
    if (answer.isSuccess == ResponsePostAuthLogin::SHUT_OUT) {
        Scenes::Load(EXIT_SCENE);
        co_await WaitUntil([] { return false; });
    }
    co_return answer;
}

Task<ResponsePostAuthProviderLink> AuthRequests::RequestPostLinkAsync(LoginProviderKey loginProviderKey,
                                                                      ProviderValue providerValue,
                                                                      std::string userUuid,
                                                                      std::string password,
                                                                      CancellationToken token) {
    const ProviderLinkBody body{EnumName(loginProviderKey), providerValue, Version(), userUuid, password};
    return SignInCall<ResponsePostAuthProviderLink>(linkReq, HttpMethod::POST, AuthUrl(LINK_PATH), body,
                                                    token);
}

Task<ResponsePostAuthProviderLink> AuthRequests::RequestPostLinkAsyncWithInviteCode(
    LoginProviderKey loginProviderKey, ProviderValue providerValue, std::string userUuid,
    std::string password, std::string inviteCode, CancellationToken token) {
    const ProviderLinkWithInviterBody body{
        {EnumName(loginProviderKey), providerValue, Version(), userUuid, password}, std::move(inviteCode)};
    return SignInCall<ResponsePostAuthProviderLink>(linkReq, HttpMethod::POST, AuthUrl(LINK_PATH), body,
                                                    token);
}

Task<ResponsePostUser> AuthRequests::RequestPostUserAsync(CancellationToken token) {
    signUpReq.NameInstallation(Device::Current().UniqueId());
    const SignUpBody body{UserBody(), Settings::Current().Invitation()};
    return SignInCall<ResponsePostUser>(signUpReq, HttpMethod::POST, AuthUrl(USER_PATH), body, token);
}

Task<ResponsePostUser> AuthRequests::RequestPatchUserAsync(CancellationToken token) {
    const PatchUserBody body{UserBody(), Device::Current().BuildId()};
    co_return co_await SignInCall<ResponsePostUser>(AuthenticatedReq(), HttpMethod::PATCH, AuthUrl(USER_PATH),
                                                    body, token);
}

Task<std::optional<ResponseGetCheaterData>> AuthRequests::RequestGetCheater(int64_t userId,
                                                                            CancellationToken token) {
    if (userId == 0) {
        co_return std::nullopt;
    }
    const std::string url = AuthUrl(Format("/user/ban/check?userId={0}", userId));
    co_return co_await RequestHandler::Enqueue<ResponseGetCheaterData>(token, url, AuthenticatedReq());
}

Task<ResponseGetCharacterList> AuthRequests::RequestGetCharacterListAsync(ServerKey serverKey,
                                                                          CancellationToken token) {
    const std::string url = GameUrl(serverKey, "/character/list");
    co_return co_await RequestHandler::Enqueue<ResponseGetCharacterList>(token, url, AuthenticatedReq());
}

Task<ResponsePostCharacter> AuthRequests::RequestPostCharacterAsync(ServerKey serverKey,
                                                                    std::string /*nickname*/,
                                                                    CancellationToken token) {
    return RequestPostCharacterNoNickNameAsync(serverKey, token);
}

Task<ResponsePostCharacter> AuthRequests::RequestPostCharacterNoNickNameAsync(ServerKey serverKey,
                                                                              CancellationToken token) {
    const std::string url = GameUrl(serverKey, "/character");
    co_return co_await Post<ResponsePostCharacter>(AuthenticatedReq(), url, PostCharacterBody{Version()},
                                                   token);
}

Task<ResponsePostCharacter> AuthRequests::RequestPostServerCharacterAsync(ServerKey serverKey,
                                                                          std::string nickname,
                                                                          int languageDivisionServerId,
                                                                          CancellationToken token) {
    const std::string url = GameUrl(serverKey, CREATE_ON_SERVER_PATH);
    const PostServerCharacterBody body{languageDivisionServerId, nickname};
    co_return co_await Post<ResponsePostCharacter>(AuthenticatedReq(), url, body, token);
}

Task<ADMIN_ResponseGetCharacterList> AuthRequests::ADMIN_RequestGetCharacterList(int userId,
                                                                                 CancellationToken token) {
    const std::string url = AuthUrl(Format("/admin/user/{0}/character/list", userId));
    const RequestTurn turn = co_await RequestHandler::Enqueue(token, url);
    co_return co_await AuthenticatedReq().Get<ADMIN_ResponseGetCharacterList>(token, url);
}

Task<JsonValue> AuthRequests::ADMIN_RequestGetCharacterCloud(int charId, CancellationToken token) {
    const std::string url = AuthUrl(Format("/admin/character/data/common/{0}", charId));
    const RequestTurn turn = co_await RequestHandler::Enqueue(token, url);
    co_return co_await AuthenticatedReq().GetDictionary(token, url);
}

Task<ADMIN_ResponsePostCharacterToTargetServer> AuthRequests::ADMIN_RequestPostCharacterToTargetServer(
    int serverNum, int userId, std::string nick, CancellationToken token) {
    const std::string url = AuthUrl(CREATE_ON_SERVER_PATH);
    const ADMIN_PostCharacterToTargetServerBody body{serverNum, userId, nick, Version()};
    co_return co_await Post<ADMIN_ResponsePostCharacterToTargetServer>(AuthenticatedReq(), url, body, token);
}

}  // namespace ember::vantel
