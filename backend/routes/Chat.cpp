#include "backend/routes/Chat.h"

#include <algorithm>
#include <functional>

#include "backend/common/Characters.h"
#include "backend/common/ChatHub.h"
#include "backend/common/Nicknames.h"
#include "backend/common/ReadableTexts.h"
#include "backend/common/ReportedActions.h"
#include "backend/common/Server.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/framework/Throttle.h"
#include "backend/routes/Accounts.h"
#include "backend/routes/ChatStamps.h"
#include "backend/routes/Guilds.h"
#include "backend/routes/ShockTroops.h"
#include "backend/world/WorldChatLines.h"
#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"
#include "sdk/cloud/chat/ChatRecords.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;
using std::chrono::milliseconds;

/// Far above what the chat window lets a player send, which is its own allowance of a few a minute. Counted
/// by account, so that many characters send no more than one, and in a short window too, so that a burst
/// cannot push the others' lines out of the history.
constexpr RateLimit SEND_LIMIT{"chat/account", 30, TimeSpan::FromMinutes(1)};
constexpr RateLimit BURST_LIMIT{"chat/burst", 10, TimeSpan::FromSeconds(10)};
/// The longest message that the window takes is far shorter; a system line carries a few names.
constexpr int MAX_MESSAGE_LENGTH = 400;
constexpr size_t MAX_LINE_BYTES = 8 * 1024;
/// The game asks for its list of 100 at most.
constexpr int MAX_HISTORY_LENGTH = 200;
constexpr int DEFAULT_HISTORY_LENGTH = 100;
/// Lines that the history looks through for those that the reader may read.
constexpr int HISTORY_SCAN = 5'000;
/// An open stream says that it is alive this often, so that a game knows that it is still connected.
constexpr milliseconds HEARTBEAT{15'000};
/// How often a waiting stream looks whether its game has gone, so that the place is free for its next one.
constexpr milliseconds CONNECTION_CHECK{250};
constexpr std::string_view OPEN_FRAME = ": open\n\n";
constexpr std::string_view HEARTBEAT_FRAME = ": alive\n\n";
constexpr int NO_ONE = 0;
constexpr int NONE = -1;
constexpr int TRANSLATION_REFUSED = 1;

const Schema SCHEMA{"chat",
                    {R"(
    CREATE TABLE chat_lines (
        id INTEGER PRIMARY KEY,
        server INTEGER NOT NULL,
        type INTEGER NOT NULL,
        sender INTEGER NOT NULL,
        addressee INTEGER NOT NULL,
        guild INTEGER NOT NULL,
        troop INTEGER NOT NULL,
        is_block INTEGER NOT NULL,
        line TEXT NOT NULL
    ) STRICT
)",
                     R"(
    CREATE TABLE chat_bans (
        character INTEGER PRIMARY KEY REFERENCES characters,
        start INTEGER NOT NULL,
        end INTEGER NOT NULL
    ) STRICT
)",
                     // Whispers are read apart from the other lines, so that no flood of those hides them.
                     R"(
    CREATE INDEX chat_lines_addressee ON chat_lines (addressee, type, id);
    CREATE INDEX chat_lines_sender ON chat_lines (sender, type, id)
)"}};

struct SendBody {
    int chatType = 0;
    std::string message;
    int toCharacterId = NONE;
    std::string toNickname;
    int guildId = NONE;
    int shockTroopId = NONE;

    void Describe(Fields& f) {
        f.Required("chatType", chatType);
        f.Required("message", message);
        f("toCharacterId", toCharacterId)("toNickname", toNickname)("guildId", guildId)("shockTroopId",
                                                                                        shockTroopId);
    }
};

struct HistoryBody {
    int length = 0;

    void Describe(Fields& f) { f.Required("length", length); }
};

struct TranslateBody {
    std::string message;
    std::string language;

    void Describe(Fields& f) {
        f.Required("message", message);
        f.Required("language", language);
    }
};

/// A stream keeps the troop that its reader had when it opened; a guild moves it (`ChatHub::SetGuild`).
ChatReader ReaderOf(Context& context, int characterId) {
    const std::optional<Character> character = Characters::Find(context, characterId);
    const std::optional<Guilds::Membership> guild = Guilds::Of(context, characterId);
    return {.character = characterId,
            .server = character ? character->languageDivisionServerId : Server::ID,
            .guild = guild ? guild->guildId : NONE,
            .troop = ShockTroops::TroopOf(context, characterId),
            .language = LanguageNamed(character ? character->language : "")};
}

struct BanWindow {
    std::string start;
    std::string end;
};

std::optional<BanWindow> BanOf(Context& context, int characterId) {
    const std::optional<Row> ban =
        context.db.First("SELECT * FROM chat_bans WHERE character = ?", {characterId});
    if (!ban) {
        return std::nullopt;
    }
    return BanWindow{ban->IsoTime("start"), ban->IsoTime("end")};
}

bool IsBanned(Context& context, int characterId) {
    return context.db
        .First("SELECT 1 FROM chat_bans WHERE character = ? AND start < ? AND ? < end",
               {characterId, context.now, context.now})
        .has_value();
}

bool IsNotice(ChatType type) {
    return type == ChatType::ServerNotice || type == ChatType::WorldNotice;
}

ChatType TypeOf(int number) {
    const auto type = static_cast<ChatType>(number);
    if (!IsDefined(type) || type == ChatType::Undefined) {
        throw Refusal(Status::BadRequest, "There is no such kind of chat line");
    }
    return type;
}

ChatDto LineOf(const std::string& json) {
    if (json.size() > MAX_LINE_BYTES) {
        throw Refusal(Status::PayloadTooLarge, "The chat line is too long");
    }
    try {
        ChatDto line = Json::Parse<ChatDto>(json);
        if (Utf16Length(line.msg) > MAX_MESSAGE_LENGTH) {
            throw Refusal(Status::BadRequest, "The message is too long");
        }
        return line;
    } catch (const ParseError&) {
        throw Refusal(Status::BadRequest, "The chat line is not a chat record");
    }
}

/// A whisper names its addressee by id or else by name. One to a character or a name that nobody holds
/// reaches its sender alone.
int AddresseeOf(Context& context, const SendBody& body) {
    if (body.toCharacterId > NO_ONE) {
        return Characters::Find(context, body.toCharacterId) ? body.toCharacterId : NO_ONE;
    }
    return Nicknames::CharacterNamed(context, Trim(body.toNickname)).value_or(NO_ONE);
}

/// The name that the whisper's readers see, as the addressee holds it.
std::string AddresseeNameOf(Context& context, int addressee, const SendBody& body) {
    return addressee == NO_ONE ? Trim(body.toNickname) : Nicknames::Of(context, addressee).name;
}

/// Every reader's screen draws these as they come.
void KeepReadable(ChatDto& line) {
    for (std::string* text :
         {&line.msg, &line.fromNickname, &line.toNickname, &line.paramStrings, &line.friendCode}) {
        *text = ReadableTexts::OneLine(*text);
    }
}

/// A line stored before the server cleaned what it keeps is cleaned as it is read.
std::string ReadableLine(const std::string& lineJson) {
    ChatDto line = Json::Parse<ChatDto>(lineJson);
    KeepReadable(line);
    return Json::Write(line);
}

/// The operator shuts an account out from a process of its own, which reaches no stream: a listener whose
/// account is shut out hears no more lines.
void EndShutOutStreams(Context& context) {
    for (const int account : ChatHub::ListeningAccounts(context.db)) {
        if (Accounts::IsBanned(context, account)) {
            ChatHub::EndStreamsOf(context.db, account);
        }
    }
}

void Store(Context& context, const ChatAudience& audience, ChatDto line) {
    KeepReadable(line);
    const std::string json = Json::Write(line);
    context.db.Run(
        "INSERT INTO chat_lines (server, type, sender, addressee, guild, troop, is_block, line) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {audience.server, static_cast<int>(audience.type), audience.sender, audience.addressee,
         audience.guild, audience.troop, audience.isBlock, json});
    EndShutOutStreams(context);
    ChatHub::Publish(context.db, audience, json);
}

/// What the sender may not choose, the server writes: who, where, when, to whom, and whether banned.
ChatAudience Stamp(Call& call, ChatType type, const SendBody& body, ChatDto& line) {
    const ChatReader sender = ReaderOf(call, call.characterId);
    const bool isWhisper = type == ChatType::Whisper;
    ChatAudience audience{
        .type = type,
        .server = sender.server,
        .sender = call.characterId,
        .addressee = isWhisper ? AddresseeOf(call, body) : NO_ONE,
        .guild = sender.guild,
        .troop = sender.troop,
        .isBlock = IsBanned(call, call.characterId),
    };
    line.chatType = type;
    line.fromCharacterId = call.characterId;
    line.fromServerId = sender.server;
    line.toServerId = sender.server;
    line.sendTimeIsoString = call.now.ToString("o");
    line.guildId = IsGuildChatType(type) ? sender.guild : NONE;
    line.shockTroopId = IsShockTroopChatType(type) ? sender.troop : NONE;
    line.isBlock = audience.isBlock;
    line.toNickname = isWhisper ? AddresseeNameOf(call, audience.addressee, body) : "";
    const std::string name = Nicknames::Of(call, call.characterId).name;
    // A system line made by a game names its kind here, which every reader shows by its kind instead.
    if (IsUserChatType(type) || type == ChatType::PVPServer || type == ChatType::PVPGuild ||
        type == ChatType::HelpServer || type == ChatType::HelpGuild || type == ChatType::HelpShockTroop) {
        line.fromNickname = name;
    }
    if (CarriesParameters(type)) {
        ChatStamps::Stamp(call, name, line, audience);
    }
    return audience;
}

/// The window paces what a player types well below the limits, but the announcements of a bulk reward come
/// all at once. A line past them is refused as by a rule, which the game takes as a line not sent.
void RequireWithinLimits(Call& call) {
    const std::string account = std::to_string(call.accountId);
    if (!Throttle::Take(call, BURST_LIMIT, account) || !Throttle::Take(call, SEND_LIMIT, account)) {
        throw Refusal::ByRule("The account has sent too many chat lines of late");
    }
}

ResponseChatSaveDtoWrap Send(Call& call, const SendBody& body) {
    const ChatType type = TypeOf(body.chatType);
    if (IsNotice(type)) {
        throw Refusal(Status::Forbidden, "Only the operator announces notices");
    }
    RequireWithinLimits(call);

    ChatDto line = LineOf(body.message);
    const ChatAudience audience = Stamp(call, type, body, line);
    Store(call, audience, line);
    Announce(call, ActionSeen{call.characterId, vantel::MissionPassMissionType::InputChat, 1});

    const ResponseChatSaveDto saved{.guildId = line.guildId, .shockTroopId = line.shockTroopId};
    ResponseChatSaveDtoWrap answer;
    answer.message = Json::Write(saved);
    return answer;
}

ChatAudience AudienceOf(const Row& row) {
    return {.type = static_cast<ChatType>(row.Int("type")),
            .server = row.Int("server"),
            .sender = row.Int("sender"),
            .addressee = row.Int("addressee"),
            .guild = row.Int("guild"),
            .troop = row.Int("troop"),
            .isBlock = row.Bool("is_block")};
}

/// The newest lines that the reader may read, and apart from them its newest whispers, each up to the length,
/// newest first: however many lines others send, a whisper stays in the history.
std::vector<Row> ReadableLines(Call& call, const ChatReader& reader, int length) {
    const int whisper = static_cast<int>(ChatType::Whisper);
    std::vector<Row> lines = call.db.Rows(
        "SELECT * FROM chat_lines WHERE addressee = ?1 AND type = ?2 "
        "UNION SELECT * FROM chat_lines WHERE sender = ?1 AND type = ?2 ORDER BY id DESC LIMIT ?3",
        {reader.character, whisper, length});
    int others = 0;
    for (Row& row : call.db.Rows("SELECT * FROM chat_lines WHERE type != ? ORDER BY id DESC LIMIT ?",
                                 {whisper, HISTORY_SCAN})) {
        if (others == length) {
            break;
        }
        if (IsReadBy(AudienceOf(row), reader)) {
            lines.push_back(std::move(row));
            ++others;
        }
    }
    std::erase_if(lines, [&](const Row& row) { return !IsReadBy(AudienceOf(row), reader); });
    std::ranges::sort(lines, std::greater{}, [](const Row& row) { return row.Int64("id"); });
    return lines;
}

ResponsePreviousChatMessageDtoGroup History(Call& call, const HistoryBody& body) {
    if (body.length > MAX_HISTORY_LENGTH) {
        throw Refusal(Status::BadRequest, "The chat keeps fewer lines");
    }
    const int length = body.length < 1 ? DEFAULT_HISTORY_LENGTH : body.length;

    const ChatReader reader = ReaderOf(call, call.characterId);
    ResponsePreviousChatMessageDtoGroup group;
    for (const Row& row : ReadableLines(call, reader, length)) {
        group.messages.push_back(
            {WorldChatLines::ForReader(ReadableLine(row.Text("line")), reader.language)});
    }
    if (const std::optional<BanWindow> ban = BanOf(call, call.characterId)) {
        group.startTime = ban->start;
        group.endTime = ban->end;
    }
    return group;
}

/// The lines that come within a heartbeat, in short waits between which the stream looks whether its game
/// is still there. Empty when none came, the game has gone or the stream was closed.
std::vector<std::string> AwaitLines(ChatHub::Subscription& subscription, const StreamWriter& write) {
    for (milliseconds waited{0}; waited < HEARTBEAT; waited += CONNECTION_CHECK) {
        std::vector<std::string> lines = subscription.Take(CONNECTION_CHECK);
        if (!lines.empty() || subscription.IsClosed() || !write.isConnected()) {
            return lines;
        }
    }
    return {};
}

/// The stream begins with a comment, so that the game knows at once that it is connected.
Response Stream(Call& call) {
    const ChatHub::StreamOwner owner{
        .account = call.accountId,
        .installation = Accounts::InstallationOf(call, call.accountId).value_or("")};
    const ChatReader reader = ReaderOf(call, call.characterId);
    const std::shared_ptr<ChatHub::Subscription> subscription = ChatHub::Subscribe(call.db, owner, reader);
    if (!subscription) {
        throw Refusal(Status::Unavailable, "Too many chat streams are open");
    }
    auto isOpened = std::make_shared<bool>(false);
    Response response{.type = BodyType::EventStream};
    response.stream = [subscription, isOpened, language = reader.language](const StreamWriter& write) {
        if (!std::exchange(*isOpened, true)) {
            return write(OPEN_FRAME);
        }
        const std::vector<std::string> lines = AwaitLines(*subscription, write);
        if (subscription->IsClosed() || !write.isConnected()) {
            return false;
        }
        if (lines.empty()) {
            return write(HEARTBEAT_FRAME);
        }
        for (const std::string& line : lines) {
            if (!write("data: " + WorldChatLines::ForReader(line, language) + "\n\n")) {
                return false;
            }
        }
        return true;
    };
    return response;
}

/// The script a text is written in, by its first letter that is not Latin, Latin when there is none.
std::string LanguageOfScript(const std::string& text) {
    for (const char32_t c : ToCodePoints(text)) {
        if ((c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F)) {
            return "ko";
        }
        if (c >= 0x3040 && c <= 0x30FF) {
            return "ja";
        }
        if (c >= 0x4E00 && c <= 0x9FFF) {
            return "zh";
        }
    }
    return "en";
}

/// No translation service stands behind the local backend. A text that is already in the asked language
/// comes back as it is; any other is refused, and the game keeps the original.
ResponseTranslate Translate(Call& /*call*/, const TranslateBody& body) {
    const std::string asked = ToLower(body.language).substr(0, 2);
    const bool isSame = asked == LanguageOfScript(body.message) ||
                        (LanguageOfScript(body.message) == "zh" && asked.starts_with("zh"));
    ResponseTranslate answer;
    answer.originalMessage = body.message;
    answer.language = body.language;
    if (isSame) {
        answer.translatedMessage = body.message;
    } else {
        answer.successCode = TRANSLATION_REFUSED;
    }
    return answer;
}

const Route ROUTES[] = {
    {POST, "/chat/{character}/send", Access::OwnCharacter, Send},
    {POST, "/chat/{character}/get/previousList", Access::OwnCharacter, History},
    {GET, "/chat/{character}/stream", Access::OwnCharacter, Stream},
    {POST, "/translate", Access::Account, Translate},
};

}  // namespace

void Chat::SendNotice(Context& context, ChatType noticeType, const std::string& text) {
    Require(IsNotice(noticeType), "A notice is a server or world notice");
    const ChatDto line{.fromServerId = Server::ID,
                       .toServerId = Server::ID,
                       .msg = text,
                       .chatType = noticeType,
                       .sendTimeIsoString = context.now.ToString("o")};
    Store(context, {.type = noticeType, .server = Server::ID, .sender = NO_ONE}, line);
}

void Chat::Ban(Context& context, int characterId, DateTime start, DateTime end) {
    context.db.Run("REPLACE INTO chat_bans VALUES (?, ?, ?)", {characterId, start, end});
}

}  // namespace ember::backend
