#pragma once

#include "sdk/cloud/integrated/IntegratedRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The load at login, which brings the server's state of every feature in one answer.
class IntegratedCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<vantel::ResponseGetIntegrated> AsyncGetIntegrated();
};

}  // namespace ember
