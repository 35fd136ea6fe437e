/*
 * Checks and routes the requests about a group's flags, and leaves the battles themselves to
 * FlagBattles. Where a request names a group, RequireOwnGroup tests it first; then FieldOf finds
 * the caller's group, brings its field up to date and hands it to the FlagBattles function that
 * answers. The group in a request is only compared, and the field is always chosen by the
 * character.
 */
#include "backend/common/PairedFights.h"
#include "backend/framework/Call.h"
#include "backend/framework/Route.h"
#include "backend/routes/FlagBattles.h"
#include "backend/routes/WorldBattleFieldShared.h"
#include "backend/routes/WorldBattleFields.h"

// The world battle field's flags, which belong to a group. Each call first plays the caller's group's map and
// its flags up to the clock. A group that is not the caller's is not the caller's to read or act in; the
// game names -1 while it holds no season.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

struct GroupBody {
    int groupId = 0;

    void Describe(Fields& f) { f.Required("groupId", groupId); }
};

struct GroupRegionBody {
    int groupId = 0;
    int region = 0;

    void Describe(Fields& f) {
        f.Required("groupId", groupId);
        f.Required("region", region);
    }
};

/// The caller's group's field, played up to now.
FlagBattles::Field FieldOf(Call& call) {
    // Taken from the character, so a request that names -1 still gets the field of the caller's
    // own group.
    const int group = WorldBattleFields::GroupOfCharacter(call, call.characterId);
    // The map is advanced before the flag field is fetched, and the flags after it, so the field
    // returned reflects both.
    WorldBattleFields::Advance(call, group);
    FlagBattles::Field field = FlagBattles::WorldBattleFieldOf(call, group);
    FlagBattles::Advance(call, field);
    return field;
}

// For a caller in group 3, the values 3 and -1 pass and 4 is refused.
void RequireOwnGroup(Call& call, int group) {
    const int own = WorldBattleFields::GroupOfCharacter(call, call.characterId);
    Require(group == own || group == -1, "Another group's flags");
}

ResponseGetBattleFieldFlagDetailAll DetailAll(Call& call) {
    // Stands before FieldOf, so a refused request does not play the field forward.
    RequireOwnGroup(call, call.QueryInt("groupId"));
    return FlagBattles::DetailAll(call, FieldOf(call), call.characterId);
}

ResponseGetBattleFieldFlagDetail Detail(Call& call) {
    RequireOwnGroup(call, call.QueryInt("groupId"));
    const int region = call.QueryInt("region");
    return FlagBattles::Detail(call, FieldOf(call), call.characterId, region);
}

BattleFieldFlagBattleStatusDto BattleStart(Call& call, const GroupRegionBody& body) {
    RequireOwnGroup(call, body.groupId);
    // FieldOf is an argument here, so it has finished before Start is entered and the battle
    // begins on an advanced field.
    return FlagBattles::Start(call, FieldOf(call), call.characterId, body.region);
}

// The body is the one that paired fights share and no group is checked; the field follows from the
// character alone.
ResponseBase BattleFinish(Call& call, const PairedFights::RecordFinishBody& body) {
    return FlagBattles::Finish(call, FieldOf(call), call.characterId, body);
}

ResponseBase Cancel(Call& call) {
    return FlagBattles::Cancel(call, FieldOf(call), call.characterId);
}

ResponseGetFlagBattleRecord Records(Call& call) {
    // Only a region is read from the query, and the records come from the caller's own group.
    const int region = call.QueryInt("region");
    return FlagBattles::Records(call, FieldOf(call), region);
}

ResponseGetBattleFieldFlagDetail DefenseOrder(Call& call, const GroupBody& body) {
    RequireOwnGroup(call, body.groupId);
    return FlagBattles::RaiseOrder(call, FieldOf(call), call.characterId);
}

const Route ROUTES[] = {
    {GET, "/world-battlefield-flag/{character}/detail/all", Access::OwnCharacter, DetailAll},
    {GET, "/world-battlefield-flag/{character}/detail", Access::OwnCharacter, Detail},
    {POST, "/world-battlefield-flag/{character}/battle/start", Access::OwnCharacter, BattleStart},
    {POST, "/world-battlefield-flag/{character}/battle/finish", Access::OwnCharacter, BattleFinish},
    {POST, "/world-battlefield-flag/{character}/defense/cancel", Access::OwnCharacter, Cancel},
    {GET, "/world-battlefield-flag/{character}/record", Access::OwnCharacter, Records},
    {POST, "/world-battlefield-flag/{character}/defense-order/increase", Access::OwnCharacter, DefenseOrder},
};

}  // namespace
}  // namespace ember::backend
