/*
 * Sends real requests through the engine's HTTP client to servers running inside the test. The
 * fixture's routes echo, stall, answer with an error or redirect to a forbidden scheme, and a test
 * waits for the resulting task or steps the engine itself. Stalled handlers occupy server threads,
 * so the teardown has to release them, then close the client's connections, and only then stop the
 * server. A separate TLS server with a self-signed certificate covers refused connections.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <future>

#include "engine/async/Wait.h"
#include "engine/platform/Http.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

/// Serves on a free port of this machine for as long as it lives.
class Listener {
public:
    // Binding comes before the thread starts, so the port is known at once. The wait lets the
    // constructor return only when the server runs, so that requests find it and a later stop
    // takes effect.
    explicit Listener(httplib::Server& server) : server(server) {
        server.set_tcp_nodelay(true);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::jthread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }

    // Stopping makes the listening call return. The thread, declared last, is then joined first
    // among the members; without the stop that join would wait for ever.
    ~Listener() { server.stop(); }

    std::string Address() const { return "127.0.0.1:" + std::to_string(port); }

private:
    httplib::Server& server;
    int port;
    std::jthread thread;
};

// The answer is the method, a space and the body, so a request without a body reads "GET ".
void Echo(const httplib::Request& request, httplib::Response& response) {
    response.set_header("X-Answer", request.get_header_value("X-Question"));
    response.set_content(request.method + " " + request.body, "application/octet-stream");
}

class HttpTest : public EngineTest {
protected:
    HttpTest() {
        server.Get("/echo", Echo)
            .Post("/echo", Echo)
            .Put("/echo", Echo)
            .Patch("/echo", Echo)
            .Delete("/echo", Echo);
        // The handler keeps its thread until the promise is fulfilled, which gives tests a request
        // that stays open as long as they need.
        server.Get("/stall", [this](auto&, auto&) { released.wait(); });
        server.Get("/conflict", [](auto&, httplib::Response& response) {
            response.status = 409;
            response.body = "why";
        });
        server.Get("/to-file",
                   [](auto&, httplib::Response& response) { response.set_redirect("file:///etc/passwd"); });
        // The listener is created last, when all routes are in place, since requests may be served
        // from here on.
        listener.emplace(server);
    }

    ~HttpTest() override {
        // The server stops only once the client has closed its connections.
        release.set_value();
        Http::SetTransport(nullptr);
    }

    std::string UrlOf(const std::string& path) const { return "http://" + listener->Address() + path; }

    std::promise<void> release;
    // A shared future lets several stalled handlers wait for the one promise.
    std::shared_future<void> released = release.get_future();
    httplib::Server server;
    // Declared after the server, so it is destroyed first and the server outlives the thread that
    // runs it.
    std::optional<Listener> listener;
};

TEST_F(HttpTest, CarriesEachMethodWithItsBodyAndHeaders) {
    for (const HttpMethod method : EnumValues<HttpMethod>()) {
        HttpRequest request{.method = method, .url = UrlOf("/echo")};
        request.headers.Add("X-Question", "42");
        request.headers.Add("Content-Type", "application/json");
        if (method != HttpMethod::GET) {
            // Two million bytes do not fit into one network packet, and the zero byte shows that
            // the body is carried by length.
            request.body = std::string(2'000'000, 'b') + '\0' + "end";
        }

        const HttpResponse response = Await(Http::Send(request));
        EXPECT_TRUE(response.IsSuccess()) << response.error;
        // Comparing inside EXPECT_TRUE keeps the bodies of two megabytes out of the failure
        // message.
        EXPECT_TRUE(response.body == EnumName(method) + " " + request.body) << EnumName(method);
        // The server sent "X-Answer", so header names are found whatever their case.
        EXPECT_EQ(response.headers.Find("x-answer"), "42");
    }
}

TEST_F(HttpTest, TellsAnErrorStatusFromNoAnswer) {
    const HttpResponse conflict = Await(Http::Send({.url = UrlOf("/conflict")}));
    EXPECT_EQ(conflict.result, HttpResult::ProtocolError);
    EXPECT_EQ(conflict.status, 409);
    EXPECT_EQ(conflict.body, "why");
    // Send reports an error status in its response, whereas Download has only the body to return
    // and therefore throws.
    EXPECT_THROW(Await(Http::Download(UrlOf("/conflict"))), HttpError);

    // A refused connection, a timeout, a file URL, a redirect to one and an empty URL all count as
    // no answer. The redirect matters because checking only the first URL would let the server
    // point the client at local files.
    const HttpRequest unanswered[] = {
        {.url = "http://127.0.0.1:1/"},
        {.url = UrlOf("/stall"), .timeoutSeconds = 0.05f},
        {.url = "file:///etc/passwd"},
        {.url = UrlOf("/to-file")},
        {.url = ""},
    };
    for (const HttpRequest& request : unanswered) {
        const HttpResponse response = Await(Http::Send(request));
        EXPECT_EQ(response.result, HttpResult::ConnectionError) << request.url;
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(HttpTest, CancellingEndsOnlyThatTransfer) {
    CancellationSource source;
    // Both transfers are under way when the first is cancelled; the second has no token and must
    // still finish.
    const auto stalled = Http::Send({.url = UrlOf("/stall")}, source.Token());
    const auto other = Http::Download(UrlOf("/echo"));
    source.Cancel();

    EXPECT_THROW(Await(stalled), OperationCanceled);
    EXPECT_EQ(Await(other), "GET ");
}

TEST_F(HttpTest, ManyTransfersTakeOneFrameAndTheEngineMayEndAmidOthers) {
    std::vector<Task<std::string>> downloads;
    for (int i = 0; i < 40; i++) {
        downloads.push_back(Http::Download(UrlOf("/echo")));
    }
    // One step has to complete all 40 downloads, so transfers may neither run one after another
    // nor need a frame each.
    Step();
    EXPECT_TRUE(WhenAll(downloads).IsSucceeded());

    const auto stalled = Http::Download(UrlOf("/stall"));
    Restart();
    // A transfer cut off by the restart ends as cancelled instead of staying pending, so code
    // awaiting it is not left hanging.
    EXPECT_TRUE(stalled.IsCanceled());
    EXPECT_EQ(Await(Http::Download(UrlOf("/echo"))), "GET ");
}

TEST_F(HttpTest, GoesPastAProxyToThisMachine) {
    const char* oldProxy = std::getenv("http_proxy");
    // The value is copied, because setenv may invalidate the pointer that getenv returned.
    const std::string restored = oldProxy ? oldProxy : "";
    // A request that went through this proxy would fail, as port 1 is expected to refuse
    // connections.
    setenv("http_proxy", "http://127.0.0.1:1", true);
    const HttpResponse response = Await(Http::Send({.url = UrlOf("/echo")}));
    setenv("http_proxy", restored.c_str(), true);

    EXPECT_TRUE(response.IsSuccess()) << response.error;
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    // Valid from now for an hour, so the dates give no reason to refuse it. What remains is that
    // it is signed with its own key.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer impostor(certificate.get(), key.get());
    impostor.Get("/echo", Echo);
    // Declared after the TLS server, so that it stops before that server is destroyed.
    const Listener secure(impostor);

    const HttpResponse response = Await(Http::Send({.url = "https://" + secure.Address() + "/echo"}));
    EXPECT_EQ(response.result, HttpResult::ConnectionError);
    EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
}

TEST(HttpHeadersTest, AValueCannotPoseAsFurtherHeaders) {
    // A line break ends a header in HTTP/1.1, so the text after it would be sent as a header of
    // its own.
    EXPECT_THROW(HttpHeaders().Add("Authorization", "Bearer a\r\nhmackey: b"), ArgumentError);
}

}  // namespace
}  // namespace ember
