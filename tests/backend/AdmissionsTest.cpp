/*
 * Tests who may open an account on a backend and what its operator can do about invitations and
 * players. The tests work from two sides: HTTP requests signed as a game signs them, and calls run
 * inside the backend through Operate. Invitations are made, spent by sign-ups, taken back or left
 * to expire by moving the wall clock, and the outcome is read from HTTP statuses, account counts
 * and the lines that operator commands print. The client side is process-wide state:
 * Settings::Current and VantelLogin::Get carry the backend's URL, the keys and the login from one
 * step of a test to the next.
 */
#include <sstream>

#include "backend/OperatorCommands.h"
#include "backend/routes/Accounts.h"
#include "backend/routes/Admissions.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/json/Json.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "sdk/auth/VantelLogin.h"
#include "sdk/web/ConfigRecords.h"
#include "sdk/web/VantelManager.h"
#include "sdk/web/VantelSettings.h"
#include "sdk/web/Wire.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

// {0} takes the character id; the server answers it to the bearer token of the account that owns
// the character.
constexpr const char* OWN_SAVE_PATH = "/character/{0}/data/common";

/// A backend that runs alone, whose operator invites its players.
class BackendAdmissionsTest : public BackendTest {
protected:
    // The sign-up rule is a parameter so that the fixture for the game's own installation can
    // reuse all these helpers under another rule.
    explicit BackendAdmissionsTest(SignUps signUps = SignUps::Invited) : BackendTest(0, signUps) {}

    // Operate hands nothing back, so the invitation leaves through the captured reference. This
    // relies on Operate having run the callable before it returns, as do the other helpers here
    // that fill a local variable.
    Admissions::Invitation Invite(TimeSpan lifetime = TimeSpan::FromDays(1), const std::string& label = "") {
        Admissions::Invitation invitation;
        backend->Operate(
            [&](Context& context) { invitation = Admissions::Invite(context, lifetime, label); });
        return invitation;
    }

    /// A sign-up as a client writes it, from its own installation.
    HttpResponse SignUpWith(const std::string& invitation, const std::string& installation = "a game") {
        // The doubled braces are literal ones for Format, so the code 4-abc gives
        // {"version":"1","invitation":"4-abc"}. The code goes in without JSON escaping and must
        // hold no quote or backslash.
        const std::string body = Format(R"({{"version":"1","invitation":"{0}"}})", invitation);
        HttpRequest request{.method = POST, .url = backend->BaseUrl() + "/user", .body = body};
        // The signature covers the exact text that is sent, so the body must not change after this
        // line.
        request.headers.Add(Wire::HEADER_HMAC_KEY, Wire::Signature(body, VantelSettings::Get().Salt()));
        request.headers.Add(Wire::HEADER_INSTALLATION_KEY, installation);
        return Await(Http::Send(request));
    }

    // An empty token still sends the header with the bare prefix; the configuration test reads
    // that way, without any login.
    HttpResponse Read(const std::string& path, const std::string& token) {
        HttpRequest request{.method = GET, .url = backend->BaseUrl() + path};
        request.headers.Add(Wire::HEADER_AUTHORIZATION_KEY, Wire::BEARER_PREFIX + token);
        return Await(Http::Send(request));
    }

    int StatusOfRead(const std::string& path, const std::string& token) { return Read(path, token).status; }

    // Counts at the database and not from responses, so an account made behind a refused answer
    // would still show.
    size_t AccountCount() {
        size_t count = 0;
        backend->Operate([&](Context& context) { count = Accounts::AllAccountIds(context).size(); });
        return count;
    }

    // A running total since some earlier point, so one reading means nothing alone; callers
    // subtract two of them.
    uint64_t StepsTaken() {
        uint64_t steps = 0;
        backend->Operate([&](Context& context) { steps = context.db.StepsTaken(); });
        return steps;
    }

    // A template so that lambdas and the operator's own functions, such as PrintInvitations, can
    // both be passed. Whatever the command returns is dropped here; Commanded keeps it by
    // capturing a variable.
    template <class Command>
    std::string Printed(const Command& command) {
        std::ostringstream out;
        backend->Operate([&](Context& context) { command(context, out); });
        return out.str();
    }

    /// Whether the operator's command did what it was asked; it says why exactly when it did not.
    bool Commanded(const std::function<bool(Context&, std::ostream&)>& command) {
        bool isDone = false;
        const std::string said =
            Printed([&](Context& context, std::ostream& out) { isDone = command(context, out); });
        // Fails both for a refusal without a reason and for a success that prints something, so
        // each use of a command checks this contract as well.
        EXPECT_EQ(said.empty(), isDone) << said;
        return isDone;
    }
};

TEST_F(BackendAdmissionsTest, AnInvitationAdmitsOneAccountBeforeItExpiresUnlessTakenBack) {
    const Admissions::Invitation used = Invite();
    ASSERT_EQ(SignUpWith(used.code).status, 200);
    const Admissions::Invitation revoked = Invite();
    backend->Operate([&](Context& context) { ASSERT_TRUE(Admissions::Revoke(context, revoked.id)); });
    const Admissions::Invitation expiring = Invite(TimeSpan::FromHours(1));
    const Admissions::Invitation open = Invite();
    // The expiring invitation has reached the end of its one hour, while the open one, with the
    // default day, still has about 23 hours left.
    WallClock().Advance(TimeSpan::FromHours(1));
    // A code is the invitation's id, a dash and a mark. This joins the open invitation's id to the
    // used one's mark: from the code 1-abc and the open id 4 it makes 4-abc. Its refusal shows
    // that a mark counts for its own id alone.
    const std::string otherMark = Format("{0}-{1}", open.id, Split(used.code, '-').at(1));

    // Taken after the one good sign-up, so the refused ones below must leave it exactly as it is.
    const size_t accounts = AccountCount();
    // First the three spent codes, then an empty one, an id without a mark and a foreign mark. The
    // last three are near misses of the open code, with a leading dash, an extra digit and no
    // dash, so a lenient parser would be caught here.
    for (const std::string& code :
         {used.code, revoked.code, expiring.code, std::string(), std::string("1"), otherMark,
          std::string("-") + open.code, open.code + "0", Replace(open.code, "-", "")}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(SignUpWith(code).status, 403);
    }
    EXPECT_EQ(AccountCount(), accounts);
    // The open invitation still works, so none of the near misses has used it up.
    EXPECT_EQ(SignUpWith(open.code).status, 200);
}

/// A made-up code is refused by its mark alone, so a flood of them costs what a call that reads nothing does.
TEST_F(BackendAdmissionsTest, AnUninvitedSignUpIsRefusedWithoutWorkAtTheDatabase) {
    constexpr int CALLS = 20;
    const Admissions::Invitation invitation = Invite();
    // The id is that of a real, open invitation, so it is the mark that must fail.
    const std::string madeUp = Format("{0}-{1}", invitation.id, std::string(24, '0'));

    // The yardstick is the cost of twenty status calls, measured in the same run, so the test
    // needs no fixed number of steps.
    uint64_t before = StepsTaken();
    for (int i = 0; i < CALLS; ++i) {
        HttpRequest request{.method = GET, .url = backend->BaseUrl() + "/game-status"};
        ASSERT_EQ(Await(Http::Send(request)).status, 200);
    }
    const uint64_t stepsOfStatus = StepsTaken() - before;
    before = StepsTaken();
    for (int i = 0; i < CALLS; ++i) {
        ASSERT_EQ(SignUpWith(madeUp).status, 403);
        ASSERT_EQ(SignUpWith("").status, 403);
    }
    // The loop made two refused sign-ups for each status call, hence the factor. If twenty status
    // calls took 60 steps, the forty refusals may take 120.
    EXPECT_LE(StepsTaken() - before, 2 * stepsOfStatus);
}

/// The friend's way in: the operator's command prints the URL that the game is started with.
TEST_F(BackendAdmissionsTest, TheGameSignsUpWithTheInvitationInItsConfigurationUrl) {
    VantelLogin& login = VantelLogin::Get();
    const size_t accounts = AccountCount();
    // The game's settings carry no invitation yet, so the login reports an error and no account
    // appears.
    EXPECT_TRUE(Await(login.QXCreateUserAsync(LoginProviderKey::Guest, "friend", "")).error);
    EXPECT_EQ(AccountCount(), accounts);

    // The command ends its output with white space that is no part of the URL, so it is trimmed
    // before the game uses it.
    const std::string url = Trim(Printed([](Context& context, std::ostream& out) {
        OperatorCommands::Invite(context, OperatorCommands::INVITATION_DAYS, "a friend", out);
    }));
    EXPECT_TRUE(url.starts_with(backend->ConfigUrl() + "?invitation=")) << url;
    // The invitation travels inside the URL: the same login call that failed above succeeds once
    // the settings hold it.
    Settings::Current().UseBackendAt(url);
    EXPECT_FALSE(Await(login.QXCreateUserAsync(LoginProviderKey::Guest, "friend", "")).error);
    EXPECT_FALSE(LogIn("friend").accessToken.empty());
}

TEST_F(BackendAdmissionsTest, TheOperatorListsTheInvitationsAndThePlayersTheyAdmitted) {
    // This sign-up spends an invitation of its own, the first one, which is why four are listed
    // below and why the player's line ends with invitation 1.
    const TestPlayer ann = SignUp("ann");
    Invite(TimeSpan::FromDays(7), "bob");
    const Admissions::Invitation carl = Invite(TimeSpan::FromDays(7), "carl");
    const Admissions::Invitation dora = Invite(TimeSpan::FromHours(1), "dora");
    backend->Operate([&](Context& context) { Admissions::Revoke(context, carl.id); });
    // Two hours outlast dora's one hour but not bob's seven days, so the list shows each of the
    // four states once.
    WallClock().Advance(TimeSpan::FromHours(2));

    const std::vector<std::string> invitations = SplitLines(Printed(OperatorCommands::PrintInvitations));
    ASSERT_EQ(invitations.size(), 4u);
    // The newest comes first: dora, carl, bob and then ann's. Fields are parted by tabs, with the
    // id and the label in front and the state at the end.
    EXPECT_TRUE(invitations[0].starts_with(Format("{0}\tdora\t", dora.id))) << invitations[0];
    EXPECT_TRUE(invitations[0].find("\texpired ") != std::string::npos) << invitations[0];
    EXPECT_TRUE(invitations[1].ends_with("\ttaken back")) << invitations[1];
    EXPECT_TRUE(invitations[2].find("\topen until ") != std::string::npos) << invitations[2];
    EXPECT_TRUE(invitations[3].ends_with(Format("\tused by account {0}", ann.accountId))) << invitations[3];

    const std::vector<std::string> players = SplitLines(Printed(OperatorCommands::PrintPlayers));
    ASSERT_EQ(players.size(), 1u) << "the generated characters are nobody's";
    EXPECT_TRUE(players[0].starts_with(Format("{0}\t", ann.accountId))) << players[0];
    EXPECT_TRUE(players[0].ends_with("\tinvitation 1")) << players[0];
}

TEST_F(BackendAdmissionsTest, TheOperatorTakesBackOnlyAnInvitationThatIsOpen) {
    const TestPlayer ann = SignUp("ann");
    const Admissions::Invitation open = Invite();
    const auto revoke = [&](int id) {
        return Commanded(
            [&](Context& context, std::ostream& out) { return OperatorCommands::Revoke(context, id, out); });
    };
    EXPECT_TRUE(revoke(open.id));
    EXPECT_FALSE(revoke(open.id)) << "taken back already";
    // Id 1 is the invitation that ann's sign-up spent.
    EXPECT_FALSE(revoke(1)) << "used by ann";
    EXPECT_FALSE(revoke(open.id + 1)) << "never made";
    EXPECT_EQ(SignUpWith(open.code).status, 403);
    // The refused attempt on ann's invitation must not touch her account, so her token still
    // reads.
    EXPECT_EQ(StatusOfRead("/character/list", ann.accessToken), 200);
}

// A friend's game holds keys of its own and needs nothing but the link: the invited link's configuration
// hands it the backend's, which it keeps for that backend and uses again on a later run by the plain URL.
TEST_F(BackendAdmissionsTest, TheInvitedLinkHandsAFriendsGameTheBackendsKeysWhichItKeeps) {
    // Loaded from the folder into a separate object, so it keeps the backend's keys while the test
    // overwrites the game's settings in memory.
    const Settings backendSettings = Settings::Load(DataFolder::Path());
    Settings& game = Settings::Current();
    const std::string plainUrl = backend->ConfigUrl();
    // Changes the memory alone and saves nothing, so what the folder holds later was written by
    // the code under test.
    const auto giveOwnKeys = [&game] {
        game.sdkKey = "a friend's own sdk key";
        game.fileKey = "a friend's own file key";
    };
    giveOwnKeys();
    // Neither the plain link nor one with a made-up mark may reveal the keys; both still get a
    // configuration that parses.
    for (const char* query : {"", "?invitation=1-000000000000000000000000"}) {
        const auto config = Json::Parse<ResponseConfig>(Read(Format("/config.json{0}", query), "").body);
        EXPECT_TRUE(config.sdkKey.empty()) << "no true invitation: " << query;
        EXPECT_TRUE(config.fileKey.empty()) << query;
    }

    InviteThisGame(*backend);
    // Loading the configuration by the invited link is the step that replaces the friend's keys
    // with the backend's.
    Await(VantelManager::Get().LoadConfigAsync({}));
    EXPECT_EQ(game.sdkKey, backendSettings.sdkKey);
    EXPECT_EQ(game.fileKey, backendSettings.fileKey);
    EXPECT_FALSE(Await(VantelLogin::Get().QXCreateUserAsync(LoginProviderKey::Guest, "friend", "")).error);
    const Settings kept = Settings::Load(DataFolder::Path());
    EXPECT_EQ(kept.sdkKey, backendSettings.sdkKey) << "the installation's own keys stay";
    // Entries are filed under the URL without its invitation, so a later start by the plain URL
    // finds them. This check must stop the test, since at() throws on a missing entry.
    ASSERT_TRUE(kept.joinedBackends.contains(plainUrl));
    EXPECT_EQ(kept.joinedBackends.at(plainUrl).sdkKey, backendSettings.sdkKey);
    EXPECT_EQ(kept.joinedBackends.at(plainUrl).fileKey, backendSettings.fileKey);

    // Plays a later run by hand: the friend's own keys are back, the joined backends come from the
    // folder and the URL holds no invitation. The URL is set before UseJoinedKeys, because the
    // keys are looked up by it.
    giveOwnKeys();
    game.joinedBackends = kept.joinedBackends;
    game.UseBackendAt(plainUrl);
    game.UseJoinedKeys();
    EXPECT_EQ(game.sdkKey, backendSettings.sdkKey) << "a later run by the plain URL";
    EXPECT_EQ(game.fileKey, backendSettings.fileKey);
}

TEST_F(BackendAdmissionsTest, AnAccountShutOutKeepsItsSavesAndPlaysAgainOnceLetIn) {
    const TestPlayer ann = SignUp("ann");
    ClaimStage(ann, 30);
    const std::string save = Format(OWN_SAVE_PATH, ann.characterId);
    const std::string saved = Read(save, ann.accessToken).body;
    // Makes sure that the save holds real progress, or the comparison at the end could pass on two
    // empty bodies.
    ASSERT_NE(saved.find("achievement"), std::string::npos) << saved;
    const auto shutOut = [&](int account, bool isShutOut) {
        return Commanded([&](Context& context, std::ostream& out) {
            return OperatorCommands::ShutOut(context, account, isShutOut, out);
        });
    };

    EXPECT_TRUE(shutOut(ann.accountId, true));
    // The token from before is refused at once, without waiting for a new login.
    EXPECT_EQ(StatusOfRead(save, ann.accessToken), 403);
    // The login's result is not used; the call is made for the ban flag that it leaves in
    // VantelLogin.
    LogIn("ann");
    EXPECT_TRUE(VantelLogin::Get().IsBanned());
    EXPECT_TRUE(SplitLines(Printed(OperatorCommands::PrintPlayers)).at(0).ends_with("\tshut out"));

    EXPECT_TRUE(shutOut(ann.accountId, false));
    const HttpResponse again = Read(save, LogIn("ann").accessToken);
    EXPECT_EQ(again.status, 200);
    // The body must match the one read before the shut-out character for character, so nothing was
    // lost or reset.
    EXPECT_EQ(again.body, saved);
    EXPECT_FALSE(shutOut(ann.accountId + 1, true)) << "no such account";
}

/// The game's own backend, inside its process: a local process that finds its port makes no account there.
class BackendOwnInstallationTest : public BackendAdmissionsTest {
protected:
    // The inherited helpers stay the same; what changes is the rule by which the backend judges a
    // sign-up.
    BackendOwnInstallationTest() : BackendAdmissionsTest(SignUps::OwnInstallation) {}
};

TEST_F(BackendOwnInstallationTest, OnlyTheGamesOwnInstallationSignsUp) {
    const Admissions::Invitation invitation = Invite();
    EXPECT_EQ(SignUpWith("", "another process").status, 403);
    // Even a valid invitation does not help here: the installation decides, not the code.
    EXPECT_EQ(SignUpWith(invitation.code, "another process").status, 403);
    EXPECT_EQ(SignUpWith("", "").status, 403);
    // The one accepted call differs from the first refused one in its installation header alone.
    EXPECT_EQ(SignUpWith("", Settings::Current().deviceId).status, 200);
}

}  // namespace
}  // namespace ember::backend
