/*
 * Names the invitation answer's fields for the JSON layer, the base's part first, under keys
 * spelled like the members.
 */
#include "sdk/cloud/invitation/InvitationRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void ResponseGetFriendInvite::Describe(Fields& f) {
    ResponseSuccessCodeBase::Describe(f);
    f("inviteCode", inviteCode);
    f("alreadyLinked", alreadyLinked);
    f("linkLimitDate", linkLimitDate);
    f("invitedCount", invitedCount);
    f("lastReceivedRewardId", lastReceivedRewardId);
}

}  // namespace ember::vantel
