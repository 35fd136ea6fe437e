#include "backend/framework/HttpServer.h"

#include <httplib.h>

#include <future>

#include "backend/framework/HeadGuard.h"
#include "engine/base/Clock.h"
#include "sdk/web/Wire.h"

// The resolver's header, which the library includes, defines this name.
#undef DELETE

namespace ember::backend {
namespace {

/// A client that is slow to send its request holds a thread until it falls behind its pace, and only half
/// of them may; the calls still take turns at the database.
constexpr size_t CALL_THREADS = 32;
/// The hub opens no more streams than these threads beside the calls'.
constexpr size_t THREAD_COUNT = CALL_THREADS + HttpServer::MAX_STREAMS;
/// Far above the largest save, and counted as the bytes arrive, so that neither a chunked body nor a
/// declared length gets past it.
constexpr size_t MAX_BODY_SIZE = HttpServer::MAX_BODY_SIZE;
/// The game sends its bodies as they are. A compressed one could unpack to any size.
constexpr const char* ENCODING_HEADER = "Content-Encoding";
constexpr std::string_view NO_ENCODING = "identity";
constexpr const char* LENGTH_HEADER = "Content-Length";
constexpr time_t SILENT_CLIENT_SECONDS = 1;
/// Connections that wait for a thread cost only their socket.
constexpr int LISTEN_BACKLOG = 1024;
constexpr std::chrono::microseconds START_POLL{100};

constexpr const char* EVERY_PATH = ".*";
// With the charset the library leaves the body uncompressed. On loopback that would only cost time.
constexpr const char* JSON_TYPE = "application/json; charset=utf-8";
constexpr const char* FILE_TYPE = "application/octet-stream";
constexpr const char* PAGE_TYPE = "text/html; charset=utf-8";
constexpr const char* PNG_TYPE = "image/png";
constexpr const char* STYLESHEET_TYPE = "text/css; charset=utf-8";
constexpr const char* EVENT_STREAM_TYPE = "text/event-stream";

const char* MediaTypeOf(BodyType type) {
    switch (type) {
        case BodyType::Json:
            return JSON_TYPE;
        case BodyType::File:
            return FILE_TYPE;
        case BodyType::Page:
            return PAGE_TYPE;
        case BodyType::Png:
            return PNG_TYPE;
        case BodyType::Stylesheet:
            return STYLESHEET_TYPE;
        case BodyType::EventStream:
            return EVENT_STREAM_TYPE;
    }
    return FILE_TYPE;
}

/// In place of the library's SO_REUSEPORT, under which two backends would share one port's requests.
void AllowQuickRebind(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

Request RequestOf(HttpMethod method, const httplib::Request& arrived) {
    return {
        .method = method,
        .path = arrived.path,
        .query = {arrived.params.begin(), arrived.params.end()},
        .authorization = arrived.get_header_value(vantel::Wire::HEADER_AUTHORIZATION_KEY),
        .signature = arrived.get_header_value(vantel::Wire::HEADER_HMAC_KEY),
        .remoteAddress = SourceOf(arrived.remote_addr),
        .installation = arrived.get_header_value(vantel::Wire::HEADER_INSTALLATION_KEY),
        .declaredBodyLength = arrived.has_header(LENGTH_HEADER)
                                  ? std::optional(arrived.get_header_value<uint64_t>(LENGTH_HEADER))
                                  : std::nullopt,
    };
}

/// Absent when the body is longer than the limit, or broken off. A body of a declared length takes its room
/// at once, which growing as it came would take nearly twice over.
std::optional<std::string> ReadBody(const httplib::ContentReader& reader, size_t limit,
                                    uint64_t declaredLength) {
    std::string body;
    body.reserve(std::min<uint64_t>(declaredLength, limit));
    const bool isWhole = reader([&](const char* data, size_t length) {
        if (body.size() + length > limit) {
            return false;
        }
        body.append(data, length);
        return true;
    });
    return isWhole ? std::optional(std::move(body)) : std::nullopt;
}

/// Reads the body at most once, and refuses one whose declared length is over the limit without reading it.
class ArrivingBody {
public:
    ArrivingBody(const httplib::Request& arrived, const httplib::ContentReader& reader)
        : declaredLength(arrived.get_header_value<uint64_t>(LENGTH_HEADER)), reader(reader) {}

    std::optional<std::string> Read(size_t limit) {
        if (std::exchange(isRead, true)) {
            throw Error("A body is read once");
        }
        if (declaredLength > limit) {
            return std::nullopt;
        }
        HeadGuard::BeginBody();
        std::optional<std::string> body = ReadBody(reader, std::min(limit, MAX_BODY_SIZE), declaredLength);
        HeadGuard::NoteArrived();
        return body;
    }

private:
    uint64_t declaredLength;
    const httplib::ContentReader& reader;
    bool isRead = false;
};

std::optional<Status> RefusalOfHead(const httplib::Request& arrived) {
    const std::string encoding = arrived.get_header_value(ENCODING_HEADER);
    if (!encoding.empty() && encoding != NO_ENCODING) {
        return Status::UnsupportedMediaType;
    }
    if (arrived.get_header_value<uint64_t>(LENGTH_HEADER) > MAX_BODY_SIZE) {
        return Status::PayloadTooLarge;
    }
    return std::nullopt;
}

httplib::Server::HandlerResponse RefuseByHead(const httplib::Request& arrived, httplib::Response& out) {
    const std::optional<Status> refusal = RefusalOfHead(arrived);
    if (!refusal) {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    out.status = static_cast<int>(*refusal);
    return httplib::Server::HandlerResponse::Handled;
}

httplib::ContentProviderWithoutLength StreamProvider(std::function<bool(const StreamWriter&)> stream) {
    return [stream = std::move(stream)](size_t, httplib::DataSink& sink) {
        const StreamWriter write{
            .write = [&sink](std::string_view piece) { return sink.write(piece.data(), piece.size()); },
            .isConnected = [&sink] { return sink.is_writable(); },
        };
        if (!stream(write)) {
            sink.done();
        }
        return true;
    };
}

void Send(const Response& response, httplib::Response& out, TimeSpan clockAhead) {
    out.status = static_cast<int>(response.status);
    // The game sets its clock by this.
    out.set_header("Date", (Clock::UtcNow() + clockAhead).ToString("r"));

    const char* type = MediaTypeOf(response.type);
    if (response.stream) {
        out.set_chunked_content_provider(type, StreamProvider(response.stream));
    } else if (response.isDropped) {
        out.set_content_provider(response.body.size(), type,
                                 [](size_t, size_t, httplib::DataSink&) { return false; });
    } else {
        out.set_content(response.body, type);
    }
}

httplib::Server::Handler Adapt(HttpMethod method, const HttpServer::Handler& handler, TimeSpan clockAhead) {
    return [method, handler, clockAhead](const httplib::Request& arrived, httplib::Response& out) {
        HeadGuard::NoteArrived();
        Request request = RequestOf(method, arrived);
        const BodyReader noBody = [](size_t) { return std::optional<std::string>(std::string()); };
        Send(handler(request, noBody), out, clockAhead);
    };
}

httplib::Server::HandlerWithContentReader AdaptWithBody(HttpMethod method, const HttpServer::Handler& handler,
                                                        TimeSpan clockAhead) {
    return [method, handler, clockAhead](const httplib::Request& arrived, httplib::Response& out,
                                         const httplib::ContentReader& reader) {
        // The head is in; the body arrives when the handler asks for it, and owes its pace from then.
        HeadGuard::NoteArrived();
        Request request = RequestOf(method, arrived);
        ArrivingBody body(arrived, reader);
        Send(handler(request, [&body](size_t limit) { return body.Read(limit); }), out, clockAhead);
    };
}

}  // namespace

struct HttpServer::Parts {
    std::unique_ptr<httplib::Server> server = HeadGuard::MakeServer(THREAD_COUNT);
    std::future<void> listening;
    /// The listening socket, once bound.
    socket_t socket = INVALID_SOCKET;

    /// The library listens with a backlog of a handful, so a client that connects again and again would fill
    /// it, and an honest game's connection would wait a second for the kernel to try again. Listening again
    /// on a bound socket only changes its backlog.
    std::optional<int> Listening(std::optional<int> port) const {
        if (port) {
            listen(socket, LISTEN_BACKLOG);
        }
        return port;
    }
};

HttpServer::HttpServer(Handler handler, TimeSpan clockAhead) : parts(std::make_unique<Parts>()) {
    httplib::Server& server = *parts->server;
    server.set_socket_options([&parts = *parts](socket_t socket) {
        AllowQuickRebind(socket);
        parts.socket = socket;
    });
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(MAX_BODY_SIZE);
    server.set_pre_routing_handler(RefuseByHead);

    // A stop waits for idle connections, and on loopback a new one costs next to nothing.
    server.set_keep_alive_max_count(1);
    server.set_keep_alive_timeout(SILENT_CLIENT_SECONDS);

    // A request with a body takes the reader's way, and one without the plain one.
    server.Get(EVERY_PATH, Adapt(HttpMethod::GET, handler, clockAhead));
    server.Post(EVERY_PATH, Adapt(HttpMethod::POST, handler, clockAhead));
    server.Post(EVERY_PATH, AdaptWithBody(HttpMethod::POST, handler, clockAhead));
    server.Put(EVERY_PATH, Adapt(HttpMethod::PUT, handler, clockAhead));
    server.Put(EVERY_PATH, AdaptWithBody(HttpMethod::PUT, handler, clockAhead));
    server.Patch(EVERY_PATH, Adapt(HttpMethod::PATCH, handler, clockAhead));
    server.Patch(EVERY_PATH, AdaptWithBody(HttpMethod::PATCH, handler, clockAhead));
    server.Delete(EVERY_PATH, Adapt(HttpMethod::DELETE, handler, clockAhead));
    server.Delete(EVERY_PATH, AdaptWithBody(HttpMethod::DELETE, handler, clockAhead));
}

HttpServer::~HttpServer() {
    parts->server->stop();
    if (parts->listening.valid()) {
        parts->listening.wait();
    }
}

std::optional<int> HttpServer::Bind(int port) {
    if (port != ANY_PORT) {
        return parts->Listening(parts->server->bind_to_port(HOST, port) ? std::optional(port) : std::nullopt);
    }
    const int chosen = parts->server->bind_to_any_port(HOST);
    return parts->Listening(chosen > 0 ? std::optional(chosen) : std::nullopt);
}

void HttpServer::Start() {
    httplib::Server& server = *parts->server;
    parts->listening = std::async(std::launch::async, [&server] { server.listen_after_bind(); });

    // The library ignores a stop that comes before it runs.
    while (!server.is_running()) {
        if (parts->listening.wait_for(START_POLL) == std::future_status::ready) {
            throw Error("The local backend could not start listening");
        }
    }
}

}  // namespace ember::backend
