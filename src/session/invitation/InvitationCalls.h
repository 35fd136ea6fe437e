#pragma once

#include <string>

#include "sdk/cloud/invitation/InvitationRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The invitations of friends. Reading the status also keeps the player's own code in the user state.
class InvitationCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    /// Keeps the code whatever the `successCode`; a failed request keeps the old one.
    Task<vantel::ResponseGetFriendInvite> AsyncGetFriendInvite();
    Task<vantel::ResponseGetFriendInvite> AsyncPostFriendInviteReceiveReward();
    Task<vantel::ResponseSuccessCodeBase> AsyncRequestLinkFriend(const std::string& inviteCode);
};

}  // namespace ember
