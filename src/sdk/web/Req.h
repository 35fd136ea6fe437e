#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/async/Signal.h"
#include "engine/json/JsonValue.h"
#include "engine/platform/HttpMessages.h"
#include "sdk/web/Answer.h"

namespace ember::vantel {

/// The JSON text of a request: a record, the members of an object, or by default the empty object.
struct RequestBody {
    RequestBody() = default;

    /// `{{"wingId", wingId}, {"levels", levels}}`
    RequestBody(std::initializer_list<JsonObject::value_type> members);

    template <FieldType Record>
    RequestBody(const Record& record) : json(Json::Write(record)) {}

    std::string json = "{}";
};

/// Who hears that a signed call failed.
enum class FailureReport {
    /// OnServerError, as for every call by default.
    SERVER_ERROR,
    /// Only the caller, through the answer, since it tries again or gives up by itself; but a lapsed login,
    /// which no try can mend, is reported all the same.
    CALLER,
};

/// The SDK's HTTP client. It carries one bearer token or none, signs the calls that change state, and tells
/// listeners about server errors, conflicts and the server's clock. Copies are handles to the same client.
///
/// Its verbs send at once; RequestHandler is what puts them in line.
class Req {
public:
    /// No answer within this time counts as a failed transfer, so that the queue moves on.
    static constexpr float TIMEOUT_SECONDS = 45;

    Req();
    explicit Req(const std::string& bearerToken);

    /// With the new error count of the client that met the error.
    static Signal<int>& OnServerError();
    /// With the "date" header of each signed call that succeeds; empty when it had none.
    static Signal<const std::string&>& OnGetServerTime();
    /// For others to raise: no client does.
    static Signal<>& OnChangeBearerToken();

    /// With the body, when a signed call of this client is answered with status 409.
    Signal<const std::string&>& On409Exception() const;

    /// Counts only the errors that somebody was listening for.
    int ErrorCount() const;

    /// From now on a signed call of this client that is answered with status 409 is not reported through
    /// OnServerError: its caller reads the refusal from the answer and tells the player.
    void TakeConflictsAsAnswers() const;

    /// From now on every call of this client names the installation, which no other call needs to.
    void NameInstallation(std::string installationId) const;

    // The unsigned verbs end with HttpError when the transfer fails, and raise no event for that. A login
    // that has lapsed is the exception, for every verb: OnServerError tells the session, and a verb that
    // would have ended with an error ends as cancelled.

    template <class T>
    Task<T> Get(CancellationToken token, std::string url) const {
        return ReadAnswer<T>(SendGet(std::move(token), std::move(url)));
    }

    /// Absent, and no error, when the transfer fails or the body is empty.
    template <class T>
    Task<std::optional<T>> GetDeserialize(CancellationToken token, std::string url) const {
        const Answer answer = co_await SendGetOrEmpty(std::move(token), std::move(url));
        co_return answer.body.empty() ? std::nullopt : std::optional(answer.As<T>());
    }

    /// A JSON object, or null when the body is empty.
    Task<JsonValue> GetDictionary(CancellationToken token, std::string url) const;

    Task<std::string> GetBuffer(CancellationToken token, std::string url) const;

    template <class T>
    Task<T> Post(CancellationToken token, std::string url, RequestBody body) const {
        return ReadAnswer<T>(SendPost(std::move(token), std::move(url), std::move(body)));
    }

    // The signed verbs report a failed or cancelled transfer through OnServerError, and then read whatever
    // body there is. They end with an error only when that is not JSON.

    template <class T>
    Task<T> RequestHmac(CancellationToken token, HttpMethod method, std::string url, RequestBody body) const {
        return ReadAnswer<T>(SendSigned(std::move(token), method, std::move(url), std::move(body)));
    }

    template <class T>
    Task<T> PostHmac(CancellationToken token, std::string url, RequestBody body) const {
        return RequestHmac<T>(std::move(token), HttpMethod::POST, std::move(url), std::move(body));
    }

    template <class T>
    Task<T> PutHmac(CancellationToken token, std::string url, RequestBody body) const {
        return RequestHmac<T>(std::move(token), HttpMethod::PUT, std::move(url), std::move(body));
    }

    template <class T>
    Task<T> PatchHmac(CancellationToken token, std::string url, RequestBody body) const {
        return RequestHmac<T>(std::move(token), HttpMethod::PATCH, std::move(url), std::move(body));
    }

    template <class T>
    Task<T> DeleteHmac(CancellationToken token, std::string url, RequestBody body) const {
        return RequestHmac<T>(std::move(token), HttpMethod::DELETE, std::move(url), std::move(body));
    }

    // What the verbs above do before they read their record.

    Task<Answer> SendGet(CancellationToken token, std::string url) const;
    Task<Answer> SendGetOrEmpty(CancellationToken token, std::string url) const;
    Task<Answer> SendPost(CancellationToken token, std::string url, RequestBody body) const;
    Task<Answer> SendSigned(CancellationToken token, HttpMethod method, std::string url, RequestBody body,
                            FailureReport report = FailureReport::SERVER_ERROR) const;

    /// Whether the body is there and names no error; one that does is reported through OnServerError.
    /// Throws when the body is not JSON.
    bool CheckValidBearerToken(const std::string& body) const;

private:
    struct State;

    // A call holds a handle of its own, since its client may be replaced while it waits.
    static Task<Answer> SendUnsigned(Req client, HttpRequest request, CancellationToken token);
    static Task<std::string> SendForBody(Req client, HttpRequest request, CancellationToken token);
    static Task<Answer> SendQuietly(Req client, HttpRequest request, CancellationToken token);
    static Task<Answer> SendAndReport(Req client, HttpRequest request, CancellationToken token,
                                      FailureReport report);

    HttpRequest NewRequest(HttpMethod method, std::string url) const;
    /// Tells the session, and ends the call, when the server no longer takes the login that it carried.
    void EndIfLoginLapsed(const HttpResponse& response) const;
    Answer Check(HttpResponse response, FailureReport report = FailureReport::SERVER_ERROR) const;
    void ReportServerError() const;

    std::shared_ptr<State> state;
};

}  // namespace ember::vantel
