#pragma once

#include "engine/async/Ref.h"
#include "sdk/cloud/CloudPath.h"
#include "sdk/cloud/Reply.h"
#include "sdk/web/Req.h"

namespace ember::vantel {

class VantelCloud;

/// The base of each feature's requests: a handle to the cloud client, with the verbs that they are made of.
/// It holds nothing else and is usually a temporary, so a request returns its verb's task and is no
/// coroutine.
///
/// A verb takes the URL and the client as they are at the call, waits for its turn in the request queue, and
/// sends. It never throws: without a client or a server, its task fails and nothing is sent.
class CloudRequests {
public:
    explicit CloudRequests(Ref<VantelCloud> cloud) : cloud(cloud) {}

protected:
    /// A failed transfer ends the task with `HttpError`.
    Reply Get(CancellationToken token, CloudPath path) const;

    /// A failed transfer counts as a refusal, and raises no event.
    Reply GetDeserialize(CancellationToken token, CloudPath path) const;

    /// A JSON object, or null when the body is empty. A failed transfer ends the task with `HttpError`.
    Task<JsonValue> GetDictionary(CancellationToken token, CloudPath path) const;

    // A failed or cancelled transfer counts as a refusal, and raises `Req::OnServerError`.

    Reply PostHmac(CancellationToken token, CloudPath path, RequestBody body = {}) const;
    Reply PutHmac(CancellationToken token, CloudPath path, RequestBody body = {}) const;
    Reply PatchHmac(CancellationToken token, CloudPath path, RequestBody body = {}) const;

private:
    Ref<VantelCloud> cloud;
};

}  // namespace ember::vantel
