/*
 * Answers the HTTP calls on a battle field's flags by handing each to FlagBattles. Every handler
 * gets its field from FieldOf, which finds the server from the calling character and brings that
 * server up to date first. The handlers keep no state of their own and hold no rule of the flag
 * fights; they only read the region, where one is needed, and pass it on. The route table at the
 * end ties them to their paths.
 */
#include "backend/common/PairedFights.h"
#include "backend/framework/Call.h"
#include "backend/framework/Route.h"
#include "backend/routes/BattleFields.h"
#include "backend/routes/FlagBattles.h"
#include "backend/world/World.h"

// The battle field's flags, one field for each server. Each call first plays the server's map and its flags
// up to the clock, so that a boss that left has offered its free flag and the world has fought.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

struct RegionBody {
    int region = 0;

    void Describe(Fields& f) { f.Required("region", region); }
};

// The order matters: advancing the map can offer a leaving boss's flag through
// FlagBattles::OfferFreeFlag, and the flags are played after it so that they start from that
// offer. Swapped, an offer made by this call would wait for the next one.
FlagBattles::Field FieldOf(Call& call) {
    const int server = World::ServerOf(call, call.characterId);
    BattleFields::Advance(call, server);
    FlagBattles::Field field = FlagBattles::BattleFieldOf(call, server);
    FlagBattles::Advance(call, field);
    return field;
}

ResponseGetBattleFieldFlagDetailAll DetailAll(Call& call) {
    return FlagBattles::DetailAll(call, FieldOf(call), call.characterId);
}

ResponseGetBattleFieldFlagDetail Detail(Call& call) {
    const int region = call.QueryInt("region");
    return FlagBattles::Detail(call, FieldOf(call), call.characterId, region);
}

// Starting a fight takes its region from the body, while the two reading calls that need one take
// it from the query.
BattleFieldFlagBattleStatusDto BattleStart(Call& call, const RegionBody& body) {
    return FlagBattles::Start(call, FieldOf(call), call.characterId, body.region);
}

ResponseBase BattleFinish(Call& call, const PairedFights::RecordFinishBody& body) {
    return FlagBattles::Finish(call, FieldOf(call), call.characterId, body);
}

ResponseBase Cancel(Call& call) {
    return FlagBattles::Cancel(call, FieldOf(call), call.characterId);
}

ResponseGetFlagBattleRecord Records(Call& call) {
    const int region = call.QueryInt("region");
    return FlagBattles::Records(call, FieldOf(call), region);
}

ResponseGetBattleFieldFlagDetail DefenseOrder(Call& call) {
    return FlagBattles::RaiseOrder(call, FieldOf(call), call.characterId);
}

const Route ROUTES[] = {
    {GET, "/battlefield-flag/{character}/detail/all", Access::OwnCharacter, DetailAll},
    {GET, "/battlefield-flag/{character}/detail", Access::OwnCharacter, Detail},
    {POST, "/battlefield-flag/{character}/battle/start", Access::OwnCharacter, BattleStart},
    {POST, "/battlefield-flag/{character}/battle/finish", Access::OwnCharacter, BattleFinish},
    {POST, "/battlefield-flag/{character}/defense/cancel", Access::OwnCharacter, Cancel},
    {GET, "/battlefield-flag/{character}/record", Access::OwnCharacter, Records},
    {POST, "/battlefield-flag/{character}/defense-order/increase", Access::OwnCharacter, DefenseOrder},
};

}  // namespace
}  // namespace ember::backend
