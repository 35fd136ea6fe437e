/*
 * Checks how a save goes up to the cloud: its values are compressed, stamped with a save token and
 * a count, and sent to the character's address. Token and count form a chain, as an upload quotes
 * the token last received and counts one further. A session without a character looks for one
 * first, and a save that cannot go out reaches the callback as false.
 */
#include <gmock/gmock.h>

#include "core/log/DebugWrapper.h"
#include "core/save/Compresson.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "sdk/cloud/save/SaveRecords.h"
#include "sdk/cloud/save/SaveRequests.h"
#include "session/save/SaveCalls.h"
#include "tests/support/SessionTest.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

using namespace testing;

constexpr const char* UPLOAD = "/character/7/data/common/string";

class SaveCallsTest : public SessionTest {
protected:
    SaveCallsTest() { AnswerUploads(R"({"saveToken":"next","integratedSaveCount":42})"); }

    void AnswerUploads(const std::string& body, int status = 200) { network->Answer(UPLOAD, body, status); }

    /// What the callback heard, once for each call.
    std::vector<bool> Save(SaveDataMap map) {
        // A callback that stays silent passes the check below, which rules out just a second call
        // or an answer that differs from the awaited one. The tests compare the returned vector to
        // prove that it was heard.
        std::vector<bool> heard;
        const bool isStored =
            Await(calls.SaveData(std::move(map), [&](bool stored) { heard.push_back(stored); }));
        EXPECT_THAT(heard, AnyOf(IsEmpty(), ElementsAre(isStored)));
        return heard;
    }

    // Needs an upload to have gone out before, since back() of an empty vector is undefined.
    vantel::PutDataBody LastUpload() const {
        return Json::Parse<vantel::PutDataBody>(network->Sent(UPLOAD).back().body);
    }

    SaveCalls& calls = session.Of<SaveCalls>();
};

TEST_F(SaveCallsTest, AnUploadIsCompressedAndQuotesTheTokenWithTheNextCount) {
    // The count 41 goes out as 42 with the token "kept". The answer then gives the token "next"
    // and the count 42, so the second upload carries 43.
    cloud.ResetSaveCount(41, "kept");
    std::string log;
    DebugWrapper::SetVerbose(true);
    const Log::Sink previous = Log::SetSink([&](LogLevel, std::string_view line) { log += line; });
    EXPECT_THAT(Save({{"stat", R"({"AuthKey":"secret"})"}, {"sub_data", "{}"}}), ElementsAre(true));
    // The sink holds a reference to the local string, so it has to be replaced before the test
    // ends.
    Log::SetSink(previous);

    const vantel::PutDataBody body = LastUpload();
    EXPECT_EQ(body.saveToken, "kept");
    EXPECT_EQ(body.integratedSaveCount, 42);
    EXPECT_THAT(body.keys, ElementsAre("stat", "sub_data"));
    // The values run parallel to the keys, so entry 0 belongs to "stat".
    EXPECT_EQ(Compresson::DecompressString(body.values[0]), R"({"AuthKey":"secret"})");
    EXPECT_THAT(log, AllOf(HasSubstr("stat ("), HasSubstr("sub_data ("), Not(HasSubstr("secret"))));

    Save({{"stat", "{}"}});
    EXPECT_EQ(LastUpload().saveToken, "next");
    EXPECT_EQ(LastUpload().integratedSaveCount, 43);
}

TEST_F(SaveCallsTest, AFirstUploadMakesAToken) {
    Save({{"stat", "{}"}});
    EXPECT_THAT(LastUpload().saveToken, SizeIs(36));
    EXPECT_EQ(LastUpload().integratedSaveCount, 1);
}

TEST_F(SaveCallsTest, AnUploadWithoutACharacterLooksForItFirst) {
    LogInToSdk();
    session.SetCharacterId(0);
    int lookups = 0;
    network->Route(GAME_URL + "/character/list", [&](const HttpRequest&) {
        // The first two answers are empty and the third names character 7, so the save has to ask
        // again rather than give up.
        return HttpResponse::Answered(200, ++lookups < 3 ? R"({"list":[]})" : R"({"list":[{"id":7}]})");
    });
    network->Answer("key=sub_data", R"({"data":{"dataValue":"{}"},"saveToken":"t","integratedSaveCount":1})");

    EXPECT_THAT(Save({{"stat", "{}"}}), ElementsAre(true));
    EXPECT_EQ(lookups, 3);
    EXPECT_EQ(session.CharacterId(), CHARACTER_ID);
}

TEST_F(SaveCallsTest, AFailedLookupOfTheCharacterIsHeardAtOnceAsNotStored) {
    LogInToSdk();
    session.SetCharacterId(0);
    int lookups = 0;
    network->Route(GAME_URL + "/character/list", [&](const HttpRequest&) {
        ++lookups;
        // An unreadable answer ends the search after one lookup, while a readable empty list is
        // asked for again.
        return HttpResponse::Answered(200, "{[");
    });

    EXPECT_THAT(Save({{"stat", "{}"}}), ElementsAre(false));
    EXPECT_EQ(lookups, 1);
    EXPECT_THAT(network->Sent(UPLOAD), IsEmpty());
    TakeErrors();
}

TEST_F(SaveCallsTest, NothingToSaveSendsNothingAndIsHeardAsNotStored) {
    EXPECT_THAT(Save({}), ElementsAre(false));
    EXPECT_THAT(network->Sent(), IsEmpty());
}

TEST_F(SaveCallsTest, ACharacterNeverFoundIsHeardAsNotStoredBehindTheQuitPopup) {
    // The popup managers have to exist before the save, since giving up the search raises a popup.
    MakePopupManagers();
    LogInToSdk();
    session.SetCharacterId(0);
    int lookups = 0;
    network->Route(GAME_URL + "/character/list", [&](const HttpRequest&) {
        ++lookups;
        return HttpResponse::Answered(200, R"({"list":[]})");
    });

    EXPECT_THAT(Save({{"stat", "{}"}}), ElementsAre(false));
    EXPECT_EQ(lookups, SaveCalls::MAX_CHARACTER_LOOKUPS);
    EXPECT_THAT(network->Sent(UPLOAD), IsEmpty());
    EXPECT_TRUE(UIConfirmPopupManager::GetNowConfirmPopup());
    TakeErrors();
}

TEST_F(SaveCallsTest, ARefusalOrAFailureIsHeardAsNotStored) {
    AnswerUploads(R"({"error":{"code":409,"systemMessage":"stale"}})", 409);
    EXPECT_THAT(Save({{"stat", "{}"}}), ElementsAre(false));
    // An empty body and a broken one hold no error record to read. They have to end as false too,
    // not as an exception.
    for (const std::string& garbage : {"", "{["}) {
        AnswerUploads(garbage, 500);
        EXPECT_THAT(Save({{"stat", "{}"}}), ElementsAre(false));
    }
    network->Drop(UPLOAD);
    EXPECT_THAT(Save({{"stat", "{}"}}), ElementsAre(false));
    TakeErrors();
}

TEST_F(SaveCallsTest, TheCloudCopyIsReadWholeAndAnEmptyOneFails) {
    std::vector<std::string> read;
    int failures = 0;
    const auto onData = [&](const JsonValue& data) { read.push_back(Json::Write(data)); };
    const auto onFailure = [&] { ++failures; };

    network->Answer("/data/common", R"({"data":{"stat":"x"},"saveToken":"t","integratedSaveCount":5})");
    Await(calls.LoadDataFromVantel(onData, onFailure));
    // An empty data object calls the failure callback but does not throw, while the dropped
    // request at the end of the test does.
    network->Answer("/data/common", R"({"data":{},"saveToken":"t","integratedSaveCount":5})");
    Await(calls.LoadDataFromVantel(onData, onFailure));

    EXPECT_THAT(read, ElementsAre(R"({"stat":"x"})"));
    EXPECT_EQ(failures, 1);
    Save({{"stat", "{}"}});
    // The load took over the server's count of 5, so the next upload carries 6.
    EXPECT_EQ(LastUpload().integratedSaveCount, 6);

    network->Drop("/data/common");
    EXPECT_ANY_THROW(Await(calls.LoadDataFromVantel(onData, onFailure)));
}

TEST_F(SaveCallsTest, TheServersOwnDataAndTheDeviceIdsGoToTheCharacter) {
    network->Answer("/data/integrated", R"({"nickname":"Ash","freeNicknameChangeLimit":2})");
    EXPECT_EQ(Await(calls.LoadServerDataAsync()).freeNicknameChangeLimit, 2);

    network->Answer("/data/initialSync", R"({"nickname":"Ash"})");
    EXPECT_EQ(Await(calls.CloudDataAsync())->nickname, "Ash");
    ExpectLastSent("PUT /character/7/data/initialSync", "{}");

    network->Answer("/user/sync-device", "{}");
    // The five ids differ from one another, so two swapped arguments would show in the body.
    ExpectSent(calls.SyncDeviceAsync("i", "g", "a", "fa", "fv"), "POST /user/sync-device",
               R"({"instanceId":"i","gaid":"g","asid":"a","idfa":"fa","idfv":"fv"})");
}

}  // namespace
}  // namespace ember
