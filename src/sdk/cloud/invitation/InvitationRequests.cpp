/*
 * Sends the invitation requests through the base class: the status is read with Get, and the two
 * changes go out with PostHmac.
 */
#include "sdk/cloud/invitation/InvitationRequests.h"

namespace ember::vantel {

Task<ResponseGetFriendInvite> InvitationRequests::RequestGetFriendInvite(CancellationToken token) const {
    return Get(token, "{0}/invitation/{1}");
}

Task<ResponseGetFriendInvite> InvitationRequests::RequestPostFriendInviteReceiveReward(
    CancellationToken token) const {
    // Sends no reward id; the lastReceivedRewardId in the answer tells how far the receipts have
    // come.
    return PostHmac(token, "{0}/invitation/{1}/receive/reward");
}

Task<ResponseSuccessCodeBase> InvitationRequests::RequestLinkFriend(const std::string& inviteCode,
                                                                    CancellationToken token) const {
    return PostHmac(token, "{0}/invitation/{1}/link/invite-code", {{"inviteCode", inviteCode}});
}

}  // namespace ember::vantel
