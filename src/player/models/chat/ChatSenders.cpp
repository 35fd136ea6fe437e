/*
 * Builds the chat lines for system announcements, PVP results and calls for help, and posts them
 * through the session's chat calls. Every line starts from the same base fields, and its sender
 * then adds a label or nickname and the id of the group it is for. Announcements take a path that
 * returns nothing and drops lines while too many are unanswered, with one shared count of those
 * lines. PVP and help lines take the other path, outside that count, and give the caller a task
 * that ends with the server's answer.
 */
#include "core/texts/Localization.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/base/Resettable.h"
#include "player/PlayerState.h"
#include "player/UserInfoManager.h"
#include "player/models/chat/ChatLines.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/character/CharacterRules.h"
#include "services/ports/ChatSender.h"
#include "session/QXVantelManager.h"
#include "session/chat/ChatCalls.h"
#include "tables/wording/SharedRowTexts.h"

// Each line goes to the server once; the server pushes it back to every reader, its sender included.

namespace ember::ChatSender {
namespace {

using vantel::ChatDto;
using vantel::ChatType;

constexpr TextId GUILD_LABEL_TEXT{11799};
constexpr TextId SERVER_SYSTEM_LABEL_TEXT{11800};
constexpr TextId SHOCK_TROOP_LABEL_TEXT{13311};

/// The fields that every announced line shares.
ChatDto BaseLine(ChatType type, std::string parameters) {
    // Both server ids are the sender's own. A receiving chat drops a line whose toServerId differs
    // from its own server, so these lines stay on one server. The "o" format writes a full ISO
    // time, which matters because a line with an unreadable time is dropped on arrival.
    const QXVantelManager& session = QXVantelManager::Instance();
    return {.fromServerId = session.CharacterServer(),
            .toServerId = session.CharacterServer(),
            .fromCharacterId = session.CharacterId(),
            .msg = std::move(parameters),
            .chatType = type,
            .sendTimeIsoString = Clock::UtcNow().ToString("o")};
}

int OwnAvatar() {
    return static_cast<int>(UserInfoManager::Instance().Character().GetAppearanceType());
}

// Stands in fromNickname for announcements, so the line appears under a coloured label instead of
// a player. The player's own name travels in the parameters, and fromCharacterId still holds the
// sender's id.
std::string KindLabel(ChatType type, TextId label) {
    return GameExtensions::GetColorChatMessageByChatType(type, Localization::Dev(label));
}

// Asked only by the guild, shock troop and demon power announcements. PVP and help lines are
// posted for testers as well.
bool IsTester() {
    return QXVantelManager::Instance().IsTester();
}

Task<vantel::ResponseChatSaveDtoWrap> Posting(ChatDto line) {
    return QXVantelManager::Instance().Of<ChatCalls>().PostSendChatMessage(
        ChatLines::MakeChatDto(std::move(line)));
}

/// The announcements of a bulk reward come all at once. The server takes only a burst of them, and a request
/// queue that long reads as a lost connection, so past this many unanswered lines the rest are not sent.
constexpr int MOST_LINES_IN_FLIGHT = 10;

// Changed only by PostCounted and read only by Post, so all announcements draw on the same
// allowance, whatever their kind.
Resettable<int> linesInFlight;

// The count goes up before the wait and comes down on both ways out.
Task<> PostCounted(ChatDto line) {
    ++*linesInFlight;
    try {
        co_await Posting(std::move(line));
    } catch (...) {
        // A failed post must give its place back too. Without this, ten failures would leave the
        // count at ten, and Post would drop every later announcement.
        --*linesInFlight;
        throw;
    }
    --*linesInFlight;
}

// With nine lines unanswered the next one still goes and makes ten; the one after it is dropped,
// not queued for later. The task is not awaited, so the caller learns neither of a dropped line
// nor of a failed post.
void Post(ChatDto line) {
    if (*linesInFlight >= MOST_LINES_IN_FLIGHT) {
        return;
    }
    [[maybe_unused]] const Task<> posted = PostCounted(std::move(line));
}

/// Ends true once the server has taken the line.
Task<bool> PostTaken(ChatDto line) {
    const vantel::ResponseChatSaveDtoWrap answer = co_await Posting(std::move(line));
    co_return answer.IsSuccess();
}

// Not a coroutine itself: the strings are copied into the line before PostTaken starts, so the
// caller's references need not outlive the returned task.
Task<bool> SendPVPMessage(ChatType type, const std::string& attacker, const std::string& defender,
                          const std::string& winner, int guildId) {
    ChatDto line = BaseLine(type, attacker + "," + defender + "," + winner);
    line.fromNickname = attacker;
    line.avatarId = OwnAvatar();
    line.guildId = guildId;
    return PostTaken(std::move(line));
}

// The host is the addressee, while nickname and avatar are those of the player who asks. The group
// id is left to the caller, since the guild and shock troop forms fill different fields.
ChatDto HelpLine(ChatType type, std::string parameters, const std::string& user, int hostCharacterId,
                 ContentsLockType contentsLockType) {
    ChatDto line = BaseLine(type, std::move(parameters));
    line.fromNickname = user;
    line.avatarId = OwnAvatar();
    line.toCharacterId = hostCharacterId;
    line.contentsLockType = static_cast<int>(contentsLockType);
    return line;
}

}  // namespace

// Sends the id of the text, not the text itself: nickname "Ann", form 500 and position 2 give
// "Ann,500,2". The guildId has to be set, because a receiving chat compares it with its own guild
// and drops guild lines that differ.
void SendGuildSystemMessage(const std::string& nickname, TextId formId, int guildId, int position) {
    if (IsTester()) {
        return;
    }
    ChatDto line = BaseLine(ChatType::GuildSystem, Format("{0},{1},{2}", nickname, formId.value, position));
    line.fromNickname = KindLabel(ChatType::GuildSystem, GUILD_LABEL_TEXT);
    line.guildId = guildId;
    Post(std::move(line));
}

void SendShockTroopSystemMessage(const std::string& nickname, TextId formId, int shockTroopId, int position) {
    if (IsTester()) {
        return;
    }
    ChatDto line =
        BaseLine(ChatType::ShockTroopSystem, Format("{0},{1},{2}", nickname, formId.value, position));
    line.fromNickname = KindLabel(ChatType::ShockTroopSystem, SHOCK_TROOP_LABEL_TEXT);
    line.shockTroopId = shockTroopId;
    Post(std::move(line));
}

// Takes the name from the account, where the guild and shock troop announcements are given it.
// Kind 2, id 501 and upgrade 0 for "Ann" give "Ann,2,501,0". It only builds the line and has no
// tester check; that check sits in the sending method.
ChatDto DemonPowerSystemLine(vantel::VantelSummonItemType summonType, int64_t id, int upgrade) {
    const std::string name = UserInfoManager::Instance().Account().GetUserName();
    ChatDto line = BaseLine(ChatType::ServerSystem,
                            Format("{0},{1},{2},{3}", name, static_cast<int>(summonType), id, upgrade));
    line.fromNickname = KindLabel(ChatType::ServerSystem, SERVER_SYSTEM_LABEL_TEXT);
    return ChatLines::MakeChatDto(std::move(line));
}

void SendDemonPowerSystemMessage(vantel::VantelSummonItemType summonType, int64_t id, int upgrade) {
    if (IsTester()) {
        return;
    }
    Post(DemonPowerSystemLine(summonType, id, upgrade));
}

Task<bool> SendPVPServerMessage(const std::string& attacker, const std::string& defender,
                                const std::string& winner, int guildId) {
    return SendPVPMessage(ChatType::PVPServer, attacker, defender, winner, guildId);
}

Task<bool> SendPVPGuildMessage(const std::string& attacker, const std::string& defender,
                               const std::string& winner, int guildId) {
    return SendPVPMessage(ChatType::PVPGuild, attacker, defender, winner, guildId);
}

// Carries three parameters. The guild and shock troop forms add invadeUuid as a fourth, so
// whatever reads the parameters has to tell the kinds apart by chatType.
Task<bool> SendHelpServerMessage(const std::string& user, const std::string& host, const std::string& content,
                                 int hostCharacterId, ContentsLockType contentsLockType, int guildId) {
    ChatDto line = HelpLine(ChatType::HelpServer, user + "," + host + "," + content, user, hostCharacterId,
                            contentsLockType);
    line.guildId = guildId;
    return PostTaken(std::move(line));
}

Task<bool> SendHelpGuildMessage(const std::string& user, const std::string& host, const std::string& content,
                                int hostCharacterId, ContentsLockType contentsLockType, int guildId,
                                const std::string& invadeUuid) {
    ChatDto line = HelpLine(ChatType::HelpGuild, Format("{0},{1},{2},{3}", user, host, content, invadeUuid),
                            user, hostCharacterId, contentsLockType);
    line.guildId = guildId;
    return PostTaken(std::move(line));
}

// Sets shockTroopId where the guild form sets guildId; a receiving chat filters shock troop lines
// by this field.
Task<bool> SendHelpShockTroopMessage(const std::string& user, const std::string& host,
                                     const std::string& content, int hostCharacterId,
                                     ContentsLockType contentsLockType, int shockTroopId,
                                     const std::string& invadeUuid) {
    ChatDto line =
        HelpLine(ChatType::HelpShockTroop, Format("{0},{1},{2},{3}", user, host, content, invadeUuid), user,
                 hostCharacterId, contentsLockType);
    line.shockTroopId = shockTroopId;
    return PostTaken(std::move(line));
}

}  // namespace ember::ChatSender
