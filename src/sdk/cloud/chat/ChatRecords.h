#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "sdk/web/ResponseRecords.h"
#include "tables/shared/ChatType.h"
#include "tables/types/ContentsLockType.h"

namespace ember::vantel {

/// One chat line: a player's message, a system line that another feature announces, or a line of the
/// history. The same JSON travels on the realtime channel and through the chat routes, so the backend can
/// stamp the fields that a sender must not choose.
struct ChatDto {
    /// The row look of a line on screen.
    enum class PrefabMessageType {
        MyMessage = 0,
        OtherMessage = 1,
        SystemMessage = 2,
        HelpMessage = 3
    };

    static constexpr int NO_CHARACTER = -1;
    static constexpr int NO_GROUP = -1;
    static constexpr int SYSTEM_AVATAR = -1;

    int fromServerId = 0;
    int toServerId = 0;
    int fromCharacterId = NO_CHARACTER;
    /// The host of a help request; whispers go by nickname.
    int toCharacterId = NO_CHARACTER;
    std::string toNickname;
    /// For a system line made by a game, the coloured label of its kind.
    std::string fromNickname;
    int avatarId = SYSTEM_AVATAR;
    /// The typed text, or the parameters and later the display text of a system-like line.
    std::string msg;
    ChatType chatType = ChatType::Undefined;
    /// UTC, round-trip ISO form.
    std::string sendTimeIsoString;
    /// The comma-joined parameters of a system-like line, from which each reader rebuilds its text.
    std::string paramStrings;
    int guildId = NO_GROUP;
    int contentsLockType = static_cast<int>(ContentsLockType::NONE);
    int shockTroopId = NO_GROUP;
    /// The sender was banned from chat when sending.
    bool isBlock = false;
    std::string friendCode;

    /// A stored 0 reads as none, so a line never names the first content.
    ContentsLockType ContentsLock() const;
    DateTime SendTime() const;
    const std::string& Nickname() const { return fromNickname; }

    void Describe(Fields& f);
};

/// The typed kinds; the rest are system-like and carry parameters.
/// The news that a guild's or a troop's system line tells, by the ids of the texts that show it. Its
/// parameters are the member's name, the form and the new role, or `NO_NEWS_ROLE`.
struct GroupNewsForms {
    int left = 0;
    int expelled = 0;
    int roleChanged = 0;
};
inline constexpr GroupNewsForms GUILD_NEWS_FORMS{.left = 12143, .expelled = 12144, .roleChanged = 12145};
inline constexpr GroupNewsForms SHOCK_TROOP_NEWS_FORMS{
    .left = 13316, .expelled = 13317, .roleChanged = 12145};
inline constexpr int NO_NEWS_ROLE = -1;

bool IsUserChatType(ChatType type);
/// The kinds whose text is a parameter list, which the constructor of a line keeps.
bool CarriesParameters(ChatType type);
bool IsGuildChatType(ChatType type);
bool IsShockTroopChatType(ChatType type);

struct ResponsePreviousChatMessageDto {
    /// A chat message, itself as JSON.
    std::string message;

    void Describe(Fields& f);
};

/// The earlier messages of a period. Either end of it may be empty.
struct ResponsePreviousChatMessageDtoGroup {
    std::vector<ResponsePreviousChatMessageDto> messages;
    std::string startTime;
    std::string endTime;

    void Describe(Fields& f);
};

struct ResponseTranslate : ResponseBase {
    std::string originalMessage;
    std::string translatedMessage;
    /// The one translated into.
    std::string language;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
