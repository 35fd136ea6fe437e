/*
 * Covers the cloud API as a whole: what the account, chat, mail, ranking and other requests send,
 * how answers become return values, and how failures surface. A request passes through the cloud,
 * which supplies address, character and token, then through a queue that sends one at a time, and
 * its answer is turned into the type that the caller asked for. That type decides how a failure
 * shows: as a failed envelope, an empty optional or an exception. The tests share one cloud
 * binding and one loading queue, so several of them also check that the queue is empty again after
 * an error.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/base/Format.h"
#include "sdk/cloud/Reply.h"
#include "sdk/cloud/account/AccountRequests.h"
#include "sdk/cloud/chat/ChatRequests.h"
#include "sdk/cloud/currency/CurrencyRequests.h"
#include "sdk/cloud/hot_time/HotTimeRequests.h"
#include "sdk/cloud/integrated/IntegratedRequests.h"
#include "sdk/cloud/mail/MailRequests.h"
#include "sdk/cloud/ranking/RankingRequests.h"
#include "sdk/web/RequestHandler.h"
#include "tests/support/CloudTest.h"

namespace ember::vantel {
namespace {

using namespace testing;

constexpr int CONFLICT = 409;

// Makes an answer as if it had just come from the network, so that reading can be tested without a
// request. With a refusal code it has status 409 and the matching exception record, otherwise
// status 200 and no refusal. The body is taken by value because a coroutine may outlive the
// caller's temporary.
Task<Answer> Arriving(std::string body, std::optional<int> refusalCode = std::nullopt) {
    Answer answer{.body = std::move(body), .status = refusalCode ? CONFLICT : 200};
    if (refusalCode) {
        answer.refusal = Exception409{.code = *refusalCode};
    }
    co_return answer;
}

// Record appears in the return type alone, so callers have to name it, and the conversion of the
// Reply to Task<Record> picks how the body is read.
template <class Record>
Task<Record> Read(Task<Answer> answer) {
    return Reply(std::move(answer));
}

class VantelCloudTest : public CloudTest {
protected:
    const AccountRequests account = cloud.Of<AccountRequests>();
    const ChatRequests chat = cloud.Of<ChatRequests>();
    const HotTimeRequests hotTime = cloud.Of<HotTimeRequests>();
    const MailRequests mail = cloud.Of<MailRequests>();
    const RankingRequests ranking = cloud.Of<RankingRequests>();
};

TEST_F(VantelCloudTest, AccountRequestsAreSentAsTheServerExpects) {
    const std::string nickname = R"({"nickname":"Ash"})";
    ExpectSent(account.LoadServerDataAsync({}), "GET /character/7/data/integrated");
    // A request with nothing to say still sends an empty object and not an empty body.
    ExpectSent(account.CloudDataAsync({}), "PUT /character/7/data/initialSync", "{}");
    ExpectSent(account.RequestGetNickname({}), "GET /character/7/nickname");
    ExpectSent(account.RequestPutNickname("Ash", {}), "PUT /character/7/nickname", nickname);
    ExpectSent(account.CheckNickname("Ash", {}), "POST /character/7/nickname/check", nickname);
    ExpectSent(account.ChangeNickname("Ash", {}), "POST /character/7/nickname/change", nickname);
    ExpectSent(account.RequestUpdateLanguage("korean", {}), "POST /character/7/language",
               R"({"language":"korean"})");
    // The empty idfa stays in the body as "", so the server sees all five keys.
    ExpectSent(account.SyncDevice("i", "g", "a", "", "v", {}), "POST /user/sync-device",
               R"({"instanceId":"i","gaid":"g","asid":"a","idfa":"","idfv":"v"})");
    ExpectSent(account.RegisterFcmToken("f", -5, "english", {}), "POST /fcm/7/register/token",
               R"({"fcmToken":"f","utcOffsetHour":-5,"language":"english"})");
    ExpectSent(account.GetServerCreatedTime(123, {}), "GET /character/7/server/createdTime");
    ExpectSent(cloud.Of<IntegratedRequests>().RequestGetIntegrated({}), "GET /integrated/7");

    // Unlinking goes to the authentication server and not to the game server, hence the answer
    // under AUTH_URL and the full address below. The call returns the bare code and no record.
    network->Answer(AUTH_URL, R"({"successCode":3})");
    EXPECT_EQ(Await(account.UnlinkUser("Gmail", {})), 3);
    ExpectLastSent("POST " + AUTH_URL + "/auth/provider/unlink", R"({"providerKey":"Gmail"})");
}

TEST_F(VantelCloudTest, SocialAndRewardRequestsAreSentAsTheServerExpects) {
    ExpectSent(chat.PostSendChatMessage(1, "hi", 2, "Bo", 3, 4, {}), "POST /chat/7/send/",
               R"({"chatType":1,"message":"hi","toCharacterId":2,"toNickname":"Bo","guildId":3,)"
               R"("shockTroopId":4})");
    ExpectSent(chat.GetPreviousChatMessage(100, {}), "POST /chat/7/get/previousList/", R"({"length":100})");
    ExpectSent(chat.RequestTranslate("hi", "ko", {}), "POST /translate/",
               R"({"message":"hi","language":"ko"})");
    ExpectSent(chat.AsyncPostReportUser(9, 2, "rude", {}), "POST /user-report/7",
               R"({"reportedCharacterId":9,"reportContent":2,"memo":"rude"})");
    // The two rankings build their paths differently: the board is shared, with the 1 after its
    // name, while the own place lies under the character with the 1 before it.
    ExpectSent(ranking.GetRanking("Stage", 1, 0, 49, {}), "GET /ranking/board/Stage/1?start=0&stop=49");
    ExpectSent(ranking.GetMyRanking("Stage", 1, {}), "GET /character/7/1/ranking/board/Stage");
    ExpectSent(mail.GetMailList(10, {}), "POST /character/7/client-mail/receivable/list/",
               R"({"mailAmount":10})");
    ExpectSent(mail.ReceiveMailList({4, 5}, 10, {}), "POST /character/7/client-mail/receive/list/v3/",
               R"({"mailIds":[4,5],"mailAmount":10})");
    // A pick-up index of -1 means none and drops the key from the body. Zero is a real index and
    // must be sent, so the test for absence cannot be a test for zero.
    ExpectSent(mail.OpenRandomBox(5, 10, -1, {}), "POST /currency/7/open/box/", R"({"key":5,"amount":10})");
    ExpectSent(mail.OpenRandomBox(5, 10, 0, {}), "POST /currency/7/open/box/",
               R"({"key":5,"amount":10,"pickUpIndex":0})");
    ExpectSent(hotTime.GetHotTimeStatus({}), "GET /blessing-event/7/");
    ExpectSent(hotTime.HotTimeStart({}), "POST /blessing-event/7/start", "{}");
    // Here -1 is not dropped but sent as instantPackageDataId, and spendId is present though
    // empty. The keys follow the order of the wire, not that of the arguments.
    ExpectSent(
        cloud.Of<CurrencyRequests>().ItemConsume(5000000000, 2, -1, false, "t", {}),
        "POST /currency/7/consume/redgem",
        R"({"key":5000000000,"amount":2,"tag":"t","isInstantConsume":false,"instantPackageDataId":-1,"spendId":""})");
}

TEST_F(VantelCloudTest, AnswersAreReadIntoWhatTheRequestReturns) {
    // One body serves all requests of this test; each reader takes its own keys and ignores the
    // others.
    network->Answer(GAME_URL, R"({"nickname":"Ash","ranking":41,"list":[{"characterId":5000000000}],
        "character":{"currency":{"list":[{"key":102,"value":7.5}]}},"demoTownGolem":{"successCode":4}})");

    EXPECT_EQ(Await(account.RequestGetNickname({})), "Ash");
    // The server counts places from 0 and the client from 1, so 41 is returned as 42.
    EXPECT_EQ(Await(ranking.GetMyRanking("Stage", 1, {})), 42);
    EXPECT_EQ(Await(ranking.GetRanking("Stage", 1, 0, 9, {})).at(0).characterId, 5000000000);

    const auto integrated = Await(cloud.Of<IntegratedRequests>().RequestGetIntegrated({}));
    EXPECT_EQ(integrated.character.currency.list.at(0).value, 7.5);
    // The sections of the integrated answer are read on demand with the type named here. A section
    // that was not sent, like wing, reads as an empty optional.
    EXPECT_EQ(integrated.demoTownGolem.As<ResponseBase>().successCode, 4);
    EXPECT_FALSE(integrated.wing.As<std::optional<ResponseBase>>());
}

TEST_F(VantelCloudTest, AServersLastPlaceStaysTheLastRatherThanWrappingRound) {
    // Adding one to the largest int would overflow, so this place is returned as it is. In the
    // format text, doubled braces stand for single ones and {0} for the number.
    constexpr int LAST = std::numeric_limits<int>::max();
    network->Answer(GAME_URL, Format(R"({{"ranking":{0}}})", LAST));
    EXPECT_EQ(Await(ranking.GetMyRanking("Stage", 1, {})), LAST);
}

TEST_F(VantelCloudTest, ARankingRefusedInTheEnvelopeIsNoEmptyBoardNorTheFirstPlace) {
    // The envelope has neither a list nor a ranking. Read with defaults it would look like an
    // empty board and place 0 + 1 = 1, which is why both calls must throw.
    network->Answer(GAME_URL, R"({"successCode":3})");
    EXPECT_THROW(Await(ranking.GetRanking("Stage", 1, 0, 9, {})), RefusalError);
    EXPECT_THROW(Await(ranking.GetMyRanking("Stage", 1, {})), RefusalError);
    EXPECT_EQ(RequestHandler::LoadingQueueCount(), 0);

    // With successCode 0 the same values are genuine: the board is empty and the place is the
    // first.
    network->Answer(GAME_URL, R"({"successCode":0,"list":[],"ranking":0})");
    EXPECT_TRUE(Await(ranking.GetRanking("Stage", 1, 0, 9, {})).empty());
    EXPECT_EQ(Await(ranking.GetMyRanking("Stage", 1, {})), 1);
}

TEST_F(VantelCloudTest, NoFailureReadsAsASuccess) {
    // Each entry makes the game server fail in a different way, from a lost connection to an error
    // hidden in a status 200. The calls in the loop must report all of them alike.
    const std::map<std::string, std::function<void()>> faults{
        {"dropped", [&] { network->Drop(GAME_URL); }},
        {"stalled", [&] { network->Stall(GAME_URL); }},
        {"empty error", [&] { network->Answer(GAME_URL, "", 500); }},
        {"error without a code", [&] { network->Answer(GAME_URL, R"({"message":"oops"})", 500); }},
        {"error in a 200", [&] { network->Answer(GAME_URL, R"({"error":{"code":3}})"); }},
    };
    for (const auto& [name, inject] : faults) {
        SCOPED_TRACE(name);
        inject();

        EXPECT_FALSE(Await(hotTime.HotTimeStart({})).IsSuccess());
        EXPECT_NE(Await(account.RequestUpdateLanguage("korean", {})).successCode, 0);
        EXPECT_TRUE(Await(account.RequestPutNickname("Ash", {})).error);
        const auto mails = Await(mail.GetMailList(1, {}));
        // Both forms of failure are accepted, no envelope at all or one with a non-zero code,
        // since the fault decides which one arises.
        EXPECT_TRUE(!mails || mails->successCode != 0);
        EXPECT_FALSE(Await(account.CloudDataAsync({})));
        EXPECT_FALSE(Await(account.GetServerCreatedTime(0, {})));
        // A plain number has no room for an error code, so the failure has to be thrown, even when
        // the connection was dropped.
        EXPECT_THROW(Await(ranking.GetMyRanking("Stage", 1, {})), RefusalError);
        EXPECT_THROW(Await(account.RequestGetNickname({})), Error);
        // Failed requests must leave the queue too, whether they returned a value or threw.
        EXPECT_EQ(RequestHandler::LoadingQueueCount(), 0);
    }

    // A status 200 whose body is no JSON is thrown as JsonError, even by a request that reports
    // other failures in its envelope.
    network->Answer(GAME_URL, "<html>");
    EXPECT_THROW(Await(hotTime.HotTimeStart({})), JsonError);
}

TEST_F(VantelCloudTest, AnAnswerWithNoRecordIsNoSuccessNorAnEmptyBoardNorTheFirstPlace) {
    // The text null is valid JSON, so parsing succeeds and the absence of a record has to be
    // noticed separately.
    network->Answer(GAME_URL, "null");
    EXPECT_THROW(Await(ranking.GetRanking("Stage", 1, 0, 9, {})), Error);
    EXPECT_THROW(Await(ranking.GetMyRanking("Stage", 1, {})), Error);

    // Accepts either outcome, a failed envelope or a thrown Error; what matters is that null never
    // counts as success. The parameter is auto because the requests return tasks of different
    // types.
    const auto isNoSuccess = [this](auto request) {
        try {
            return !Await(std::move(request)).IsSuccess();
        } catch (const Error&) {
            return true;
        }
    };
    EXPECT_TRUE(isNoSuccess(hotTime.HotTimeStart({})));
    EXPECT_TRUE(isNoSuccess(mail.RequestOpenRandomBox(5, 10, -1, {})));
}

TEST_F(VantelCloudTest, ARefusedNicknameIsReturnedWithItsReason) {
    EXPECT_FALSE(Await(account.RequestPutNickname("Ash", {})).error);
    // Status 204 has no body by definition and counts as accepted, whereas an empty body with
    // status 500 is a failure.
    network->Answer(GAME_URL, "", 204);
    EXPECT_FALSE(Await(account.RequestPutNickname("Ash", {})).error);

    network->Answer(GAME_URL, R"({"error":{"code":12,"systemMessage":"taken"}})", 409);
    EXPECT_EQ(Await(account.RequestPutNickname("Ash", {})).error.value().systemMessage, "taken");

    // The error may be wrapped twice and come with status 200; its code 13 must be found there as
    // well as in the single form above.
    network->Answer(GAME_URL, R"({"error":{"error":{"code":13}}})");
    EXPECT_EQ(Await(account.RequestPutNickname("Ash", {})).error.value().code, 13);
}

TEST_F(VantelCloudTest, RequestsGoOneAtATimeWithTheUrlOfTheirCall) {
    CancellationSource impatient;
    // The first request is sent at once, and the other two wait in the queue.
    const auto first = hotTime.HotTimeStart({});
    const auto cancelled = account.RequestGetNickname(impatient.Token());
    const auto last = hotTime.GetHotTimeStatus({});
    // The character moves while the last request is still waiting. Its address was fixed when it
    // was called, so it goes to /7/ and not to /9/.
    cloud.SetCharaterId(9);
    impatient.Cancel();
    EXPECT_THAT(network->Sent(), SizeIs(1));

    ExpectSent(last, "GET /blessing-event/7/");
    EXPECT_TRUE(first.IsSucceeded());
    EXPECT_TRUE(cancelled.IsCanceled());
    // Three calls but two requests: the one cancelled while waiting is never sent.
    EXPECT_THAT(network->Sent(), SizeIs(2));
}

TEST_F(VantelCloudTest, GetOnlyMovesTheCharacterAndSetBindsAnew) {
    // Once a cloud exists, Get returns the same object and ignores the token and the server key;
    // just the character moves to 9.
    EXPECT_EQ(&VantelCloud::Get("ignored", ServerKey::None, 9), &cloud);
    ExpectSent(hotTime.GetHotTimeStatus({}), "GET /blessing-event/9/");

    VantelCloud::Set("other", ServerKey::ko0, 11);
    // The request object was made before Set and still follows it, with the new character in the
    // path and the new token in the header.
    Await(hotTime.GetHotTimeStatus({}));
    EXPECT_EQ(network->Sent("/11/").at(0).headers.Find("Authorization"), "Bearer other");

    // ServerKey::None has no address. The call itself does not throw; the error is kept in the
    // task until it is awaited, and the loading queue is not left occupied.
    VantelCloud::Set("other", ServerKey::None, 11);
    const auto nowhere = hotTime.HotTimeStart({});
    EXPECT_EQ(RequestHandler::LoadingQueueCount(), 0);
    EXPECT_THROW(Await(nowhere), IndexOutOfRangeError);
}

TEST_F(VantelCloudTest, ValuesInAPathCannotChangeItsQuery) {
    const std::vector<int> ids{3, -5};
    // Placeholder {0} is the server address and {1} the character; the passed values start at {2}.
    // Lists become escaped JSON arrays, so 3 and -5 give %5b3%2c-5%5d. In the word a space becomes
    // +, & and = are escaped, é becomes its two UTF-8 bytes, and the {0} inside the value is not
    // filled in again. -1000 is written without a group separator.
    EXPECT_EQ(cloud.UrlOf({"{0}/x/{1}?ids={2}&none={3}&word={4}&n={5}", ids, std::vector<int>(),
                           std::string("a &b={0}#é"), -1000}),
              GAME_URL + "/x/7?ids=%5b3%2c-5%5d&none=%5b%5d&word=a+%26b%3d%7b0%7d%23%c3%a9&n=-1000");
}

TEST_F(VantelCloudTest, ARefusalKeepsWhatItsBodySaysAndAnOptionalRecordIsReadWhenAccepted) {
    const std::string lackOfGems = R"({"successCode":5,"customErrorCode":1000,"currencyKey":102})";
    const ResponseBase refused = Await(Read<ResponseBase>(Arriving(lackOfGems, 5)));
    EXPECT_EQ(refused.successCode, 5);
    EXPECT_EQ(refused.customErrorCode, ResponseBase::LACK_OF_CURRENCY) << "the refusal says what is lacking";
    EXPECT_EQ(refused.currencyKey, 102);
    // With no body to read, the code comes from the refusal itself.
    EXPECT_EQ(Await(Read<ResponseBase>(Arriving("", 5))).successCode, 5) << "a refusal without a body";

    const std::string error = R"({"code":2,"debugMessage":"late"})";
    const auto accepted = Await(Read<std::optional<ResponseErrorDto>>(Arriving(error)));
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->code, 2);
    // The same body that was read above gives nothing once the answer is refused: this record has
    // no way to say that it was refused, so a caller could take it for an accepted one.
    EXPECT_FALSE(Await(Read<std::optional<ResponseErrorDto>>(Arriving(error, 5))));
    // An accepted answer without a body also gives an empty optional and does not throw.
    EXPECT_FALSE(Await(Read<std::optional<ResponseErrorDto>>(Arriving(""))));
    const auto refusedWithBase = Await(Read<std::optional<ResponseBase>>(Arriving(lackOfGems, 5)));
    ASSERT_TRUE(refusedWithBase) << "a record that can say it was refused is read even then";
    EXPECT_EQ(refusedWithBase->currencyKey, 102);
}

}  // namespace
}  // namespace ember::vantel
