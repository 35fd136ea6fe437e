/*
 * Drives the save scheduler and the cloud-save rules against a server double that holds each
 * upload open until the test answers it. A test marks or changes records, lets an upload start,
 * reads the data map that the double kept, and then calls Answer so that the waiting coroutine can
 * go on. Waits between retries are played through with StepSeconds against the short retry
 * settings made by the fixture. Two player states take part: User() is the one behind the manager,
 * and `state` is a second one that serves as source or target of a saved copy. The later fixture
 * follows the guest key through the local copy and the uploads.
 */
#include "core/save/Compresson.h"
#include "core/save/SecuredPrefs.h"
#include "engine/platform/Settings.h"
#include "engine/platform/StorageFaults.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Input.h"
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/cloud_save/CloudSaveRules.h"
#include "player/rules/cloud_save/SaveServices.h"
#include "player/rules/server_data/ServerDataRules.h"
#include "player/save/SaveLoadManager.h"
#include "tables/shared/GameStatusRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using enum LocalSaveDataType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// As the first argument of SaveChangedDataToServer this makes the call send, where 0 in its place
// sends nothing.
constexpr int ALWAYS = PlayerServices::CERTAIN_UPLOAD;
// The number of records in a whole save. With one unreadable record left out, the tests expect 53
// - 1 = 52, so this has to follow any change in the set of record types.
constexpr int RECORD_COUNT = 53;

/// A server that answers when the test tells it to.
class PatientServer : public SaveServices {
public:
    // Holds the records as they were when the upload began, so a test can still read them after
    // the player has changed, together with the source whose result ends the wait.
    struct Request {
        SaveDataMap dataMap;
        CompletionSource<bool> answer;
    };

    std::vector<Request> requests;
    std::vector<int> exitMessages;

    // Keeps the request and suspends until Answer sets its result. The task is taken from the
    // newest request before the suspension, so uploads that start later do not disturb the match.
    // The callback runs before the caller gets the result.
    Task<bool> SaveData(SaveDataMap dataMap, SaveCallback onSend) override {
        requests.push_back({std::move(dataMap)});
        const bool isStored = co_await requests.back().answer.GetTask();
        if (onSend) {
            onSend(isStored);
        }
        co_return isStored;
    }

    bool IsInPlay() const override { return true; }
    // Notes the message's number and stays in the scene, so a test can go on stepping and then
    // check which reason was given for leaving.
    void MoveToRestartGameScene(TextId message) override { exitMessages.push_back(message.value); }
};

class SaveLoadManagerTest : public PlayerTest {
protected:
    // The template brings the managers into being, so it has to be instantiated before User() and
    // Saves() are used. The retry settings are three retries and a delay of 5 seconds, and the
    // waits of 4.5, 5.5 and 30 seconds in the tests are chosen around them.
    SaveLoadManagerTest() {
        SecuredPrefs::Init();
        Templates::Instantiate("PlayerManagers");
        server = &User().Services().Install<SaveServices, PatientServer>();
        Saves().SetSaveFailedDelayCount(3);
        Saves().SetSaveFailedDelay(5);
        Step();
    }

    static UserInfoManager& User() { return UserInfoManager::Instance(); }
    static SaveLoadManager& Saves() { return SaveLoadManager::Instance(); }

    // Registers an empty scene under the name and loads it, because what matters to the tests is
    // which scene is current and not what it contains.
    void Enter(const std::string& scene) {
        Templates::Define(scene, "<Node/>");
        Await(Scenes::Load(scene));
    }

    void Answer(size_t request, bool isStored) {
        // The source is copied out of the vector first: code that is resumed by the result can
        // push a new request, which may move the vector's elements. The copy completes the same
        // task as the original.
        const CompletionSource<bool> answer = server->requests.at(request).answer;
        answer.SetResult(isStored);
        Step();
    }

    const SaveDataMap& Sent(size_t request) const { return server->requests.at(request).dataMap; }

    PatientServer* server = nullptr;
};

TEST_F(SaveLoadManagerTest, UploadsEachMarkedRecordOnceAndThenHasNothingToSend) {
    SaveLoadManager::Save(STAT);
    SaveLoadManager::Save(STAT);
    // A call that does not send must not leave its records marked either: DOLL is missing from the
    // next upload, which holds the twice-marked STAT once and the ITEM named in the call.
    SaveLoadManager::SaveChangedDataToServer(0, {DOLL});
    EXPECT_THAT(server->requests, IsEmpty());

    SaveLoadManager::SaveChangedDataToServer(ALWAYS, {ITEM});
    EXPECT_THAT(Sent(0).Keys(), ElementsAre("stat", "item"));

    Answer(0, true);
    // The stored answer has cleared the marks, so even a certain upload finds nothing to send and
    // the count stays at 1.
    SaveLoadManager::SaveChangedDataToServer(ALWAYS);
    EXPECT_THAT(server->requests, SizeIs(1));

    SaveLoadManager::SaveChangedDataToServer(ALWAYS, {DOLL});
    EXPECT_THAT(Sent(1).Keys(), testing::UnorderedElementsAre("upload_time", "doll"));
}

TEST_F(SaveLoadManagerTest, KeepsTheMarksThatWereMadeWhileAnUploadWasInFlight) {
    SaveLoadManager::SaveChangedDataToServer(ALWAYS, {STAT, SUB_DATA});
    // The new name marks SUB_DATA again while its older content is still on the way. When the
    // answer comes, only STAT may lose its mark; clearing SUB_DATA as well would leave the later
    // name without an upload.
    User().Account().SetUserName("Later");
    SaveLoadManager::Save(ITEM);
    Answer(0, true);

    EXPECT_FALSE(Saves().IsChanged(STAT));
    EXPECT_TRUE(Saves().IsChanged(SUB_DATA));
    EXPECT_TRUE(Saves().IsChanged(ITEM));
}

TEST_F(SaveLoadManagerTest, ARetrySendsThePresentStateAndNotTheOneThatFailed) {
    User().Account().SetUserName("Older");
    SaveLoadManager::SaveChangedDataToServer(ALWAYS);
    User().Account().SetUserName("Newer");
    // This whole upload is request 1 and is open before request 0 fails, so the retry becomes
    // request 2.
    User().CloudSave().SaveDataAllToServer();

    Answer(0, false);
    Answer(1, true);
    EXPECT_THAT(Sent(2).At("sub_data"), HasSubstr("Newer"));

    Answer(2, true);
    // Thirty seconds are well past the retry delay of 5, so a retry left over from the failure
    // would show up as a fourth request.
    StepSeconds(30);
    EXPECT_FALSE(Saves().IsChanged(SUB_DATA));
    EXPECT_THAT(server->requests, SizeIs(3));
    EXPECT_THAT(server->exitMessages, IsEmpty());
}

TEST_F(SaveLoadManagerTest, GivesUpAfterItsRetriesAndLeavesTheGame) {
    std::vector<bool> results;
    SaveLoadManager::SaveAll([&](bool isStored) { results.push_back(isStored); });
    EXPECT_EQ(Sent(0).Count(), RECORD_COUNT);
    Answer(0, false);

    // The first retry follows the failure without a delay, which is why request 1 can be answered
    // at once. Each further step comes between 4.5 and 5.5 seconds after a failure: requests 2 and
    // 3 in the first two rounds, and in the third the exit. That makes four uploads in all, while
    // the callback hears a single false.
    for (size_t retry = 1; retry <= 3; ++retry) {
        Answer(retry, false);
        StepSeconds(4.5);
        EXPECT_THAT(server->requests, SizeIs(retry + 1));
        EXPECT_THAT(server->exitMessages, IsEmpty());
        StepSeconds(1);
    }

    EXPECT_THAT(server->exitMessages, ElementsAre(10721));
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_TRUE(Saves().IsChanged(STAT));
}

TEST_F(SaveLoadManagerTest, ADiskThatRefusesTheRetriesIsNamedOnTheWayOutAndANetworkFaultIsNot) {
    struct Case {
        std::optional<StorageFault> fault;
        int exitMessage;
    };
    // The case without a disk fault comes last, so it also shows that a fault from the rounds
    // before does not colour its message. Starting again with SaveAll after an exit shows that the
    // retries are counted afresh.
    const Case cases[] = {
        {StorageFault::FULL, 99101}, {StorageFault::READ_ONLY, 99102}, {std::nullopt, 10721}};
    for (const Case& c : cases) {
        server->requests.clear();
        server->exitMessages.clear();
        SaveLoadManager::SaveAll();
        Answer(0, false);
        for (size_t retry = 1; retry <= 3; ++retry) {
            if (c.fault) {
                // The fault is reported before the answer, so it is already known when the failed
                // retry is handled.
                StorageFaults::Report(*c.fault);
            }
            Answer(retry, false);
            StepSeconds(5.5);
        }
        EXPECT_THAT(server->exitMessages, ElementsAre(c.exitMessage)) << c.exitMessage;
    }
}

TEST_F(SaveLoadManagerTest, AFaultOfTheDiskThatHasPassedIsNoReasonToLeave) {
    SaveLoadManager::SaveAll();
    Answer(0, false);
    // The disk is full during the first retry only. The two retries after it fail without a new
    // report, so the exit carries the general message 10721 and not 99101.
    StorageFaults::Report(StorageFault::FULL);
    Answer(1, false);
    StepSeconds(5.5);
    for (size_t retry = 2; retry <= 3; ++retry) {
        Answer(retry, false);
        StepSeconds(5.5);
    }
    EXPECT_THAT(server->exitMessages, ElementsAre(10721));
}

TEST_F(SaveLoadManagerTest, OnceLockedItNeitherMarksNorUploadsNorRetries) {
    SaveLoadManager::SaveChangedDataToServer(ALWAYS, {STAT});
    Saves().SetIsLock(true);
    Answer(0, false);
    // Under the lock the callback is not called at all, not even with false, so a caller must not
    // wait for it. UploadChanges differs here: its task ends at once with false.
    SaveLoadManager::SaveAll([](bool) { FAIL(); });
    StepSeconds(30);

    EXPECT_FALSE(Saves().IsChanged(ITEM));
    EXPECT_THAT(server->requests, SizeIs(1));
    EXPECT_THAT(server->exitMessages, IsEmpty());
}

// Whoever waits on the upload of the changes hears of it: at once when there is nothing to send or the run is
// ending, else with the server's answer to an upload that holds every change.
TEST_F(SaveLoadManagerTest, TheChangesUploadedNowAnswerWhenTheServerHas) {
    const Task<bool> nothingChanged = SaveLoadManager::UploadChanges();
    ASSERT_TRUE(nothingChanged.IsDone());
    EXPECT_TRUE(nothingChanged.Result());
    EXPECT_THAT(server->requests, IsEmpty());

    for (const bool isStored : {true, false}) {
        SaveLoadManager::Save(STAT);
        SaveLoadManager::Save(DOLL);
        const Task<bool> upload = SaveLoadManager::UploadChanges();
        ASSERT_THAT(server->requests, Not(IsEmpty()));
        // A superset is asked for because an upload may carry further records, such as
        // upload_time, beside the marked ones.
        EXPECT_THAT(server->requests.back().dataMap.Keys(), testing::IsSupersetOf({"stat", "doll"}));
        EXPECT_FALSE(upload.IsDone());

        // The newest request is found from the end, since the round before has left requests of
        // its own in the list.
        Answer(server->requests.size() - 1, isStored);
        ASSERT_TRUE(upload.IsDone()) << isStored;
        EXPECT_EQ(upload.Result(), isStored);
        EXPECT_NE(Saves().IsChanged(STAT), isStored) << "a change stays marked until it is stored";
    }

    // The lock comes last because it would stop the uploads that the rounds above depend on.
    Saves().SetIsLock(true);
    const Task<bool> locked = SaveLoadManager::UploadChanges();
    ASSERT_TRUE(locked.IsDone());
    EXPECT_FALSE(locked.Result());
    TakeErrors();
}

TEST_F(SaveLoadManagerTest, UploadsAfterEverLongerIdleTimesUntilTheScreenIsTouched) {
    Edit(shared.gameStatus, [](auto& status) { status.nontouchTimer = {2, 5}; });
    User().Account().SetUserName("Idle");
    User().Account().SetUserAuthKey("");
    // Three seconds exceed the first idle time of 2, so it is the scene alone that holds the
    // upload back.
    StepSeconds(3);
    EXPECT_THAT(server->requests, IsEmpty()) << "not in the main scene";

    Enter("MainScene");
    // Counted from entering the scene, the sums are 1.5, 2.5, 6.5, 7.5 and 12.5 seconds. Uploads
    // fall due at about 2, then 5 later at 7, and again 5 later at 12, since the last idle time
    // repeats.
    for (const auto& [seconds, uploads] : {std::pair{1.5, 0}, {1.0, 1}, {4.0, 1}, {1.0, 2}, {5.0, 3}}) {
        StepSeconds(seconds);
        EXPECT_THAT(server->requests, SizeIs(uploads));
    }
    EXPECT_TRUE(Sent(0).Contains("upload_time"));

    Input::InjectTouch({.phase = TouchPhase::Began});
    Step();
    Input::InjectTouch({.phase = TouchPhase::Ended});
    // The touch starts the idle times over, so 2 seconds are enough for the fourth upload. Without
    // it the next would be due at about 17 seconds, and only 15 have passed.
    StepSeconds(2.5);
    EXPECT_THAT(server->requests, SizeIs(4));
}

TEST_F(SaveLoadManagerTest, PausingUploadsEverythingButOnlyInTheMainScene) {
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    EXPECT_THAT(server->requests, IsEmpty());

    Enter("MainScene");
    Engine::SetPaused(true);
    // Exactly one upload is expected for the pair of calls, so resuming adds none to the one that
    // pausing sends.
    Engine::SetPaused(false);
    ASSERT_THAT(server->requests, SizeIs(1));
    EXPECT_EQ(Sent(0).Count(), RECORD_COUNT);
}

TEST_F(SaveLoadManagerTest, QuittingWaitsForTheLastUpload) {
    Enter("MainScene");
    Engine::RequestQuit();
    // The request stays unanswered here, so the quit must still be pending after a second.
    StepSeconds(1);
    EXPECT_FALSE(Engine::HasQuit());

    Answer(0, true);
    EXPECT_TRUE(Engine::HasQuit());
}

TEST_F(SaveLoadManagerTest, QuittingDoesNotWaitForEver) {
    Enter("MainScene");
    Engine::RequestQuit();
    // Nobody answers the upload, so the quit has to come from the time limit; the extra second
    // gives room for the last step.
    EXPECT_TRUE(StepUntil(Engine::HasQuit, Engine::MAX_QUIT_DELAY + 1));
}

TEST_F(SaveLoadManagerTest, ASingleUploadLeavesTheMarkAlone) {
    SaveLoadManager::Save(ITEM);
    // Unlike SaveChangedDataToServer, this sends the one record whatever its mark says and does
    // not clear the mark when it is stored.
    SaveLoadManager::SaveDataToServer(ITEM);
    Answer(0, true);

    EXPECT_THAT(Sent(0).Keys(), ElementsAre("item"));
    EXPECT_TRUE(Saves().IsChanged(ITEM));
}

TEST_F(SaveLoadManagerTest, TheCloudCopyLoadsBackCompressedOrPlain) {
    User().Account().SetUserName("Ember");
    std::vector<std::string> keys;
    std::vector<std::string> values;
    User().CloudSave().SaveDataAllToList(keys, values);

    // A key that the cloud copy does not know must be passed over without making the load fail.
    JsonObject cloud{{"save_stat", "not a cloud key"}};
    for (size_t index = 0; index < keys.size(); ++index) {
        // Values at even places stay compressed as they were exported and those at odd places are
        // unpacked, so one load meets both forms.
        cloud.Add(keys[index], index % 2 == 0 ? values[index] : Compresson::DecompressString(values[index]));
    }

    ASSERT_TRUE(state.CloudSave().LoadUserDataFromServerAll(cloud));
    EXPECT_EQ(state.Account().GetUserName(), "Ember");
    EXPECT_EQ(state.CloudSave().GetUploadServerDataTime(), services.ServerTimeTick());
}

TEST_F(SaveLoadManagerTest, AnUnreadableRecordIsReportedAndNeverUploaded) {
    // Damaged text makes the load fail and marks ITEM as unreadable. The null for DOLL does not
    // count as damage, so DOLL is missing from the list and is still uploaded.
    EXPECT_FALSE(
        User().CloudSave().LoadUserDataFromServerAll(JsonObject{{"item", "{damaged"}, {"doll", nullptr}}));
    EXPECT_THAT(User().UnreadableRecords(), ElementsAre(ITEM));

    SaveLoadManager::SaveDataToServer(ITEM);
    SaveLoadManager::SaveAll();
    User().CloudSave().SaveDataAllToServer();

    // The two requests are the two whole saves; the single upload of ITEM sends nothing.
    ASSERT_THAT(server->requests, SizeIs(2));
    for (const auto& request : server->requests) {
        EXPECT_EQ(request.dataMap.Count(), RECORD_COUNT - 1);
        EXPECT_FALSE(request.dataMap.Contains("item"));
    }
}

TEST_F(SaveLoadManagerTest, AnUploadThatSendsNothingStillAnswersThatNothingWasStored) {
    ASSERT_FALSE(User().CloudSave().LoadUserDataFromServerAll(JsonObject{{"item", "{damaged"}}));
    CloudSaveRules& cloud = User().CloudSave();
    std::vector<bool> heard;
    const SaveCallback hear = [&](bool isStored) { heard.push_back(isStored); };

    // Each of the five calls has nothing it may send: an unreadable record, NONE twice, an empty
    // map, and the unreadable record again through the manager. Each still answers its callback
    // once.
    EXPECT_FALSE(Await(cloud.SaveDataToServer(ITEM, hear)));
    EXPECT_FALSE(Await(cloud.SaveDataToServer(NONE, hear)));
    EXPECT_FALSE(Await(cloud.SaveDataToVantel(NONE, "{}", hear)));
    EXPECT_FALSE(Await(cloud.UpdateUserDataToServer({}, hear)));
    SaveLoadManager::SaveDataToServer(ITEM, hear);

    EXPECT_THAT(heard, ElementsAre(false, false, false, false, false));
    EXPECT_THAT(server->requests, IsEmpty());
    TakeErrors();
}

TEST_F(SaveLoadManagerTest, EachWholeSaveHearsTheUploadThatEndsFirst) {
    std::vector<std::pair<int, bool>> heard;
    for (const int caller : {1, 2}) {
        SaveLoadManager::SaveAll([&heard, caller](bool isStored) { heard.emplace_back(caller, isStored); });
    }
    // One answer serves both callers, in the order in which they asked, although it belongs to the
    // first request.
    Answer(0, false);

    EXPECT_THAT(heard, ElementsAre(std::pair{1, false}, std::pair{2, false}));
    TakeErrors();
}

TEST_F(SaveLoadManagerTest, ReadsAndDeletesTheLocalCopy) {
    EXPECT_FALSE(SaveLoadManager::HasSaveData());

    state.Account().SetUserName("Local");
    SecuredPrefs::SetString(SaveLoadManager::GetDescription(SUB_DATA), state.GetUserSaveData(SUB_DATA));
    EXPECT_TRUE(User().LoadData());
    EXPECT_EQ(User().Account().GetUserName(), "Local");

    // Damage in STAT fails the load of everything but not the load of SUB_DATA by itself.
    SecuredPrefs::SetString(SaveLoadManager::GetDescription(STAT), "{damaged");
    EXPECT_TRUE(User().LoadData(SUB_DATA));
    EXPECT_FALSE(User().LoadData());

    SaveLoadManager::DeleteSaveDataAll();
    EXPECT_FALSE(SaveLoadManager::HasSaveData());
}

TEST_F(SaveLoadManagerTest, ALoginElsewhereEndsTheRun) {
    User().ServerData().InvokeLastUserLoginEvent();
    EXPECT_THAT(server->exitMessages, ElementsAre(9955));
}

// A distinctive text, so that a search through a stored or uploaded record can tell whether the
// key is in it.
constexpr const char* GUEST_KEY = "0b1e-guest-key";

class LocalGuestKeyTest : public SaveLoadManagerTest {
protected:
    static std::string StoredSubData() {
        return SecuredPrefs::GetString(SaveLoadManager::GetDescription(SUB_DATA));
    }

    // Clears the player before loading, so a key that comes back can only have come from the local
    // copy.
    static std::string ReloadedKey() {
        User().ClearUserData();
        User().LoadData(SUB_DATA);
        return User().Account().GetUserAuthKey();
    }

    LocalGuestKeyTest() { User().Account().SetUserAuthKey(GUEST_KEY); }
};

TEST_F(LocalGuestKeyTest, TheLocalCopySealsTheKey) {
    SaveLoadManager::StoreSubData(User().GetUserSaveData(SUB_DATA));

    EXPECT_THAT(StoredSubData(), Not(HasSubstr(GUEST_KEY)));
    EXPECT_EQ(ReloadedKey(), GUEST_KEY);
}

TEST_F(LocalGuestKeyTest, TheUploadLeavesTheKeyOutAndTheRestIn) {
    User().Account().SetUserName("Ember");
    std::vector<std::string> keys;
    std::vector<std::string> values;
    User().CloudSave().SaveDataAllToList(keys, values);
    std::string sent;
    for (const std::string& value : values) {
        // The values are compressed, so the key could not be found in them as they are. Finding
        // the name in the same text shows that the search does reach the content.
        sent += Compresson::DecompressString(value);
    }
    EXPECT_THAT(sent, Not(HasSubstr(GUEST_KEY)));
    EXPECT_THAT(sent, HasSubstr("Ember"));
}

TEST_F(LocalGuestKeyTest, AnOlderClearKeyIsReadOnceAndSealed) {
    // Writes the record past StoreSubData, which is the step that seals the key, so the key lies
    // in it unsealed. The first reload must read it and rewrite the copy; the second proves that
    // the sealed form can be read too.
    SecuredPrefs::SetEncryptedString(SaveLoadManager::GetDescription(SUB_DATA),
                                     Compresson::CompressString(User().GetUserSaveData(SUB_DATA)));

    EXPECT_EQ(ReloadedKey(), GUEST_KEY);
    EXPECT_THAT(StoredSubData(), Not(HasSubstr(GUEST_KEY)));
    EXPECT_EQ(ReloadedKey(), GUEST_KEY);
}

TEST_F(LocalGuestKeyTest, AKeySealedByAnotherInstallationIsDroppedAndTheRestStays) {
    User().Account().SetUserName("Ember");
    SaveLoadManager::StoreSubData(User().GetUserSaveData(SUB_DATA));
    // Sealing depends on the token key, so changing it after the copy is stored makes the sealed
    // key unreadable. The old value is kept and put back at the end, because the settings are not
    // part of the fixture.
    const std::string ownKey = std::exchange(Settings::Current().tokenKey, "another installation");

    EXPECT_EQ(ReloadedKey(), "");
    EXPECT_EQ(User().Account().GetUserName(), "Ember");
    Settings::Current().tokenKey = ownKey;
}

/// The scheduler lives with the player's managers; a screen may ask before they exist.
using SaveLoadManagerMissingTest = PlayerTest;

// This fixture does not instantiate the managers' template, so SaveAll has no scheduler to hand
// the work to and must answer the callback itself.
TEST_F(SaveLoadManagerMissingTest, AWholeSaveWithoutTheSchedulerHearsThatNothingWasStored) {
    std::vector<bool> heard;
    SaveLoadManager::SaveAll([&](bool isStored) { heard.push_back(isStored); });
    EXPECT_THAT(heard, ElementsAre(false));
}

}  // namespace
}  // namespace ember
