#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/framework/Context.h"

namespace ember::backend {

/// One login of an account.
struct Session {
    int id = 0;
    int accountId = 0;
};

/// Accounts, the sign-in providers that lead to them, and their logins. The database holds no credential:
/// provider keys and access tokens are stored as digests, and a password is worked out when it is needed.
namespace Accounts {

/// The backend's own upkeep, once before each call and in a turn of its own: deletes accounts without a
/// character beyond their bounds, the oldest first, a bounded number at a time, so that no sign-up pays for
/// those that a flood left behind.
void ForgetUnused(Context& context);

/// Absent for a token that no login gave, or that has gone unused for a month. Finding one keeps it alive.
std::optional<Session> FindSession(Context& context, const std::string& accessToken);
/// The same, but only a look, which changes nothing: for the check of a call's head before its body is read.
std::optional<Session> LookUpSession(Context& context, const std::string& accessToken);

/// A banned account can still log in and ask for the ban, since that is how the game learns of it. Every
/// other call of the account or its characters is refused while the ban lasts.
bool IsBanned(Context& context, int accountId);
void SetBanned(Context& context, int accountId, bool isBanned);

/// A digest of the installation that made the account; absent for one made before it was kept.
std::optional<std::string> InstallationOf(Context& context, int accountId);

/// Whether the account holds a link that the local sign-in of this data folder made, the only kind whose key
/// the backend can check to be a sign-in's and not made up by its caller.
bool HasLocalLink(Context& context, int accountId);

/// In the order in which they were made.
std::vector<int> AllAccountIds(Context& context);

}  // namespace Accounts

}  // namespace ember::backend
