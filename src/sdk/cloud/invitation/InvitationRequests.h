#pragma once

#include <string>

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/invitation/InvitationRecords.h"

namespace ember::vantel {

/// The invitations of friends, by the player's own code.
class InvitationRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<ResponseGetFriendInvite> RequestGetFriendInvite(CancellationToken token) const;
    Task<ResponseGetFriendInvite> AsyncGetFriendInvite(CancellationToken token) const {
        return RequestGetFriendInvite(token);
    }

    /// Answers with the whole status as it stands after the receipt.
    Task<ResponseGetFriendInvite> RequestPostFriendInviteReceiveReward(CancellationToken token) const;
    Task<ResponseGetFriendInvite> AsyncPostFriendInviteReceiveReward(CancellationToken token) const {
        return RequestPostFriendInviteReceiveReward(token);
    }

    /// 0 when the code was linked, 1 to 5 for the refusals.
    Task<ResponseSuccessCodeBase> RequestLinkFriend(const std::string& inviteCode,
                                                    CancellationToken token) const;
    Task<ResponseSuccessCodeBase> AsyncRequestLinkFriend(const std::string& inviteCode,
                                                         CancellationToken token) const {
        return RequestLinkFriend(inviteCode, token);
    }
};

}  // namespace ember::vantel
