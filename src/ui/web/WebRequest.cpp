/*
 * Sends queued requests in order: Update starts the next one when no routine is running, Send
 * awaits the answer, and Deliver passes the body to the request's callback or names the error. Set
 * has to come before the first request goes out, because Send reads the address and the time-out
 * when it builds the request.
 */
#include "ui/web/WebRequest.h"

#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"

namespace ember::web {

REGISTER_COMPONENT(WebRequest);

void WebRequest::Set(std::string url, int timeoutSeconds, WebRequestError errorHandler) {
    baseUrl = std::move(url);
    timeout = timeoutSeconds;
    onError = std::move(errorHandler);
}

void WebRequest::Update() {
    if (requestRoutine.IsRunning() || requestQueue.empty()) {
        return;
    }

    WebRequestData next = std::move(requestQueue.front());
    requestQueue.pop_front();
    RestartRoutine(requestRoutine, Send(std::move(next)));
}

// Takes the request by value, because the coroutine is still using it after Update has returned.
Routine WebRequest::Send(WebRequestData curRequestData) {
    HttpRequest request{.method = HttpMethod::PUT,
                        .url = Format("{0}/{1}", baseUrl, curRequestData.GetUrl()),
                        .body = curRequestData.RequestPacket};
    if (timeout > 0) {
        request.timeoutSeconds = static_cast<float>(timeout);
    }

    const HttpResponse response = co_await Http::Send(std::move(request), DestroyToken());
    const WebRequestErrorType error = Deliver(curRequestData, response);
    if (error != WebRequestErrorType::NONE && onError) {
        onError(error, curRequestData);
    }
}

WebRequestErrorType WebRequest::Deliver(const WebRequestData& request, const HttpResponse& response) {
    using enum WebRequestErrorType;
    if (!response.IsSuccess()) {
        // The network is looked at after the failure, so an error status from the server while the
        // device is online gives COMMON_ERROR.
        return Device::Current().IsNetworkReachable() ? COMMON_ERROR : NETWORK_NOT_REACHABLE_ERROR;
    }
    if (IsBlank(response.body)) {
        return EMPTY_DATA_ERROR;
    }

    // The body is parsed inside OnResponse, so malformed JSON surfaces here as a JsonError and
    // reaches the error handler like a failed request.
    try {
        request.OnResponse(response.body);
    } catch (const JsonError&) {
        return COMMON_ERROR;
    }
    return NONE;
}

}  // namespace ember::web
