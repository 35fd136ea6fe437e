#include <gmock/gmock.h>

#include "core/log/DebugWrapper.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "sdk/auth/LocalCaching.h"
#include "sdk/cloud/VantelCloud.h"
#include "session/QXVantelManager.h"
#include "session/login/LoginCalls.h"
#include "session/login/QXVantelLogin.h"
#include "tests/support/SdkTest.h"

namespace ember {
namespace {

using namespace testing;
using enum vantel::LoginProviderKey;

/// How the server refuses a call by a game rule: in the envelope of an answer that is otherwise a success.
constexpr const char* REFUSED_BY_RULE = R"({"successCode":1})";

/// A backend with one account, which the player's key reaches once it has been linked.
class LoginCallsTest : public vantel::SdkTest {
protected:
    LoginCallsTest() { Serve(); }

    void Serve() {
        network->Answer(GAME_URL + "/character/list", R"({"list":[]})");
        network->Answer(AUTH_URL + "/user", R"({"userUuid":"u","password":"secret-pw","isService":true})");
        network->Answer("/auth/login", R"({"accessToken":"secret-token","userId":5})");
        network->Route("/provider/find", [this](const HttpRequest&) {
            return HttpResponse::Answered(200,
                                          isLinked ? R"({"userUuid":"u","password":"secret-pw"})" : "{}");
        });
        network->Route("/provider/link", [this](const HttpRequest&) {
            isLinked = true;
            return HttpResponse::Answered(200, "{}");
        });
    }

    std::optional<std::string> LogIn(vantel::LoginProviderKey provider = Guest) {
        std::vector<bool> reports;
        session.SetProviderKey(provider);
        const auto token = Await(calls.LoginVantel("secret-key", [&](bool ok) { reports.push_back(ok); }));

        EXPECT_THAT(reports, ElementsAre(token.has_value()));
        EXPECT_EQ(session.AccessToken(), token);
        return token;
    }

    QXVantelManager& session = *Make<QXVantelManager>();
    LoginCalls& calls = session.Of<LoginCalls>();
    bool isLinked = false;
};

TEST_F(LoginCallsTest, ANewGuestGetsAnAccountAndNoSecretIsLogged) {
    std::string log;
    DebugWrapper::SetVerbose(true);
    const Log::Sink previous = Log::SetSink([&](LogLevel, std::string_view line) { log += line; });
    EXPECT_EQ(LogIn(), "secret-token");
    EXPECT_EQ(LogIn(), "secret-token");
    network->Answer("/auth/login", R"({"accessToken":"secret-token","userId":[)");
    EXPECT_FALSE(LogIn());
    Log::SetSink(previous);

    EXPECT_THAT(network->Sent("/provider/link"), SizeIs(1));
    EXPECT_EQ(session.UserId(), 5);
    EXPECT_THAT(log, AllOf(HasSubstr("Guest"), Not(HasSubstr("secret"))));
}

TEST_F(LoginCallsTest, AnUnknownPlayGamesSignInGetsNoAccount) {
    EXPECT_FALSE(LogIn(Google));
    EXPECT_THAT(network->Sent(), SizeIs(1));
}

TEST_F(LoginCallsTest, ABannedAccountFailsAlsoWhenItsNextAttemptBreaksOff) {
    isLinked = true;
    network->Answer("/auth/login", R"({"accessToken":"secret-token","isBanned":true})");
    EXPECT_FALSE(LogIn());
    EXPECT_TRUE(session.IsBanned());

    network->Drop(AUTH_URL);
    EXPECT_FALSE(LogIn());
}

TEST_F(LoginCallsTest, ABuildThatIsNotServedGetsAnEmptyToken) {
    isLinked = true;
    network->Answer(AUTH_URL + "/user", R"({"isService":false})");
    EXPECT_EQ(LogIn(), "");
}

/// A backend that runs alone refuses a sign-up without its operator's invitation; the title then says so
/// instead of offering a retry that would be refused again. Another refusal is no such word.
TEST_F(LoginCallsTest, ASignUpRefusedForWantOfAnInvitationIsToldApart) {
    for (const auto& [status, isUninvited] : std::vector<std::pair<int, bool>>{{403, true}, {500, false}}) {
        SCOPED_TRACE(status);
        const std::string refusal =
            Format(R"({{"error":{{"error":{{"code":{0},"systemMessage":"no"}}}}}})", status);
        network->Answer(AUTH_URL + "/user", refusal, status);
        EXPECT_FALSE(LogIn());
        EXPECT_EQ(session.IsUninvited(), isUninvited);
    }
    Serve();
    EXPECT_EQ(LogIn(), "secret-token");
    EXPECT_FALSE(session.IsUninvited());
}

/// A refused account update says nothing of the build either: the login fails and may be tried again, and
/// this version is not ended.
TEST_F(LoginCallsTest, ARefusalAtAnyStepFailsTheLoginAndARetryWorks) {
    const std::vector<std::pair<std::string, int>> refusals{{R"({"message":"oops"})", 500},
                                                            {REFUSED_BY_RULE, 200}};
    for (const auto& [path, hasAccount] : std::vector<std::pair<std::string, bool>>{
             {"/user", false}, {"/auth/provider/link", false}, {"/auth/login", false}, {"/user", true}}) {
        for (const auto& [refusal, status] : refusals) {
            SCOPED_TRACE(path + " " + refusal);
            isLinked = hasAccount;
            network->Answer(AUTH_URL + path, refusal, status);
            EXPECT_EQ(LogIn(), std::nullopt);

            Serve();
            session.ClearLoginData();
            EXPECT_EQ(LogIn(), "secret-token");
        }
    }
}

/// A find or a login that the server refuses, with an error or by a rule, says nothing of whether the
/// account exists: the login fails and is tried again, the token kept on the device stays, and no account is
/// made for a player who has one (on a backend that admits by invitation, the sign-up would be refused and
/// the player told to come back with one).
TEST_F(LoginCallsTest, ARefusedFindOrLoginOfAKnownAccountFailsWithoutASignUp) {
    const std::vector<std::pair<std::string, int>> refusals{
        {R"({"error":{"code":500,"systemMessage":"busy"}})", 500}, {REFUSED_BY_RULE, 200}};
    for (const std::string path : {"/auth/provider/find", "/auth/login"}) {
        for (const auto& [refusal, status] : refusals) {
            SCOPED_TRACE(path + " " + refusal);
            Serve();
            isLinked = true;
            ASSERT_EQ(LogIn(), "secret-token");
            network->Answer(AUTH_URL + "/user", R"({"error":{"error":{"code":403,"systemMessage":"no"}}})",
                            403);
            network->Answer(AUTH_URL + path, refusal, status);
            const size_t signUps = network->Sent(AUTH_URL + "/user").size();
            const std::string storedToken = vantel::LocalCaching::AccessToken();
            EXPECT_FALSE(LogIn());
            EXPECT_EQ(vantel::LocalCaching::AccessToken(), storedToken);

            EXPECT_FALSE(session.IsUninvited());
            EXPECT_EQ(network->Sent(AUTH_URL + "/user").size(), signUps);
        }
    }
}

TEST_F(LoginCallsTest, ALinkThatTheServerRefusesIsNoLink) {
    ASSERT_EQ(LogIn(), "secret-token");
    network->Answer("/provider/link", REFUSED_BY_RULE);
    EXPECT_TRUE(Await(calls.LinkUserAsync(Gmail, "google-key", {})).error.has_value());
}

TEST_F(LoginCallsTest, AfterASecondLoginTheCloudSendsWithTheNewToken) {
    LogIn();
    session.TakeCloud();
    network->Answer("/auth/login", R"({"accessToken":"second"})");
    LogIn(Gmail);

    network->Answer("/provider/unlink", "{}");
    EXPECT_EQ(Await(calls.UnlinkUserAsync("Gmail", {})), 0);
    EXPECT_EQ(network->Sent().back().headers.Find("Authorization"), "Bearer second");
}

TEST_F(LoginCallsTest, TheFacadeWaitsUntilAProviderIsChosen) {
    session.SetProviderKey(Guest);
    const auto choice = session.Login().GetProviderKey({});
    Step(2);
    EXPECT_FALSE(choice.IsDone());

    session.SetProviderKey(Gmail);
    EXPECT_EQ(Await(choice), Gmail);
}

}  // namespace
}  // namespace ember
