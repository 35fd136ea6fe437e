/*
 * Builds the backend's HTTP requests, sends them and turns each response into an Answer, a plain
 * body or an exception. NewRequest adds the headers, one of four senders does the transfer, and
 * Check reads the envelope for the senders that return an Answer. SendUnsigned and SendForBody
 * throw on a failed transfer, while SendQuietly and SendAndReport return it as a refusal. A
 * client's token, counter and flags live in a shared State, whereas the signals for server errors,
 * server time and token changes are common to all clients.
 */
#include "sdk/web/Req.h"

#include "engine/async/Cancellation.h"
#include "engine/base/Log.h"
#include "engine/base/Resettable.h"
#include "engine/base/Strings.h"
#include "engine/platform/Http.h"
#include "sdk/web/Unanswered.h"
#include "sdk/web/VantelSettings.h"
#include "sdk/web/Wire.h"

namespace ember::vantel {
namespace {

constexpr std::string_view JSON_NULL = "null";
constexpr int LAPSED_LOGIN_STATUS = 401;

Resettable<Signal<int>> onServerError;
Resettable<Signal<const std::string&>> onGetServerTime;
Resettable<Signal<>> onChangeBearerToken;

void SetJsonBody(HttpRequest& request, RequestBody body) {
    request.headers.Add(Wire::HEADER_CONTENT_TYPE_KEY, Wire::HEADER_CONTENT_TYPE_VALUE);
    request.body = std::move(body.json);
}

/// What the body says of the error, with the transfer filling in what it leaves out.
Exception409 RefusalOf(const HttpResponse& response) {
    Exception409 refusal;
    try {
        // A body that is empty, is not JSON or names no error leaves the refusal blank, and the
        // two steps below then fill it.
        refusal = Json::Parse<Vantel409Exception>(response.body).error.value_or(refusal);
    } catch (const ParseError&) {
        // An error page need not be JSON.
    }
    // A code of 0 would read as success once it is copied into a record's successCode.
    if (refusal.code == 0) {
        refusal.code = FailureCode(response.status);
    }
    if (refusal.systemMessage.empty()) {
        refusal.systemMessage = response.error;
    }
    return refusal;
}

/// Whether the body is there and names no error. Throws when it is not JSON.
bool IsValidAnswer(const std::string& body) {
    // The empty test comes first, so an empty body gives false instead of a parse error.
    return !body.empty() && Json::Parse<ResponseCommonDto>(body).IsValidBearer();
}

/// JSON's null holds no record, no more than an empty body does, and would otherwise read as a blank record
/// that names no error: a success with nothing in it.
void DropNullBody(std::string& body) {
    // Trimmed first, so a null with spaces or a line break around it counts as well.
    if (TrimView(body) == JSON_NULL) {
        body.clear();
    }
}

/// The server no longer takes the login that the call carried. No call of the client can succeed until the
/// player logs in again, so the session hears of it whoever asked, whatever the call reports otherwise.
bool HasLapsedLogin(const std::optional<std::string>& bearerToken, const HttpResponse& response) {
    // Without a token no login was sent, so a 401 then is an ordinary failure.
    return bearerToken && response.status == LAPSED_LOGIN_STATUS;
}

/// Ends a call whose login has lapsed as a cancelled one ends: the session, told of it, ends play and says
/// why, so that whatever waited for the answer has nothing left to do.
class LoginLapsed : public OperationCanceled {
public:
    const char* what() const noexcept override { return "The login has lapsed"; }
};

Task<HttpResponse> SendCatchingCancellation(HttpRequest request, CancellationToken token) {
    try {
        co_return co_await Http::Send(std::move(request), token);
    } catch (const OperationCanceled& canceled) {
        // Gives a cancelled call the form of a failed connection, so the senders that promise an
        // answer need only one path for failures.
        co_return HttpResponse::Failed(HttpResult::ConnectionError, canceled.what());
    }
}

Task<JsonValue> ReadDictionary(Task<std::string> transfer) {
    const std::string body = co_await std::move(transfer);
    const JsonValue dictionary = body.empty() ? JsonValue() : JsonValue::Parse(body);
    // An empty body and JSON's null both pass as a null value. An array, a number or a text is
    // refused.
    if (!dictionary.IsNull() && !dictionary.IsObject()) {
        throw ParseError("The answer is not a JSON object");
    }
    co_return dictionary;
}

}  // namespace

RequestBody::RequestBody(std::initializer_list<JsonObject::value_type> members)
    : json(Json::Write(JsonObject(members))) {}

// Held through a shared pointer, so the copy of a client that a running call keeps sees later
// changes to the flags, and its errors count for the original too.
struct Req::State {
    // Holds the whole header value, prefix included, and is absent for a client without a login.
    std::optional<std::string> bearerToken;
    int errorCount = 0;
    bool areConflictsAnswers = false;
    std::string installationId;
    Signal<const std::string&> on409Exception;
};

Req::Req() : state(std::make_shared<State>()) {}

// Delegates first, so that the state exists before the token is put into it.
Req::Req(const std::string& bearerToken) : Req() {
    state->bearerToken = Wire::BEARER_PREFIX + bearerToken;
}

Signal<int>& Req::OnServerError() {
    return *onServerError;
}

Signal<const std::string&>& Req::OnGetServerTime() {
    return *onGetServerTime;
}

Signal<>& Req::OnChangeBearerToken() {
    return *onChangeBearerToken;
}

Signal<const std::string&>& Req::On409Exception() const {
    return state->on409Exception;
}

int Req::ErrorCount() const {
    return state->errorCount;
}

void Req::TakeConflictsAsAnswers() const {
    // Read when a response arrives, not when the call is sent, so it also affects calls that are
    // already under way.
    state->areConflictsAnswers = true;
}

void Req::NameInstallation(std::string installationId) const {
    // Read when a request is built, so only later requests carry the name. An empty name adds no
    // header.
    state->installationId = std::move(installationId);
}

Task<JsonValue> Req::GetDictionary(CancellationToken token, std::string url) const {
    return ReadDictionary(GetBuffer(std::move(token), std::move(url)));
}

Task<std::string> Req::GetBuffer(CancellationToken token, std::string url) const {
    // The body comes back as it arrived: no envelope is looked for, so this suits files that are
    // not records.
    return SendForBody(*this, NewRequest(HttpMethod::GET, std::move(url)), std::move(token));
}

Task<Answer> Req::SendGet(CancellationToken token, std::string url) const {
    return SendUnsigned(*this, NewRequest(HttpMethod::GET, std::move(url)), std::move(token));
}

Task<Answer> Req::SendGetOrEmpty(CancellationToken token, std::string url) const {
    return SendQuietly(*this, NewRequest(HttpMethod::GET, std::move(url)), std::move(token));
}

Task<Answer> Req::SendPost(CancellationToken token, std::string url, RequestBody body) const {
    HttpRequest request = NewRequest(HttpMethod::POST, std::move(url));
    SetJsonBody(request, std::move(body));
    return SendUnsigned(*this, std::move(request), std::move(token));
}

Task<Answer> Req::SendSigned(CancellationToken token, HttpMethod method, std::string url, RequestBody body,
                             FailureReport report) const {
    HttpRequest request = NewRequest(method, std::move(url));
    // Must come before SetJsonBody, which moves the text away. The signature covers exactly the
    // text that is sent.
    request.headers.Add(Wire::HEADER_HMAC_KEY, Wire::Signature(body.json, VantelSettings::Get().Salt()));
    SetJsonBody(request, std::move(body));
    return SendAndReport(*this, std::move(request), std::move(token), report);
}

bool Req::CheckValidBearerToken(const std::string& body) const {
    const bool isValid = IsValidAnswer(body);
    // An empty body is not valid either, but it names no error and so is not reported.
    if (!body.empty() && !isValid) {
        ReportServerError();
    }
    return isValid;
}

// The client is taken by value: the coroutine keeps its own copy, so the state outlives the
// caller's client while the transfer is awaited.
Task<Answer> Req::SendUnsigned(Req client, HttpRequest request, CancellationToken token) {
    HttpResponse response = co_await Http::Send(std::move(request), token);
    // Comes before RequireSuccess, so that a 401 is reported and ends as a lapsed login instead of
    // as a common failure.
    client.EndIfLoginLapsed(response);
    response.RequireSuccess();
    co_return client.Check(std::move(response));
}

Task<std::string> Req::SendForBody(Req client, HttpRequest request, CancellationToken token) {
    HttpResponse response = co_await Http::Send(std::move(request), token);
    client.EndIfLoginLapsed(response);
    response.RequireSuccess();
    co_return std::move(response.body);
}

Task<Answer> Req::SendQuietly(Req client, HttpRequest request, CancellationToken token) {
    HttpResponse response = co_await SendCatchingCancellation(std::move(request), token);
    if (!response.IsSuccess()) {
        // The quiet path still tells the session of a lapsed login; other failures are only
        // logged.
        if (HasLapsedLogin(client.state->bearerToken, response)) {
            client.ReportServerError();
        }
        Log::Warning(response.error);
        co_return Answer{.refusal = RefusalOf(response), .status = response.status};
    }
    co_return client.Check(std::move(response));
}

Task<Answer> Req::SendAndReport(Req client, HttpRequest request, CancellationToken token,
                                FailureReport report) {
    HttpResponse response = co_await SendCatchingCancellation(std::move(request), token);
    if (!response.IsSuccess()) {
        const Answer failure{response.body, RefusalOf(response), response.status};
        // With the flag set, a 409 is not reported as a server error, but it still reaches
        // On409Exception below and is still returned as a refusal.
        const bool isAnswer = failure.IsConflict() && client.state->areConflictsAnswers;
        const bool isReported = report == FailureReport::SERVER_ERROR && !isAnswer;
        // A single test for both reasons, so that one response is reported once at most. A lapsed
        // login is reported whatever the caller asked for.
        if (isReported || HasLapsedLogin(client.state->bearerToken, response)) {
            client.ReportServerError();
        }
        if (failure.IsConflict()) {
            client.On409Exception().Emit(response.body);
        }
        co_return failure;
    }

    // Read before the response is moved into Check.
    const std::string date = response.headers.Find("date").value_or("");
    Answer answer = client.Check(std::move(response), report);
    // Only an accepted answer passes on the server's time. Listeners get an empty text when the
    // header is absent.
    if (!answer.refusal) {
        OnGetServerTime().Emit(date);
    }
    co_return answer;
}

HttpRequest Req::NewRequest(HttpMethod method, std::string url) const {
    HttpRequest request{.method = method, .url = std::move(url), .timeoutSeconds = TIMEOUT_SECONDS};
    if (state->bearerToken) {
        request.headers.Add(Wire::HEADER_AUTHORIZATION_KEY, *state->bearerToken);
    }
    if (!state->installationId.empty()) {
        request.headers.Add(Wire::HEADER_INSTALLATION_KEY, state->installationId);
    }
    return request;
}

Answer Req::Check(HttpResponse response, FailureReport report) const {
    // Comes first, so that the checks below see a null body as an empty one.
    DropNullBody(response.body);
    Answer answer{.status = response.status};
    const bool isValid = report == FailureReport::SERVER_ERROR ? CheckValidBearerToken(response.body)
                                                               : IsValidAnswer(response.body);
    // An empty body gets a refusal even when the status is 2xx, so a call that expects no record
    // has to ask IsEmptySuccess.
    if (!isValid) {
        // Needs the body, so it runs before the body is moved into the answer.
        answer.refusal = RefusalOf(response);
    }
    answer.body = std::move(response.body);
    return answer;
}

void Req::EndIfLoginLapsed(const HttpResponse& response) const {
    if (HasLapsedLogin(state->bearerToken, response)) {
        ReportServerError();
        throw LoginLapsed();
    }
}

void Req::ReportServerError() const {
    if (OnServerError().HasSubscribers()) {
        // The count rises only when someone listens, so the first report that is heard carries 1.
        OnServerError().Emit(++state->errorCount);
    }
}

}  // namespace ember::vantel
