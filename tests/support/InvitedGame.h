#pragma once

namespace ember::backend {

class LocalBackend;

/// Hands this game an invitation that the backend's operator made, as a friend's game gets one: in the query
/// of the configuration's URL. Its next sign-up spends it.
void InviteThisGame(LocalBackend& backend);

}  // namespace ember::backend
