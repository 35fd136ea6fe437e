#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/containers/ArrayQueue.h"
#include "engine/async/Signal.h"
#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "sdk/cloud/chat/ChatRecords.h"

namespace ember {

enum class ChatConnectState {
    None = 0,
    Ready = 1,
    Connecting = 2,
    Connected = 3,
    Disconnected = 4
};

/// Connects the game to the backend's chat stream while the chat window is open (a dropped stream reconnects
/// by itself, and its history loads again), keeps the lines that arrive, and loads the history with the
/// player's chat-ban window. The server decides who reads a line: the stream is opened with the login token,
/// so a game hears only what its player may read.
class PhotonChatManager {
public:
    PhotonChatManager() = default;
    PhotonChatManager(const PhotonChatManager&) = delete;
    PhotonChatManager& operator=(const PhotonChatManager&) = delete;
    ~PhotonChatManager();

    static PhotonChatManager& Instance();

    /// Takes the chat's limits and waits for the level that chat needs. Without the limits chat stays off.
    Task<> Start();

    ChatConnectState ChatState() const { return chatState; }
    const ArrayQueue<vantel::ChatDto>* ChatDtoQueue() const {
        return chatDtoQueue ? &*chatDtoQueue : nullptr;
    }
    bool IsInitialized() const { return isInitialized; }

    bool IsChattingSystemService() const;
    bool IsItemNoticeSystemService() const;
    /// Between the ban's start and end in Korean time, both excluded.
    bool isChatBanUser() const;

    void TryConnect(std::function<void()> callback);
    void TryDisconnect(std::function<void()> callback);

    /// Posts the line; the server pushes it back to every reader, the sender included.
    void SendMessage(vantel::ChatDto dto);

    Task<> RefreshChattingMessage();
    Task<> UpdateMiniChattingMessage();

    /// Rebuilds the text of a system line by its kind, while the notices are served.
    vantel::ChatDto& MigrationByChatDto(vantel::ChatDto& dto) const;
    void AddChatDto(vantel::ChatDto dto);

    /// What arrives from the stream, as its JSON.
    void OnMessage(const std::string& json);

    /// A line of a blocked player, or one sent under a chat ban by another: never shown.
    bool IsHidden(const vantel::ChatDto& line) const;

    Signal<const ArrayQueue<vantel::ChatDto>&> OnGetMessageAll;
    Signal<const vantel::ChatDto&> OnGetMessageRecent;

    DateTime banStartTime;
    DateTime banEndTime;

private:
    void OnConnected();
    void OnDisconnected();
    /// Connected once the history has come, unless the stream of `connection` has ended meanwhile.
    Task<> FinishConnect(int connection);
    void UpdateBanWindow(const vantel::ResponsePreviousChatMessageDtoGroup& group);
    bool IsOutsideMyGroups(const vantel::ChatDto& line) const;
    void WelcomeLine();

    ChatConnectState chatState = ChatConnectState::None;
    std::function<void()> onConnect;
    std::function<void()> onDisconnect;
    std::optional<ArrayQueue<vantel::ChatDto>> chatDtoQueue;
    bool isInitialized = false;
    int serverId = 0;
    /// Counts the streams opened and ended, so that a history that comes after its stream's end is left.
    int connectionCount = 0;
    /// From the window's connect to its disconnect, through the drops and reconnects of the stream between.
    bool isListening = false;
};

}  // namespace ember
