#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "backend/framework/Context.h"

namespace ember::backend {

/// The operator's powers over who plays, as `local-backend` runs them on its data folder: whoever may read
/// that folder holds the operator's key, and no player's token reaches them. They may run beside the
/// backend that serves the folder, since they take their turn at its database.
namespace OperatorCommands {

/// How long an invitation stays good, unless the operator says otherwise.
constexpr int INVITATION_DAYS = 7;

/// Runs the work as one transaction on the folder's database, which it makes or upgrades if need be, by a
/// clock that runs `clockAhead` ahead of this process's.
void OperateOn(const std::string& dataFolder, TimeSpan clockAhead, const std::function<void(Context&)>& work);

/// Prints what the invited player gives the game's --config-url: the backend's configuration with the
/// invitation, or only its code where the backend has never served yet.
void Invite(Context& context, int days, const std::string& label, std::ostream& out);
void PrintInvitations(Context& context, std::ostream& out);
void PrintPlayers(Context& context, std::ostream& out);
/// Each answers whether it did what it was asked, and says why not.
bool Revoke(Context& context, int invitationId, std::ostream& out);
bool ShutOut(Context& context, int accountId, bool isShutOut, std::ostream& out);

}  // namespace OperatorCommands
}  // namespace ember::backend
