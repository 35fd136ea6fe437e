#pragma once

#include <optional>

#include "sdk/cloud/chat/ChatRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The chat's history on the server.
class ChatCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    /// With `amount` below 1, as many as the chat shows. The caller's token ends it, not the session's.
    Task<std::optional<vantel::ResponsePreviousChatMessageDtoGroup>> GetPreviousChatMessage(
        CancellationToken token, int amount);

    /// Posts a line to the server, which stamps its sender and pushes it to those who may read it. Only the
    /// guild kinds carry a guild, the troop kinds a troop and a whisper its addressee.
    Task<vantel::ResponseChatSaveDtoWrap> PostSendChatMessage(vantel::ChatDto chatDto);
};

}  // namespace ember
