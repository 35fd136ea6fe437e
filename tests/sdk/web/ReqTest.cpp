/*
 * Checks the web client against a scripted network: what it sends, how it turns answers into
 * records and which failures it announces. Signed calls, the Hmac ones, read every answer into a
 * record whatever its status, so their failures appear as codes or as JsonError. Unsigned calls
 * throw HttpError for a bad status or, with GetDeserialize, return nothing. Listen gathers the
 * three signals in one list, which lets a test compare their order as well as their number.
 */
#include <gmock/gmock.h>

#include "sdk/auth/CharacterRecords.h"
#include "sdk/web/Req.h"
#include "sdk/web/VantelSettings.h"
#include "tests/support/SdkTest.h"

namespace ember::vantel {
namespace {

using namespace testing;

class ReqTest : public SdkTest {
protected:
    // Call it after any failure that shouldn't be counted, because errors are numbered from the
    // first one that has a listener.
    void Listen() {
        Req::OnServerError().Subscribe(
            [this](int count) { events.push_back("error " + std::to_string(count)); });
        Req::OnGetServerTime().Subscribe(
            [this](const std::string& date) { events.push_back("time " + date); });
        client.On409Exception().Subscribe(
            [this](const std::string& body) { events.push_back("409 " + body); });
    }

    template <class Record = ResponseBase>
    Record PostAnswered(const std::string& body, int status) {
        // The scripted answer stays in force for later calls to this address until it is replaced.
        network->Answer(GAME_URL, body, status);
        return Await(client.PostHmac<Record>({}, GAME_URL, {}));
    }

    Req client{"token"};
    std::vector<std::string> events;
};

TEST_F(ReqTest, SignsTheBytesItSendsWithTheSaltOfTheFirstKey) {
    // The key has to be set before the first signed call. The salt is derived from it once and
    // shared by all clients, so the later change of key has no effect, not even on the new client
    // that sends the DELETE.
    VantelSettings::Get().SetSdkKey("0123456789abcdef-sdk-key");
    network->Answer(GAME_URL, "{}");
    Await(client.PutHmac<ResponseBase>({}, GAME_URL, {{"nickname", "가나다"}, {"level", 3}}));
    VantelSettings::Get().SetSdkKey("changed too late");
    Await(Req().DeleteHmac<ResponseBase>({}, GAME_URL, {}));

    // The signatures are from the openssl command.
    const std::vector<HttpRequest> sent = network->Sent();
    EXPECT_EQ(sent[0].method, HttpMethod::PUT);
    // The Korean text goes out as raw UTF-8. The signature covers exactly these bytes, so escaping
    // the text or reordering the fields would invalidate it.
    EXPECT_EQ(sent[0].body, R"({"nickname":"가나다","level":3})");
    // ElementsAre pins the order of the headers and also rules out further ones.
    EXPECT_THAT(sent[0].headers.Entries(),
                ElementsAre(FieldsAre("Authorization", "Bearer token"),
                            FieldsAre("hmackey", "IowrycKbnkU4LSqyNkHOLR9+0naB+E3sBgN3MQ0oGAG="),
                            FieldsAre("Content-Type", "application/json")));
    EXPECT_EQ(sent[1].headers.Find("hmackey"), "DIhmRsvyCyDofdKE2SqU6N6eKRI5yqEg21UkGNccIEp=");
    EXPECT_EQ(sent[1].headers.Find("Authorization"), std::nullopt);
}

TEST_F(ReqTest, ASignedCallTellsOfTheTimeOrOfItsFailure) {
    // Fails before anyone listens, so the counter stays at 0 and the first failure after Listen is
    // number 1.
    PostAnswered("{}", 500);
    EXPECT_EQ(client.ErrorCount(), 0);

    Listen();
    network->Route(GAME_URL, [](const HttpRequest&) {
        // An error object with code 0 still counts as success. Only this route sends a Date
        // header, hence the single time event.
        HttpResponse response = HttpResponse::Answered(200, R"({"error":{"code":0}})");
        response.headers.Add("Date", "today");
        return response;
    });
    EXPECT_TRUE(Await(client.PatchHmac<ResponseBase>({}, GAME_URL, {})).IsSuccess());
    PostAnswered(R"({"error":{"code":5}})", 200);
    // A conflict raises two signals, first the general error and then the one with the body.
    PostAnswered(R"({"error":{"code":409}})", 409);
    EXPECT_THROW(PostAnswered("<html>", 502), JsonError);
    network->Drop(GAME_URL);
    // A signed call doesn't show a dropped connection as a transfer error: there is no body to
    // read, so it ends in JsonError just as the HTML page does.
    EXPECT_THROW(Await(client.PostHmac<ResponseBase>({}, GAME_URL, {})), JsonError);

    EXPECT_THAT(events, ElementsAre("time today", "error 1", "error 2", R"(409 {"error":{"code":409}})",
                                    "error 3", "error 4"));
}

TEST_F(ReqTest, AClientThatTakesConflictsAsAnswersReportsOnlyItsOtherFailures) {
    Listen();
    client.TakeConflictsAsAnswers();
    // The 409 signal still fires with the body, but the conflict doesn't raise the error count.
    // The 500 and the dropped connection after it are numbers 1 and 2.
    const auto refused = PostAnswered<ResponsePostCharacter>(R"({"error":{"error":{"code":409}}})", 409);
    EXPECT_EQ(refused.error.error->code, 409);
    PostAnswered("{}", 500);
    network->Drop(GAME_URL);
    EXPECT_THROW(Await(client.PostHmac<ResponseBase>({}, GAME_URL, {})), JsonError);

    EXPECT_THAT(events, ElementsAre(R"(409 {"error":{"error":{"code":409}}})", "error 1", "error 2"));
}

TEST_F(ReqTest, AnErrorAnswerNeverReadsAsASuccess) {
    // Body, status and expected code. A code in the body wins over the status, as 7 does over 409;
    // without one the status itself becomes the code. Both record shapes are checked: the flat
    // successCode and the nested error.error.
    const std::tuple<std::string, int, int> cases[] = {
        {R"({"message":"Internal error"})", 500, 500},
        {R"({"error":{"code":7}})", 409, 7},
        {R"({"error":{"code":5}})", 200, 5},
    };
    for (const auto& [body, status, code] : cases) {
        EXPECT_EQ(PostAnswered(body, status).successCode, code) << body;
        EXPECT_EQ(PostAnswered<ResponsePostCharacter>(body, status).error.error.value().code, code) << body;
    }

    // A code already in the record's own shape is kept, and a plain success leaves the nested
    // error empty.
    EXPECT_EQ(PostAnswered(R"({"successCode":-3})", 400).successCode, -3);
    EXPECT_EQ(PostAnswered<ResponsePostCharacter>(R"({"error":{"error":{"code":8}}})", 409).error.error->code,
              8);
    EXPECT_FALSE(PostAnswered<ResponsePostCharacter>("{}", 201).error.error);
}

TEST_F(ReqTest, UnsignedCallsPassATransferErrorOnAndReportOnlyAnErrorInTheBody) {
    Listen();
    network->Answer(GAME_URL, "{}", 409);
    EXPECT_THROW(Await(client.Get<ResponseBase>({}, GAME_URL)), HttpError);
    EXPECT_THROW(Await(client.Post<ResponseBase>({}, GAME_URL, {})), HttpError);
    EXPECT_THROW(Await(client.GetDictionary({}, GAME_URL)), HttpError);
    // GetDeserialize is the one unsigned call here that swallows the transfer error and returns an
    // empty optional. None of the four raises a signal, not even for a 409.
    EXPECT_FALSE(Await(client.GetDeserialize<ResponseBase>({}, GAME_URL)));
    EXPECT_THAT(events, IsEmpty());

    // With status 200 the record is returned in spite of the error inside it. Get and
    // GetDeserialize report that error, GetDictionary doesn't, which makes two events for three
    // calls.
    network->Answer(GAME_URL, R"({"error":{"code":1},"messageLmk":9})");
    EXPECT_EQ(Await(client.Get<ResponseBase>({}, GAME_URL)).messageLmk, 9);
    EXPECT_EQ(Await(client.GetDeserialize<ResponseBase>({}, GAME_URL))->messageLmk, 9);
    EXPECT_EQ(Await(client.GetDictionary({}, GAME_URL)).At("messageLmk").As<int>(), 9);
    EXPECT_THAT(events, ElementsAre("error 1", "error 2"));
}

TEST_F(ReqTest, ALapsedLoginIsReportedByEveryVerbAndEndsAnUnsignedOneAsCancelled) {
    Listen();
    network->Answer(GAME_URL, R"({"error":{"code":401}})", 401);
    EXPECT_THROW(Await(client.Get<ResponseBase>({}, GAME_URL)), OperationCanceled);
    EXPECT_THROW(Await(client.Post<ResponseBase>({}, GAME_URL, {})), OperationCanceled);
    EXPECT_THROW(Await(client.GetDictionary({}, GAME_URL)), OperationCanceled);
    EXPECT_FALSE(Await(client.GetDeserialize<ResponseBase>({}, GAME_URL)));
    EXPECT_EQ(PostAnswered(R"({"error":{"code":401}})", 401).successCode, 401);
    // The upload asks for its failures to be left to the caller, yet the lapsed login is still
    // announced. It is the sixth event; the call without a token below adds none.
    const Answer upload = Await(client.SendSigned({}, HttpMethod::PUT, GAME_URL, {}, FailureReport::CALLER));
    EXPECT_EQ(upload.status, 401);

    // Without a login there is none to lapse: the refusal is the caller's alone.
    EXPECT_THROW(Await(Req().Get<ResponseBase>({}, GAME_URL)), HttpError);
    EXPECT_THAT(events, ElementsAre("error 1", "error 2", "error 3", "error 4", "error 5", "error 6"));
}

TEST_F(ReqTest, TheChatAnswerReadsItsMessageOnce) {
    // The message is itself a JSON text inside a string, hence the doubled quoting. The first call
    // to MessageWrapper parses it and keeps the result, so replacing the message afterwards
    // changes nothing.
    auto answer = PostAnswered<ResponseChatSaveDtoWrap>(R"({"message":"{\"guildId\":4}"})", 200);
    EXPECT_EQ(answer.MessageWrapper().guildId, 4);
    answer.message = "{}";
    EXPECT_EQ(answer.MessageWrapper().guildId, 4);
}

}  // namespace
}  // namespace ember::vantel
