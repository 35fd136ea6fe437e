#pragma once

#include "engine/async/Ref.h"
#include "engine/async/Task.h"

namespace ember::vantel {
class VantelCloud;
}

namespace ember {

class QXVantelManager;

/// The base of each feature's calls. The session owns one object of each such class, so what a feature keeps
/// between calls is a member of it, and its tasks end with the session.
class SessionCalls : public Object {
public:
    explicit SessionCalls(QXVantelManager& session) : session(session) {}

protected:
    /// A feature's requests, on the client that the session took last. They fail while it has none.
    template <class Requests>
    Requests Cloud() const {
        return Requests(CloudClient());
    }

    CancellationToken Token() const;

    QXVantelManager& session;

private:
    Ref<vantel::VantelCloud> CloudClient() const;
};

}  // namespace ember
