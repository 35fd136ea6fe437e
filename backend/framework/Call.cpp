#include "backend/framework/Call.h"

#include "engine/base/Parse.h"
#include "engine/base/Strings.h"
#include "engine/json/ExactJson.h"
#include "engine/json/Fields.h"

namespace ember::backend {
namespace {

/// What a call that takes no body reads, so that a key there is refused as in any other body.
struct NoBody {
    void Describe(Fields&) {}
};

int NumberOf(const std::string& name, const std::string& text) {
    const std::optional<int> number = TryParseInt(text);
    Require(number.has_value(), name + " is not a number");
    return *number;
}

}  // namespace

int Call::PathInt(const std::string& name) const {
    return NumberOf(name, Path(name));
}

const std::string& Call::Query(const std::string& name) const {
    Require(request.query.contains(name), name + " is missing");
    return request.query.at(name);
}

int Call::QueryInt(const std::string& name) const {
    return NumberOf(name, Query(name));
}

void ReadRequestBody(std::string_view body, ValueRef record) {
    Require(TrimView(body).starts_with('{'), "The body is not a JSON object");
    try {
        Json::ReadExactly(body, record);
    } catch (const ParseError&) {
        // The reader's own message quotes the body, which may hold a key or a save.
        throw Refusal(Status::BadRequest, "The body is not what this call takes");
    }
}

void RequireNoBody(std::string_view body) {
    if (!IsBlank(body)) {
        NoBody none;
        ReadRequestBody(body, none);
    }
}

}  // namespace ember::backend
