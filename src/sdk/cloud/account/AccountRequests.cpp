/*
 * Builds the account calls from a path, a small JSON body and an inherited verb. The return type
 * of each method then selects how the Reply is converted, so calls that look alike differ in how a
 * refusal comes out: as a successCode, as an error, or as an absent optional. Changing a return
 * type therefore changes what callers must handle.
 */
#include "sdk/cloud/account/AccountRequests.h"

namespace ember::vantel {
namespace {

// Shared by the read and the write of the name, which differ only in the HTTP method and the body.
constexpr const char* NICKNAME_PATH = "{0}/character/{1}/nickname";

// A free coroutine that owns the task it waits for, so it doesn't touch the AccountRequests
// object, which may be a temporary.
Task<int> SuccessCodeOf(Task<ResponseBase> response) {
    co_return (co_await std::move(response)).successCode;
}

}  // namespace

// The record has no successCode, so a refusal ends the task with `RefusalError`.
Task<ServerDataWrapper> AccountRequests::RequestLoadServerDataAsync(CancellationToken token) const {
    return Get(token, "{0}/character/{1}/data/integrated");
}

// Unlike the load above, this is a write: a failed transfer counts as a refusal, and the optional
// is then absent where the load would end with an error.
Task<std::optional<ServerDataWrapper>> AccountRequests::RequestCloudDataAsync(CancellationToken token) const {
    return PutHmac(token, "{0}/character/{1}/data/initialSync");
}

// A refusal ends the task with an error, so it can't be mistaken for an empty name.
Task<std::string> AccountRequests::RequestGetNickname(CancellationToken token) const {
    return FieldOf(&ResponseGetNicknameData::nickname, Get(token, NICKNAME_PATH));
}

Task<Vantel409Exception> AccountRequests::RequestPutNickname(const std::string& name,
                                                             CancellationToken token) const {
    return PutHmac(token, NICKNAME_PATH, {{"nickname", name}}).Outcome();
}

Task<ResponseBase> AccountRequests::RequestCheckNickname(const std::string& nickname,
                                                         CancellationToken token) const {
    return PostHmac(token, "{0}/character/{1}/nickname/check", {{"nickname", nickname}});
}

Task<ResponseBase> AccountRequests::RequestChangeNickname(const std::string& nickname,
                                                          CancellationToken token) const {
    return PostHmac(token, "{0}/character/{1}/nickname/change", {{"nickname", nickname}});
}

Task<ResponseSuccessCodeBase> AccountRequests::RequestUpdateLanguage(const std::string& language,
                                                                     CancellationToken token) const {
    return PostHmac(token, "{0}/character/{1}/language", {{"language", language}});
}

Task<ResponseBase> AccountRequests::RequestSyncDevice(const std::string& instanceId, const std::string& gaid,
                                                      const std::string& asid, const std::string& idfa,
                                                      const std::string& idfv,
                                                      CancellationToken token) const {
    return PostHmac(
        token, "{0}/user/sync-device",
        {{"instanceId", instanceId}, {"gaid", gaid}, {"asid", asid}, {"idfa", idfa}, {"idfv", idfv}});
}

// This path goes to the authentication server; given as a plain pattern, {0} would become the game
// server's base URL.
Task<ResponseBase> AccountRequests::RequestUnlinkUserAsync(const std::string& providerKey,
                                                           CancellationToken token) const {
    return PostHmac(token, CloudPath::OnAuthServer("{0}/auth/provider/unlink"),
                    {{"providerKey", providerKey}});
}

Task<int> AccountRequests::UnlinkUser(const std::string& providerKey, CancellationToken token) const {
    return SuccessCodeOf(RequestUnlinkUserAsync(providerKey, token));
}

Task<ResponseBase> AccountRequests::RequestRegisterFcmToken(const std::string& fcmToken, int utcOffsetHour,
                                                            const std::string& language,
                                                            CancellationToken token) const {
    return PostHmac(token, "{0}/fcm/{1}/register/token",
                    {{"fcmToken", fcmToken}, {"utcOffsetHour", utcOffsetHour}, {"language", language}});
}

// GetDeserialize turns a failed transfer into a refusal and the optional turns a refusal into
// nothing, so an absent result covers both, as well as an empty body.
Task<std::optional<ResponseServerCreatedTimeDto>> AccountRequests::RequestGetServerCreatedTime(
    int /*characterId*/, CancellationToken token) const {
    return GetDeserialize(token, "{0}/character/{1}/server/createdTime");
}

}  // namespace ember::vantel
