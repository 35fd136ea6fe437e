#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/platform/HttpMessages.h"

namespace ember {

/// Where the game's chat stream is and who it is for.
struct ChatStreamAddress {
    std::string url;
    /// The login token, which the server reads the reader from, never from the game. Read at each connection,
    /// so that a new login's token is taken; none once the session has logged out, which ends the stream's
    /// reconnecting.
    std::function<std::optional<std::string>()> accessToken;
};

/// What the chat's realtime connection tells, always on the main thread. A stream that ends by itself is
/// told as disconnected, and as connected again once it has reopened.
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

    /// Replaces any earlier connection, whose listener hears no more. A stream that the server or the network
    /// ends opens again by itself, after a wait, until `Disconnect` or the session's logout.
    virtual void Connect(ChatStreamAddress address, ChatListener listener) = 0;
    /// Ends the stream for good; the listener hears that it is disconnected.
    virtual void Disconnect() = 0;
};

/// Reads the backend's stream of server-sent events over the game's own transport. The transport's thread
/// waits on the socket, so an open stream costs the frames nothing. A stream that ends is opened again after
/// a wait that doubles with each try that never opened, up to a minute, and starts afresh once one has, so
/// that a backend that is down or full is not called in a loop and one that merely dropped the stream is soon
/// back.
class EventStreamChatService : public ChatService {
public:
    static constexpr double FIRST_RECONNECT_SECONDS = 1;
    static constexpr double LONGEST_RECONNECT_SECONDS = 60;

    EventStreamChatService();
    ~EventStreamChatService() override;

    void Connect(ChatStreamAddress address, ChatListener listener) override;
    void Disconnect() override;

private:
    struct Connection;

    static Task<> Listen(std::shared_ptr<Connection> connection);
    /// The next try's request; none once the session has logged out.
    static std::optional<HttpRequest> RequestOf(const std::shared_ptr<Connection>& connection);

    std::shared_ptr<Connection> connection;
    Task<> listening;
};

}  // namespace ember
