#pragma once

#include <deque>
#include <optional>

#include "core/singletons/SingletonObject.h"
#include "engine/json/Json.h"
#include "ui/web/WebRequestData.h"

namespace ember {
struct HttpResponse;
}

namespace ember::web {

/// A plain queue of JSON requests to one address, sent one at a time and never retried. The game's own server
/// calls go through the SDK instead.
class WebRequest : public SingletonObject<WebRequest> {
public:
    using WebRequestError =
        std::function<void(WebRequestErrorType errorType, const WebRequestData& requestData)>;

    /// A time-out of 0 is none.
    void Set(std::string url, int timeoutSeconds, WebRequestError errorHandler);

    /// The response is null when the body is. A failure, or a body that is no T, goes to the error handler.
    template <std::derived_from<ResponseBase> T, std::derived_from<RequestBase> Packet>
    void Request(ProtocolType type, const Packet& request,
                 std::function<void(bool ok, const T* response)> onResponse) {
        const auto read = [onResponse = std::move(onResponse)](const std::string& body) {
            const auto response = Json::Parse<std::shared_ptr<T>>(body);
            RunGuarded([&] { onResponse(Response(response.get()), response.get()); });
        };
        requestQueue.push_back({type, Json::Write(request), read});
    }

    static bool Response(const ResponseBase* response) { return response && response->ErrorCode == 0; }

private:
    void Update() override;

    Routine Send(WebRequestData curRequestData);
    static WebRequestErrorType Deliver(const WebRequestData& request, const HttpResponse& response);

    std::string baseUrl;
    int timeout = 0;
    WebRequestError onError;
    std::deque<WebRequestData> requestQueue;
    RoutineSlot requestRoutine;
};

}  // namespace ember::web
