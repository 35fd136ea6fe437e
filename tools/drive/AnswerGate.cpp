#include "tools/drive/AnswerGate.h"

#include <algorithm>
#include <optional>

#include "engine/async/MainThread.h"
#include "engine/async/Wait.h"
#include "engine/json/Json.h"
#include "engine/platform/CurlTransport.h"
#include "engine/platform/Http.h"
#include "sdk/web/ResponseRecords.h"

namespace ember {
namespace {

/// As the backend answers a call that a game rule refuses: a failed envelope, which the caller's screen
/// shows. An HTTP error would end the run instead, as it does for a call that a sound game never sends.
constexpr int OK_STATUS = 200;
constexpr int FAILURE_CODE = 1;

enum class Verdict {
    LATE,
    REFUSED
};

struct Waiting {
    std::string path;
    std::optional<Verdict> verdict;
};

HttpResponse Refusal() {
    const vantel::ResponseBase envelope{.successCode = FAILURE_CODE};
    return HttpResponse::Answered(OK_STATUS, Json::Write(envelope));
}

std::string PathOf(const std::string& url) {
    const size_t host = url.find("://");
    const size_t path = url.find('/', host == std::string::npos ? 0 : host + 3);
    return path == std::string::npos ? url : url.substr(path);
}

}  // namespace

struct AnswerGate::State {
    bool isHolding = false;
    int sent = 0;
    std::vector<std::shared_ptr<Waiting>> waiting;

    void Release(Verdict verdict) {
        for (const std::shared_ptr<Waiting>& request : waiting) {
            request->verdict = verdict;
        }
        waiting.clear();
    }
};

namespace {

/// Forgets its request when the game gives up on it, as when its screen's token is cancelled.
struct WaitingPlace {
    std::shared_ptr<AnswerGate::State> state;
    std::shared_ptr<Waiting> request;

    WaitingPlace(std::shared_ptr<AnswerGate::State> state, std::shared_ptr<Waiting> request)
        : state(std::move(state)), request(std::move(request)) {}
    WaitingPlace(WaitingPlace&& other) noexcept = default;
    ~WaitingPlace() {
        if (state) {
            std::erase(state->waiting, request);
        }
    }
};

class GateTransport : public HttpTransport {
public:
    explicit GateTransport(std::shared_ptr<AnswerGate::State> state) : state(std::move(state)) {}

    Task<HttpResponse> Send(HttpRequest request, CancellationToken token) override {
        ++state->sent;
        if (!state->isHolding) {
            WaitForOpening(request);
            return inner->Send(std::move(request), std::move(token));
        }
        auto waiting = std::make_shared<Waiting>(Waiting{PathOf(request.url), std::nullopt});
        state->waiting.push_back(waiting);
        return SendWhenLetGo(inner, std::move(request), std::move(token), WaitingPlace(state, waiting));
    }

private:
    /// A stream is no outside work, as it lasts for as long as its connection; but until its first piece it
    /// is opening, and the frames wait for that as for a request. Else how fast the backend answers would
    /// decide in which frame the game hears that it is connected, and so when it sends what follows.
    static void WaitForOpening(HttpRequest& request) {
        if (!request.onReceive) {
            return;
        }
        auto opening = std::make_shared<std::optional<OutsideWork>>(std::in_place);
        request.onReceive = [receive = std::move(request.onReceive), opening](std::string_view piece) {
            receive(piece);
            opening->reset();
        };
    }

    static Task<HttpResponse> SendWhenLetGo(std::shared_ptr<CurlTransport> inner, HttpRequest request,
                                            CancellationToken token, WaitingPlace place) {
        const std::shared_ptr<Waiting> waiting = place.request;
        co_await WaitUntil([waiting] { return waiting->verdict.has_value(); }, token);
        if (*waiting->verdict == Verdict::REFUSED) {
            co_return Refusal();
        }
        WaitForOpening(request);
        co_return co_await inner->Send(std::move(request), token);
    }

    std::shared_ptr<AnswerGate::State> state;
    std::shared_ptr<CurlTransport> inner = std::make_shared<CurlTransport>();
};

}  // namespace

AnswerGate::AnswerGate() : state(std::make_shared<State>()) {}

AnswerGate::~AnswerGate() = default;

void AnswerGate::Install() {
    state->isHolding = false;
    state->waiting.clear();
    state->sent = 0;
    Http::SetTransport(std::make_unique<GateTransport>(state));
}

void AnswerGate::SetHolding(bool hold) {
    state->isHolding = hold;
}

bool AnswerGate::IsHolding() const {
    return state->isHolding;
}

std::vector<std::string> AnswerGate::Held() const {
    std::vector<std::string> paths;
    for (const std::shared_ptr<Waiting>& request : state->waiting) {
        paths.push_back(request->path);
    }
    return paths;
}

int AnswerGate::SentCount() const {
    return state->sent;
}

void AnswerGate::AnswerLate() {
    state->Release(Verdict::LATE);
}

void AnswerGate::AnswerRefused() {
    state->Release(Verdict::REFUSED);
}

}  // namespace ember
