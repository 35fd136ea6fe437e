#include "backend/framework/Call.h"
#include "backend/framework/Route.h"
#include "backend/routes/BattleFields.h"
#include "backend/routes/PairedFights.h"
#include "tables/shared/BattleFieldRows.h"

// The battle field's flags. While the battle field's rules keep the flag battle off, no region has a flag:
// the overview and a region's detail show none held, a character has nothing to attack or defend, and every
// act on a flag is refused.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

enum RefusalCode {
    FLAG_BATTLE_CLOSED = 410,
};

struct RegionBody {
    int region = 0;

    void Describe(Fields& f) { f.Required("region", region); }
};

constexpr int REGION_COUNT = 4;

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
    ResponseGetBattleFieldFlagDetailAll answer;
    answer.myStatus = BattleFieldFlagUserStatusDto{};
    answer.myStatus->attackerStatus = AttackerOf(call);
    return answer;
}

ResponseGetBattleFieldFlagDetail Detail(Call& call) {
    const int region = call.QueryInt("region");
    Require(region >= 0 && region < REGION_COUNT, "No such region");
    ResponseGetBattleFieldFlagDetail answer;
    answer.attackerStatus = AttackerOf(call);
    return answer;
}

BattleFieldFlagBattleStatusDto BattleStart(Call&, const RegionBody& body) {
    Require(body.region >= 0 && body.region < REGION_COUNT, "No such region");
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

ResponseGetBattleFieldFlagDetail DefenseOrder(Call&) {
    RefuseClosed();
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
