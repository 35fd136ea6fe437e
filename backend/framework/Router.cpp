#include "backend/framework/Router.h"

#include "backend/framework/Route.h"
#include "backend/routes/Accounts.h"
#include "backend/routes/Characters.h"
#include "backend/routes/Operators.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Settings.h"
#include "sdk/web/Wire.h"

namespace ember::backend {
namespace {

namespace Wire = vantel::Wire;

struct Match {
    const Route* route;
    PathValues values;
};

/// Where several routes fit, the one that spells out more of the path wins.
Match FindRoute(const Request& request) {
    const std::vector<std::string> path = StepsOf(request.path);
    Require(std::ranges::count(path, "..") == 0, "The path climbs");

    std::optional<Match> best;
    for (const Route* route : Route::All()) {
        std::optional<PathValues> values = route->Match(request.method, path);
        if (values && (!best || values->size() < best->values.size())) {
            best = Match{route, std::move(*values)};
        }
    }
    if (!best) {
        throw Refusal(Status::NotFound, "There is no such call");
    }
    return std::move(*best);
}

void CheckSignature(const Call& call) {
    const std::string expected = Wire::Signature(call.request.body, Wire::SaltOf(call.settings.sdkKey));
    if (!Crypto::SecretsEqual(call.request.signature, expected)) {
        throw Refusal(Status::Unauthorized, "The signature is wrong");
    }
}

void IdentifyAccount(Call& call) {
    const std::string_view prefix = Wire::BEARER_PREFIX;
    const std::string& header = call.request.authorization;

    const std::optional<Session> session =
        header.starts_with(prefix) ? Accounts::FindSession(call, header.substr(prefix.size())) : std::nullopt;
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
    if (!character || character->userId != call.accountId) {
        throw Refusal(Status::Forbidden, "The character is not this account's");
    }
    call.characterId = character->id;
}

void Admit(Call& call, Access access) {
    if (access == Access::Operator) {
        Operators::Admit(call);
        return;
    }
    if (access >= Access::Signed && call.request.method != HttpMethod::GET) {
        CheckSignature(call);
    }
    if (access >= Access::AnyAccount) {
        IdentifyAccount(call);
    }
    if (access >= Access::Account) {
        RequireNotBanned(call);
    }
    if (access >= Access::OwnCharacter) {
        IdentifyCharacter(call);
    }
}

}  // namespace

Router::Prepared Router::Prepare(const Request& request) {
    Match match = FindRoute(request);
    return {
        .route = match.route, .values = std::move(match.values), .handler = match.route->Prepare(request)};
}

Response Router::Serve(Context& context, const Request& request, const Prepared& prepared) {
    Call call{context, request, prepared.values};
    Admit(call, prepared.route->RequiredAccess());
    return prepared.handler(call);
}

}  // namespace ember::backend
