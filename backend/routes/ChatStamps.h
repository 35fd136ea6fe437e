#pragma once

#include <string>

#include "backend/framework/Context.h"
#include "sdk/cloud/chat/ChatRecords.h"

namespace ember::backend {

/// What the server writes into a line whose text is a list of parameters, which every reader turns into a
/// sentence about a player: that player is the sender, and a fight's result is one of the sender's own
/// fights on the server's record.
namespace ChatStamps {

/// Refuses a kind that only the server announces, a list that is not of its kind's length, and a result that
/// the sender did not fight.
void Stamp(Context& context, int senderId, const std::string& senderName, vantel::ChatDto& line);

}  // namespace ChatStamps

}  // namespace ember::backend
