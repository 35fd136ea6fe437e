/*
 * Binds the chat records to their JSON keys, turns two raw fields of a chat line into typed
 * values, and sorts chat types into groups. The groups overlap: `Guild` is both a user type and a
 * guild type, and `GuildSystem` both carries parameters and belongs to the guild.
 */
#include "sdk/cloud/chat/ChatRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

ContentsLockType ChatDto::ContentsLock() const {
    return contentsLockType == 0 ? ContentsLockType::NONE : static_cast<ContentsLockType>(contentsLockType);
}

// Parses the text anew on each call, as the record keeps only the string; a caller that sorts many
// lines may want to hold on to the result.
DateTime ChatDto::SendTime() const {
    return DateTime::Parse(sendTimeIsoString);
}

void ChatDto::Describe(Fields& f) {
    f("fromServerId", fromServerId);
    f("toServerId", toServerId);
    f("fromCharacterId", fromCharacterId);
    f("toCharacterId", toCharacterId);
    f("toNickname", toNickname);
    f("fromNickname", fromNickname);
    f("avatarId", avatarId);
    f("msg", msg);
    f("chatType", chatType);
    f("sendTimeIsoString", sendTimeIsoString);
    f("paramStrings", paramStrings);
    f("guildId", guildId);
    f("contentsLockType", contentsLockType);
    f("shockTroopId", shockTroopId);
    f("isBlock", isBlock);
    f("friendCode", friendCode);
}

// This is not the exact opposite of `CarriesParameters`: for `Undefined`, the type of a fresh
// line, both are false.
bool IsUserChatType(ChatType type) {
    using enum ChatType;
    return type == Server || type == Whisper || type == Guild || type == World || type == ShockTroop;
}

bool CarriesParameters(ChatType type) {
    using enum ChatType;
    switch (type) {
        case ServerSystem:
        case WorldSystem:
        case GuildSystem:
        case PVPServer:
        case PVPGuild:
        case HelpServer:
        case HelpGuild:
        case ShockTroopSystem:
        case HelpShockTroop:
            return true;
        // A newly added chat type lands here and counts as having no parameters until it gets a
        // case above.
        default:
            return false;
    }
}

bool IsGuildChatType(ChatType type) {
    using enum ChatType;
    return type == Guild || type == GuildSystem || type == PVPGuild || type == HelpGuild;
}

bool IsShockTroopChatType(ChatType type) {
    using enum ChatType;
    return type == ShockTroop || type == ShockTroopSystem || type == HelpShockTroop;
}

void ResponsePreviousChatMessageDto::Describe(Fields& f) {
    f("message", message);
}

void ResponsePreviousChatMessageDtoGroup::Describe(Fields& f) {
    f("messages", messages);
    f("startTime", startTime);
    f("endTime", endTime);
}

void ResponseTranslate::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("originalMessage", originalMessage);
    f("translatedMessage", translatedMessage);
    f("language", language);
}

}  // namespace ember::vantel
