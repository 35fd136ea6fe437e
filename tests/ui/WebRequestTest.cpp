/*
 * Sends requests through a fake transport and records both ways out: the answer callback appends
 * to a string, the error handler to a vector. The first two tests compare whole records, so an
 * outcome that comes twice or by the wrong way shows.
 */
#include "engine/platform/VirtualDevice.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeTransport.h"
#include "ui/web/WebRequest.h"

namespace ember::web {
namespace {

using enum WebRequestErrorType;

class WebRequestTest : public EngineTest {
protected:
    WebRequestTest() {
        web->Set("http://host", 5,
                 [this](WebRequestErrorType type, const WebRequestData&) { errors.push_back(type); });
    }

    void Queue() {
        web->Request<ResponseBase>(
            ProtocolType::Test, RequestBase{}, [this](bool ok, const ResponseBase* response) {
                // A body of "null" gives no response object, which is recorded as -1.
                answers += Format("{0} {1};", ok ? "ok" : "refused", response ? response->ErrorCode : -1);
            });
    }

    void Exchange(std::string body, int status = 200) {
        network.Answer("http://host/test/", std::move(body), status);
        Queue();
        Step(3);
    }

    FakeTransport& network = FakeTransport::Install();
    Ref<WebRequest> web = Make<WebRequest>();
    std::vector<WebRequestErrorType> errors;
    std::string answers;
};

TEST_F(WebRequestTest, AnswersReachTheCaller) {
    Exchange(R"({"ErrorCode":0})");
    Exchange(R"({"ErrorCode":3})");
    Exchange("null");

    EXPECT_EQ(answers, "ok 0;refused 3;refused -1;");
    EXPECT_EQ(network.Sent().at(0).method, HttpMethod::PUT);
    EXPECT_EQ(network.Sent().at(0).body, R"({"Version":"0.0.0"})");
}

TEST_F(WebRequestTest, FailuresReachTheErrorHandlerAndTheQueueGoesOn) {
    Exchange("{}", 500);
    Exchange("  ");
    Exchange("{broken");
    // The last exchange repeats the first one's status 500, but without a network it is reported
    // as NETWORK_NOT_REACHABLE_ERROR.
    Device::Install<VirtualDevice>().isNetworkReachable = false;
    Exchange("{}", 500);

    EXPECT_EQ(errors,
              (std::vector{COMMON_ERROR, EMPTY_DATA_ERROR, COMMON_ERROR, NETWORK_NOT_REACHABLE_ERROR}));
    EXPECT_EQ(answers, "");
}

TEST_F(WebRequestTest, RequestsGoOneAtATime) {
    network.Stall("test/");
    Queue();
    Queue();

    // The stalled request still blocks the queue after 4 seconds. After 6 it is past the 5 given
    // to Set(), and the second one goes out.
    StepSeconds(4);
    EXPECT_EQ(network.Sent().size(), 1u);

    StepSeconds(2);
    EXPECT_EQ(network.Sent().size(), 2u);
}

}  // namespace
}  // namespace ember::web
