#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Signal.h"
#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/save/SaveRecords.h"

namespace ember::vantel {

/// The character's save on the game server: named tables, whose values are opaque texts here.
///
/// Each upload quotes a save token and a running count, which follow the server's answers to uploads and
/// reads. The server refuses a stale token, so that one device cannot overwrite what another has saved since.
/// A failed upload therefore changes neither, apart from having used up its count. Its failure is told only
/// to its caller, never through `Req::OnServerError`.
class SaveRequests : public Object, private CloudRequests {
public:
    using Texts = std::vector<std::string>;

    explicit SaveRequests(VantelCloud& cloud);

    /// The server refused an upload with status 409.
    static Signal<>& OnConflict();

    /// The upload is stored unless the outcome has an `error` or the task fails.
    Task<Vantel409Exception> RequestPutUserData(Texts keys, Texts values, CancellationToken token);
    Task<Vantel409Exception> RequestPutUserDataString(Texts keys, Texts values, CancellationToken token);

    /// Unlike those two, it does not take over the token and count of its answer.
    Task<ResponsePutData> RequestPutCharacterDataCommonAsync(Texts keys, Texts values,
                                                             CancellationToken token);

    /// Every table, or null. Takes over the server's token and count.
    Task<JsonValue> LoadUserDataAll(CancellationToken token);

    /// The value of one table, or null. Takes over the server's token and count.
    Task<JsonValue> LoadUserData(std::string dataKey, CancellationToken token);

    // These three give the whole answer, in the shape of `ResponseGetUserData`, and keep nothing of it.

    Task<JsonValue> RequestGetUserDataAll(CancellationToken token) const;
    Task<JsonValue> RequestGetUserData(const std::string& dataKey, CancellationToken token) const;
    Task<JsonValue> RequestGetEnemyUserDataAll(int64_t targetCharacterId, int contentId,
                                               CancellationToken token) const;

    Task<JsonValue> LoadEnemyUserDataAll(int64_t characterId, int contentId, CancellationToken token) const {
        return RequestGetEnemyUserDataAll(characterId, contentId, token);
    }

    /// Keeps the payload, and takes over the server's token.
    Task<std::shared_ptr<CloudDataWrapper>> LoadDataAsync(CancellationToken token);
    Task<ResponseGetData> RequestGetCharacterDataCommonAsync(CancellationToken token) const;

    /// Uploads what the payload puts into the lists.
    Task<Vantel409Exception> SaveDataAsync(CancellationToken token);

    void ResetSaveCount(int count, std::string token);

    /// From now on every upload is refused without being sent, those that wait for their turn too.
    void StopUploads() { areUploadsStopped = true; }

private:
    enum class AnswerUse {
        TAKE_OVER,
        IGNORE,
    };

    Task<ResponsePutData> Upload(CloudPath path, Texts keys, Texts values, AnswerUse use,
                                 CancellationToken token);
    PutDataBody NextBody(Texts keys, Texts values);

    /// Takes over the token and count of a read, and gives its data.
    JsonValue TakeRead(const JsonValue& answer);

    VantelCloud& cloud;
    std::string lastSaveToken;
    int integratedSaveCount = 0;
    std::shared_ptr<CloudDataWrapper> data = std::make_shared<CloudDataWrapper>();
    bool areUploadsStopped = false;
};

}  // namespace ember::vantel
