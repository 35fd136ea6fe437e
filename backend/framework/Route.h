#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/framework/Call.h"
#include "backend/framework/Registered.h"

namespace ember::backend {

/// What a caller must prove. Each level includes those before it.
enum class Access {
    Open,
    /// The body carries the SDK key's signature. A GET has neither.
    Signed,
    /// The bearer token is that of a login, also of a banned account: the game asks for the ban with this.
    AnyAccount,
    /// The bearer token is that of a login, and the account is not banned.
    Account,
    /// That account owns the `{character}` of the path.
    OwnCharacter,
};

/// One call that the backend serves. A `{name}` in the pattern takes any one step of a path, and a final
/// slash does not count. The handler takes the body as a record, if it wants it, and returns a record or a
/// `Response`:
///
///     const Route ROUTES[] = {
///         {GET, "/wing/{character}", Access::OwnCharacter, ListWings},
///         {PUT, "/wing/{character}/equip", Access::OwnCharacter, EquipWing},
///     };
class Route : public Registered<Route> {
public:
    template <class Reply>
    Route(HttpMethod method, std::string_view pattern, Access access, Reply (*handler)(Call&))
        : Route(method, pattern, access, Handler([handler](Call& call) { return Respond(handler(call)); })) {}

    template <class Reply, class Body>
    Route(HttpMethod method, std::string_view pattern, Access access, Reply (*handler)(Call&, const Body&))
        : Route(method, pattern, access, Handler([handler](Call& call) {
                    Body body;
                    call.ReadBody(body);
                    return Respond(handler(call, body));
                })) {}

    /// Absent when the request is not for this route.
    std::optional<PathValues> Match(HttpMethod requestMethod, const std::vector<std::string>& path) const;

    Access RequiredAccess() const { return access; }
    Response Serve(Call& call) const { return handler(call); }

private:
    using Handler = std::function<Response(Call&)>;

    Route(HttpMethod method, std::string_view pattern, Access access, Handler handler);

    static Response Respond(Response response) { return response; }

    template <FieldType Record>
    static Response Respond(const Record& record) {
        return {.body = Json::Write(record)};
    }

    HttpMethod method;
    std::vector<std::string> steps;
    Access access;
    Handler handler;
};

std::vector<std::string> StepsOf(std::string_view path);

}  // namespace ember::backend
