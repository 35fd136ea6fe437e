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

Response Response::Refused(Status status, std::string reason) {
    const vantel::Exception409 error{.code = static_cast<int>(status), .systemMessage = std::move(reason)};
    return {.status = status, .body = Json::Write(vantel::Vantel409Exception{error})};
}

}  // namespace ember::backend
