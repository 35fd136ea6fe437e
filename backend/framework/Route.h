#pragma once

#include <concepts>
#include <functional>
#include <memory>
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
    /// Apart from the levels: the operator's key, which no player's token stands for.
    Operator,
};

/// When a call is served.
enum class Turn {
    /// In its turn at the database, which it waits for, also while the world grows.
    Database,
    /// At once, on the caller's thread, also while another call or the world's growth holds the database:
    /// for a call that reads only what is fixed at the start or guarded apart, the published files and the
    /// settings. It must be open, since proving any access reads the database, and must not touch the
    /// database, the random source or the operator's announcements.
    AtOnce,
    /// On the caller's thread, after a turn at the database that only admits the caller, over a read-only
    /// connection of its own that sees the database as it was when the call began: for a long read, such as
    /// the operator's export or a board's long page, whose length then costs no one else. It must change
    /// nothing; a player's login is kept alive in a short turn once it has succeeded.
    Apart,
};

/// A body that reads itself with `static Body Prepare(const Request&)`, which may do all of the call's work
/// that needs no database: it runs before the call's turn, so however long it takes costs only its caller.
/// Such a body is an upload, which may be as long as the server takes any, and its reading and preparing is
/// heavy work, of which only a few run at once.
template <class Body>
concept SelfPreparing = requires(const Request& request) {
    { Body::Prepare(request) } -> std::same_as<Body>;
};

/// The game's other bodies are lists of ids and a chat line at most, a few kilobytes; the bound keeps what a
/// call reads before its turn, and how many values it holds, small whoever sends it.
constexpr size_t MAX_BODY_SIZE = 64 * 1024;
/// An upload's tables unpack to 8 MB of JSON at most, which the game sends packed, in far less; plain, with
/// its quotes escaped, the same fits in this.
constexpr size_t MAX_UPLOAD_BODY_SIZE = 16 * 1024 * 1024;

/// One call that the backend serves. A `{name}` in the pattern takes any one step of a path, and a final
/// slash does not count. The handler takes the body as a record, if it wants it, and returns a record or a
/// `Response`. The body is read before the call takes its turn at the database:
///
///     const Route ROUTES[] = {
///         {GET, "/wing/{character}", Access::OwnCharacter, ListWings},
///         {PUT, "/wing/{character}/equip", Access::OwnCharacter, EquipWing},
///     };
class Route : public Registered<Route> {
public:
    /// What serves a request once its turn has come.
    using Handler = std::function<Response(Call&)>;

    template <class Reply>
    Route(HttpMethod method, std::string_view pattern, Access access, Reply (*handler)(Call&),
          Turn turn = Turn::Database)
        : Route(method, pattern, access, turn, Preparer([handler](const Request& request) {
                    return PrepareWith(std::function<Handler()>([handler, &request] {
                        RequireNoBody(request.body);
                        return Handler([handler](Call& call) { return Respond(handler(call)); });
                    }));
                })) {}

    template <class Reply, class Body>
    Route(HttpMethod method, std::string_view pattern, Access access, Reply (*handler)(Call&, const Body&),
          Turn turn = Turn::Database)
        : Route(method, pattern, access, turn, Preparer([handler](const Request& request) {
                    return PrepareWith(std::function<Handler()>([handler, &request] {
                        auto body = std::make_shared<const Body>(ReadBodyOf<Body>(request));
                        return Handler([handler, body](Call& call) { return Respond(handler(call, *body)); });
                    }));
                })) {
        isHeavy = SelfPreparing<Body>;
    }

    /// Absent when the request is not for this route.
    std::optional<PathValues> Match(HttpMethod requestMethod, const std::vector<std::string>& path) const;

    Access RequiredAccess() const { return access; }
    Turn ServedIn() const { return turn; }

    /// Whether reading and preparing its body is heavy work: that of an upload.
    bool IsHeavy() const { return isHeavy; }
    /// The longest body that it takes: an upload's and the operator's restore may be long.
    size_t BodyLimit() const;

    HttpMethod Method() const { return method; }

    /// The pattern's steps, a `{name}` for each that takes any value.
    const std::vector<std::string>& Steps() const { return steps; }

    /// Reads the body outside the database's lock. A body that does not fit is refused only when the handler
    /// runs, after the caller's access has been checked.
    Handler Prepare(const Request& request) const { return prepare(request); }

private:
    using Preparer = std::function<Handler(const Request&)>;

    Route(HttpMethod method, std::string_view pattern, Access access, Turn turn, Preparer prepare);

    /// A handler that throws the refusal that preparing met.
    static Handler PrepareWith(const std::function<Handler()>& prepare);

    template <class Body>
    static Body ReadBodyOf(const Request& request) {
        if constexpr (SelfPreparing<Body>) {
            return Body::Prepare(request);
        } else {
            Body body;
            ReadRequestBody(request.body, body);
            return body;
        }
    }

    static Response Respond(Response response) { return response; }

    template <FieldType Record>
    static Response Respond(const Record& record) {
        return {.body = Json::Write(record)};
    }

    HttpMethod method;
    std::vector<std::string> steps;
    Access access;
    Turn turn;
    Preparer prepare;
    bool isHeavy = false;
};

std::vector<std::string> StepsOf(std::string_view path);

}  // namespace ember::backend
