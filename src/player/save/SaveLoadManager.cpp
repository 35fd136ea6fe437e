/*
 * Tracks which records have changed and drives their upload, with retries when one fails. `Save`
 * gives a type a new, higher mark in `changedDataTypes`; an upload takes the texts together with
 * the marks they had, and on success removes only marks that are still the same.
 * `SaveChangedDataToServer` spreads the writing over frames in a routine, `UploadChanges` does it
 * in one go, and both end in `Send` and `OnUploadEnded`. `Update` starts an upload when the player
 * has left the screen untouched long enough. The last functions read, store and delete the local
 * copies in the preferences.
 */
#include "player/save/SaveLoadManager.h"

#include "core/save/Compresson.h"
#include "core/save/SecuredPrefs.h"
#include "core/states/StateChanges.h"
#include "core/texts/StorageTexts.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Input.h"
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/cloud_save/CloudSaveRules.h"
#include "player/rules/cloud_save/SaveServices.h"
#include "player/save/DeviceKeySeal.h"
#include "session/save/SaveNames.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/GameStatusRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

constexpr TextId SAVE_FAILED_TEXT{10721};
constexpr TextId UPLOAD_REFUSED_TEXT{99107};

// Either side may be empty, and then the other is returned alone; two empty ones give an empty
// callback. Otherwise the earlier caller hears first.
SaveCallback BothHear(SaveCallback earlier, SaveCallback later) {
    if (!earlier || !later) {
        return earlier ? std::move(earlier) : std::move(later);
    }
    return [earlier = std::move(earlier), later = std::move(later)](bool isStored) {
        earlier(isStored);
        later(isStored);
    };
}

constexpr int CERTAIN_UPLOAD = PlayerServices::CERTAIN_UPLOAD;
// Caps `touchIndex`, which would otherwise grow with every idle upload until the next touch.
constexpr int LAST_IDLE_STAGE = 4;

/// How long one frame may spend on writing records out.
constexpr int64_t WRITING_TICKS_PER_FRAME = 50 * TimeSpan::TICKS_PER_MILLISECOND;

CloudSaveRules& CloudSave() {
    return UserInfoManager::Instance().CloudSave();
}

SaveServices& Session() {
    return UserInfoManager::Instance().Services().Of<SaveServices>();
}

}  // namespace

REGISTER_COMPONENT(SaveLoadManager);

void SaveLoadManager::OnCreate() {
    SingletonObject::OnCreate();
    GetNode().SetPersistent();
}

void SaveLoadManager::Register(LocalSaveDataType type) {
    if (SaveLoadManager* manager = Find()) {
        manager->saveDataList.Add(type);
    }
}

void SaveLoadManager::Save(LocalSaveDataType type) {
    // Noted before the manager is looked up, so the change is announced even when there is no
    // manager or it is locked.
    StateChanges::Note();
    if (SaveLoadManager* manager = Find()) {
        manager->RequestSaveData(type);
    }
}

void SaveLoadManager::RequestSaveData(LocalSaveDataType type) {
    if (!isLock) {
        // A repeated save replaces the mark with a higher one. Saved twice, a record may go from 1
        // to 2, and an upload that carried 1 then does not clear it.
        changedDataTypes.Set(type, ++markCount);
    }
}

void SaveLoadManager::SaveChangedDataToServer(int chance, const std::vector<LocalSaveDataType>& saveTypes,
                                              SaveCallback onUploadEnded) {
    StateChanges::Note();
    SaveLoadManager* manager = Find();
    // The draw decides whether this call does anything: with a chance of 30, a draw of 45 ends it
    // here, and the types in `saveTypes` are not even marked. A draw cannot exceed
    // `CERTAIN_UPLOAD`, so that chance always passes.
    if (!manager || Random::Range(0.f, float{CERTAIN_UPLOAD}) > static_cast<float>(chance)) {
        if (onUploadEnded) {
            onUploadEnded(false);
        }
        return;
    }

    for (const LocalSaveDataType type : saveTypes) {
        manager->RequestSaveData(type);
    }
    // A caller that asked before still waits on its callback, so both hear the same upload.
    manager->onFinishSaveAll = BothHear(std::move(manager->onFinishSaveAll), std::move(onUploadEnded));
    // Marks stay until an upload has ended well, so a writing pass that is cut short loses
    // nothing: the new one starts again from all that is marked.
    manager->RestartRoutine(manager->updateDataToServerRoutine, manager->UpdateDataToServerRoutine());
}

void SaveLoadManager::SaveAll(SaveCallback onFinishSaveAll) {
    // Without a manager the list is empty, and `SaveChangedDataToServer` then tells the callback
    // false.
    const SaveLoadManager* manager = Find();
    SaveChangedDataToServer(CERTAIN_UPLOAD,
                            manager ? manager->saveDataList.ToVector() : std::vector<LocalSaveDataType>{},
                            std::move(onFinishSaveAll));
}

void SaveLoadManager::SaveDataToServer(LocalSaveDataType type, SaveCallback onSend) {
    CloudSave().SaveDataToServer(type, std::move(onSend));
}

Task<bool> SaveLoadManager::UploadNow(LocalSaveDataType type) {
    // `CloudSave` goes through `Instance()`, so the user state is looked for first.
    if (!UserInfoManager::Find()) {
        return TaskFromResult(false);
    }
    return CloudSave().SaveDataToServer(type, {});
}

Task<bool> SaveLoadManager::UploadChanges() {
    SaveLoadManager* manager = Find();
    return manager ? manager->SendChanges() : TaskFromResult(true);
}

Task<bool> SaveLoadManager::SendChanges() {
    // `NeedsUpload` is false for a locked manager too. Testing the lock first keeps "cannot store"
    // apart from "nothing to store", which answers true below.
    if (isLock) {
        return TaskFromResult(false);
    }
    if (!NeedsUpload(changedDataTypes.Keys())) {
        return TaskFromResult(true);
    }
    Upload upload;
    // Starting from an empty upload, this writes every marked record. Nothing is awaited before
    // `Send`, so all the texts show the same moment.
    BringUpToDate(upload);
    const CompletionSource<bool> stored;
    // The callback holds its own copy of the source, since it may run after this function has
    // returned.
    Send(std::move(upload), [stored](bool isStored) { stored.SetResult(isStored); });
    return stored.GetTask();
}

bool SaveLoadManager::NeedsUpload(const std::vector<LocalSaveDataType>& types) const {
    const auto isNews = [this](LocalSaveDataType type) {
        // An unmarked type falls back to `stampMark` and so is no news. With a `stampMark` of 8, a
        // record marked 8 does not call for an upload and one marked 9 does.
        return changedDataTypes.ValueOr(type, stampMark) != stampMark;
    };
    return !isLock && std::ranges::any_of(types, isNews);
}

void SaveLoadManager::AddToUpload(Upload& upload, LocalSaveDataType type) const {
    // Removed first, so that no older text can stay in the map beside the newer mark set below.
    upload.dataMap.Remove(SaveNames::GetDatabaseDataPath(type));
    CloudSave().AddJsonDataToMap(upload.dataMap, type);
    // Mark and text are taken without a pause between them, so the mark stands for exactly the
    // state that was written.
    upload.marks.Set(type, changedDataTypes.ValueOr(type));
}

void SaveLoadManager::BringUpToDate(Upload& upload) const {
    for (const auto& [type, mark] : changedDataTypes) {
        // Marks start at 1, so a type that the upload lacks differs as well and is written.
        if (upload.marks.ValueOr(type) != mark) {
            AddToUpload(upload, type);
        }
    }
}

void SaveLoadManager::ClearMarks(const Marks& stored) {
    for (const auto& [type, mark] : stored) {
        // A record sent with mark 5 and saved again as 7 while the upload was under way keeps its
        // mark, and the newer state goes with the next upload.
        if (changedDataTypes.ValueOr(type) == mark) {
            changedDataTypes.Remove(type);
        }
    }
}

Routine SaveLoadManager::UpdateDataToServerRoutine() {
    if (!NeedsUpload(changedDataTypes.Keys())) {
        co_return;
    }

    Upload upload;
    DateTime sliceStart = Clock::UtcNow();
    for (const LocalSaveDataType type : changedDataTypes.Keys()) {
        AddToUpload(upload, type);
        // The time is checked after each record, so one large record can overrun the 50
        // milliseconds, but the next then waits for a new frame.
        if ((Clock::UtcNow() - sliceStart).Ticks() >= WRITING_TICKS_PER_FRAME) {
            co_await NextFrame();
            sliceStart = Clock::UtcNow();
        }
    }

    // Play went on between those frames, and a price must not be stored without what it bought.
    if (!isLock) {
        BringUpToDate(upload);
        Send(std::move(upload));
    }
}

void SaveLoadManager::Send(Upload upload, SaveCallback onStored) {
    if (upload.dataMap.empty()) {
        // Only records that cannot be read were changed: there is nothing that the server could store.
        if (onStored) {
            onStored(true);
        }
        return;
    }

    // Foretells the next mark: with `markCount` at 7 this is 8, the number that the upload's own
    // time stamp receives. It must be set before the call below makes that mark. The mark is not
    // among those sent, so it stays and travels with the next upload that has real news.
    stampMark = markCount + 1;
    // The marks are copied here, while the texts are moved out below. They are settled before
    // `onStored` runs, so the caller sees the final state.
    const auto onFinish = [this, sent = upload.marks, onStored = std::move(onStored)](bool success) {
        OnUploadEnded(sent, success);
        if (onStored) {
            onStored(success);
        }
    };
    CloudSave().UpdateUserDataToServer(std::move(upload.dataMap), Callback(this, onFinish));
}

void SaveLoadManager::OnUploadEnded(const Marks& sent, bool success) {
    if (success) {
        ClearMarks(sent);
    } else {
        // No mark is ever 0, so from here on every marked record counts as news.
        stampMark = 0;  // Even an upload of the time alone is retried.
        // The player is told that the progress is not stored yet; the retries that follow go on in silence.
        if (UserInfoManager* user = UserInfoManager::Find()) {
            user->Services().ShowNotice(UPLOAD_REFUSED_TEXT);
        }
        RestartRoutine(updateFailedRoutine, UpdateFailedDelaySave(sent.Keys()));
    }

    // The member is emptied before the call, so a callback that asks for another save can leave a
    // new one there without losing it.
    if (const SaveCallback callback = std::exchange(onFinishSaveAll, nullptr)) {
        callback(success);
    }
}

// Each try writes the records anew: the failed texts may be older than what another upload has stored since.
Routine SaveLoadManager::UpdateFailedDelaySave(std::vector<LocalSaveDataType> types) {
    // Besides running out of tries, the loop ends when another upload has stored these types or
    // the manager gets locked, since `NeedsUpload` is then false.
    for (int count = 0; count < saveFailedDelayCnt && NeedsUpload(types); ++count) {
        // Only the disk's refusal during this try tells why it failed; the wait after it lets that in.
        storageFaults.Clear();
        Upload upload;
        // Takes every record marked by now, not only those in `types`, so changes made during the
        // wait go along.
        BringUpToDate(upload);
        if (co_await CloudSave().SaveDataToVantel(std::move(upload.dataMap))) {
            ClearMarks(upload.marks);
            co_return;
        }
        co_await WaitSeconds(saveFailedDelay);
    }

    // With a retry count of 0 the loop does not run, and a record that is still marked leads
    // straight to the exit scene.
    if (NeedsUpload(types)) {
        StopThread();
        const std::optional<StorageFault> fault = storageFaults.Last();
        Session().MoveToRestartGameScene(fault ? StorageFaultText(*fault) : SAVE_FAILED_TEXT);
    }
}

bool SaveLoadManager::WatchesIdleTime() const {
    UserInfoManager* user = UserInfoManager::Find();
    // The user state must be known to exist before `Session()` is called, because that goes
    // through `Instance()`.
    if (isLock || !user || !UserInfoManager::IsInMainScene() || !Session().IsInPlay()) {
        return false;
    }
    return user->Account().IsSignedIn();
}

void SaveLoadManager::Update() {
    if (!WatchesIdleTime()) {
        return;
    }
    if (Input::IsPointerDown()) {
        touchIndex = 0;
        currTouchTime = 0;
        return;
    }

    currTouchTime += Time::UnscaledDeltaTime();

    const std::vector<float>& nontouchTimer = SharedData().gameStatus->nontouchTimer;
    // Past the end of the table the last time repeats: with three entries and a `touchIndex` of 4,
    // the stage is 2. An empty table gives -1, and no idle upload takes place.
    const int stage = std::min(touchIndex, static_cast<int>(nontouchTimer.size()) - 1);
    if (stage >= 0 && currTouchTime >= nontouchTimer[stage]) {
        UploadForIdlePlayer();
    }
}

void SaveLoadManager::UploadForIdlePlayer() {
    // Starting again from zero makes each stage wait its full time after the upload before it.
    currTouchTime = 0;
    touchIndex = std::min(touchIndex + 1, LAST_IDLE_STAGE);

    CloudSave().SetUploadServerDataTime(UserInfoManager::Instance().Services().ServerTimeTick());
    SaveChangedDataToServer(CERTAIN_UPLOAD);
}

bool SaveLoadManager::HasSaveData() {
    // The sub data alone stands for the whole local save here; the other records are not looked
    // at.
    return !SecuredPrefs::GetString(GetDescription(LocalSaveDataType::SUB_DATA)).empty();
}

std::string SaveLoadManager::GetDescription(LocalSaveDataType type) {
    return SaveNames::GetDescription(type);
}

bool SaveLoadManager::Load(LocalSaveDataType type, const LoadCallback& onLoad) {
    const std::string key = GetDescription(type);
    if (!IsState() || !SecuredPrefs::HasKey(key)) {
        return false;
    }

    std::string text = SecuredPrefs::GetString(key);
    // Only the sub data carries a sealed key, so other types reach the callback just as the
    // preferences return them. Reading the sub data can also write it, through `OpenSubData`.
    if (type == LocalSaveDataType::SUB_DATA) {
        text = OpenSubData(text);
    }
    if (onLoad) {
        onLoad(type, text);
    }
    return true;
}

void SaveLoadManager::StoreSubData(const std::string& json) {
    // Sealing comes first, so the key is already closed in the text that gets compressed and
    // encrypted.
    SecuredPrefs::SetEncryptedString(GetDescription(LocalSaveDataType::SUB_DATA),
                                     Compresson::CompressString(DeviceKeySeal::Seal(json)));
}

std::string SaveLoadManager::OpenSubData(const std::string& stored) {
    DeviceKeySeal::Unsealed opened = DeviceKeySeal::Unseal(stored);
    if (opened.wasClear) {
        // An older version's clear key is sealed the first time it is read.
        StoreSubData(opened.json);
    }
    return std::move(opened.json);
}

void SaveLoadManager::DeleteSaveDataAll() {
    for (const LocalSaveDataType type : Instance().saveDataList) {
        // A type without a name in the preferences has no local copy to delete, and is passed
        // over.
        if (const std::string key = GetDescription(type); !key.empty()) {
            SecuredPrefs::DeleteKey(key);
        }
    }
}

}  // namespace ember
