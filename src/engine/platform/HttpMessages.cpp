/*
 * Builds and checks the values that pass between callers and a transport. A response carries its
 * failure as data, until RequireSuccess turns it into an HttpError.
 */
#include "engine/platform/HttpMessages.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace ember {
namespace {

constexpr int FIRST_SUCCESS_STATUS = 200;
constexpr int LAST_SUCCESS_STATUS = 299;

}  // namespace

void HttpHeaders::Add(std::string name, std::string value) {
    // Joining the two lets one search cover both.
    if ((name + value).find_first_of("\r\n") != std::string::npos) {
        throw ArgumentError(fmt::format("The header {} holds a line break", name));
    }
    entries.push_back({std::move(name), std::move(value)});
}

// When a name was added more than once, the earliest entry is the one found.
std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    for (const Entry& entry : entries) {
        if (EqualsIgnoreCase(entry.name, name)) {
            return entry.value;
        }
    }
    return std::nullopt;
}

// A status of 204 counts as success, while 304 becomes a ProtocolError. The body is kept either
// way, so a caller can still read what the server said.
HttpResponse HttpResponse::Answered(int status, std::string body) {
    HttpResponse response{.status = status, .body = std::move(body)};
    if (status < FIRST_SUCCESS_STATUS || status > LAST_SUCCESS_STATUS) {
        response.result = HttpResult::ProtocolError;
        response.error = fmt::format("The server answered with HTTP status {}", status);
    }
    return response;
}

HttpResponse HttpResponse::Failed(HttpResult result, std::string error) {
    // The status stays 0.
    return {.result = result, .error = std::move(error)};
}

void HttpResponse::RequireSuccess() const {
    if (!IsSuccess()) {
        throw HttpError(*this);
    }
}

HttpError::HttpError(const HttpResponse& response)
    : Error(response.error), result(response.result), status(response.status) {}

}  // namespace ember
