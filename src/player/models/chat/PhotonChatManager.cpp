#include "player/models/chat/PhotonChatManager.h"

#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "engine/base/Clock.h"
#include "engine/base/Resettable.h"
#include "engine/json/Json.h"
#include "player/PlayerState.h"
#include "player/UserInfoManager.h"
#include "player/models/chat/ChatLines.h"
#include "player/models/chat/ChatSettingGroupDto.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/chat/ChatBlockRules.h"
#include "sdk/cloud/CloudPath.h"
#include "sdk/cloud/VantelCloud.h"
#include "services/chat/ChatService.h"
#include "session/QXVantelManager.h"
#include "session/chat/ChatCalls.h"
#include "session/chat/Community.h"
#include "session/guild/GuildCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ChatRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

using vantel::ChatDto;
using vantel::ChatType;
using enum vantel::ChatType;

constexpr TextId WELCOME_LABEL_TEXT{11800};
constexpr TextId WELCOME_TEXT{11830};
constexpr int WELCOME_AVATAR = 0;
constexpr int MINI_CHAT_LINES = 10;
constexpr const char* STREAM_PATH = "{0}/chat/{1}/stream";

Resettable<std::unique_ptr<PhotonChatManager>> instance;

bool IsNotice(ChatType type) {
    return type == ServerNotice || type == WorldNotice;
}

/// The sending client writes the time, and every screen of the chat shows it; a line whose time cannot be
/// read is dropped as it arrives, so it never breaks another player's chat.
bool HasReadableTime(const ChatDto& line) {
    return DateTime::TryParse(line.sendTimeIsoString).has_value();
}

/// History lines are rebuilt whatever the notice switch says; live ones only while it is on, and a live
/// world notice of a find keeps its text.
ChatDto& MigrateHistoryLine(ChatDto& line) {
    switch (line.chatType) {
        case ServerSystem:
        case WorldSystem:
            return ChatLines::MigrationSystemDto(line);
        case PVPServer:
        case PVPGuild:
            return ChatLines::MigrationPVPSystemDto(line);
        case HelpServer:
        case HelpGuild:
        case HelpShockTroop:
            return ChatLines::MigrationHelpSystemDto(line);
        case GuildSystem:
            return ChatLines::MigrationGuildSystemDto(line);
        case ShockTroopSystem:
            return ChatLines::MigrationShockTroopSystemDto(line);
        default:
            return line;
    }
}

}  // namespace

PhotonChatManager::~PhotonChatManager() {
    // The stream's listener holds this manager.
    if (isListening) {
        ChatService::Current().Disconnect();
    }
}

PhotonChatManager& PhotonChatManager::Instance() {
    if (!*instance) {
        *instance = std::make_unique<PhotonChatManager>();
    }
    return **instance;
}

Task<> PhotonChatManager::Start() {
    isInitialized = false;
    const vantel::ChatConstData& limits = CommonGame::ChatConst();
    // The chat keeps at least one line, so a table without a limit keeps the one before.
    if (limits.maxChatSlotAmount >= 1) {
        *CommonGame::MAX_CHAT_SLOT_AMOUNT = limits.maxChatSlotAmount;
    }
    *CommonGame::MIN_LEVEL_FOR_CHATTING = limits.minLvelForChatting;

    co_await WaitUntil([] {
        return UserInfoManager::Instance().Character().GetUserLevel() >= *CommonGame::MIN_LEVEL_FOR_CHATTING;
    });
    chatState = ChatConnectState::Ready;
    WelcomeLine();
    // The guild's lines are sent and filtered by the guild id that this brings.
    co_await QXVantelManager::Instance().Of<GuildCalls>().AsyncGetMyGuildInfo();
    serverId = QXVantelManager::Instance().CharacterServer();
}

void PhotonChatManager::WelcomeLine() {
    if (QXVantelManager::Instance().IsTester()) {
        return;
    }
    const int server = QXVantelManager::Instance().CharacterServer();
    const ChatDto welcome{.fromServerId = server,
                          .toServerId = server,
                          .fromNickname = Localization::Dev(WELCOME_LABEL_TEXT),
                          .avatarId = WELCOME_AVATAR,
                          .msg = Localization::Dev(WELCOME_TEXT),
                          .chatType = ServerSystem,
                          .sendTimeIsoString = Clock::UtcNow().ToString("o")};
    OnGetMessageRecent.Emit(welcome);
}

bool PhotonChatManager::IsChattingSystemService() const {
    return CommonGame::ChatConst().isChattingSystemService > 0;
}

bool PhotonChatManager::IsItemNoticeSystemService() const {
    return CommonGame::ChatConst().isItemSummonNoticeService > 0;
}

bool PhotonChatManager::isChatBanUser() const {
    const DateTime now = TimeManager::ServerTimeKstNow();
    return banStartTime < now && now < banEndTime;
}

void PhotonChatManager::TryConnect(std::function<void()> callback) {
    if (chatState != ChatConnectState::Ready && chatState != ChatConnectState::Disconnected) {
        return;
    }
    onConnect = std::move(callback);
    isListening = true;
    const QXVantelManager& session = QXVantelManager::Instance();
    ChatService::Current().Connect({.url = session.Cloud()->UrlOf(vantel::CloudPath(STREAM_PATH)),
                                    .accessToken = [] { return QXVantelManager::Instance().AccessToken(); }},
                                   {.onConnected = [this] { OnConnected(); },
                                    .onDisconnected = [this] { OnDisconnected(); },
                                    .onMessage = [this](const std::string& json) { OnMessage(json); }});
}

/// Also while the stream opens or waits to open again, which would otherwise go on after the window closed.
void PhotonChatManager::TryDisconnect(std::function<void()> callback) {
    if (!isListening) {
        return;
    }
    isListening = false;
    onConnect = nullptr;
    onDisconnect = std::move(callback);
    ChatService::Current().Disconnect();
}

void PhotonChatManager::OnConnected() {
    isInitialized = true;
    [[maybe_unused]] const Task<> connecting = FinishConnect(++connectionCount);
}

Task<> PhotonChatManager::FinishConnect(int connection) {
    // Without its history the chat still opens, on the lines that come from now on; else the window waits
    // for a connection that never finishes.
    try {
        co_await RefreshChattingMessage();
    } catch (const Error&) {
        // The refresh emptied the list before it asked.
    }
    // A stream that dropped meanwhile would leave the chat connected to nothing, refusing every new try.
    if (connection != connectionCount) {
        co_return;
    }
    chatState = ChatConnectState::Connected;
    if (const std::function<void()> callback = std::exchange(onConnect, nullptr)) {
        callback();
    }
    if (chatDtoQueue && !chatDtoQueue->IsEmpty()) {
        OnGetMessageRecent.Emit(chatDtoQueue->PeekLast());
    }
}

void PhotonChatManager::OnDisconnected() {
    ++connectionCount;
    chatState = ChatConnectState::Disconnected;
    if (const std::function<void()> callback = std::exchange(onDisconnect, nullptr)) {
        callback();
    }
}

void PhotonChatManager::SendMessage(ChatDto dto) {
    if (chatState != ChatConnectState::Connected || !isInitialized || !IsChattingSystemService()) {
        return;
    }
    [[maybe_unused]] const Task<vantel::ResponseChatSaveDtoWrap> posted =
        QXVantelManager::Instance().Of<ChatCalls>().PostSendChatMessage(std::move(dto));
}

bool PhotonChatManager::IsHidden(const ChatDto& line) const {
    return UserInfoManager::Instance().ChatBlocks().IsBlockChatUser(line.fromCharacterId,
                                                                    line.fromNickname) ||
           ChatLines::IsBlockShow(line);
}

bool PhotonChatManager::IsOutsideMyGroups(const ChatDto& line) const {
    const QXVantelManager& session = QXVantelManager::Instance();
    if (vantel::IsGuildChatType(line.chatType)) {
        return line.guildId != session.GuildId();
    }
    if (vantel::IsShockTroopChatType(line.chatType)) {
        return line.shockTroopId != session.ShockTroopId();
    }
    return false;
}

void PhotonChatManager::OnMessage(const std::string& json) {
    try {
        ChatDto line = Json::Parse<ChatDto>(json);
        if (line.toServerId != serverId || !HasReadableTime(line) || IsHidden(line) ||
            IsOutsideMyGroups(line)) {
            return;
        }
        if (IsItemNoticeSystemService()) {
            if (IsNotice(line.chatType)) {
                UINoticeManager::ShowDefaultNotice(line.msg);
            }
            ChatLines::ChangeFilterBannedMessage(MigrationByChatDto(line));
        }
        AddChatDto(line);
        OnGetMessageAll.Emit(*chatDtoQueue);
        OnGetMessageRecent.Emit(line);
    } catch (const Error&) {
        // A line that cannot be read is dropped alone.
    }
}

ChatDto& PhotonChatManager::MigrationByChatDto(ChatDto& dto) const {
    if (!IsItemNoticeSystemService() || dto.chatType == WorldSystem) {
        return dto;
    }
    return MigrateHistoryLine(dto);
}

void PhotonChatManager::AddChatDto(ChatDto dto) {
    if (!chatDtoQueue) {
        chatDtoQueue.emplace(*CommonGame::MAX_CHAT_SLOT_AMOUNT);
    }
    chatDtoQueue->Enqueue(std::move(dto));
}

/// An empty or unreadable time leaves the one before, so that it never breaks the history. The window comes
/// in UTC, and is kept in Korean time.
void PhotonChatManager::UpdateBanWindow(const vantel::ResponsePreviousChatMessageDtoGroup& group) {
    if (const std::optional<DateTime> start = DateTime::TryParse(group.startTime)) {
        banStartTime = GameExtensions::ConvertUtcToKST(*start);
    }
    if (const std::optional<DateTime> end = DateTime::TryParse(group.endTime)) {
        banEndTime = GameExtensions::ConvertUtcToKST(*end);
    }
}

Task<> PhotonChatManager::RefreshChattingMessage() {
    chatDtoQueue.reset();
    const std::optional<vantel::ResponsePreviousChatMessageDtoGroup> group =
        co_await QXVantelManager::Instance().Of<ChatCalls>().GetPreviousChatMessage({}, -1);
    if (!group) {
        throw Error("The chat history has no list");
    }
    UpdateBanWindow(*group);
    for (auto entry = group->messages.rbegin(); entry != group->messages.rend(); ++entry) {
        try {
            ChatDto line = Json::Parse<ChatDto>(entry->message);
            ChatLines::ChangeFilterBannedMessage(line);
            if (HasReadableTime(line) && !IsHidden(line)) {
                AddChatDto(MigrateHistoryLine(line));
            }
        } catch (const Error&) {
            // Any sender's text ends up here: one that cannot be read is dropped alone, as a live one is.
        }
    }
}

Task<> PhotonChatManager::UpdateMiniChattingMessage() {
    if (!chatDtoQueue) {
        chatDtoQueue.emplace(*CommonGame::MAX_CHAT_SLOT_AMOUNT);
    }
    const std::optional<vantel::ResponsePreviousChatMessageDtoGroup> group =
        co_await QXVantelManager::Instance().Of<ChatCalls>().GetPreviousChatMessage({}, MINI_CHAT_LINES);
    if (!group) {
        co_return;
    }
    UpdateBanWindow(*group);
    for (const vantel::ResponsePreviousChatMessageDto& entry : group->messages) {
        try {
            ChatDto line = Json::Parse<ChatDto>(entry.message);
            if (!HasReadableTime(line) || IsHidden(line) || !ChatSettingGroupDto::IsChatActive(line)) {
                continue;
            }
            ChatLines::ChangeFilterBannedMessage(MigrationByChatDto(line));
            OnGetMessageRecent.Emit(line);
            co_return;
        } catch (const Error&) {
            // As in the refresh, a line that cannot be read is passed over.
        }
    }
}

}  // namespace ember
