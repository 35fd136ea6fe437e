/*
 * Runs the game's own client code, from login and cloud saves to static data and table downloads,
 * against a LocalBackend living in the same process. The fixture tests work on the backend that
 * BackendTest provides: they send client requests with Await, and reach into its world with
 * Operate, which hands them the Context that requests also work on. RestartBoth starts game and
 * backend anew, so tests sign in or load again after it before reading. The last tests construct
 * LocalBackend or Application themselves in a temporary folder, because starting up is what they
 * check.
 */
#include <filesystem>
#include <future>
#include <thread>

#include "app/Application.h"
#include "backend/LocalBackend.h"
#include "backend/routes/Accounts.h"
#include "core/files/LegacyDataFile.h"
#include "core/save/Compresson.h"
#include "core/texts/LocalizationDataSO.h"
#include "engine/base/Clock.h"
#include "engine/platform/Assets.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "sdk/auth/VantelLogin.h"
#include "sdk/cloud/account/AccountRequests.h"
#include "sdk/cloud/integrated/IntegratedRequests.h"
#include "sdk/cloud/save/SaveRequests.h"
#include "sdk/static_data/VantelStaticData.h"
#include "sdk/web/VantelManager.h"
#include "tables/GameVariables.h"
#include "tables/PublishedFiles.h"
#include "tables/shared/GameStatusRows.h"
#include "tests/support/BackendTest.h"
#include "tests/support/TemporaryFolder.h"

namespace ember::backend {
namespace {

using namespace vantel;

constexpr float TIMEOUT_SECONDS = 10;

class LocalBackendTest : public BackendTest {
protected:
    // The tables come back by reference from the singleton VantelStaticData, which each load goes
    // through, so callers read what they need at once.
    const SharedStaticDataWrapper& LoadStaticData() {
        Await(VantelStaticData::Get().LoadSharedStaticDataAsync({}, StaticDataUrl(), TIMEOUT_SECONDS));
        return VantelStaticData::Get().Shared();
    }

    // Asks the backend anew on each call, so a state that an operator has just set shows up in the
    // next answer.
    ServerState AskServerState() {
        return Await(VantelManager::Get().RequestGetGameStatusData(ServerKey::ko0, "0.1.0", {})).serverState;
    }
};

TEST_F(LocalBackendTest, AGuestSavesAndReadsTheSameBytesAfterARestart) {
    EXPECT_EQ(AskServerState(), ServerState::Play);
    EXPECT_GT(LoadStaticData().gameStatus->queueLimitCount, 0);
    // Logging in before any sign-up must fail, which shows that a login does not create an account
    // on its own.
    EXPECT_FALSE(Await(VantelLogin::Get().QXLoginAsync(LoginProviderKey::Guest, "guest")));

    const TestPlayer player = SignUp("guest");
    EXPECT_TRUE(Await(VantelLogin::Get().QxLoadUserAsync()).isService);
    EXPECT_FALSE(Await(VantelLogin::Get().CheckCheater())->isBanned);

    SaveRequests& save = CloudOf(player).Save();
    // A single key that was never saved reads as JSON null, while the whole save of a player
    // without one reads as a JSON string and not as an empty object.
    EXPECT_TRUE(Await(save.LoadUserData("stat", {})).IsNull());
    EXPECT_EQ(Await(save.LoadUserDataAll({})), JsonValue(""));

    const std::string stat = Compresson::CompressString(R"({"AbilityMap":{},"Level":7})");
    const std::string odd = R"({"Memo":"'; DROP TABLE saves; -- \"악마\"\n\u0000end"})";
    // A key with a quote in it is refused. The full load after the restart lists only etc and
    // stat, so nothing of this put was kept.
    EXPECT_TRUE(Await(save.RequestPutUserDataString({"odd'"}, {odd}, {})).error);
    EXPECT_FALSE(
        Await(save.RequestPutUserDataString({"stat", "etc"}, {R"({"AbilityMap":{}})", odd}, {})).error);
    // stat is put twice, first as plain JSON and then compressed. Only the second value may be
    // there after the restart, while etc, which is not named here, keeps its own.
    EXPECT_FALSE(Await(save.RequestPutUserDataString({"stat"}, {stat}, {})).error);

    const std::string url = backend->ConfigUrl();
    RestartBoth();
    // The address outlives the restart, so a game that was pointed at it still finds the backend.
    EXPECT_EQ(backend->ConfigUrl(), url);

    const TestPlayer returned = LogIn("guest");
    // The same character id shows that the login found the stored account instead of making a new
    // one.
    EXPECT_EQ(returned.characterId, player.characterId);
    SaveRequests& later = CloudOf(returned).Save();
    EXPECT_EQ(Await(later.LoadUserDataAll({})), JsonValue(JsonObject{{"etc", odd}, {"stat", stat}}));
    EXPECT_EQ(Await(later.LoadUserData("etc", {})), JsonValue(odd));
    EXPECT_FALSE(Await(later.RequestPutUserDataString({"stat"}, {stat}, {})).error);
}

TEST_F(LocalBackendTest, WhatReachesTheGameFollowsTheClockAndRepeats) {
    const DateTime opened = VirtualClock::DefaultStart();
    const DateTime later = opened.AddDays(3);
    // The clock is moved before the restart, so that the backend comes up three days after its
    // world's default start.
    WallClock().SetUtcNow(later);
    RestartBoth();

    std::string date;
    // Subscribed before the sign-up, because the time is taken from the headers of the answers
    // that follow; date keeps the last one reported.
    Req::OnGetServerTime().Subscribe([&](const std::string& header) { date = header; });
    VantelCloud& cloud = CloudOf(SignUp("guest"));
    EXPECT_EQ(DateTime::Parse(date), later);

    const Character character = Await(VantelLogin::Get().GetCharacterListAsync(ServerKey::ko0)).at(0);
    // Ids and default names repeat from run to run: the first sign-up of a fresh world is
    // character 1, named Demon0001.
    EXPECT_EQ(character.id, 1);
    EXPECT_EQ(character.nickname, "Demon0001");
    EXPECT_EQ(DateTime::Parse(character.createdTime).Date(), later.Date());

    const auto created = Await(cloud.Of<AccountRequests>().GetServerCreatedTime(0, {}));
    // The world's creation stays at the default start although this backend started three days
    // later, so it is not taken from the time of the start.
    EXPECT_EQ(DateTime::Parse(created->serverCreatedTime), opened);
    EXPECT_EQ(Await(cloud.Of<IntegratedRequests>().RequestGetIntegrated({})).character.nickname, "Demon0001");
}

TEST_F(LocalBackendTest, AHeldClockStandsStillForTheWorldUntilItRunsAgain) {
    // Reads the time that the backend gives to an operation, which is the world's time and may
    // differ from the wall clock.
    const auto worldNow = [&] {
        DateTime now;
        backend->Operate([&](Context& context) { now = context.now; });
        return now;
    };
    const DateTime start = worldNow();
    backend->HoldClock();
    WallClock().Advance(TimeSpan(1, 0, 0));
    EXPECT_EQ(worldNow(), start);
    backend->RunClock();
    // The hour that passed while the clock was held is not lost: once it runs again, the world
    // jumps to start plus one hour rather than going on from start.
    EXPECT_EQ(worldNow(), start + TimeSpan(1, 0, 0));
}

TEST_F(LocalBackendTest, OnlyAChangedTableIsDownloadedAgain) {
    // This first load leaves the game with its own copies of the tables. They have to survive the
    // restart for the second load to do without the download.
    LoadStaticData();
    RestartBoth();

    // Were this table asked for, the load would fail.
    backend->PlannedFaults().Refuse("/contentsLock_");
    LoadStaticData();

    // The clock has gone back, and the change must be noticed all the same.
    WallClock().SetUtcNow(VirtualClock::DefaultStart().AddDays(-1));
    Publish("gameStatus", R"({"buildVersion": "9.0.0"})");
    EXPECT_TRUE(Await(VantelStaticData::Get().ReloadShared({}, false)));
    EXPECT_EQ(VantelStaticData::Get().Shared().gameStatus->buildVersion, "9.0.0");
}

TEST_F(LocalBackendTest, TheStartsFirstCallsAreAnsweredWhileTheDatabaseIsHeld) {
    // As the world's growth holds it at a start, until it is let go.
    std::promise<void> held;
    // Two promises order the threads: held reports that the holder is inside Operate, and letGo
    // keeps it there until the test releases it.
    std::promise<void> letGo;
    // The holder needs a thread of its own. Operate returns only after its callback does, and the
    // callback waits for letGo, which the test sets further down; on one thread that would never
    // end.
    std::thread holder([&] {
        backend->Operate([&](Context&) {
            held.set_value();
            letGo.get_future().wait();
        });
    });
    // Without this wait the calls below could be answered before the database is held, and would
    // then prove nothing.
    held.get_future().wait();

    EXPECT_EQ(Await(Http::Send({.url = backend->ConfigUrl()})).status, 200);
    EXPECT_GT(LoadStaticData().gameStatus->queueLimitCount, 0);
    EXPECT_TRUE(Await(LegacyDataFile::Download("PromotionInfoTable")));

    // A call that reads the database waits for its turn, and then sees what the holder left.
    SetWaitsForOutsideWork(false);
    const Task<ResponseGetGameStatusData> status =
        VantelManager::Get().RequestGetGameStatusData(ServerKey::ko0, "0.1.0", {});
    StepSeconds(1);
    EXPECT_FALSE(status.IsDone());
    letGo.set_value();
    // letGo must be set before the join, which would otherwise wait forever, and the thread must
    // be joined before its object is destroyed, or the program would terminate.
    holder.join();
    SetWaitsForOutsideWork(true);
    EXPECT_EQ(Await(status).serverState, ServerState::Play);
}

TEST_F(LocalBackendTest, ServesTheGamesOwnTableFiles) {
    // The expected file is built here from the same table with the current file key, so both the
    // contents and the use of the key have to agree.
    EXPECT_EQ(Await(LegacyDataFile::Download("PromotionInfoTable")),
              PublishedFiles::Build("PromotionInfoTable", Settings::Current().fileKey));
    EXPECT_FALSE(Await(LegacyDataFile::Download("NoSuchTable")));
}

/// The bytes that this process has read with `read` so far, from files, pipes and the like, as the system
/// counts them; the sockets' bytes come through `recv` and count apart.
int64_t BytesReadByProcess() {
    constexpr std::string_view FIELD = "rchar: ";
    const std::string counts = Files::Read("/proc/self/io");
    // Starts right after the label, and stoll stops at the end of the digits: from "rchar: 1234"
    // and the lines after it comes 1234.
    return std::stoll(counts.substr(counts.find(FIELD) + FIELD.size()));
}

/// The text sheet is megabytes, built from the shipped texts: once, and not again for each game that asks.
TEST_F(LocalBackendTest, ServesTheTextSheetBuiltOnce) {
    const std::string sheet(LocalizationDataSO::SHEET_NAME);
    // The yardstick for both measurements. The backend runs in this process, so a build that reads
    // the shipped texts raises the counter by at least their size. The file is read here, before
    // the first count is taken, so that this read is not measured.
    const int64_t textsSize = Files::Read(Assets::Locate(LocalizationDataSO::ASSET).value()).size();

    const int64_t beforeFirst = BytesReadByProcess();
    const std::optional<std::string> first = Await(LegacyDataFile::Download(sheet));
    const int64_t beforeSecond = BytesReadByProcess();
    // This gives the later check its meaning: had the first call not moved the counter, a small
    // rise in the second would say nothing about reuse.
    ASSERT_GE(beforeSecond - beforeFirst, textsSize) << "the first call reads the texts";
    EXPECT_EQ(Await(LegacyDataFile::Download(sheet)), first);
    EXPECT_LT(BytesReadByProcess() - beforeSecond, textsSize) << "the second call read the texts again";
    // Built last, outside both measured spans, since building the sheet here may read the texts
    // too.
    EXPECT_EQ(first, PublishedFiles::Build(sheet, Settings::Current().fileKey));
}

TEST_F(LocalBackendTest, ServesTheTermsAndThePrivacyPolicyWhereTheGameLooksForThem) {
    // BackendTest points the game at this backend, as a player's game is pointed.
    for (const std::string& url : {GameVariables::TermsOfUseUrl1(), GameVariables::TermsOfUseUrl2()}) {
        const HttpResponse page = Await(Http::Send({.url = url}));
        EXPECT_EQ(page.status, 200) << url;
        EXPECT_NE(page.body.find("<h1>"), std::string::npos) << url;
        EXPECT_NE(page.headers.Find("Content-Type").value_or("").find("text/html"), std::string::npos) << url;
    }
}

TEST_F(LocalBackendTest, AnOperatorCanCloseTheServiceAndBanAPlayer) {
    const TestPlayer player = SignUp("guest");
    backend->Operate([&](Context& context) {
        // Two separate switches: serverState reaches the game through the game status, isService
        // through loading the user. Each is checked on its own path below, without a restart in
        // between.
        context.service.gameStatus.serverState = ServerState::Maintenance;
        context.service.isService = false;
        Accounts::SetBanned(context, player.accountId, true);
    });

    EXPECT_EQ(AskServerState(), ServerState::Maintenance);
    EXPECT_FALSE(Await(VantelLogin::Get().QxLoadUserAsync()).isService);

    const ResponseGetCheaterData ban = Await(VantelLogin::Get().CheckCheater()).value();
    EXPECT_TRUE(ban.isBanned);
    EXPECT_EQ(ban.characterId, player.characterId);

    LogIn("guest");
    // IsBanned is a plain read and not a request, so the login just before it must have brought
    // the ban to the client.
    EXPECT_TRUE(VantelLogin::Get().IsBanned());
}

TEST_F(LocalBackendTest, EachFaultSpoilsOneAnswer) {
    const auto fetch = [&] { return Http::Send({.url = backend->ConfigUrl()}); };
    // The unspoiled answer, kept to show at the end that a delayed one still arrives whole.
    const std::string whole = Await(fetch()).body;
    Faults& faults = backend->PlannedFaults();

    // Each planned fault is used up by one answer. The fetch after Refuse gets its 503 and is not
    // dropped again, and Garble likewise spoils only the fetch that follows it.
    faults.Drop("config");
    // A dropped answer ends as a connection error, whereas a refused one is a complete HTTP answer
    // with a status.
    EXPECT_EQ(Await(fetch()).result, HttpResult::ConnectionError);

    faults.Refuse("config");
    EXPECT_EQ(Await(fetch()).status, 503);

    faults.Garble("config");
    EXPECT_THROW(JsonValue::Parse(Await(fetch()).body), JsonError);

    faults.Delay("config");
    // The delayed answer does not come by itself, so the game must be able to step on without
    // waiting for it.
    SetWaitsForOutsideWork(false);
    const Task<HttpResponse> delayed = fetch();
    StepSeconds(5);
    EXPECT_FALSE(delayed.IsDone());

    // Clearing the faults also releases the request already held back, which then completes with
    // the untouched body.
    faults.Clear();
    SetWaitsForOutsideWork(true);
    EXPECT_EQ(Await(delayed).body, whole);
}

TEST_F(LocalBackendTest, TheDatabaseIsPrivateAndHoldsNoCredential) {
    const TestPlayer player = SignUp("the-guest-key");
    // The account is fetched while the backend still runs, to learn the generated password and
    // uuid to look for in the file.
    const auto account = Await(VantelLogin::Get().FindProvider(LoginProviderKey::Guest, "the-guest-key"));
    // Closes the backend, so that the database file is at rest before its bytes are read.
    backend.reset();

    using std::filesystem::perms;
    const std::string path = DataFolder::PathOf("backend.db");
    // Compared for equality, so any permission for the group or for others fails the test, and so
    // does an execute bit.
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);

    const std::string bytes = Files::Read(path);
    // The control for the search below: the uuid is found as plain text, so the secrets are not
    // absent merely because the file is empty or encoded.
    EXPECT_TRUE(bytes.find(account.userUuid) != std::string::npos);
    for (const std::string& secret : {player.accessToken, account.password, std::string("the-guest-key")}) {
        EXPECT_EQ(bytes.find(secret), std::string::npos);
    }
}

TEST(LocalBackendStartTest, APortInUseIsNeverShared) {
    const TemporaryFolder folder;
    const LocalBackend first({.dataFolder = folder.Path()});
    const int port = std::stoi(first.BaseUrl().substr(first.BaseUrl().rfind(':') + 1));
    EXPECT_TRUE(first.BaseUrl().starts_with("http://127.0.0.1:"));

    // first is still alive and holds the port. Asking for that port must fail, while a backend
    // that names none starts on the same folder at another address.
    EXPECT_THROW(LocalBackend({.dataFolder = folder.Path(), .port = port}), Error);
    EXPECT_NE(LocalBackend({.dataFolder = folder.Path()}).BaseUrl(), first.BaseUrl());
}

TEST(LocalBackendStartTest, LeavesADamagedOrNewerDatabaseAlone) {
    const TemporaryFolder newer;
    // The temporary backend is destroyed at the end of this statement, which closes the database
    // before it is opened again below.
    LocalBackend({.dataFolder = newer.Path()}).Operate([](Context& context) {
        // One step more than this program has applied makes the database look as if a later schema
        // had written it.
        context.db.Run("UPDATE schemas SET steps = steps + 1");
    });
    EXPECT_THROW(LocalBackend({.dataFolder = newer.Path()}), DatabaseError);

    const TemporaryFolder damaged;
    const std::string garbage(4096, 'x');
    Files::Write(damaged.PathOf("backend.db"), garbage);
    EXPECT_THROW(LocalBackend({.dataFolder = damaged.Path()}), DatabaseError);
    // The file still holds the same 4096 bytes, so it was neither repaired nor replaced by an
    // empty database.
    EXPECT_EQ(Files::Read(damaged.PathOf("backend.db")), garbage);
}

TEST(LocalBackendStartTest, TheGameStartsOneUnlessItIsPointedElsewhere) {
    const TemporaryFolder folder;
    {
        // The inner block ends this game before another one starts on the same folder.
        const Application game({.dataFolder = folder.Path()});
        // An assertion rather than an expectation, because the lines below dereference the
        // backend.
        ASSERT_TRUE(game.Backend());
        EXPECT_EQ(Settings::Current().ConfigUrl(), game.Backend()->ConfigUrl());
        EXPECT_EQ(Settings::Current().contentUrl, game.Backend()->BaseUrl());
        // No other process that finds its port makes an account there.
        game.Backend()->Operate(
            [](Context& context) { EXPECT_EQ(context.service.signUps, SignUps::OwnInstallation); });
    }

    // With a configuration address given, no backend is started and the settings keep that address
    // as it stands.
    const Application game({.dataFolder = folder.Path(), .configUrl = "https://far.test/config.json"});
    EXPECT_FALSE(game.Backend());
    EXPECT_EQ(Settings::Current().ConfigUrl(), "https://far.test/config.json");
}

}  // namespace
}  // namespace ember::backend
