#pragma once

#include <optional>
#include <string>

#include "sdk/cloud/CloudRecords.h"
#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/account/AccountRecords.h"

namespace ember::vantel {

/// What the server keeps of the account and its character besides the save: the nickname, the language,
/// the device and the sign-in providers.
class AccountRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<ServerDataWrapper> RequestLoadServerDataAsync(CancellationToken token) const;
    Task<ServerDataWrapper> LoadServerDataAsync(CancellationToken token) const {
        return RequestLoadServerDataAsync(token);
    }

    /// The first sync of a run.
    Task<std::optional<ServerDataWrapper>> RequestCloudDataAsync(CancellationToken token) const;
    Task<std::optional<ServerDataWrapper>> CloudDataAsync(CancellationToken token) const {
        return RequestCloudDataAsync(token);
    }

    Task<std::string> RequestGetNickname(CancellationToken token) const;

    /// The outcome has an `error` when the name was refused.
    Task<Vantel409Exception> RequestPutNickname(const std::string& name, CancellationToken token) const;

    Task<ResponseBase> RequestCheckNickname(const std::string& nickname, CancellationToken token) const;
    Task<ResponseBase> CheckNickname(const std::string& nickname, CancellationToken token) const {
        return RequestCheckNickname(nickname, token);
    }

    Task<ResponseBase> RequestChangeNickname(const std::string& nickname, CancellationToken token) const;
    Task<ResponseBase> ChangeNickname(const std::string& nickname, CancellationToken token) const {
        return RequestChangeNickname(nickname, token);
    }

    Task<ResponseSuccessCodeBase> RequestUpdateLanguage(const std::string& language,
                                                        CancellationToken token) const;

    /// The installation's ids: for analytics, Android's advertising and app-set ids, and iOS's advertising
    /// and vendor ids.
    Task<ResponseBase> RequestSyncDevice(const std::string& instanceId, const std::string& gaid,
                                         const std::string& asid, const std::string& idfa,
                                         const std::string& idfv, CancellationToken token) const;
    Task<ResponseBase> SyncDevice(const std::string& instanceId, const std::string& gaid,
                                  const std::string& asid, const std::string& idfa, const std::string& idfv,
                                  CancellationToken token) const {
        return RequestSyncDevice(instanceId, gaid, asid, idfa, idfv, token);
    }

    Task<ResponseBase> RequestUnlinkUserAsync(const std::string& providerKey, CancellationToken token) const;

    /// 0 when the provider was unlinked.
    Task<int> UnlinkUser(const std::string& providerKey, CancellationToken token) const;

    Task<ResponseBase> RequestRegisterFcmToken(const std::string& fcmToken, int utcOffsetHour,
                                               const std::string& language, CancellationToken token) const;
    Task<ResponseBase> RegisterFcmToken(const std::string& fcmToken, int utcOffsetHour,
                                        const std::string& language, CancellationToken token) const {
        return RequestRegisterFcmToken(fcmToken, utcOffsetHour, language, token);
    }

    /// Always asks about the client's own character, whichever is given.
    Task<std::optional<ResponseServerCreatedTimeDto>> RequestGetServerCreatedTime(
        int characterId, CancellationToken token) const;
    Task<std::optional<ResponseServerCreatedTimeDto>> GetServerCreatedTime(int characterId,
                                                                           CancellationToken token) const {
        return RequestGetServerCreatedTime(characterId, token);
    }
};

}  // namespace ember::vantel
