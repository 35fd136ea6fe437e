#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/platform/HttpMessages.h"

namespace ember {

/// Where the game's chat stream is and who it is for.
struct ChatStreamAddress {
    std::string url;
    /// The login token: the server reads the reader from it, never from the game.
    std::string accessToken;
};

/// What the chat's realtime connection tells, always on the main thread.
struct ChatListener {
    std::function<void()> onConnected;
    std::function<void()> onDisconnected;
    /// A line's JSON, which the server has stamped and routed to this reader.
    std::function<void(const std::string&)> onMessage;
};

/// The realtime chat: lines pushed to the game while it is connected. The game sends through the chat
/// routes, and the server pushes each line to those who may read it, the sender included.
class ChatService {
public:
    virtual ~ChatService() = default;

    /// The one that is installed; the local stand-in until another is.
    static ChatService& Current();
    static ChatService& Install(std::unique_ptr<ChatService> service);

    /// Replaces any earlier connection, whose listener hears no more.
    virtual void Connect(ChatStreamAddress address, ChatListener listener) = 0;
    virtual void Disconnect() = 0;
};

/// Reads the backend's stream of server-sent events over the game's own transport. The transport's thread
/// waits on the socket, so an open stream costs the frames nothing.
class EventStreamChatService : public ChatService {
public:
    EventStreamChatService();
    ~EventStreamChatService() override;

    void Connect(ChatStreamAddress address, ChatListener listener) override;
    void Disconnect() override;

private:
    struct Connection;

    static Task<> Listen(HttpRequest request, std::shared_ptr<Connection> connection);

    std::shared_ptr<Connection> connection;
    Task<> listening;
};

}  // namespace ember
