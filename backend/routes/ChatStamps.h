#pragma once

#include <string>

#include "backend/common/ChatHub.h"
#include "backend/framework/Context.h"
#include "sdk/cloud/chat/ChatRecords.h"

namespace ember::backend {

/// What the server writes into a line whose text is a list of parameters, which every reader turns into a
/// sentence about a player: that player is the sender, and a fight's result is one of the sender's own
/// fights on the server's record, or a practice fight against a profile that the sender has just opened.
namespace ChatStamps {

/// Refuses a kind that only the server announces, a list that is not of its kind's length, a result that
/// the sender did not fight, and a guild's or troop's news that its record does not tell. News goes to the
/// group that it tells of, which for a leave is the group that the sender has just left.
void Stamp(Context& context, const std::string& senderName, vantel::ChatDto& line, ChatAudience& audience);

}  // namespace ChatStamps

}  // namespace ember::backend
