/*
 * Forwards to the owning session on every call, so a client taken later is picked up by the next
 * request.
 */
#include "session/SessionCalls.h"

#include "session/QXVantelManager.h"

namespace ember {

CancellationToken SessionCalls::Token() const {
    return session.Token();
}

Ref<vantel::VantelCloud> SessionCalls::CloudClient() const {
    return session.Cloud();
}

}  // namespace ember
