#pragma once

#include <any>
#include <optional>
#include <string>

#include "core/singletons/SingletonObject.h"
#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/OrderedSet.h"
#include "engine/platform/StorageFaults.h"
#include "session/save/LocalSaveDataType.h"
#include "session/save/SaveDataMap.h"

namespace ember {

/// Decides when the player's state travels to the cloud copy. Rules mark the records that they change, and
/// the marked ones are uploaded on request and after the player has been idle. A mark stays until the server
/// has stored the very state that it stands for. A failed upload is retried, and in the end the game leaves
/// for the exit scene.
///
/// It also reads the local copies in the preferences. It lasts from the title scene to the end of the run;
/// without it, marks and uploads do nothing.
class SaveLoadManager : public SingletonObject<SaveLoadManager> {
public:
    using LoadCallback = std::function<void(LocalSaveDataType, const std::string&)>;

    /// The message shapes of one record's trip to the server and back.
    struct RequestData {
        LocalSaveDataType DataType{};
        std::any Data;
    };

    struct ResponseData {
        LocalSaveDataType DataType{};
        std::string JsonResult;
        std::string Error;
    };

    /// Makes the type one of those that `SaveAll` and `DeleteSaveDataAll` mean.
    static void Register(LocalSaveDataType type);

    /// Marks a record as changed. This costs next to nothing: it is only written out for an upload.
    static void Save(LocalSaveDataType type);

    /// With that chance in 100, marks these records and uploads all that has changed. The callback hears of
    /// the next upload to end, as do those of earlier calls still waiting; it hears of none while locked, and
    /// false at once when nothing is sent by chance or for want of a scheduler.
    static void SaveChangedDataToServer(int chance, const std::vector<LocalSaveDataType>& saveTypes = {},
                                        SaveCallback onUploadEnded = {});

    /// Marks and uploads everything; the callback hears as that of `SaveChangedDataToServer` does.
    static void SaveAll(SaveCallback onFinishSaveAll = {});

    /// Uploads one record at once, and leaves its mark alone.
    static void SaveDataToServer(LocalSaveDataType type, SaveCallback onSend = {});
    /// The same, to be awaited: true once the server has stored it. False without a player's state.
    static Task<bool> UploadNow(LocalSaveDataType type);
    /// Uploads every record changed since the last upload at once, to be awaited: true once the server has
    /// stored them, or when no change can be sent. False when it did not store them, which the player has
    /// heard and the retries go on from, or when the run is ending.
    static Task<bool> UploadChanges();

    /// For those who end the run. There is nothing to stop, since all saving is on the main thread.
    static void StopThread() {}

    // The local copy

    static bool HasSaveData();
    static std::string GetDescription(LocalSaveDataType type);

    /// False when there is no such record. Throws `ParseError` for a damaged one.
    static bool Load(LocalSaveDataType type, const LoadCallback& onLoad);
    static void DeleteSaveDataAll();
    /// Keeps the sub data's text as the local copy, with the guest key sealed.
    static void StoreSubData(const std::string& json);

    void RequestSaveData(LocalSaveDataType type);
    bool IsChanged(LocalSaveDataType type) const { return changedDataTypes.Contains(type); }

    /// Once locked, nothing more is marked or uploaded.
    bool IsLock() const { return isLock; }
    void SetIsLock(bool locked) { isLock = locked; }

    /// How often a failed upload is sent again.
    int SaveFailedDelayCount() const { return saveFailedDelayCnt; }
    void SetSaveFailedDelayCount(int count) { saveFailedDelayCnt = count; }

    /// The game time to wait after each of those that fails, in seconds.
    float SaveFailedDelay() const { return saveFailedDelay; }
    void SetSaveFailedDelay(float seconds) { saveFailedDelay = seconds; }

private:
    static std::string OpenSubData(const std::string& stored);

    /// Records, each with the number of its latest mark. The numbers only rise.
    using Marks = OrderedMap<LocalSaveDataType, int64_t>;

    /// Records as they were written out, and the marks that they had then.
    struct Upload {
        SaveDataMap dataMap;
        Marks marks;
    };

    void OnCreate() override;
    void Update() override;

    bool NeedsUpload(const std::vector<LocalSaveDataType>& types) const;
    void AddToUpload(Upload& upload, LocalSaveDataType type) const;
    /// Writes each changed record that the upload lacks, or has in an older state.
    void BringUpToDate(Upload& upload) const;
    void ClearMarks(const Marks& stored);

    Routine UpdateDataToServerRoutine();
    Task<bool> SendChanges();
    /// The callback hears of this upload alone, after its marks are settled.
    void Send(Upload upload, SaveCallback onStored = {});
    void OnUploadEnded(const Marks& sent, bool success);
    Routine UpdateFailedDelaySave(std::vector<LocalSaveDataType> types);

    bool WatchesIdleTime() const;
    void UploadForIdlePlayer();

    OrderedSet<LocalSaveDataType> saveDataList;
    Marks changedDataTypes;
    int64_t markCount = 0;
    /// The mark that the last upload's own time stamp left. It is no reason for another upload.
    int64_t stampMark = 0;
    SaveCallback onFinishSaveAll;

    RoutineSlot updateDataToServerRoutine;
    RoutineSlot updateFailedRoutine;

    /// How many idle uploads there have been since the last touch, and the real time since either.
    int touchIndex = 0;
    float currTouchTime = 0;

    /// What the disk last refused a write for, since the latest retry began.
    StorageFaultWatch storageFaults;
    bool isLock = false;
    int saveFailedDelayCnt = 0;
    float saveFailedDelay = 0;
};

}  // namespace ember
