/*
 * Reads the chat's history and posts new lines, both as cloud requests. A sent line also acts on
 * the session: the guild and troop named in the server's answer replace those the session holds,
 * so later calls work with them.
 */
#include "session/chat/ChatCalls.h"

#include "engine/json/Json.h"
#include "sdk/cloud/chat/ChatRequests.h"
#include "session/QXVantelManager.h"
#include "session/chat/Community.h"
#include "session/shock_troop/ShockTroopCalls.h"

namespace ember {

Task<std::optional<vantel::ResponsePreviousChatMessageDtoGroup>> ChatCalls::GetPreviousChatMessage(
    CancellationToken token, int amount) {
    // Zero and negative amounts fall back to the slot limit as it stands at the call: 0 asks for
    // 100 until that default is replaced, while 1 asks for 1.
    const int length = amount < 1 ? *CommonGame::MAX_CHAT_SLOT_AMOUNT : amount;
    return Cloud<vantel::ChatRequests>().GetPreviousChatMessage(length, std::move(token));
}

Task<vantel::ResponseChatSaveDtoWrap> ChatCalls::PostSendChatMessage(vantel::ChatDto chatDto) {
    constexpr int NONE = -1;
    const vantel::ChatType type = chatDto.chatType;
    const int guildId = vantel::IsGuildChatType(type) ? chatDto.guildId : NONE;
    const int shockTroopId = vantel::IsShockTroopChatType(type) ? chatDto.shockTroopId : NONE;
    const int toCharacterId = type == vantel::ChatType::Whisper ? chatDto.toCharacterId : NONE;

    vantel::ResponseChatSaveDtoWrap answer = co_await Cloud<vantel::ChatRequests>().PostSendChatMessage(
        static_cast<int>(type), Json::Write(chatDto), toCharacterId, chatDto.toNickname, guildId,
        shockTroopId, Token());
    // The server knows the sender's guild and troop better than the game: a member sent away learns it here.
    if (!answer.IsSuccess() || answer.message.empty()) {
        // The caller still gets the answer as it came, but the session's guild and troop stay as
        // they were.
        co_return answer;
    }
    if (vantel::IsGuildChatType(type)) {
        session.SetGuildId(answer.MessageWrapper().guildId);
    }
    if (vantel::IsShockTroopChatType(type)) {
        session.Of<ShockTroopCalls>().SetShockTroopId(answer.MessageWrapper().shockTroopId);
    }
    co_return answer;
}

}  // namespace ember
