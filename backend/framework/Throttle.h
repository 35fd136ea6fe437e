#pragma once

#include <string>

#include "backend/framework/Context.h"
#include "engine/base/TimeSpan.h"

namespace ember::backend {

/// How many calls of one kind a client may make in a window of time.
struct RateLimit {
    const char* action;
    int most;
    TimeSpan window;
};

/// Counts each client's calls of a kind in fixed windows on the backend's clock, so that one client cannot
/// fill the database for all.
namespace Throttle {

/// Refuses the call with 429 when the client has had its share of this window.
void Count(Context& context, const RateLimit& limit, const std::string& client);

/// Counts the call and tells whether it is within the client's share, for a route that refuses by its own
/// rule: a call past the share is not counted.
bool Take(Context& context, const RateLimit& limit, const std::string& client);

}  // namespace Throttle

}  // namespace ember::backend
