#include "backend/framework/Route.h"
#include "backend/routes/Characters.h"
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "sdk/cloud/invitation/InvitationRecords.h"

// The invitation status that every start reads. Each character's code is made from its id, so that it needs
// no table; this backend links no codes and pays no invitation rewards.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

constexpr const char* INVITE_CODE_PATTERN = "EMBER{0:D6}";
/// How long a new player may link another's code.
constexpr double LINK_DAYS = 7;

ResponseGetFriendInvite GetFriendInvite(Call& call) {
    const Character character = Characters::Find(call, call.characterId).value();
    return {
        .inviteCode = Format(INVITE_CODE_PATTERN, call.characterId),
        .linkLimitDate = DateTime::Parse(character.createdTime).AddDays(LINK_DAYS).ToString("o"),
    };
}

const Route ROUTES[] = {
    {GET, "/invitation/{character}", Access::OwnCharacter, GetFriendInvite},
};

}  // namespace
}  // namespace ember::backend
