/*
 * Answers the routes that load a character's data: either its currencies and nickname alone, or
 * the login answer, which starts from the same data and is then announced for other features to
 * fill in.
 */
#include "backend/common/Integrated.h"

#include "backend/common/Currencies.h"
#include "backend/common/Nicknames.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

ServerDataWrapper GetServerData(Call& call) {
    const Nickname nickname = Nicknames::Of(call, call.characterId);
    return {
        .currency = Currencies::Of(call, call.characterId),
        .freeNicknameChangeCount = nickname.freeChangesUsed,
        .freeNicknameChangeLimit = Nicknames::FREE_CHANGES,
        .nickname = nickname.name,
    };
}

ResponseGetIntegrated GetIntegrated(Call& call) {
    ResponseGetIntegrated answer;
    answer.character = GetServerData(call);
    // Listeners write into `answer` through the reference that the announcement carries, so it
    // must go out before the return. `character` is already set when they run.
    Announce(call, IntegratedLoad{call.characterId, answer});
    return answer;
}

const Route ROUTES[] = {
    {GET, "/integrated/{character}", Access::OwnCharacter, GetIntegrated},
    {GET, "/character/{character}/data/integrated", Access::OwnCharacter, GetServerData},
    {PUT, "/character/{character}/data/initialSync", Access::OwnCharacter, GetServerData},
};

}  // namespace
}  // namespace ember::backend
