#include "session/invitation/InvitationCalls.h"

#include "sdk/cloud/invitation/InvitationRequests.h"
#include "session/ports/FriendCode.h"

namespace ember {

using vantel::InvitationRequests;

Task<vantel::ResponseGetFriendInvite> InvitationCalls::AsyncGetFriendInvite() {
    vantel::ResponseGetFriendInvite invite =
        co_await Cloud<InvitationRequests>().AsyncGetFriendInvite(Token());
    SetFriendCode(invite.inviteCode.empty() ? std::nullopt : std::optional(invite.inviteCode));
    co_return invite;
}

Task<vantel::ResponseGetFriendInvite> InvitationCalls::AsyncPostFriendInviteReceiveReward() {
    return Cloud<InvitationRequests>().AsyncPostFriendInviteReceiveReward(Token());
}

Task<vantel::ResponseSuccessCodeBase> InvitationCalls::AsyncRequestLinkFriend(const std::string& inviteCode) {
    return Cloud<InvitationRequests>().AsyncRequestLinkFriend(inviteCode, Token());
}

}  // namespace ember
