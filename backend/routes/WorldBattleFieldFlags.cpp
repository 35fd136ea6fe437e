#include "backend/framework/Call.h"
#include "backend/framework/Route.h"
#include "backend/routes/PairedFights.h"
#include "backend/routes/WorldBattleFields.h"
#include "backend/world/World.h"
#include "tables/shared/BattleFieldRows.h"

// The world battle field's flags, which belong to a group. While the flag battle stays closed no region has a
// flag: the overview and a region's detail show none held, a character has nothing to attack or defend, and
// every act on a flag is refused. A group that is not the caller's is not the caller's to read or act in.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

enum RefusalCode {
    FLAG_BATTLE_CLOSED = 410,
};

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

constexpr int REGION_COUNT = 4;

void RequireOwnGroup(Call& call, int group) {
    const int own = WorldBattleFields::GroupOf(World::ServerOf(call, call.characterId));
    Require(group == own || group == -1, "Another group's flags");
}

void RequireRegion(int region) {
    Require(region >= 0 && region < REGION_COUNT, "No such region");
}

/// The character as an attacker with nothing to attack.
BattleFieldFlagAttackerStatusDto AttackerOf(Call& call) {
    BattleFieldFlagAttackerStatusDto attacker;
    attacker.attackerCharacterId = call.characterId;
    attacker.canAttack = false;
    return attacker;
}

[[noreturn]] void RefuseClosed() {
    throw Refusal::WithCode(FLAG_BATTLE_CLOSED, "The flag battle is closed");
}

ResponseGetBattleFieldFlagDetailAll DetailAll(Call& call) {
    RequireOwnGroup(call, call.QueryInt("groupId"));
    ResponseGetBattleFieldFlagDetailAll answer;
    answer.myStatus = BattleFieldFlagUserStatusDto{};
    answer.myStatus->attackerStatus = AttackerOf(call);
    return answer;
}

ResponseGetBattleFieldFlagDetail Detail(Call& call) {
    RequireOwnGroup(call, call.QueryInt("groupId"));
    RequireRegion(call.QueryInt("region"));
    ResponseGetBattleFieldFlagDetail answer;
    answer.attackerStatus = AttackerOf(call);
    return answer;
}

BattleFieldFlagBattleStatusDto BattleStart(Call& call, const GroupRegionBody& body) {
    RequireOwnGroup(call, body.groupId);
    RequireRegion(body.region);
    RefuseClosed();
}

ResponseBase BattleFinish(Call&, const PairedFights::RecordFinishBody& body) {
    PairedFights::ReportOf(body.currentHpRatio, body.attackerHpRatio);
    throw Refusal::ByRule("The character has no such flag fight open");
}

ResponseBase Cancel(Call&) {
    RefuseClosed();
}

ResponseGetFlagBattleRecord Records(Call& call) {
    const int region = call.QueryInt("region");
    Require(region >= -1 && region < REGION_COUNT, "No such region");
    PairedFights::PageOf(call);
    return {};
}

ResponseGetBattleFieldFlagDetail DefenseOrder(Call& call, const GroupBody& body) {
    RequireOwnGroup(call, body.groupId);
    RefuseClosed();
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
