/*
 * Covers the saving of player data, where uploads quote a token and a running count that must fit
 * what the server last said. The save object keeps both between calls: successful uploads and
 * reads of the own save replace them, while failures and reads of another player leave the token
 * alone. The order of calls therefore matters in these tests, as one request shows in what the
 * next one quotes. Two smaller parts follow, the change subscriptions of the payload and a stable
 * hash.
 */
#include <gmock/gmock.h>

#include "sdk/cloud/save/SaveRequests.h"
#include "sdk/cloud/save/VantelHash.h"
#include "tests/support/CloudTest.h"

namespace ember::vantel {
namespace {

using namespace testing;

class SaveRequestsTest : public CloudTest {
protected:
    Task<Vantel409Exception> Upload() { return save.RequestPutUserDataString({"stat"}, {"zip"}, {}); }

    // Needs at least one request already sent, and that the last one was an upload, since its body
    // is parsed as such.
    PutDataBody LastUpload() const { return Json::Parse<PutDataBody>(network->Sent().back().body); }

    /// Makes one more upload, to see what it quotes.
    void ExpectNextUploadQuotes(const std::string& token, int count) {
        network->Answer(GAME_URL, "{}");
        Await(Upload());
        EXPECT_EQ(LastUpload().saveToken, token);
        EXPECT_EQ(LastUpload().integratedSaveCount, count);
    }

    // A reference and not a copy: the token and the count live in this object, and
    // cloud.ResetSaveCount must reach the same ones that the uploads quote.
    SaveRequests& save = cloud.Save();
};

TEST_F(SaveRequestsTest, EachUploadQuotesTheAnswerToTheOneBefore) {
    network->Answer(GAME_URL, R"({"saveToken":"T","integratedSaveCount":5})");
    // Both uploads are started before either is awaited. Just the first is on the wire yet, with a
    // fresh 36-character token and count 1.
    const auto first = Upload();
    const auto second = save.RequestPutUserData({"b", "a"}, {"2", "1"}, {});
    EXPECT_THAT(LastUpload().saveToken, SizeIs(36));
    EXPECT_EQ(LastUpload().integratedSaveCount, 1);
    EXPECT_EQ(network->Sent().back().url, GAME_URL + "/character/7/data/common/string");

    // The body of the second upload is put together when its turn comes, not when it is called: it
    // already quotes T and 5 + 1 = 6 from the answer to the first.
    ExpectSent(second, "PUT /character/7/data/common",
               R"({"saveToken":"T","integratedSaveCount":6,"keys":["b","a"],"values":["2","1"]})");
    EXPECT_FALSE(first.Result().error);

    // Binding the cloud anew starts over with a new token and count 1, so nothing of the former
    // session is quoted.
    VantelCloud::Set(ACCESS_TOKEN, ServerKey::ko0, CHARACTER_ID);
    Await(Upload());
    EXPECT_THAT(LastUpload().saveToken, SizeIs(36));
    EXPECT_EQ(LastUpload().integratedSaveCount, 1);
}

TEST_F(SaveRequestsTest, AnUploadThatIsNotStoredKeepsTheTokenAndTheCount) {
    // isReadable tells how the failure must surface: as an error in the returned value, or as a
    // thrown Error when the body holds no JSON record.
    struct Case {
        std::string body;
        int status;
        bool isReadable;
    };
    // The 409 body offers a token and a count of its own; neither may be taken over from a
    // refusal.
    const std::vector<Case> cases{
        {R"({"message":"oops"})", 500, true},
        {R"({"saveToken":"theirs","integratedSaveCount":90,"error":{"error":{"code":1}}})", 409, true},
        {R"({"error":{"error":{"code":1}}})", 200, true},
        // A game rule's refusal, in the envelope that every answer of the cloud API has.
        {R"({"successCode":3})", 200, true},
        {"<html>", 502, false},
        {"", 500, false},
        {"", 200, false},
    };
    for (const Case& failure : cases) {
        SCOPED_TRACE(failure.body);
        cloud.ResetSaveCount(41, "T");
        network->Answer(GAME_URL, failure.body, failure.status);

        if (failure.isReadable) {
            EXPECT_TRUE(Await(Upload()).error);
        } else {
            EXPECT_THROW(Await(Upload()), Error);
        }
        // The failed upload used up a number all the same: from 41 it quoted 42, so the next one
        // quotes 43, still under T.
        ExpectNextUploadQuotes("T", 43);
    }

    // The game's own save takes nothing over, but it too must hear of each refusal.
    for (const Case& failure : cases) {
        if (failure.isReadable) {
            SCOPED_TRACE(failure.body);
            network->Answer(GAME_URL, failure.body, failure.status);
            EXPECT_TRUE(Await(save.RequestPutCharacterDataCommonAsync({"stat"}, {"zip"}, {})).error.error);
        }
    }
}

TEST_F(SaveRequestsTest, ReadsOfTheOwnSaveTakeOverItsTokenAndCount) {
    // The count may come as text: "12" is read as 12, and the next upload quotes 13.
    network->Answer(GAME_URL, R"({"saveToken":"A","integratedSaveCount":"12","data":{"stat":"zip"}})");
    EXPECT_EQ(Await(save.LoadUserDataAll({})).At("stat"), "zip");
    ExpectLastSent("GET /character/7/data/common");
    ExpectNextUploadQuotes("A", 13);

    network->Answer(GAME_URL, R"({"saveToken":"B","integratedSaveCount":20,"data":{"dataValue":"abc"}})");
    EXPECT_EQ(Await(save.LoadUserData("sub_data", {})), "abc");
    ExpectLastSent("GET /character/7/data/common/part?key=sub_data");

    // Null data under a valid token is a real answer, meaning that nothing is stored for the key.
    // Token and count are still taken over.
    network->Answer(GAME_URL, R"({"saveToken":"C","integratedSaveCount":30,"data":null})");
    EXPECT_TRUE(Await(save.LoadUserData("stat", {})).IsNull());

    // An empty body yields null and leaves C and 30 as they were.
    network->Answer(GAME_URL, "");
    EXPECT_TRUE(Await(save.LoadUserDataAll({})).IsNull());

    // Another player's save brings a foreign token and count. Taking them over would make the next
    // upload quote 100 and not 31.
    network->Answer(GAME_URL, R"({"saveToken":"theirs","integratedSaveCount":99,"guildName":"Imps"})");
    EXPECT_EQ(Await(save.LoadEnemyUserDataAll(5000000000, 3, {})).At("guildName"), "Imps");
    ExpectLastSent("GET /character/7/data/common/target/5000000000?contentId=3");
    ExpectNextUploadQuotes("C", 31);
}

TEST_F(SaveRequestsTest, AnIncompleteReadIsAnErrorAndNotAnEmptySave) {
    // In turn: no token at all, a null token, a count that is no number, no data key, and data
    // without its dataValue. Reading one of these as an empty save could lead the game to
    // overwrite real progress.
    for (const char* body : {
             R"({"error":{"code":3}})",
             R"({"saveToken":null,"integratedSaveCount":1,"data":null})",
             R"({"saveToken":"T","integratedSaveCount":"x","data":null})",
             R"({"saveToken":"T","integratedSaveCount":1})",
             R"({"saveToken":"T","integratedSaveCount":1,"data":{}})",
         }) {
        network->Answer(GAME_URL, body);
        EXPECT_THROW(Await(save.LoadUserData("stat", {})), Error) << body;
    }

    network->Drop(GAME_URL);
    EXPECT_THROW(Await(save.LoadUserDataAll({})), HttpError);
}

TEST_F(SaveRequestsTest, ThePayloadIsSavedUnderItsTokenAndItsAnswerIsIgnored) {
    network->Answer(GAME_URL, R"({"saveToken":"T","integratedSaveCount":50,"data":{"stat":"zip"}})");
    EXPECT_FALSE(Await(save.LoadDataAsync({}))->CheckDirty());

    network->Answer(GAME_URL, R"({"saveToken":"U","integratedSaveCount":60})");
    // Loading the payload took over T but not the count 50, so this save quotes 1. Its answer, U
    // and 60, changes nothing, and the next upload quotes T and 2.
    ExpectSent(save.SaveDataAsync({}), "PUT /character/7/data/common",
               R"({"saveToken":"T","integratedSaveCount":1,"keys":[],"values":[]})");
    ExpectNextUploadQuotes("T", 2);
}

TEST(CloudDataWrapperTest, TellsItsSubscribersOfAChangeUntilTheyLeave) {
    // The using-declaration makes OnAnyChange callable from the test through the derived struct.
    struct Payload : CloudDataWrapper {
        using CloudDataWrapper::OnAnyChange;
    } payload;
    std::string heard;
    int once = 0;
    // The callback captures once by reference, because the id is known only after subscribing
    // returns. It leaves in the middle of a notification, which must not skip the next subscriber:
    // round one gives "ab", round two "b".
    once = payload.SubscribeOnAnyChange([&] {
        heard += "a";
        payload.UnsubscribeOnAnyChange(once);
    });
    payload.SubscribeOnAnyChange([&] { heard += "b"; });

    payload.OnAnyChange();
    payload.OnAnyChange();
    EXPECT_EQ(heard, "abb");
}

TEST(VantelHashTest, CountsTheLowByteOfEachUnit) {
    EXPECT_EQ(VantelHash::GetStableHashCode(""), 0x25);
    EXPECT_EQ(VantelHash::GetStableHashCode("A"), 0x16F);
    // U+0141 has the low byte 0x41, the code of "A", so both give the same hash.
    EXPECT_EQ(VantelHash::GetStableHashCode("\u0141"), 0x16F);
    EXPECT_EQ(VantelHash::GetStableHashCode("AB"), 0xA2);
    EXPECT_EQ(VantelHash::GetStableHashCode(5), 32);
}

}  // namespace
}  // namespace ember::vantel
