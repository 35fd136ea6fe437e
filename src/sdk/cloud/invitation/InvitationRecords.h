#pragma once

#include <string>

#include "sdk/cloud/CloudRecords.h"

namespace ember::vantel {

/// The player's invitations: its own code, which others link, and the rewards for the friends who did.
struct ResponseGetFriendInvite : ResponseSuccessCodeBase {
    std::string inviteCode;
    /// The player has linked another's code, and cannot link again.
    bool alreadyLinked = false;
    /// ISO 8601 in UTC: the last moment for linking a code.
    std::string linkLimitDate;
    int invitedCount = 0;
    /// Rewards come in id order, so the next one due has this id plus one.
    int lastReceivedRewardId = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
