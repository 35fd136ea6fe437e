#include "services/chat/ChatService.h"

#include <algorithm>
#include <atomic>

#include "engine/async/MainThread.h"
#include "engine/async/Wait.h"
#include "engine/base/Resettable.h"
#include "engine/platform/Http.h"

namespace ember {
namespace {

constexpr const char* AUTHORIZATION_HEADER = "Authorization";
constexpr const char* BEARER_PREFIX = "Bearer ";
constexpr const char* ACCEPT_HEADER = "Accept";
constexpr const char* EVENT_STREAM_TYPE = "text/event-stream";
constexpr std::string_view FRAME_END = "\n\n";
constexpr std::string_view DATA_FIELD = "data: ";
/// A frame that never ends is no stream of ours.
constexpr size_t MAX_PENDING_BYTES = 64 * 1024;

Resettable<std::unique_ptr<ChatService>> installed;

}  // namespace

/// One connection's state, over all its tries, shared with the transport's thread; once ended, nothing more
/// reaches the listener.
struct EventStreamChatService::Connection {
    ChatStreamAddress address;
    ChatListener listener;
    CancellationSource cancel;
    std::atomic<bool> isEnded = false;
    /// Whether the try under way has opened its stream.
    std::atomic<bool> isOpened = false;
    /// Only the transport's thread touches this while a try is under way.
    std::string pending;

    void Tell(const std::function<void(Connection&)>& action, const std::shared_ptr<Connection>& self) {
        MainThread::Post([self, action] {
            if (!self->isEnded) {
                action(*self);
            }
        });
    }

    /// On the transport's thread.
    void Receive(std::string_view piece, const std::shared_ptr<Connection>& self) {
        if (pending.size() + piece.size() > MAX_PENDING_BYTES) {
            pending.clear();
            return;
        }
        pending.append(piece);
        size_t end = 0;
        while ((end = pending.find(FRAME_END)) != std::string::npos) {
            const std::string frame = pending.substr(0, end);
            pending.erase(0, end + FRAME_END.size());
            Frame(frame, self);
        }
    }

    void Frame(const std::string& frame, const std::shared_ptr<Connection>& self) {
        if (!isOpened.exchange(true)) {
            Tell([](Connection& connection) { connection.listener.onConnected(); }, self);
        }
        if (frame.starts_with(DATA_FIELD)) {
            Tell([line = frame.substr(DATA_FIELD.size())](
                     Connection& connection) { connection.listener.onMessage(line); },
                 self);
        }
    }
};

ChatService& ChatService::Current() {
    if (!*installed) {
        *installed = std::make_unique<EventStreamChatService>();
    }
    return **installed;
}

ChatService& ChatService::Install(std::unique_ptr<ChatService> service) {
    *installed = std::move(service);
    return **installed;
}

EventStreamChatService::EventStreamChatService() = default;

EventStreamChatService::~EventStreamChatService() {
    if (connection) {
        connection->isEnded = true;
        connection->cancel.Cancel();
    }
}

/// Each try ends when its connection does, and a refused one at once; the next waits the longer the more
/// tries in a row have never opened.
Task<> EventStreamChatService::Listen(std::shared_ptr<Connection> connection) {
    double wait = FIRST_RECONNECT_SECONDS;
    bool hasTried = false;
    try {
        while (std::optional<HttpRequest> request = RequestOf(connection)) {
            hasTried = true;
            co_await Http::Send(std::move(*request), connection->cancel.Token());
            if (connection->isEnded) {
                co_return;
            }
            connection->pending.clear();
            if (connection->isOpened.exchange(false)) {
                wait = FIRST_RECONNECT_SECONDS;
            }
            connection->listener.onDisconnected();
            co_await DelayRealtime(wait, connection->cancel.Token());
            wait = std::min(wait * 2, LONGEST_RECONNECT_SECONDS);
        }
    } catch (const OperationCanceled&) {
        co_return;
    }
    // Logged out. After a try the listener has heard of its drop already.
    if (!hasTried) {
        connection->listener.onDisconnected();
    }
}

std::optional<HttpRequest> EventStreamChatService::RequestOf(const std::shared_ptr<Connection>& connection) {
    const std::optional<std::string> token =
        connection->address.accessToken ? connection->address.accessToken() : std::nullopt;
    if (!token) {
        return std::nullopt;
    }
    HttpRequest request{.url = connection->address.url};
    request.headers.Add(AUTHORIZATION_HEADER, BEARER_PREFIX + *token);
    request.headers.Add(ACCEPT_HEADER, EVENT_STREAM_TYPE);
    request.onReceive = [weak = std::weak_ptr(connection)](std::string_view piece) {
        if (const std::shared_ptr<Connection> self = weak.lock()) {
            self->Receive(piece, self);
        }
    };
    return request;
}

void EventStreamChatService::Connect(ChatStreamAddress address, ChatListener listener) {
    Disconnect();
    connection = std::make_shared<Connection>();
    connection->address = std::move(address);
    connection->listener = std::move(listener);
    listening = Listen(connection);
}

void EventStreamChatService::Disconnect() {
    if (!connection) {
        return;
    }
    const std::shared_ptr<Connection> ended = std::exchange(connection, nullptr);
    if (!ended->isEnded.exchange(true)) {
        ended->cancel.Cancel();
        ended->listener.onDisconnected();
    }
}

}  // namespace ember
