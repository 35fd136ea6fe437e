/*
 * Checks the account flow of VantelLogin against scripted server answers: finding an account,
 * logging in, creating, linking, and the calls that depend on the account kept from those steps.
 * The fixture registers a good answer for the four basic endpoints, and a test replaces one of
 * them to reach a refusal. Results are judged by the returned value, by the bodies and headers
 * sent, and by what LocalCaching holds afterwards. Several calls behave differently before and
 * after a login, so the order of calls within a test matters.
 */
#include <gmock/gmock.h>

#include "engine/base/Strings.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scenes.h"
#include "sdk/auth/LocalCaching.h"
#include "sdk/auth/VantelLogin.h"
#include "sdk/web/RequestHandler.h"
#include "sdk/web/Wire.h"
#include "tests/support/SdkTest.h"

namespace ember::vantel {
namespace {

using namespace testing;
using enum LoginProviderKey;

class VantelLoginTest : public SdkTest {
protected:
    // The find answer carries userId 5 and the login answer 5000000000, so a test can tell which
    // of the two a later call uses. The larger one does not fit in 32 bits, so it also shows that
    // the id keeps its full width.
    VantelLoginTest() {
        network->Answer(AUTH_URL + "/user", R"({"userUuid":"new","password":"pw2","isService":true})");
        network->Answer(AUTH_URL + "/auth/provider/link", "{}");
        network->Answer(AUTH_URL + "/auth/provider/find",
                        R"({"userId":5,"userUuid":"uuid","password":"pw"})");
        network->Answer(AUTH_URL + "/auth/login", R"({"accessToken":"secret-token","userId":5000000000,
                                                      "isBanned":true,"characterId":8,"nickname":"Ash"})");
    }

    static VantelLogin& Login() { return VantelLogin::Get(); }

    // Goes through QXLoginAsync because that login also keeps the user id and the character id,
    // which LoginByStringAsync and LoginAsync do not both keep.
    void LogIn() { Await(Login().QXLoginAsync(Google, "key")); }

    /// With the version and the build id replaced by V and B.
    std::string LastBody(const std::string& path) const {
        const std::vector<HttpRequest> sent = network->Sent(path);
        // With no matching request the body is empty, so a comparison fails with a readable
        // difference instead of calling back() on an empty vector.
        const std::string body = sent.empty() ? "" : sent.back().body;
        return Replace(Replace(body, device->Version(), "V"), device->BuildId(), "B");
    }
};

TEST_F(VantelLoginTest, FindsTheAccountLogsInAndSendsWithItsToken) {
    // Without a login, the ban check answers empty and loading the user throws. Both decide this
    // before they send anything, as the empty request list shows.
    EXPECT_FALSE(Await(Login().CheckCheater()));
    EXPECT_THROW(Await(Login().QxLoadUserAsync()), InvalidOperationError);
    EXPECT_THAT(network->Sent(), IsEmpty());

    EXPECT_EQ(Await(Login().QXLoginAsync(Google, "key")), "secret-token");
    EXPECT_EQ(LastBody("/find"), R"({"providerKey":"Google","version":"V","providerValue":"key"})");
    EXPECT_EQ(LastBody("/login"), R"({"userUuid":"uuid","password":"pw","version":"V","buildGUID":"B"})");
    // The login answer says isBanned, yet the login still completes and returns its token. The
    // caller has to ask IsBanned itself.
    EXPECT_TRUE(Login().IsBanned());
    EXPECT_EQ(Login().CharacterId(), 8);
    EXPECT_EQ(Login().NickName(), "Ash");

    device->language = SystemLanguage::Korean;
    EXPECT_TRUE(Await(Login().QxLoadUserAsync()).isService);
    // The language travels as the number of the enum value, 23 for Korean, not as its name.
    EXPECT_EQ(LastBody("/user"), R"({"platform":"Android","version":"V","language":23,"buildGUID":"B"})");
    EXPECT_EQ(network->Sent().back().method, HttpMethod::PATCH);
    EXPECT_EQ(network->Sent().back().headers.Find("Authorization"), "Bearer secret-token");

    // The query must hold the id from the login answer, 5000000000, and not the 5 from the find
    // answer; otherwise this scripted answer would not match.
    network->Answer(AUTH_URL + "/user/ban/check?userId=5000000000", R"({"isBanned":true})");
    EXPECT_TRUE(Await(Login().CheckCheater())->isBanned);
}

// LoginByStringAsync returns the token but stores neither it nor the user id. LoginAsync does keep
// the token but leaves the character id at 0, although the same login answer carries 8. A blank
// password, even a single space, yields no token.
TEST_F(VantelLoginTest, TheOtherLoginsKeepLess) {
    EXPECT_FALSE(Await(Login().LoginByStringAsync("uuid", " ")));
    EXPECT_EQ(Await(Login().LoginByStringAsync("uuid", "pw")), "secret-token");
    EXPECT_FALSE(Login().HasLocalAccessToken());
    EXPECT_EQ(Login().UserId(), 0);

    EXPECT_EQ(Await(Login().LoginAsync(Gmail)), "secret-token");
    // LoginAsync takes no provider key, and with none at hand for Gmail the field is sent as null
    // rather than left out.
    EXPECT_THAT(LastBody("/find"), EndsWith(R"("providerValue":null})"));
    EXPECT_EQ(Login().AccessToken(), "secret-token");
    EXPECT_EQ(Login().CharacterId(), 0);
}

TEST_F(VantelLoginTest, AnUnknownAccountIsNoErrorAndChangesNothing) {
    LocalCaching::SaveAccessToken("old");
    // An empty password in the find answer counts as no account, even though a userUuid is
    // present. The flow stops before the login request, so the earlier saved token survives.
    network->Answer("/find", R"({"userUuid":"abc","password":""})");

    EXPECT_FALSE(Await(Login().QXLoginAsync(Guest, "key")));
    EXPECT_THAT(network->Sent("/login"), IsEmpty());
    EXPECT_EQ(LocalCaching::AccessToken(), "old");
}

TEST_F(VantelLoginTest, AnAccountThatIsShutOutGetsTheExitSceneAndNoAnswer) {
    Templates::Define("GetOutScene", "<Node/>");
    network->Answer("/login", R"({"isSuccess":1,"accessToken":"t"})");
    // This task never completes once the account is shut out, so awaiting it would hang. The test
    // steps the time forward and then looks at the state instead.
    const auto login = Login().QXLoginAsync(Guest, "key");
    StepSeconds(1);

    EXPECT_EQ(Scenes::ActiveName(), "GetOutScene");
    EXPECT_FALSE(login.IsDone());
    EXPECT_FALSE(Login().HasLocalAccessToken());
    // The request itself must have left the loading queue even though the login that sent it stays
    // pending.
    EXPECT_EQ(RequestHandler::LoadingQueueCount(), 0);
}

TEST_F(VantelLoginTest, CreatesAnAccountAndLinksItWithOrWithoutAnInviter) {
    // The closing brace is left off so that the same prefix can be ended with or without an invite
    // code. The userUuid and password are those from the creation answer, so creating must finish
    // before linking starts.
    const std::string link =
        R"({"providerKey":"Apple","providerValue":"key","version":"V","userUuid":"new","password":"pw2")";
    EXPECT_FALSE(Await(Login().QXCreateUserAsync(Apple, "key", "")).error);
    EXPECT_EQ(LastBody("/link"), link + "}");
    Await(Login().QXCreateUserAsync(Apple, "key", "EMBER000007"));
    EXPECT_EQ(LastBody("/link"), link + R"(,"inviteCode":"EMBER000007"})");

    // The server bounds sign-ups by installation; no other call names it.
    EXPECT_EQ(network->Sent("/user").back().headers.Find(Wire::HEADER_INSTALLATION_KEY),
              Device::Current().UniqueId());
    EXPECT_FALSE(network->Sent("/link").back().headers.Find(Wire::HEADER_INSTALLATION_KEY));
}

TEST_F(VantelLoginTest, ReturnsTheRefusalOfACreationOrALink) {
    // Nobody has logged in here, so there is no uuid or password to link. The error is made
    // locally and no link request goes out.
    EXPECT_EQ(Await(Login().LinkUserAsync(Apple, "key")).error->systemMessage, "아이디 / 비번 미입력");

    network->Answer("/link", R"({"error":{"code":409,"systemMessage":"taken"}})", 409);
    EXPECT_EQ(Await(Login().CreateUserAsync(Guest)).error.value().systemMessage, "taken");
    // The guest token is saved only once the link has succeeded; a refused link must not leave a
    // token for an account that cannot be found by it.
    EXPECT_EQ(LocalCaching::GuestToken(), "");
    LogIn();
    int serverErrors = 0;
    Req::OnServerError().Subscribe([&serverErrors](int) { ++serverErrors; });
    EXPECT_EQ(Await(Login().LinkUserAsync(Apple, "key")).error.value().systemMessage, "taken");
    // The caller tells the player of the refusal, so it is no server error that would end a running game.
    EXPECT_EQ(serverErrors, 0);

    // The error arrives wrapped in a second error object, and the inner code 3 is the one
    // returned.
    network->Answer("/user", R"({"error":{"error":{"code":3}}})");
    EXPECT_EQ(Await(Login().QXCreateUserAsync(Guest, "key", "")).error.value().code, 3);
    // Two link requests in total: one from the refused creation and one from the link after LogIn.
    // The link without a login sent none, and the last creation failed before it reached linking.
    EXPECT_THAT(network->Sent("/link"), SizeIs(2));
}

TEST_F(VantelLoginTest, TokensOutlastTheRunButNeverLieInTheClear) {
    // GetGuestToken hands out an id without storing it, which is why GuestToken is still empty on
    // the next line. Creating the guest account stores that same id.
    const std::string guestId = LocalCaching::GetGuestToken();
    EXPECT_EQ(LocalCaching::GuestToken(), "");
    Await(Login().CreateUserAsync(Guest));
    Await(Login().LoginAsync(Guest));
    EXPECT_THAT(LastBody("/find"), HasSubstr(guestId));
    // The preferences file may show the name of the entry, but neither the guest id nor the access
    // token as plain text.
    EXPECT_THAT(Files::Read(DataFolder::PathOf("preferences.dat")),
                AllOf(HasSubstr("guest_token"), Not(HasSubstr(guestId)), Not(HasSubstr("secret-token"))));

    RestartGame();
    // Saving after a restart must not replace the stored id with a new one, or the guest would
    // lose the way back to the account.
    LocalCaching::SaveGuestUuid();
    EXPECT_EQ(LocalCaching::GetGuestToken(), guestId);
    EXPECT_EQ(Login().LoginAsLocalAccessToken(Guest), "secret-token");
    Login().ClearLocalAccessToken();
    EXPECT_FALSE(Login().HasLocalAccessToken());

    // A token stored under one tokenKey reads as empty under another one, and not as garbage or an
    // error.
    Settings::Current().tokenKey = "another installation's";
    EXPECT_EQ(LocalCaching::GuestToken(), "");
}

TEST_F(VantelLoginTest, ReleaseEndsWhatItWasWaitingFor) {
    const auto login = Login().QXLoginAsync(Guest, "key");
    // Release comes while the find request is still under way. Waiting for the handler lets that
    // request end, which proves that its answer no longer leads on to a login request.
    VantelLogin::Release();
    Await(RequestHandler::Wait());

    EXPECT_TRUE(login.IsCanceled());
    EXPECT_THAT(network->Sent("/login"), IsEmpty());
}

TEST_F(VantelLoginTest, ListsAndCreatesCharacters) {
    LogIn();
    network->Answer(GAME_URL + "/character", "{}");
    network->Answer(GAME_URL + "/character/list", R"({"isTester":true,"list":[{"id":3},{"id":2}]})");
    network->Answer(GAME_URL + "/admin/character/createByLDS", "{}", 403);

    // The characters keep the order of the answer, 3 before 2; they are not sorted by id.
    EXPECT_THAT(Await(Login().GetCharacterListAsync(ServerKey::ko0)),
                ElementsAre(testing::Field(&Character::id, 3), testing::Field(&Character::id, 2)));
    EXPECT_TRUE(Login().IsTester());
    EXPECT_FALSE(Await(Login().CreateCharacterAsync(ServerKey::ko0, "Ash")).error);
    // The name passed to CreateCharacterAsync does not appear in the body, which holds just the
    // version.
    EXPECT_EQ(LastBody("/character"), R"({"version":"V"})");
    EXPECT_TRUE(Await(Login().CreateServerCharacterAsync(ServerKey::ko0, "Ash", 4)).error);
    // This body spells the key nickName, while ADMIN_PostCharacterToTargetServer sends nickname to
    // the same path. The two spellings must not be unified.
    EXPECT_EQ(LastBody("/createByLDS"), R"({"languageDivisionServerId":4,"nickName":"Ash"})");
    EXPECT_THROW(Await(Login().CreateCharacterNoNickNameAsync(ServerKey{1})), IndexOutOfRangeError);
}

TEST_F(VantelLoginTest, AdministrationCallsTurnErrorsIntoTheirDefaults) {
    network->Answer(AUTH_URL + "/admin/user/5/character/list", R"({"characterList":[{"id":11},{"id":13}]})");
    network->Answer(AUTH_URL + "/admin/character/data/common/13", R"({"data":{"a":1}})");
    network->Answer(AUTH_URL + "/admin/character/createByLDS", "{}");
    // Before a login this gives 0, although a list with two characters is already scripted.
    EXPECT_EQ(Await(Login().ADMIN_GetCharacterByUserId(5)), 0);
    EXPECT_EQ(Await(Login().FindUserByAuthKey(Guest, "key")), 5);
    // Linking works here without a login because FindUserByAuthKey has just kept the uuid and
    // password it found. Without that call the link is refused for want of them.
    EXPECT_FALSE(Await(Login().LinkUserAsync(Apple, "key")).error);

    LogIn();
    // Of the characters 11 and 13 the result is 13, so it is not simply the first entry.
    EXPECT_EQ(Await(Login().ADMIN_GetCharacterByUserId(5)), 13);
    EXPECT_EQ(Await(Login().ADMIN_GetCharacterCloud(13)), R"({"a":1})");
    // Character 14 has no scripted answer, and the failure comes back as an empty string instead
    // of an exception.
    EXPECT_EQ(Await(Login().ADMIN_GetCharacterCloud(14)), "");
    // A target server id of 0 is refused with false, while 2 goes through.
    EXPECT_FALSE(Await(Login().ADMIN_PostCharacterToTargetServer(0, 5, "Ash")));
    EXPECT_TRUE(Await(Login().ADMIN_PostCharacterToTargetServer(2, 5, "Ash")));
    EXPECT_EQ(LastBody("/createByLDS"),
              R"({"languageDivisionServerId":2,"userId":5,"nickname":"Ash","version":"V"})");
}

}  // namespace
}  // namespace ember::vantel
