/*
 * Turns each verb into a task for the request queue. A read waits for its turn and then sends with
 * its own copy of the client, while a write hands method, URL, body and client to the queue in one
 * call. Both are free coroutines that take the handle by value, so they need nothing of the
 * CloudRequests object, which is often gone before the answer comes.
 */
#include "sdk/cloud/CloudRequests.h"

#include "sdk/cloud/VantelCloud.h"
#include "sdk/web/RequestHandler.h"

namespace ember::vantel {
namespace {

template <class Result>
using ReadVerb = Task<Result> (Req::*)(CancellationToken, std::string) const;

template <class Result>
Task<Result> Read(Ref<VantelCloud> cloud, ReadVerb<Result> verb, CancellationToken token, CloudPath path) {
    // URL and client are copied before the first wait, so a change of server, character or token
    // meanwhile doesn't alter this read.
    const std::string url = cloud->UrlOf(path);
    const Req client = cloud->Client();

    // Held in a local so that the turn lasts until the send below has finished.
    const RequestTurn turn = co_await RequestHandler::Enqueue(token, url);
    co_return co_await (client.*verb)(token, url);
}

Task<Answer> Write(Ref<VantelCloud> cloud, HttpMethod method, CancellationToken token, CloudPath path,
                   RequestBody body) {
    co_return co_await RequestHandler::EnqueueSigned(token, method, cloud->UrlOf(path), std::move(body),
                                                     cloud->Client());
}

}  // namespace

Reply CloudRequests::Get(CancellationToken token, CloudPath path) const {
    return Read(cloud, &Req::SendGet, token, std::move(path));
}

Reply CloudRequests::GetDeserialize(CancellationToken token, CloudPath path) const {
    return Read(cloud, &Req::SendGetOrEmpty, token, std::move(path));
}

Task<JsonValue> CloudRequests::GetDictionary(CancellationToken token, CloudPath path) const {
    return Read(cloud, &Req::GetDictionary, token, std::move(path));
}

Reply CloudRequests::PostHmac(CancellationToken token, CloudPath path, RequestBody body) const {
    return Write(cloud, HttpMethod::POST, token, std::move(path), std::move(body));
}

Reply CloudRequests::PutHmac(CancellationToken token, CloudPath path, RequestBody body) const {
    return Write(cloud, HttpMethod::PUT, token, std::move(path), std::move(body));
}

Reply CloudRequests::PatchHmac(CancellationToken token, CloudPath path, RequestBody body) const {
    return Write(cloud, HttpMethod::PATCH, token, std::move(path), std::move(body));
}

}  // namespace ember::vantel
