#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Errors.h"

namespace ember {

NAMED_ENUM(HttpMethod, GET, POST, PUT, PATCH, DELETE);

/// Headers in the order in which they were added. Names match whatever their case.
class HttpHeaders {
public:
    struct Entry {
        std::string name;
        std::string value;
    };

    /// Throws ArgumentError for a line break, which would let a value pose as further headers.
    void Add(std::string name, std::string value);

    std::optional<std::string> Find(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::GET;
    std::string url;
    HttpHeaders headers;
    std::string body;
    /// For the whole transfer. Without one it goes on for as long as anything arrives.
    std::optional<float> timeoutSeconds;
    /// For a stream: takes each piece of the body as it arrives, on the transport's thread, and the response
    /// then has no body. Such a transfer is not outside work that the frames wait for, since it lasts for as
    /// long as its connection.
    std::function<void(std::string_view)> onReceive;
};

enum class HttpResult {
    Success,
    /// No answer came: no connection, a certificate that is not trusted, or the time-out.
    ConnectionError,
    /// The answer's status is not 2xx.
    ProtocolError,
    /// The answer could not be unpacked, or is too large.
    DataProcessingError,
};

struct HttpResponse {
    HttpResult result = HttpResult::Success;
    /// 0 when no answer came.
    int status = 0;
    HttpHeaders headers;
    std::string body;
    /// What went wrong; empty on success.
    std::string error;

    static HttpResponse Answered(int status, std::string body);
    static HttpResponse Failed(HttpResult result, std::string error);

    bool IsSuccess() const { return result == HttpResult::Success; }

    /// Throws HttpError unless the transfer succeeded.
    void RequireSuccess() const;
};

/// A transfer failed. The message never holds the answer's body.
struct HttpError : Error {
    explicit HttpError(const HttpResponse& response);

    HttpResult result;
    int status;
};

}  // namespace ember
