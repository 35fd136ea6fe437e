/*
 * Checks which failed server calls end play and what the player is then told. The fixture marks
 * the session as loaded and gives it an upload as its last save; a failing call then leads to that
 * save, to GetOutScene and to a message for that scene. Uploads differ: a plain failure is left to
 * a retry, while a 409 ends play. Answers are scripted by path, and ExpectToLeaveWith() steps the
 * engine until the scene has changed. The tests on FreshSessionTest start without a session and
 * make one themselves or load the title.
 */
#include <gmock/gmock.h>

#include "battle/ExitMessage.h"
#include "core/ports/Session.h"
#include "core/texts/StorageTexts.h"
#include "engine/scene/Scenes.h"
#include "sdk/auth/VantelLogin.h"
#include "sdk/cloud/save/SaveRequests.h"
#include "sdk/mail/VantelMail.h"
#include "sdk/web/Req.h"
#include "sdk/web/RequestHandler.h"
#include "session/alchemy/AlchemyCalls.h"
#include "session/fishing_event/FishingEventCalls.h"
#include "session/lucky_pig/LuckyPigCalls.h"
#include "session/mail/MailCalls.h"
#include "session/mail/MailRedDot.h"
#include "tables/ports/ServerAge.h"
#include "tests/support/SessionTest.h"
#include "tests/support/Tables.h"

namespace ember {
namespace {

using namespace testing;

constexpr TextId SAVED_ELSEWHERE_TEXT{9955};
constexpr TextId NO_NETWORK_TEXT{10027};
constexpr TextId CONNECTION_LOST_TEXT{10433};
constexpr TextId BANNED_TEXT{9831};
constexpr const char* UPLOAD_PATH = "/data/common/string";

class QXVantelManagerTest : public SessionTest {
protected:
    QXVantelManagerTest() {
        LoadShippedTexts();
        // Failures end play in a loaded session only, so without this line nothing in these tests
        // would leave.
        session.SetIsLoaded(true);
        // The upload's typed task is turned into a plain one, so the session can wait for the save
        // but gets no result from it.
        session.SetLastSave([this] { return Task<>(TaskBase(Upload())); });
    }

    Task<vantel::Vantel409Exception> Upload() {
        return cloud.Save().RequestPutUserDataString({"stat"}, {"zip"}, {});
    }

    void FailARequest() {
        // The box call reports a 500 as an unsuccessful result and does not throw, so the caller
        // can go on while the session reacts to the failure.
        network->Answer("/open/box/", "{}", 500);
        EXPECT_FALSE(Await(session.Of<MailCalls>().AsyncOpenRandomBox(5, 1, -1)).IsSuccess());
    }

    static bool HasLeft() { return Scenes::ActiveName() == "GetOutScene"; }

    void ExpectToLeaveWith(TextId message) {
        // Leaving takes several steps because the last save runs first, hence the stepping before
        // the checks. The session and its tables are then unloaded, but the application keeps
        // running.
        EXPECT_TRUE(StepUntil(HasLeft));
        EXPECT_EQ(*GetOutSceneLmk, message);
        EXPECT_FALSE(session.IsLoaded());
        EXPECT_FALSE(session.StaticLoad());
        EXPECT_FALSE(Engine::IsQuitRequested());
    }
};

TEST_F(QXVantelManagerTest, AServerErrorSavesOnceAndThenTellsThePlayer) {
    network->Route(UPLOAD_PATH, [](const HttpRequest&) {
        // Runs while the upload is being answered, which proves that the save comes before the
        // change of scene.
        EXPECT_FALSE(HasLeft());
        return HttpResponse::Answered(200, "{}");
    });

    FailARequest();
    // The second failure arrives while play is already ending, and must not start another save.
    FailARequest();
    ExpectToLeaveWith(CONNECTION_LOST_TEXT);
    EXPECT_THAT(network->Sent(UPLOAD_PATH), SizeIs(1));
}

TEST_F(QXVantelManagerTest, ALastSaveThatFailsStillTellsThePlayer) {
    // The upload gets no answer at all. It is sent once and not repeated, so a dead connection
    // cannot hold back the message.
    network->Drop(UPLOAD_PATH);
    FailARequest();
    ExpectToLeaveWith(CONNECTION_LOST_TEXT);
    EXPECT_THAT(network->Sent(UPLOAD_PATH), SizeIs(1));
}

// The server refuses every call of a banned account, so the ban is why play ends.
TEST_F(QXVantelManagerTest, AServerErrorOfABannedAccountTellsOfTheBan) {
    // The ban check needs a player who is logged in.
    LogInToSdk();
    network->Answer("/user/ban/check", R"({"isBanned":true})");
    FailARequest();
    ExpectToLeaveWith(BANNED_TEXT);
}

TEST_F(QXVantelManagerTest, ALongTimeWithoutNetworkLeavesAfterABoundedWaitForTheSave) {
    device->isNetworkReachable = false;
    session.Of<MailCalls>().AsyncGetMailList(1);

    // One second short of the two limits added together: first the time without network, then the
    // time allowed for the save. Play must not have ended yet, and the next check sees it end.
    StepSeconds(vantel::RequestHandler::NotReachableLimitSeconds() + QXVantelManager::LAST_SAVE_SECONDS - 1);
    EXPECT_FALSE(HasLeft());
    ExpectToLeaveWith(NO_NETWORK_TEXT);
}

TEST_F(QXVantelManagerTest, ALastSaveThatTheDiskRefusedSaysSo) {
    // The local backend keeps the cloud copy on the game's own disk, and tells the game when that refused it.
    network->Route(UPLOAD_PATH, [](const HttpRequest&) {
        // The fault is reported before the 503 goes out, so it is known when the message is picked
        // and replaces the one about the connection.
        StorageFaults::Report(StorageFault::FULL);
        return HttpResponse::Answered(503, "{}");
    });
    FailARequest();
    ExpectToLeaveWith(StorageFaultText(StorageFault::FULL));
}

TEST_F(QXVantelManagerTest, AFailedUploadIsLeftToItsRetry) {
    network->Answer(UPLOAD_PATH, "{}", 500);
    // An upload fails in two ways: a 500 comes back as an error in the result, while a lost
    // connection throws. Neither may end play.
    EXPECT_TRUE(Await(Upload()).error);
    network->Drop(UPLOAD_PATH);
    EXPECT_THROW(Await(Upload()), Error);
    network->Answer(UPLOAD_PATH, "{}");
    EXPECT_FALSE(Await(Upload()).error);

    // Gives a departure that was wrongly started the time to show.
    Step(2);
    EXPECT_TRUE(session.IsLoaded());
    EXPECT_FALSE(HasLeft());
}

TEST_F(QXVantelManagerTest, AnotherCallThatFailsWhileAnUploadRunsStillLeaves) {
    network->Stall(UPLOAD_PATH);
    const auto upload = Upload();
    // One step sends the upload, which then stays unanswered while the mail call fails.
    Step(1);
    ASSERT_THAT(network->Sent(UPLOAD_PATH), SizeIs(1));

    // The mail's receive does not wait for the upload to leave the queue.
    network->Answer("/mail/receive/list", "{}", 500);
    const auto& mail = vantel::VantelMail::Get(ACCESS_TOKEN, vantel::ServerKey::ko0, CHARACTER_ID);
    EXPECT_THROW(Await(mail.RequestPostMailAsync(1, {})), Error);
    ExpectToLeaveWith(CONNECTION_LOST_TEXT);
    // The stalled upload fails in the end too, and waiting for it here takes up that failure.
    EXPECT_THROW(Await(upload), Error);
}

TEST_F(QXVantelManagerTest, AConflictLeavesAndNothingIsUploadedAfterIt) {
    network->Answer(UPLOAD_PATH, R"({"error":{"code":1}})", 409);
    const auto refused = Upload();
    // Queued behind the upload that meets the conflict. It ends with an error as well and is never
    // sent, because it would overwrite what the other device saved.
    const auto queued = Upload();
    ExpectToLeaveWith(SAVED_ELSEWHERE_TEXT);
    EXPECT_TRUE(Await(refused).error);
    EXPECT_TRUE(Await(queued).error);

    // Not even once a read has brought the other device's token.
    network->Answer(GAME_URL, R"({"saveToken":"theirs","integratedSaveCount":9,"data":null})");
    Await(cloud.Save().LoadUserDataAll({}));
    // The read has just delivered a newer save token, with which an upload could pass the server's
    // check. It is refused all the same, and the count of sent uploads stays at 1.
    EXPECT_TRUE(Await(Upload()).error);
    EXPECT_THAT(network->Sent(UPLOAD_PATH), SizeIs(1));
}

TEST_F(QXVantelManagerTest, FailuresEndNothingOnTheTitleOrOnceLocked) {
    network->Answer(UPLOAD_PATH, "{}", 409);
    session.SetIsLoaded(false);
    FailARequest();
    // On the title a 409 neither leaves nor blocks later uploads: the one after the lock is sent
    // too. The total of 2 also shows that no last save ran.
    Await(Upload());

    session.SetIsLoaded(true);
    session.Lock();
    FailARequest();
    Await(Upload());

    Step(2);
    EXPECT_FALSE(HasLeft());
    EXPECT_THAT(network->Sent(UPLOAD_PATH), SizeIs(2));
}

TEST_F(QXVantelManagerTest, TheMailCheckOnlyRaisesTheRedDot) {
    const auto check = [&](const std::string& answer) {
        network->Answer("/receivable/list/", answer);
        CheckMailIfLoaded();
        // CheckMailIfLoaded() returns nothing to wait for, so the helper waits for the request
        // queue before it reads the red dot.
        Await(vantel::RequestHandler::Wait());
        return *MailRedDot::NeedRedDot;
    };
    EXPECT_FALSE(check(R"({"receivableMails":[]})"));
    EXPECT_TRUE(check(R"({"receivableMails":[{"id":1}]})"));
    // The dot is already raised by the answer before, and an answer without a list does not lower
    // it. The empty list has to come first for that reason.
    EXPECT_TRUE(check("{}"));
    ExpectLastSent("POST /character/7/client-mail/receivable/list/", R"({"mailAmount":1})");

    session.SetIsLoaded(false);
    CheckMailIfLoaded();
    // The three requests are those of the checks above; the call on an unloaded session added
    // none.
    EXPECT_THAT(network->Sent(), SizeIs(3));
}

/// A call that a screen starts and leaves to run, as the lucky pig's and the fishing event's pages do.
struct LapsedLoginCase {
    const char* name;
    // Returns the common base of all tasks, so calls with different result types fit into one
    // table.
    std::function<TaskBase(QXVantelManager&, vantel::VantelCloud&)> start;
};

class LapsedLoginTest : public QXVantelManagerTest, public WithParamInterface<LapsedLoginCase> {};

// A month without a call ends the login on the server, and no call can succeed until the player logs in
// again: whichever call meets it first, play ends with a message, and the call that met it ends quietly.
TEST_P(LapsedLoginTest, ALapsedLoginLeavesPlayAndEndsTheCallThatMetItQuietly) {
    // The whole game address answers 401, so the last save meets the lapsed login as well.
    network->Answer(GAME_URL, R"({"error":{"code":401}})", 401);
    {
        // The task goes out of scope at the end of this block without being awaited, like a call
        // whose page has moved on. Its failure must not turn up among the errors checked below.
        const TaskBase unobserved = GetParam().start(session, cloud);
    }
    ExpectToLeaveWith(CONNECTION_LOST_TEXT);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    EveryVerb, LapsedLoginTest,
    Values(LapsedLoginCase{"LuckyPigRead",
                           [](QXVantelManager& session, vantel::VantelCloud&) {
                               return session.Of<LuckyPigCalls>().AsyncLuckyPigData();
                           }},
           LapsedLoginCase{"FishingEventRead",
                           [](QXVantelManager& session, vantel::VantelCloud&) {
                               return session.Of<FishingEventCalls>().AsyncFishingEventData();
                           }},
           LapsedLoginCase{"ReadThatMayBeAbsent",
                           [](QXVantelManager& session, vantel::VantelCloud&) {
                               return session.Of<AlchemyCalls>().AsyncGetMyAlchemy();
                           }},
           LapsedLoginCase{
               "SavedDataRead",
               [](QXVantelManager&, vantel::VantelCloud& cloud) { return cloud.Save().LoadUserDataAll({}); }},
           LapsedLoginCase{"SignedCall",
                           [](QXVantelManager& session, vantel::VantelCloud&) {
                               return session.Of<MailCalls>().AsyncOpenRandomBox(5, 1, -1);
                           }},
           LapsedLoginCase{"UploadLeftToItsRetry",
                           [](QXVantelManager&, vantel::VantelCloud& cloud) {
                               return cloud.Save().RequestPutUserDataString({"stat"}, {"zip"}, {});
                           }}),
    [](const TestParamInfo<LapsedLoginCase>& info) { return std::string(info.param.name); });

using FreshSessionTest = vantel::SdkTest;

TEST_F(FreshSessionTest, ACallWithoutACloudClientFailsItsTaskAndSendsNothing) {
    const auto call = Make<QXVantelManager>()->Of<MailCalls>().AsyncGetMailList(1);
    // The failure sits in the returned task and is not thrown by the call itself, so a caller that
    // awaits it meets the error there.
    EXPECT_TRUE(call.IsFaulted());
    EXPECT_THROW(Await(call), NullReferenceError);
    EXPECT_THAT(network->Sent(), IsEmpty());
}

TEST_F(FreshSessionTest, TheTitleMakesOneSessionForTheWholeRun) {
    LoadShippedTexts();
    Await(Scenes::Load("TitleScene"));
    // Marks this session with a value, by which the last check can tell it from one newly made on
    // the second visit to the title.
    QXVantelManager::Instance().SetServerCreatedTimeKST(DateTime(2024, 2, 1));

    Await(Scenes::Load("GetOutScene"));
    Await(Scenes::Load("TitleScene"));
    // Inactive nodes are searched too, so a hidden duplicate would be counted.
    EXPECT_THAT(Node::FindComponents<QXVantelManager>(Inactive::INCLUDE), SizeIs(1));
    EXPECT_EQ(GetServerCreatedTimeKST(), DateTime(2024, 2, 1));
}

TEST_F(FreshSessionTest, ATitleLeftWhileItsTablesLoadLeavesNoFailingTaskBehind) {
    constexpr const char* CATALOG_PATH = "/_catalog.json";
    LoadShippedTexts();
    network->Stall(CATALOG_PATH);
    Await(Scenes::Load("TitleScene"));
    // The title must be left with the request already on its way, so the test waits until it was
    // sent.
    ASSERT_TRUE(StepUntil([&] { return !network->Sent(CATALOG_PATH).empty(); }));

    // The request would fail after the title is gone, with nobody left to hear it.
    Await(Scenes::Load("GetOutScene"));
    // Steps one second past the request's time limit, so the stalled request has run out before
    // the errors are read.
    StepSeconds(vantel::Req::TIMEOUT_SECONDS + 1);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(FreshSessionTest, NamesThePlayerAndTheVersions) {
    QXVantelManager& session = *Make<QXVantelManager>();
    EXPECT_EQ(QXVantelManager::MakedUUID(), "-1000000");
    EXPECT_EQ(session.StartClientVersion().ToString(), device->Version());

    vantel::VantelLogin::Get().SetUserId(5000000001);
    session.SetCharacterServer(3);
    session.SetCharacterId(42);
    session.SetStartClientVersion(ClientVersion::Parse("6.1"));
    // The parts are server 3, then user 5000000001 filled up to twelve digits, then character 42
    // filled up to four: 3, 005000000001, 0042.
    EXPECT_EQ(QXVantelManager::MakedUUID(), "30050000000010042");
    EXPECT_EQ(QXVantelManager::MakedUUIDbyOption(), "42");
    EXPECT_EQ(session.StartClientVersion().ToString(), "6.1");
}

TEST(ClientVersionTest, ComparesByNumberAndRefusesOtherTexts) {
    // A missing part ranks below a zero, so 6.1 comes before 6.1.0. Parts compare as numbers,
    // which puts 6.9.1 before 6.10, though the text order would be the reverse.
    EXPECT_LT(ClientVersion::Parse("6.1"), ClientVersion::Parse("6.1.0"));
    EXPECT_LT(ClientVersion::Parse("6.9.1"), ClientVersion::Parse("6.10"));
    // Refused are a single part, an empty, negative or non-numeric part, and five parts.
    for (const char* text : {"", "6", "6.", "6.x", "6.-1", "1.2.3.4.5"}) {
        EXPECT_THROW(ClientVersion::Parse(text), ParseError) << text;
    }
}

}  // namespace
}  // namespace ember
