/*
 * Checks how the session picks, finishes or creates the account's character and how it reads save
 * records. The fixture plays the server: a character list, sub data per character that says
 * whether it is switched off, and a creation route whose status, answer and side effect a test can
 * change. CheckCharacter looks for an active character, while CreateCharacterAsync takes an active
 * one, finishes a half-made one or makes a new one. The tests tell these paths apart by counting
 * creations and save uploads.
 */
#include <gmock/gmock.h>

#include "core/log/DebugWrapper.h"
#include "core/save/Compresson.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "player/UserInfoManager.h"
#include "player/records/UserSubInfo.h"
#include "player/rules/account/AccountRules.h"
#include "sdk/cloud/save/SaveRecords.h"
#include "session/characters/CharacterCalls.h"
#include "tests/support/SessionTest.h"

namespace ember {
namespace {

using namespace testing;
using vantel::QXLocalizationLanguage;

constexpr const char* CHARACTER_LIST = "/character/list";

/// An account whose characters the test lists, each with the sub data that it is given, or with no save.
class CharacterCallsTest : public SessionTest {
protected:
    CharacterCallsTest() {
        // First, so that the routes of the character's own paths come later and win.
        network->Route(GAME_URL + "/character", [this](const HttpRequest&) {
            // Status, answer and hook are read when the request arrives, so a test can change them
            // after the fixture is built. The hook runs before the answer goes out, so a list it
            // changes is already in place when the calls read it again.
            ++creations;
            onCreation();
            return HttpResponse::Answered(creationStatus, creationAnswer);
        });
        LogInToSdk();
        // The tests start without a character; those that need one set the id themselves or let
        // the calls choose it.
        session.SetCharacterId(0);
        ListCharacters("[]");
        // Answers the upload of a save, which the tests recognise by this path.
        network->Answer("data/common/string", R"({"saveToken":"next","integratedSaveCount":1})");
    }

    void ListCharacters(const std::string& list, bool isTester = false) {
        // The list is pasted in as raw JSON, so a caller can pass any array. Doubled braces are
        // Format's escape for single ones.
        network->Answer(GAME_URL + CHARACTER_LIST,
                        Format(R"({{"isTester":{0},"list":{1}}})", isTester ? "true" : "false", list));
    }

    /// Null for a character without a save.
    void StoreSubData(int id, const std::string& value) {
        // The value goes in unquoted: the text null gives a data field of null, and a record has
        // to bring its own braces.
        network->Answer(Format("/character/{0}/data/common/part?key=sub_data", id),
                        Format(R"({{"data":{0},"saveToken":"t{1}","integratedSaveCount":3}})", value, id));
    }

    void StoreOffFlag(int id, bool isOff) {
        // Builds the flag the way a real save holds it: the record as JSON, compressed, then set
        // as a string in dataValue.
        const std::string json = Json::Write(UserSubInfo{.IsCharacterOff = isOff});
        StoreSubData(id, Format(R"({{"dataValue":"{0}"}})", Compresson::CompressString(json)));
    }

    size_t Sent(std::string_view part) const { return network->Sent(part).size(); }

    // Counts the posts that reached the creation route. A zero proves that an existing character
    // was used.
    int creations = 0;
    int creationStatus = 200;
    std::string creationAnswer = "{}";
    std::function<void()> onCreation = [] {};

    UserInfoManager& user = *Make<UserInfoManager>();
    CharacterCalls& calls = session.Of<CharacterCalls>();
    int successes = 0;
    int failures = 0;
    std::function<void()> onSuccess = [this] { ++successes; };
    std::function<void()> onFailure = [this] { ++failures; };
};

TEST_F(CharacterCallsTest, TheFirstCharacterNotDeletedIsTakenWithItsFields) {
    // Character 3 is switched off and passed over, so every field checked below has to come from
    // character 4.
    ListCharacters(R"([{"id":3},
        {"id":4,"languageDivisionServerId":2,"createdTime":"2026-01-31T20:00:00Z","lastUpdateTime":"2026-02-02",
         "language":"klingon","lastLoginVersion":"","startClientVersion":"1.2.3"}])",
                   true);
    StoreOffFlag(3, true);
    StoreOffFlag(4, false);

    EXPECT_TRUE(Await(calls.CheckCharacter(onSuccess, onFailure)));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(session.CharacterId(), 4);
    EXPECT_EQ(session.CharacterServer(), 2);
    // 20:00 UTC on 31 January becomes 05:00 on 1 February: the time is shifted nine hours ahead,
    // although its kind still says UTC.
    EXPECT_EQ(session.CharacterCreatedTime(), DateTime(2026, 2, 1, 5, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(session.LastConnectedIsoString(), "2026-02-02");
    // A language that isn't known falls back to English, and an empty last login version to the
    // current one.
    EXPECT_EQ(session.StartLanguage(), QXLocalizationLanguage::English);
    EXPECT_EQ(session.LastLoginVersion(), session.CurrentLoginVersion());
    EXPECT_EQ(session.StartClientVersion(), ClientVersion::Parse("1.2.3"));
    EXPECT_FALSE(session.IsCharacterOff());
    EXPECT_TRUE(session.IsTester());
    // The cloud object keeps its own character id, which has to follow the session's.
    EXPECT_EQ(session.Cloud()->CharacterId(), 4);
}

TEST_F(CharacterCallsTest, ACreationTimeThatCannotBeReadIsLeftUnset) {
    ListCharacters(R"([{"id":4,"createdTime":"lately"}])");
    StoreOffFlag(4, false);

    // The unreadable time costs the character nothing else: it is still found and taken.
    EXPECT_TRUE(Await(calls.CheckCharacter(onSuccess, onFailure)));
    EXPECT_EQ(session.CharacterId(), 4);
    EXPECT_EQ(session.CharacterCreatedTime(), DateTime()) << "as for a character listed without one";
}

TEST_F(CharacterCallsTest, AnAccountWithoutAnActiveCharacterHasNone) {
    // An empty list and a list with only a switched-off character end alike, with one call of the
    // failure callback each, hence 2 in total.
    for (const bool hasDeleted : {false, true}) {
        ListCharacters(hasDeleted ? R"([{"id":3}])" : "[]");
        StoreOffFlag(3, true);
        EXPECT_FALSE(Await(calls.CheckCharacter(onSuccess, onFailure)));
        EXPECT_EQ(session.CharacterId(), 0);
    }
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(successes, 0);
}

TEST_F(CharacterCallsTest, ACharacterWhoseCreationBrokeOffIsFinishedAtTheNextStart) {
    ListCharacters(R"([{"id":3},{"id":4,"nickname":"Ash","languageDivisionServerId":2}])");
    StoreOffFlag(3, true);
    // Character 4 is listed but has no sub data, which marks a creation that stopped before its
    // first save was uploaded.
    StoreSubData(4, "null");

    EXPECT_FALSE(Await(calls.CheckCharacter(onSuccess, onFailure)));
    EXPECT_EQ(failures, 1);
    // The check doesn't adopt the half-made character, so its server, 2, isn't taken over yet.
    EXPECT_EQ(session.CharacterServer(), -1);

    const vantel::Vantel409Exception outcome = Await(calls.CreateCharacterAsync("Ash", onSuccess));
    EXPECT_FALSE(outcome.error);
    EXPECT_EQ(successes, 1);
    // The listed character is completed without a second creation request, which would leave the
    // account with two characters.
    EXPECT_EQ(creations, 0);
    EXPECT_EQ(session.CharacterId(), 4);
    EXPECT_EQ(session.CharacterServer(), 2);
    EXPECT_EQ(user.Account().GetUserName(), "Ash");

    const auto uploads = network->Sent("/character/4/data/common/string");
    ASSERT_THAT(uploads, SizeIs(1));
    // The upload has to include sub_data. Without that key the character would look half-made
    // again at the next start.
    EXPECT_THAT(Json::Parse<vantel::PutDataBody>(uploads[0].body).keys, Contains("sub_data"));
}

TEST_F(CharacterCallsTest, ANewCharacterIsTheNewestAndGetsTheWholeSave) {
    for (const std::string nickname : {"", "Ash"}) {
        SCOPED_TRACE(nickname);
        ListCharacters("[]");
        // The list is empty until the creation request arrives, so the calls first find no
        // character and then, on reading again, find the new one.
        onCreation = [&] {
            ListCharacters(R"([{"id":3,"nickname":"Old"},{"id":9,"nickname":"New"}])");
            StoreOffFlag(3, true);
        };

        EXPECT_FALSE(Await(calls.CreateCharacterAsync(nickname, onSuccess)).error);
        EXPECT_EQ(session.CharacterId(), 9);
        // The name comes from the list and not from the argument, so an empty nickname works as
        // well.
        EXPECT_EQ(user.Account().GetUserName(), "New");
    }
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(creations, 2);
    EXPECT_THAT(network->Sent("/character/9/data/common/string"), SizeIs(2));
}

TEST_F(CharacterCallsTest, AnActiveCharacterIsTakenInsteadOfMakingOne) {
    ListCharacters(R"([{"id":4}])");
    StoreOffFlag(4, false);
    // The character already has a save, so its current save token is fetched instead of uploading
    // a new save over it.
    network->Answer("key=upload_time", R"({"data":null,"saveToken":"fresh","integratedSaveCount":8})");

    EXPECT_FALSE(Await(calls.CreateCharacterAsync("Ash", onSuccess)).error);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(creations, 0);
    EXPECT_EQ(Sent("data/common/string"), 0);
    EXPECT_EQ(Sent("key=upload_time"), 1);
}

TEST_F(CharacterCallsTest, EveryFailureIsReportedAndUploadsNothing) {
    struct Case {
        const char* name;
        std::function<void()> fault;
    };
    const std::vector<Case> cases = {
        {"list refused", [&] { network->Answer(CHARACTER_LIST, R"({"message":"no"})", 500); }},
        {"list dropped", [&] { network->Drop(CHARACTER_LIST); }},
        {"garbage", [&] { network->Answer(CHARACTER_LIST, "{[", 200); }},
        {"unreadable sub data",
         [&] {
             ListCharacters(R"([{"id":3}])");
             // The stored value breaks off after the colon, so the sub data arrives but can't be
             // parsed.
             StoreSubData(3, R"({"dataValue":"{\"IsCharacrterOff\":"})");
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        each.fault();
        failures = 0;

        // A question that got no answer says nothing of the account: no "none" for the title to act on.
        EXPECT_FALSE(Await(calls.CheckCharacter(onSuccess, onFailure)));
        EXPECT_EQ(failures, 0);
        // Not knowing is treated as an error here too: creating a character after a failed lookup
        // could add a second one to an account that already has one.
        EXPECT_TRUE(Await(calls.CreateCharacterAsync("Ash", onSuccess)).error);
        // Restores a readable list, so that one case's fault doesn't carry over into the next.
        ListCharacters("[]");
    }
    TakeErrors();
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(creations, 0);
    EXPECT_EQ(Sent("data/common/string"), 0);
}

TEST_F(CharacterCallsTest, ACreationThatFailsIsNotTakenForSuccess) {
    creationAnswer = R"({"error":{"code":1,"systemMessage":"taken"}})";
    // A conflict and a server error both come back in the outcome's error, and neither calls the
    // success callback.
    for (const int status : {409, 500}) {
        creationStatus = status;
        EXPECT_TRUE(Await(calls.CreateCharacterAsync("Ash", onSuccess)).error);
    }

    // Accepted, yet the list has no character.
    creationStatus = 200;
    creationAnswer = "{}";
    EXPECT_TRUE(Await(calls.CreateCharacterAsync("Ash", onSuccess)).error);
    TakeErrors();
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(Sent("data/common/string"), 0);
}

TEST_F(CharacterCallsTest, ARecordIsHandedOverDecompressedAndOnlyItsSizeIsLogged) {
    std::vector<std::string> handed;
    const auto keep = [&](const std::string& json) { handed.push_back(json); };
    // Without a character id neither call has a path to read from, so both return false and the
    // callback isn't run.
    EXPECT_FALSE(Await(calls.GetLocalData(LocalSaveDataType::STAT, keep)));
    EXPECT_FALSE(Await(calls.LoadSaveToken()));
    TakeErrors();

    session.SetCharacterId(CHARACTER_ID);
    network->Answer("key=stat",
                    Format(R"({{"data":{{"dataValue":"{0}"}},"saveToken":"t","integratedSaveCount":1}})",
                           Compresson::CompressString(R"({"AuthKey":"secret"})")));
    // An answer exists for the stat key alone, so reading another record fails and must not hand
    // over an empty string.
    EXPECT_FALSE(Await(calls.GetLocalData(LocalSaveDataType::ETC, keep)));
    TakeErrors();

    std::string log;
    DebugWrapper::SetVerbose(true);
    // The sink writes to a local string, so the previous one has to be put back before that string
    // is destroyed.
    const Log::Sink previous = Log::SetSink([&](LogLevel, std::string_view line) { log += line; });
    EXPECT_TRUE(Await(calls.GetLocalData(LocalSaveDataType::STAT, keep)));
    Log::SetSink(previous);

    EXPECT_THAT(handed, ElementsAre(R"({"AuthKey":"secret"})"));
    // The 20 bytes are the length of the decompressed JSON, {"AuthKey":"secret"}. The log may name
    // the record and its size but not its content.
    EXPECT_THAT(log, AllOf(HasSubstr("stat"), HasSubstr("20 bytes"), Not(HasSubstr("secret"))));
}

TEST_F(CharacterCallsTest, AFailedReadOfTheSaveTokenIsReported) {
    session.SetCharacterId(CHARACTER_ID);
    network->Answer("key=upload_time",
                    R"({"data":{"dataValue":"1"},"saveToken":"t","integratedSaveCount":5})");
    EXPECT_TRUE(Await(calls.LoadSaveToken()));

    // A token loaded earlier doesn't hide the failure: the second call returns false.
    network->Drop("key=upload_time");
    EXPECT_FALSE(Await(calls.LoadSaveToken()));
    TakeErrors();
}

}  // namespace
}  // namespace ember
