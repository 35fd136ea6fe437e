#include "session/chat/ChatCalls.h"

#include "sdk/cloud/chat/ChatRequests.h"
#include "session/chat/Community.h"

namespace ember {

Task<std::optional<vantel::ResponsePreviousChatMessageDtoGroup>> ChatCalls::GetPreviousChatMessage(
    CancellationToken token, int amount) {
    const int length = amount < 1 ? *CommonGame::MAX_CHAT_SLOT_AMOUNT : amount;
    return Cloud<vantel::ChatRequests>().GetPreviousChatMessage(length, std::move(token));
}

}  // namespace ember
