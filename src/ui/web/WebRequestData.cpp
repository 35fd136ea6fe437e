/*
 * Names the JSON fields of the request and response bases, and picks the path for a request type.
 */
#include "ui/web/WebRequestData.h"

#include "engine/json/Fields.h"

namespace ember::web {

void RequestBase::Describe(Fields& f) {
    f("Version", Version);
}

void ResponseBase::Describe(Fields& f) {
    f("ErrorCode", ErrorCode);
}

std::string WebRequestData::GetUrl() const {
    return Type == ProtocolType::Test ? "test/" : "";
}

}  // namespace ember::web
