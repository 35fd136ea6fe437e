#include "backend/framework/Messages.h"

#include "engine/json/Json.h"
#include "sdk/web/ResponseRecords.h"

namespace ember::backend {

Response Response::File(std::string bytes) {
    return {.body = std::move(bytes), .type = BodyType::File};
}

Response Response::Page(std::string html) {
    return {.body = std::move(html), .type = BodyType::Page};
}

Response Response::Png(std::string bytes) {
    return {.body = std::move(bytes), .type = BodyType::Png};
}

Response Response::Stylesheet(std::string css) {
    return {.body = std::move(css), .type = BodyType::Stylesheet};
}

std::string SourceOf(std::string_view remoteAddress) {
    constexpr std::string_view IPV4_LOOPBACK = "127.";
    constexpr std::string_view IPV6_LOOPBACK = "::1";
    constexpr std::string_view MAPPED_IPV4 = "::ffff:";
    constexpr std::string_view LOOPBACK = "loopback";
    std::string_view address = remoteAddress;
    if (address.starts_with(MAPPED_IPV4)) {
        address.remove_prefix(MAPPED_IPV4.size());
    }
    const bool isLoopback = address.starts_with(IPV4_LOOPBACK) || address == IPV6_LOOPBACK;
    return std::string(isLoopback ? LOOPBACK : remoteAddress);
}

Response Response::Refused(Status status, std::string reason) {
    const vantel::Exception409 error{.code = static_cast<int>(status), .systemMessage = std::move(reason)};
    return {.status = status, .body = Json::Write(vantel::Vantel409Exception{error})};
}

}  // namespace ember::backend
