#include "services/chat/ChatService.h"

#include <atomic>

#include "engine/async/MainThread.h"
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

/// One stream's state, shared with the transport's thread; once ended, nothing more reaches the listener.
struct EventStreamChatService::Connection {
    ChatListener listener;
    CancellationSource cancel;
    std::atomic<bool> isEnded = false;
    bool isOpened = false;
    /// Only the transport's thread touches this.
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
        if (!std::exchange(isOpened, true)) {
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

/// A stream ends when its connection does, and a refused one at once.
Task<> EventStreamChatService::Listen(HttpRequest request, std::shared_ptr<Connection> connection) {
    try {
        co_await Http::Send(std::move(request), connection->cancel.Token());
    } catch (const OperationCanceled&) {
        co_return;
    }
    if (!connection->isEnded.exchange(true)) {
        connection->listener.onDisconnected();
    }
}

void EventStreamChatService::Connect(ChatStreamAddress address, ChatListener listener) {
    Disconnect();
    connection = std::make_shared<Connection>();
    connection->listener = std::move(listener);

    HttpRequest request{.url = std::move(address.url)};
    request.headers.Add(AUTHORIZATION_HEADER, BEARER_PREFIX + address.accessToken);
    request.headers.Add(ACCEPT_HEADER, EVENT_STREAM_TYPE);
    request.onReceive = [weak = std::weak_ptr(connection)](std::string_view piece) {
        if (const std::shared_ptr<Connection> self = weak.lock()) {
            self->Receive(piece, self);
        }
    };
    listening = Listen(std::move(request), connection);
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
