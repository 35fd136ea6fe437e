#include "session/invitation/InvitationCalls.h"

#include "sdk/cloud/invitation/InvitationRequests.h"
#include "sdk/web/Unanswered.h"
#include "session/ports/FriendCode.h"

namespace ember {

using vantel::InvitationRequests;

Task<vantel::ResponseGetFriendInvite> InvitationCalls::AsyncGetFriendInvite() {
    vantel::ResponseGetFriendInvite invite;
    try {
        invite = co_await Cloud<InvitationRequests>().AsyncGetFriendInvite(Token());
    } catch (const HttpError& failure) {
        // The start reads it without a wait and the panel says a refusal: an unanswered read comes as one,
        // and the code last heard stays.
        invite.successCode = vantel::FailureCode(failure.status);
        co_return invite;
    }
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
