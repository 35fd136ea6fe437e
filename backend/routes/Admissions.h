#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/framework/Context.h"
#include "backend/framework/Messages.h"

namespace ember::backend {

/// Who may make an account. A backend that runs alone admits a player only with an invitation that its
/// operator made, good for one account until it expires; the game's own admits its own installation alone.
/// Only the operator, over the data folder, makes, lists and takes back invitations and shuts accounts out.
namespace Admissions {

/// An invitation as its operator gets it: the code is shown once and kept nowhere.
struct Invitation {
    int id = 0;
    std::string code;
    DateTime expires;
};

/// What the operator's list tells of an invitation. `account` is 0 for one not used.
struct InvitationEntry {
    int id = 0;
    std::string label;
    DateTime made;
    DateTime expires;
    int account = 0;
    bool isRevoked = false;
};

/// What the operator's list tells of a player.
struct PlayerEntry {
    int account = 0;
    std::vector<std::string> nicknames;
    bool isShutOut = false;
    /// The invitation that admitted the account; 0 for one made without.
    int invitation = 0;
};

/// Good for one account, from now until `lifetime` has passed. The label tells the operator whom it is for.
Invitation Invite(Context& context, TimeSpan lifetime, const std::string& label);

/// Decides on a sign-up before it does anything at the database: refuses with 403 one that the backend's
/// policy does not admit, or whose invitation this backend never made. Answers the invitation that the
/// sign-up must then claim, absent where none is needed.
std::optional<int> Screen(const Context& context, const Request& request, const std::string& invitation);

/// Takes the invitation for the account that the sign-up is making, or refuses with 403 one that is used,
/// taken back or past its expiry.
void Claim(Context& context, int invitationId);
void NoteAccount(Context& context, int invitationId, int accountId);

/// The newest first.
std::vector<InvitationEntry> ListInvitations(Context& context);
std::vector<PlayerEntry> ListPlayers(Context& context);

/// Whether there was such an invitation, not used and not taken back already.
bool Revoke(Context& context, int invitationId);

/// A player shut out keeps its account and saves, and learns of it at its next login, as of a ban. Whether
/// there is such an account.
bool ShutOut(Context& context, int accountId, bool isShutOut);

}  // namespace Admissions
}  // namespace ember::backend
