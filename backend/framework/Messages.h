#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/HttpMessages.h"

namespace ember::backend {

enum class Status {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    PayloadTooLarge = 413,
    UnsupportedMediaType = 415,
    TooManyRequests = 429,
    InternalError = 500,
    Unavailable = 503,
};

/// A request as it arrived, with its path and query unescaped. A header that is missing is empty.
struct Request {
    HttpMethod method = HttpMethod::GET;
    std::string path;
    std::map<std::string, std::string> query;
    std::string authorization;
    std::string signature;
    std::string body;
    /// Where the request came from, for limits per client, as `SourceOf` tells it.
    std::string remoteAddress;
    /// The installation that the client names, which only a sign-up does; nothing checks it.
    std::string installation;
    /// The length that the head declares for the body; absent for a chunked one, whose end nobody knows
    /// before it comes.
    std::optional<uint64_t> declaredBodyLength;
};

/// The client that limits per client count a request's address as: any local process may connect from any
/// loopback address, so they are all one.
std::string SourceOf(std::string_view remoteAddress);

/// Reads the body of the request that is being served, once the checks that need only its head have passed,
/// so that a caller who may not make the call sends it in vain. Absent when the body is longer than the
/// limit, which it refuses without reading the rest, or is broken off. Empty for a request without a body.
using BodyReader = std::function<std::optional<std::string>(size_t limit)>;

/// How the body is to be read.
enum class BodyType {
    Json,
    File,
    /// A web page, for a browser.
    Page,
    /// A PNG picture, which a browser shows as it is.
    Png,
    /// The style sheet that web pages link.
    Stylesheet,
    /// Server-sent events, which go on for as long as the stream writes them.
    EventStream,
};

/// Writes the pieces of a streamed body.
struct StreamWriter {
    /// False once the client has gone.
    std::function<bool(std::string_view)> write;
    /// Whether the client is still there, without sending anything: a stream that waits for something to
    /// say asks this, so that a client that has gone frees its place at once.
    std::function<bool()> isConnected;

    bool operator()(std::string_view piece) const { return write(piece); }
};

struct Response {
    Status status = Status::Ok;
    std::string body;
    BodyType type = BodyType::Json;
    /// The connection ends before the body is sent.
    bool isDropped = false;
    /// In place of the body: runs on the server's thread after the call's transaction, outside its lock and
    /// budget, again and again until it returns false.
    std::function<bool(const StreamWriter&)> stream;

    static Response File(std::string bytes);
    static Response Page(std::string html);
    static Response Png(std::string bytes);
    static Response Stylesheet(std::string css);

    /// Has the body in which the client looks for the reason.
    static Response Refused(Status status, std::string reason);
};

}  // namespace ember::backend
