/*
 * Takes an HTTP request from its path to its handler's response, in stages that a caller runs one
 * after another. Matching picks a route and the values in its path; the head can then be admitted
 * before the body is prepared. Preparing checks the body and binds it into a handler, and serving
 * proves the access again on a fresh `Call` before it runs that handler. `Admit` is shared by the
 * head check and the serving, with `Proof` deciding whether the session's last use is written.
 * Failures leave as exceptions, so a stage that returns has passed.
 */
#include "backend/framework/Router.h"

#include "backend/common/Characters.h"
#include "backend/framework/Route.h"
#include "backend/routes/Accounts.h"
#include "backend/routes/Operators.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Settings.h"
#include "sdk/web/Wire.h"

namespace ember::backend {
namespace {

namespace Wire = vantel::Wire;

/// Where several routes fit, the one that spells out more of the path wins.
Router::Match FindRoute(const Request& request) {
    const std::vector<std::string> path = StepsOf(request.path);
    // Only a step that is exactly `..` is refused; one such as `a..b` goes on to the matching.
    Require(std::ranges::count(path, "..") == 0, "The path climbs");

    std::optional<Router::Match> best;
    for (const Route* route : Route::All()) {
        std::optional<PathValues> values = route->Match(request.method, path);
        // Fewer captured values mean more steps spelled out: a route with none beats one with a
        // single value. The comparison is strict, so on a tie the route that comes first in
        // `Route::All()` stays.
        if (values && (!best || values->size() < best->values.size())) {
            best = Router::Match{route, std::move(*values)};
        }
    }
    if (!best) {
        throw Refusal(Status::NotFound, "There is no such call");
    }
    return std::move(*best);
}

// Operator routes are ruled out by name, as their access is not a step on the ladder that the
// other levels climb.
bool IsSigned(const Request& request, Access access) {
    return access != Access::Operator && access >= Access::Signed && request.method != HttpMethod::GET;
}

void CheckSignature(const Settings& settings, const Request& request) {
    const std::string expected = Wire::Signature(request.body, Wire::SaltOf(settings.sdkKey));
    if (!Crypto::SecretsEqual(request.signature, expected)) {
        throw Refusal(Status::Unauthorized, "The signature is wrong");
    }
}

/// Whether proving the access keeps the login alive, or only looks.
enum class Proof {
    Look,
    Keep,
};

void IdentifyAccount(Call& call, Proof proof) {
    const std::string_view prefix = Wire::BEARER_PREFIX;
    const std::string& header = call.request.authorization;
    if (!header.starts_with(prefix)) {
        throw Refusal(Status::Unauthorized, "This call needs a login");
    }
    // The check above ensures that the header is at least as long as the prefix, so `substr`
    // cannot throw. A header that is the prefix alone gives an empty token, which goes to the
    // lookup like any other.
    const std::string token = header.substr(prefix.size());
    // `FindSession` writes the session's last use, while `LookUpSession` only reads, so a
    // connection that may not write needs `Look`.
    const std::optional<Session> session =
        proof == Proof::Keep ? Accounts::FindSession(call, token) : Accounts::LookUpSession(call, token);
    if (!session) {
        throw Refusal(Status::Unauthorized, "This call needs a login");
    }
    call.sessionId = session->id;
    call.accountId = session->accountId;
}

void RequireNotBanned(Call& call) {
    if (Accounts::IsBanned(call, call.accountId)) {
        throw Refusal(Status::Forbidden, "The account is banned");
    }
}

void IdentifyCharacter(Call& call) {
    const std::optional<vantel::Character> character = Characters::Find(call, call.PathInt("character"));
    // An unknown character and another account's get the same refusal, so the answer does not tell
    // which ids exist.
    if (!character || character->userId != call.accountId) {
        throw Refusal(Status::Forbidden, "The character is not this account's");
    }
    call.characterId = character->id;
}

// The levels add up, and the order matters: the ban check and the character check both read the
// `accountId` that `IdentifyAccount` stores in the call.
void Admit(Call& call, Access access, Proof proof) {
    if (access == Access::Operator) {
        Operators::Admit(call);
        return;
    }
    if (access >= Access::AnyAccount) {
        IdentifyAccount(call, proof);
    }
    // `AnyAccount` stops short of this, so a banned account can still ask `/user/ban/check` about
    // itself.
    if (access >= Access::Account) {
        RequireNotBanned(call);
    }
    if (access >= Access::OwnCharacter) {
        IdentifyCharacter(call);
    }
}

}  // namespace

Router::Match Router::Find(const Request& request) {
    return FindRoute(request);
}

int Router::AdmitHead(Context& context, const Request& request, const Match& match) {
    Call call{context, request, match.values};
    Admit(call, match.route->RequiredAccess(), Proof::Look);
    return call.accountId;
}

bool Router::NeedsTurnToAdmit(const Route& route) {
    return route.RequiredAccess() >= Access::AnyAccount;
}

Router::Prepared Router::Prepare(const Settings& settings, const Request& request, Match match) {
    const Route& route = *match.route;
    // Size comes first, so that an overlong body is neither hashed nor parsed. A body of exactly
    // the limit passes.
    if (request.body.size() > route.BodyLimit()) {
        throw Refusal(Status::PayloadTooLarge, "The body is longer than this call takes");
    }
    if (IsSigned(request, route.RequiredAccess())) {
        CheckSignature(settings, request);
    }
    return {.route = &route, .values = std::move(match.values), .handler = route.Prepare(request)};
}

Router::Prepared Router::Prepare(const Settings& settings, const Request& request) {
    return Prepare(settings, request, Find(request));
}

Response Router::Serve(Context& context, const Request& request, const Prepared& prepared) {
    Call call{context, request, prepared.values};
    // A call served apart reads over a connection that may change nothing; its login is kept after it.
    const bool isApart = prepared.route->ServedIn() == Turn::Apart;
    // An account banned between the head check and this turn is refused here.
    Admit(call, prepared.route->RequiredAccess(), isApart ? Proof::Look : Proof::Keep);
    return prepared.handler(call);
}

void Router::KeepLogin(Context& context, const Request& request, const Prepared& prepared) {
    // Routes below `AnyAccount` carry no login to keep, and operator routes are admitted without a
    // session.
    if (prepared.route->RequiredAccess() != Access::Operator &&
        prepared.route->RequiredAccess() >= Access::AnyAccount) {
        Call call{context, request, prepared.values};
        IdentifyAccount(call, Proof::Keep);
    }
}

}  // namespace ember::backend
