/*
 * Answers the labyrinth's calls for fights, defence, elixirs, history and rankings, and plays the
 * generated characters' fights. A handler calls CurrentSeason before it touches the labyrinth's
 * tables, so it works on a season brought up to the clock. BattleStart opens a row in
 * labyrinth_battles; BattleFinish closes it, or the attacker's next BattleStart does as a loss,
 * and Score then moves hit points, stacks, rests, points and perhaps the gate. WorldFight goes
 * another way: it writes a fight that is already finished and shares only Fell and AddScore with
 * the players' fights. Fading stacks and revivals are worked out on reading, from stored times.
 */
#include <algorithm>
#include <cmath>

#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/common/PairedFights.h"
#include "backend/framework/Call.h"
#include "backend/framework/Route.h"
#include "backend/routes/FieldRules.h"
#include "backend/routes/Labyrinth.h"
#include "backend/world/World.h"
#include "engine/base/Random.h"
#include "tables/shared/BattleFieldRows.h"
#include "tables/shared/FlagBattleRows.h"
#include "tables/shared/LabyrinthRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

// The labyrinth's gate battles: a server's characters stand on its gates in a defence order, and those of the
// other servers attack them one fight at a time. The client fights and reports both sides' hit points; the
// server ties the report to the fight it started, bounds it and takes it once, then moves debuffs, revivals,
// scores and, when the last defender falls, the gate to the attacker's server.

namespace ember::backend {
namespace {

using namespace vantel;
using namespace Labyrinth;
using enum HttpMethod;
using PairedFights::FULL_HP;
using PairedFights::NewUuid;
using PairedFights::Page;
using PairedFights::PageOf;
using PairedFights::TimeText;

// The currency that UseElixir takes from the character.
constexpr int RESURRECTION_ELIXIR = 20220;
// The values of an elixir call's `targetType`: which of the character's two waits it ends, its
// attacker's rest or its defender's revival.
constexpr int FOR_ATTACKER = 0;
constexpr int FOR_DEFENDER = 1;
/// More than one revival could ever take.
constexpr int MAX_ELIXIRS = 100;
/// The longest board a page may hold.
constexpr int MAX_RANKING_PAGE = 5000;

/// What a world's fight takes off its defender, in percent.
constexpr double WORLD_DAMAGE_MIN = 20;
// Under 100, so one fight cannot fell a whole defender. From 100 it falls after two fights at the
// soonest and five at the latest.
constexpr double WORLD_DAMAGE_MAX = 70;
/// The world plays at most this many of its hourly fights at one call; a longer gap skips the rest.
constexpr int MAX_WORLD_FIGHTS = 48;
/// Keeps the world's fights on the gates apart from the other streams of the same seed.
constexpr uint64_t WORLD_FIGHT_SALT = 0x6c61627967617465;

// Stored in `labyrinth_history.type` and passed on to the game as the number it is, so the values
// have to stay as they are.
enum HistoryType {
    GATE_TAKEN = 0,
    GATE_MOVED = 1,
    LAST_DEFENDER_FELL = 2
};

// The body that starting a fight, joining, leaving and raising the order have in common.
struct GateBody {
    int gateId = 0;

    void Describe(Fields& f) { f.Required("gateId", gateId); }
};

/// The gate fights' row, for the fights' shared steps.
using GateFight = PairedFights::AttackerFight<"labyrinth_battles", "uuid">;

// Both numbers come from the client as they are; UseElixir bounds the amount and refuses a target
// that it does not know.
struct ElixirBody {
    int useAmount = 0;
    int targetType = 0;

    void Describe(Fields& f) {
        f.Required("useAmount", useAmount);
        f.Required("targetType", targetType);
    }
};

/// A defender at 0 hit points is whole again once its revival time has come.
double DefenderHp(const Row& defender, DateTime now) {
    // The row keeps 0 after the revival time has passed, since nothing writes the recovery when it
    // comes. Code that needs the hit points has to read them through here and not from the column.
    const double hp = defender.Real("hp");
    return hp <= 0 && defender.Time("revive_at") <= now ? FULL_HP : hp;
}

// A defender that never fell has the time it took its place in `revive_at`, which is past. At the
// exact second of the revival this turns false and DefenderHp turns to full, so a standing
// defender does not show 0 hit points.
bool IsWaiting(const Row& defender, DateTime now) {
    return defender.Time("revive_at") > now;
}

// `debuff` is the count with the new fall's stack already in it, as both Fell and Score pass it.
int RevivalSeconds(Context& context, int debuff, int fallback) {
    return PairedFights::RevivalSeconds(context.Shared().demonTownGateLabyrinthRevivalData, debuff, fallback);
}

// Empty when the character stands on no gate. The table allows one row for a character in a
// season, so there is no second one to choose from.
std::optional<Row> DefenderRowOf(Context& context, int seasonId, int characterId) {
    return context.db.First("SELECT * FROM labyrinth_defenders WHERE season = ? AND character = ?",
                            {seasonId, characterId});
}

// The row is made when the character's first fight of the season is scored; until then there are
// no stacks and no rest.
std::optional<Row> AttackerRowOf(Context& context, int seasonId, int characterId) {
    return context.db.First("SELECT * FROM labyrinth_attackers WHERE season = ? AND character = ?",
                            {seasonId, characterId});
}

// Gives the attacker's state as it is at this moment, with stacks faded by the clock. It serves
// the answers and also the rules: BattleStart reads `canAttack` from it, and RaiseAttackerDebuff
// and Score read the stack count.
DemonTownLabyrinthAttackerStatusDto AttackerOf(Context& context, const Season& season, int characterId) {
    const DemonTownLabyrinthConstData& rules = Rules(context);
    const DemonTownLabyrinthProfileDto profile = ProfileOf(context, characterId);
    DemonTownLabyrinthAttackerStatusDto status;
    status.attackerCharacterId = characterId;
    status.nickName = profile.nickname;
    status.languageDivisionServerId = profile.languageDivisionServerId;
    status.bestStage = profile.bestStage;
    // For a character without a row this is the last word; a row below can take the permission
    // away but cannot give it back after the season.
    status.canAttack = season.IsRunning(context.now);
    if (const std::optional<Row> row = AttackerRowOf(context, season.id, characterId)) {
        const DateTime raised = row->Time("debuff_at");
        status.attackerDebuffCount =
            StacksNow(row->Int("debuff"), raised, rules.attackerDebuffDecreaseSecond, context.now);
        status.debuffDecreaseTime =
            NextStackFall(row->Int("debuff"), raised, rules.attackerDebuffDecreaseSecond, context.now);
        const DateTime restEnd = row->Time("rest_end");
        status.isInRest = context.now < restEnd;
        status.restEndTime = TimeText(restEnd);
        status.nextAttackPossibleTime = TimeText(restEnd);
        status.canAttack = status.canAttack && !status.isInRest;
    }
    return status;
}

/// The attacker that fights this defender now, if any.
DemonTownLabyrinthAttackerStatusDto OpponentOf(Context& context, const Season& season, int characterId) {
    // Several attackers may fight one defender at the same time, as BattleStart does not look for
    // other open fights. One of them is shown here, while `activeBattleCount` tells how many there
    // are.
    const std::optional<Row> fight = context.db.First(
        "SELECT attacker FROM labyrinth_battles WHERE defender = ? AND season = ? AND NOT closed LIMIT 1",
        {characterId, season.id});
    return fight ? AttackerOf(context, season, fight->Int("attacker"))
                 : DemonTownLabyrinthAttackerStatusDto{};
}

// Turns a stored defender into what the game shows, working out stacks, hit points and waiting for
// the current time. The row has to be a whole one of the given season, because its id, gate and
// times are all read from it.
DemonTownLabyrinthDefenderStatusDto DefenderOf(Context& context, const Season& season, const Row& row) {
    const DemonTownLabyrinthConstData& rules = Rules(context);
    const int characterId = row.Int("character");
    const DemonTownLabyrinthProfileDto profile = ProfileOf(context, characterId);
    const DateTime raised = row.Time("debuff_at");
    DemonTownLabyrinthDefenderStatusDto status;
    status.demonTownGateDefenderId = row.Int("id");
    status.defenderCharacterId = characterId;
    status.isWaitRevival = IsWaiting(row, context.now);
    status.activeBattleCount = context.db
                                   .One(
                                       "SELECT count(*) AS n FROM labyrinth_battles WHERE defender = ? AND "
                                       "season = ? AND NOT closed",
                                       {characterId, season.id})
                                   .Int("n");
    status.defenderDebuffCount =
        StacksNow(row.Int("debuff"), raised, rules.defenderDebuffDecreaseSecond, context.now);
    status.debuffDecreaseTime =
        NextStackFall(row.Int("debuff"), raised, rules.defenderDebuffDecreaseSecond, context.now);
    status.currentHpRatio = static_cast<float>(DefenderHp(row, context.now));
    status.birthTime = row.IsoTime("revive_at");
    status.gateId = row.Int("gate");
    // For a defender, resting and waiting for revival are one state, so both pairs of fields carry
    // the same values.
    status.isInRest = status.isWaitRevival;
    status.restEndTime = status.birthTime;
    status.nickName = profile.nickname;
    status.languageDivisionServerId = profile.languageDivisionServerId;
    status.bestStage = profile.bestStage;
    status.opponent = OpponentOf(context, season, characterId);
    const std::optional<Gate> gate = FindGate(context, season.id, status.gateId);
    status.gateNumber = gate ? gate->number : 0;
    return status;
}

/// The player on no gate: its gate is negative and it has no return time.
DemonTownLabyrinthDefenderStatusDto NoDefender(int characterId) {
    DemonTownLabyrinthDefenderStatusDto status;
    status.defenderCharacterId = characterId;
    status.gateId = -1;
    status.gateNumber = -1;
    return status;
}

std::string LastOrderRaise(Context& context, int characterId) {
    const std::optional<Row> row =
        context.db.First("SELECT order_at FROM labyrinth_actions WHERE character = ?", {characterId});
    // MarkDefenseAction makes the same row with `order_at` at 0, so a row alone does not mean that
    // the order was ever raised.
    return row && row->Int64("order_at") > 0 ? row->IsoTime("order_at") : "";
}

// The common gatekeeping of calls that change something on a gate. The season is asked first,
// because CurrentSeason goes on returning an ended season, gates and all, until the next one
// starts. The barrier is not looked at here, since defenders may come and go behind it;
// BattleStart checks it itself.
Gate OpenGate(Call& call, const Season& season, int gateId) {
    if (!season.IsRunning(call.now)) {
        throw Refusal::WithCode(SEASON_NOT_RUNNING, "The season is over");
    }
    const std::optional<Gate> gate = FindGate(call, season.id, gateId);
    if (!gate) {
        throw Refusal::WithCode(NO_SUCH_GATE, "There is no such gate this season");
    }
    return *gate;
}

// Guards joining and leaving. Raising the order has a cool-down of its own, kept in `order_at`, so
// neither holds up the other.
void RequireDefenseAction(Call& call) {
    if (call.now < DefenseCoolDownEnd(call, call.characterId)) {
        throw Refusal::WithCode(COOL_DOWN, "The defence cool-down has not passed");
    }
}

void MarkDefenseAction(Context& context, int characterId) {
    // Makes the row if there is none and then sets one column, so that the times of the
    // character's other actions in an existing row stay.
    context.db.Run("INSERT OR IGNORE INTO labyrinth_actions (character) VALUES (?)", {characterId});
    context.db.Run("UPDATE labyrinth_actions SET defense_at = ? WHERE character = ?",
                   {context.now, characterId});
}

ResponseGetDemonTownGateBattleDetail DetailOf(Context& context, const Season& season, const Gate& gate,
                                              int characterId) {
    ResponseGetDemonTownGateBattleDetail answer;
    // The same order in which BattleStart looks for its defender, so the first one in the list
    // that does not wait is the next to be attacked.
    for (const Row& row :
         context.db.Rows("SELECT * FROM labyrinth_defenders WHERE gate = ? ORDER BY place, id", {gate.id})) {
        answer.defenderStatus.push_back(DefenderOf(context, season, row));
    }
    answer.attackerStatus = AttackerOf(context, season, characterId);
    answer.lastIncreasingOrderTime = LastOrderRaise(context, characterId);
    const DateTime coolDownEnd = DefenseCoolDownEnd(context, characterId);
    // Tells beforehand what OpenGate and RequireDefenseAction would decide, with the same
    // comparisons. If those change, this has to change with them, or the game offers an action
    // that is then refused.
    answer.canDefenseAction = season.IsRunning(context.now) && context.now >= coolDownEnd;
    answer.defenseCoolDownEndTime = TimeText(coolDownEnd);
    return answer;
}

// Looks the gate up without OpenGate, so that the list can still be read after the season's end,
// until the next season begins.
ResponseGetDemonTownGateBattleDetail DefenseList(Call& call) {
    const Season season = CurrentSeason(call);
    const std::optional<Gate> gate = FindGate(call, season.id, call.QueryInt("gateId"));
    if (!gate) {
        throw Refusal::WithCode(NO_SUCH_GATE, "There is no such gate this season");
    }
    return DetailOf(call, season, *gate, call.characterId);
}

// Called for each scored fight, won or lost. The new count starts from the faded one: with 3
// stored and 2 fallen since, 1 is left and 2 is written.
void RaiseAttackerDebuff(Context& context, const Season& season, int characterId, int restSeconds) {
    const DemonTownLabyrinthConstData& rules = Rules(context);
    const DemonTownLabyrinthAttackerStatusDto now = AttackerOf(context, season, characterId);
    const int debuff = std::min(now.attackerDebuffCount + 1, rules.maxAttackerDebuffCount);
    // `debuff_at` moves to now with the count, so the fading starts over for all the stacks.
    // Keeping the old time would let stacks fall that had just been counted as fallen.
    context.db.Run(
        "INSERT INTO labyrinth_attackers (season, character, debuff, debuff_at, rest_end) VALUES (?, ?, "
        "?, ?, ?) ON CONFLICT (season, character) DO UPDATE SET debuff = excluded.debuff, debuff_at = "
        "excluded.debuff_at, rest_end = excluded.rest_end",
        {season.id, characterId, debuff, context.now, context.now.AddSeconds(restSeconds)});
}

/// The gate goes to the attacker's server behind a barrier, and its defenders go home.
void TakeGate(Context& context, const Season& season, const Gate& gate, int attackerId) {
    const DemonTownLabyrinthConstData& rules = Rules(context);
    const int server = World::ServerOf(context, attackerId);
    // The barrier's length depends on when the gate falls. If the early hours were 24, a gate that
    // fell 20 hours into the season would get the early barrier and one that fell after 30 hours
    // the normal one.
    const bool early = context.now < season.start.AddHours(rules.earlyGateFinishedHour);
    const int barrierHours = early ? rules.earlyGateFinishedBarrierHour : rules.normalGateFinishedBarrierHour;
    // Changes the table but not `gate`, which still names the old holder; the history rows below
    // take their `from_server` from it.
    context.db.Run("UPDATE labyrinth_gates SET server = ?, barrier_end = ? WHERE id = ?",
                   {server, context.now.AddHours(barrierHours), gate.id});
    // The rows are removed rather than moved, which also frees these characters to join another
    // gate in the same season.
    context.db.Run("DELETE FROM labyrinth_defenders WHERE gate = ?", {gate.id});
    // History is read by id from the newest, so with this order the gate's move appears above the
    // last defender's fall.
    for (const HistoryType type : {LAST_DEFENDER_FELL, GATE_MOVED}) {
        context.db.Run(
            "INSERT INTO labyrinth_history (season, gate, number, type, from_server, to_server, "
            "attacker, created) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {season.id, gate.id, gate.number, static_cast<int>(type), gate.server, server, attackerId,
             context.now});
    }
}

/// The defender fell: it waits for its revival with one more debuff stack.
void Fell(Context& context, const Row& defender, DateTime at) {
    const DemonTownLabyrinthConstData& rules = Rules(context);
    // `at` is the time of the fall, which for a world's fight may be hours ago. Stacks are faded
    // up to that time and not up to now, and the revival counts from it too, so such a defender
    // may already stand again when the call is answered. With 2 stacks of which 1 has faded by
    // then, 1 + 1 = 2 is written, within the table's highest count.
    const int debuff = std::min(StacksNow(defender.Int("debuff"), defender.Time("debuff_at"),
                                          rules.defenderDebuffDecreaseSecond, at) +
                                    1,
                                rules.maxDefenderDebuffCount);
    const int revival = RevivalSeconds(context, debuff, rules.defenderRestSeconds);
    context.db.Run(
        "UPDATE labyrinth_defenders SET hp = 0, debuff = ?, debuff_at = ?, revive_at = ? WHERE id = ?",
        {debuff, at, at.AddSeconds(revival), defender.Int("id")});
}

// Has to be asked after Fell has written the revival time, as otherwise the defender that just
// fell would still count as standing. A gate without defenders gives false.
bool AnyStands(Context& context, int gateId) {
    for (const Row& row : context.db.Rows("SELECT * FROM labyrinth_defenders WHERE gate = ?", {gateId})) {
        if (!IsWaiting(row, context.now)) {
            return true;
        }
    }
    return false;
}

/// Scores a fight's ending: the attacker's damage and a fallen defender's gate, or the defender's hold, and
/// the attacker's rest, longer after a fall.
void Score(Call& call, const Season& season, const Row& fight, const PairedFights::Ending& ending) {
    const DemonTownLabyrinthConstData& rules = Rules(call);
    const double hpStart = fight.Real("hp_start");
    const int attackerId = fight.Int("attacker");
    const int defenderId = fight.Int("defender");
    const double defenderHp = ending.firstHp;
    const double attackerHp = ending.secondHp;
    const bool attackerWon = ending.won;

    // Keeps the division below from dividing by 0 when the table gives no threshold.
    const int threshold = std::max(1, rules.damageRewardThreshold);
    // Points are given for whole steps of damage. With a fight from 80 down to 35, a threshold of
    // 10 and 2 points a step, 45 / 10 is cut to 4 and gives 8 points.
    int attackScore = static_cast<int>((hpStart - defenderHp) / threshold) * rules.damageRewardScore;
    // Read again now, because the defender may have left, or lost its gate, while the fight went
    // on. It then has no row, or one on another gate, and the fight gives the attacker its damage
    // points without touching any defender.
    const std::optional<Row> defender = DefenderRowOf(call, season.id, defenderId);
    const std::optional<Gate> gate = FindGate(call, season.id, fight.Int("gate"));
    if (defender && defender->Int("gate") == fight.Int("gate")) {
        if (attackerWon) {
            attackScore += rules.defeatRewardScore;
            Fell(call, *defender, call.now);
            // The gate falls when its last standing defender does, even if others on it are due to
            // revive later. The finishing attacker gets the final points on top of those for the
            // defeat.
            if (gate && !AnyStands(call, gate->id)) {
                attackScore += rules.finalDefenderDefeatScore;
                TakeGate(call, season, *gate, attackerId);
            }
        } else {
            // The damage stays on a defender that held, so the next attacker starts from these hit
            // points.
            call.db.Run("UPDATE labyrinth_defenders SET hp = ? WHERE id = ?",
                        {defenderHp, defender->Int("id")});
            AddScore(call, season.id, defenderId, 0, rules.defenderBonusRewardScore, 0);
        }
    }
    AddScore(call, season.id, attackerId, attackScore, 0, 0);
    // Worked out before RaiseAttackerDebuff writes the new stack, which is why 1 is added here.
    // After that call the same line would count the stack twice. An attacker that is still up
    // rests for the plain time, whether it won or not.
    const int rest = attackerHp <= 0
                         ? RevivalSeconds(call, AttackerOf(call, season, attackerId).attackerDebuffCount + 1,
                                          rules.attackRestSeconds)
                         : rules.attackRestSeconds;
    RaiseAttackerDebuff(call, season, attackerId, rest);
}

/// The attacker's open fights count as lost when the next one starts, as a losing fight that was dropped
/// would have been: the defender stands as it did, and the attacker falls and rests. One whose time ran out
/// long ago, and its rest with it, is only recorded lost.
void ForfeitOpen(Call& call, const Season& season) {
    // Measured back from now by the battle's time limit; a fight that started before this moment
    // is closed without points or a rest.
    const DateTime staleBefore = PairedFights::StaleBefore(call.now, Rules(call).battleLimitedTimeSeconds);
    for (const Row& open : call.db.Rows("SELECT * FROM labyrinth_battles WHERE attacker = ? AND NOT closed",
                                        {call.characterId})) {
        // The defender's hit points end where they began, so the attacker earns no damage points,
        // and the attacker ends at 0, which gives it the longer rest of a fall.
        const PairedFights::Ending lost{.won = false, .firstHp = open.Real("hp_start"), .secondHp = 0};
        // Closes the fight whatever its season, while the scoring below is kept to fights of this
        // season.
        PairedFights::Take<GateFight>(call, open.Text("uuid"), lost);
        if (open.Int("season") == season.id && open.Time("started") >= staleBefore) {
            Score(call, season, open, lost);
        }
    }
}

DemonTownGateBattleStatusDto BattleStart(Call& call, const GateBody& body) {
    const Season season = CurrentSeason(call);
    const Gate gate = OpenGate(call, season, body.gateId);
    const int server = World::ServerOf(call, call.characterId);
    // Asked against the server that holds the gate now, so a gate that was taken can be attacked
    // by the server that lost it.
    if (gate.server == server) {
        throw Refusal::ByRule("The gate is the character's own server's");
    }
    if (call.now < gate.barrierEnd) {
        throw Refusal::WithCode(IN_BARRIER, "The gate is behind its barrier");
    }
    // An unfinished fight is lost, and its rest holds up this start; the refusal keeps the loss.
    ForfeitOpen(call, season);
    const DemonTownLabyrinthAttackerStatusDto attacker = AttackerOf(call, season, call.characterId);
    // Reads back the rest that ForfeitOpen may have written a moment ago, so dropping a fight to
    // start a better one runs into the rest here. The result is an answer with a code, unlike the
    // thrown refusals around it.
    if (!attacker.canAttack) {
        DemonTownGateBattleStatusDto refused;
        refused.successCode = ATTACKER_RESTS;
        return refused;
    }
    std::optional<Row> defender;
    // The first in the defence order that does not wait takes the fight; the fallen ones ahead of
    // it are passed over but keep their places.
    for (const Row& row :
         call.db.Rows("SELECT * FROM labyrinth_defenders WHERE gate = ? ORDER BY place, id", {gate.id})) {
        if (!IsWaiting(row, call.now)) {
            defender = row;
            break;
        }
    }
    if (!defender) {
        throw Refusal::WithCode(NO_DEFENDER, "No defender stands on the gate");
    }
    // Taken through DefenderOf so that the fight starts from current values: full hit points after
    // a revival and stacks without those that have faded.
    const DemonTownLabyrinthDefenderStatusDto status = DefenderOf(call, season, *defender);
    DemonTownGateBattleStatusDto answer;
    answer.attackerDebuffCount = attacker.attackerDebuffCount;
    answer.defenderCharacterId = status.defenderCharacterId;
    answer.defenderDebuffCount = status.defenderDebuffCount;
    answer.currentHpRatio = status.currentHpRatio;
    answer.recordUuid = NewUuid(call);
    // The stacks and hit points are stored as the client was told them, so the finish is measured
    // from the same numbers even if the defender changes meanwhile. `hp_start` goes through the
    // answer's float for that reason.
    call.db.Run(
        "INSERT INTO labyrinth_battles (uuid, season, gate, attacker, defender, attacker_debuff, "
        "defender_debuff, hp_start, started) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {answer.recordUuid, season.id, gate.id, call.characterId, answer.defenderCharacterId,
         answer.attackerDebuffCount, answer.defenderDebuffCount, static_cast<double>(answer.currentHpRatio),
         call.now});
    return answer;
}

// Takes the report through its steps in a fixed order: fights past their time are closed, the
// named fight is looked up among the character's open ones, the reported ending is set against
// what the fight allows, and the fight is taken before it is scored.
DemonTownGateBattleStatusDto BattleFinish(Call& call, const PairedFights::RecordFinishBody& body) {
    const PairedFights::Report reported = PairedFights::ReportOf(body.currentHpRatio, body.attackerHpRatio);
    const Season season = CurrentSeason(call);
    const DemonTownLabyrinthConstData& rules = Rules(call);
    // Comes before the lookup, so that a fight that ran past its limit is no longer open when the
    // report names it.
    PairedFights::CloseStale<GateFight>(call, call.characterId, rules.battleLimitedTimeSeconds);
    const Row fight = PairedFights::OpenFightOf<GateFight>(call, body.recordUuid, call.characterId);
    const double hpStart = fight.Real("hp_start");
    const int defenderId = fight.Int("defender");
    const PairedFights::Ending ending = PairedFights::BelievedEnding(
        call, reported, hpStart, fight.Time("started"), call.characterId, defenderId);
    // Goes ahead of Score, so that the fight is no longer open when points are given. `fight` was
    // read before and still holds the starting values that Score needs.
    PairedFights::Take<GateFight>(call, body.recordUuid, ending);
    Score(call, season, fight, ending);

    DemonTownGateBattleStatusDto answer;
    // Read after the scoring, so it shows the stack that this fight has just added. The defender's
    // count below is the one from the fight's start.
    answer.attackerDebuffCount = AttackerOf(call, season, call.characterId).attackerDebuffCount;
    answer.defenderCharacterId = defenderId;
    answer.defenderDebuffCount = fight.Int("defender_debuff");
    answer.currentHpRatio = static_cast<float>(ending.firstHp);
    answer.recordUuid = body.recordUuid;
    return answer;
}

// Puts the character at the end of the gate's defence order. The refusals come before the first
// write, so a refused join does not start the cool-down.
ResponseGetDemonTownGateBattleDetail DefenseJoin(Call& call, const GateBody& body) {
    const Season season = CurrentSeason(call);
    const Gate gate = OpenGate(call, season, body.gateId);
    if (gate.server != World::ServerOf(call, call.characterId)) {
        throw Refusal::ByRule("The gate is another server's");
    }
    RequireDefenseAction(call);
    if (DefenderRowOf(call, season.id, call.characterId)) {
        throw Refusal::WithCode(ALREADY_DEFENDING, "The character defends a gate already");
    }
    // The last place and not the count decides the new one, since places may have gaps after
    // someone left: with 0, 2 and 3 taken, the next is 4, while the count would give 3 a second
    // time. On an empty gate -1 makes the first place 0.
    const Row counts = call.db.One(
        "SELECT count(*) AS n, coalesce(max(place), -1) AS last FROM labyrinth_defenders WHERE gate = ?",
        {gate.id});
    // Generated defenders and those waiting for revival take up room too.
    if (counts.Int("n") >= Rules(call).gateMaxDefenderCount) {
        throw Refusal::WithCode(GATE_FULL, "The gate has all its defenders");
    }
    // With `revive_at` at now the new defender stands at once and can be attacked by the next
    // fight.
    call.db.Run(
        "INSERT INTO labyrinth_defenders (season, gate, character, place, hp, debuff_at, revive_at) VALUES "
        "(?, ?, ?, ?, 100, ?, ?)",
        {season.id, gate.id, call.characterId, counts.Int("last") + 1, call.now, call.now});
    MarkDefenseAction(call, call.characterId);
    return DetailOf(call, season, gate, call.characterId);
}

// Declared ahead because ROUTES needs its address before the definition further down.
ResponseGetLabyrinthGateAll DefenseCancel(Call& call, const GateBody& body);

// Moves the character one place forward by trading places with the defender just ahead, so no one
// else's place changes. A character needs as many calls, each after the cool-down, as there are
// defenders before it.
ResponseGetDemonTownGateBattleDetail DefenseOrder(Call& call, const GateBody& body) {
    const Season season = CurrentSeason(call);
    const Gate gate = OpenGate(call, season, body.gateId);
    const std::optional<Row> own = DefenderRowOf(call, season.id, call.characterId);
    if (!own || own->Int("gate") != gate.id) {
        throw Refusal::WithCode(NOT_DEFENDING, "The character does not defend this gate");
    }
    const std::optional<Row> last =
        call.db.First("SELECT order_at FROM labyrinth_actions WHERE character = ?", {call.characterId});
    // Without a row the order was never raised and there is no cool-down to wait for.
    if (last &&
        call.now < last->Time("order_at").AddSeconds(Rules(call).increasingDefenseOrderCoolDownSecond)) {
        throw Refusal::WithCode(COOL_DOWN, "The order cool-down has not passed");
    }
    // Finds the nearest one ahead by the same order, place and then id, that the list and the
    // choice of a defender use. With places 0, 2 and 3, the defender at 3 finds the one at 2 and
    // they trade, whatever the gap before them.
    const std::optional<Row> ahead = call.db.First(
        "SELECT * FROM labyrinth_defenders WHERE gate = ?1 AND (place < ?2 OR (place = ?2 AND id < ?3)) "
        "ORDER BY "
        "place DESC, id DESC LIMIT 1",
        {gate.id, own->Int("place"), own->Int("id")});
    if (!ahead) {
        throw Refusal::ByRule("The character stands first already");
    }
    // Both new places come from rows read before the first update, so the second does not see the
    // first's change. For a moment two defenders share a place, which the table allows: its index
    // on gate and place is not unique.
    call.db.Run("UPDATE labyrinth_defenders SET place = ? WHERE id = ?",
                {ahead->Int("place"), own->Int("id")});
    call.db.Run("UPDATE labyrinth_defenders SET place = ? WHERE id = ?",
                {own->Int("place"), ahead->Int("id")});
    call.db.Run("INSERT OR IGNORE INTO labyrinth_actions (character) VALUES (?)", {call.characterId});
    call.db.Run("UPDATE labyrinth_actions SET order_at = ? WHERE character = ?",
                {call.now, call.characterId});
    return DetailOf(call, season, gate, call.characterId);
}

ResponseBase UseElixir(Call& call, const ElixirBody& body) {
    // Bounds the number that the client sent before it is used as a price; 0 or less would
    // otherwise reach the spending.
    Require(body.useAmount > 0 && body.useAmount <= MAX_ELIXIRS, "No such number of elixirs");
    const Season season = CurrentSeason(call);
    if (body.targetType == FOR_DEFENDER) {
        const std::optional<Row> own = DefenderRowOf(call, season.id, call.characterId);
        // Asked before the spending, so that no elixirs go when there is no wait to end.
        if (!own || !IsWaiting(*own, call.now)) {
            throw Refusal::WithCode(NOTHING_TO_REVIVE, "The character's defender waits for nothing");
        }
        Currencies::Spend(call, call.characterId, RESURRECTION_ELIXIR, body.useAmount);
        // Ends the wait and restores the hit points, but leaves `debuff` and `debuff_at`, so the
        // stacks of the fall stay and go on fading.
        call.db.Run("UPDATE labyrinth_defenders SET hp = 100, revive_at = ? WHERE id = ?",
                    {call.now, own->Int("id")});
    } else if (body.targetType == FOR_ATTACKER) {
        const std::optional<Row> own = AttackerRowOf(call, season.id, call.characterId);
        if (!own || own->Time("rest_end") <= call.now) {
            throw Refusal::WithCode(NOTHING_TO_REVIVE, "The character's attacker waits for nothing");
        }
        Currencies::Spend(call, call.characterId, RESURRECTION_ELIXIR, body.useAmount);
        // Moves the end of the rest to now, which is enough, since the rest is over from the
        // second it ends. The attacker's stacks stay.
        call.db.Run("UPDATE labyrinth_attackers SET rest_end = ? WHERE season = ? AND character = ?",
                    {call.now, season.id, call.characterId});
    } else {
        throw Refusal::ByRule("No such target");
    }
    return {};
}

ResponseGetDemonTownLabyrinthHistory History(Call& call) {
    const Season season = CurrentSeason(call);
    const Page page = PageOf(call);
    ResponseGetDemonTownLabyrinthHistory answer;
    // Ordered by id, the order of writing, because the rows of one gate's fall share the same time
    // and could not be told apart by it.
    for (const Row& row :
         call.db.Rows("SELECT * FROM labyrinth_history WHERE season = ? ORDER BY id DESC LIMIT ? "
                      "OFFSET ?",
                      {season.id, page.count, page.offset})) {
        answer.history.push_back(HistoryOf(call, row));
    }
    // Counts the whole season and not the page, so that the game knows how many pages there are.
    answer.totalCount =
        call.db.One("SELECT count(*) AS n FROM labyrinth_history WHERE season = ?", {season.id}).Int("n");
    return answer;
}

// The shared builder fills what paired fights have in common and asks the lambda for a character's
// profile; the gate is the labyrinth's own addition.
DemonTownLabyrinthBattleRecordDto RecordOf(Context& context, const Row& fight) {
    DemonTownLabyrinthBattleRecordDto record = PairedFights::RecordOf<DemonTownLabyrinthBattleRecordDto>(
        fight, [&context](int characterId) { return ProfileOf(context, characterId); });
    record.gateId = fight.Int("gate");
    return record;
}

// `total` has to be counted by the caller with the same conditions as `rows`, but without the
// page's limit.
ResponseGetDemonTownLabyrinthBattleRecord RecordsOf(Call& call, const std::vector<Row>& rows, int total) {
    ResponseGetDemonTownLabyrinthBattleRecord answer;
    for (const Row& row : rows) {
        answer.record.push_back(RecordOf(call, row));
    }
    answer.totalCount = total;
    return answer;
}

ResponseGetDemonTownLabyrinthBattleRecord GateRecords(Call& call) {
    const Season season = CurrentSeason(call);
    const int gateId = call.QueryInt("gateId");
    const Page page = PageOf(call);
    return RecordsOf(
        call,
        call.db.Rows("SELECT * FROM labyrinth_battles WHERE gate = ? AND season = ? AND is_end ORDER BY "
                     "ended DESC, uuid LIMIT ? OFFSET ?",
                     {gateId, season.id, page.count, page.offset}),
        call.db
            .One("SELECT count(*) AS n FROM labyrinth_battles WHERE gate = ? AND season = ? AND is_end",
                 {gateId, season.id})
            .Int("n"));
}

ResponseGetDemonTownLabyrinthBattleRecord MyRecords(Call& call) {
    const Season season = CurrentSeason(call);
    const Page page = PageOf(call);
    return RecordsOf(
        call,
        call.db.Rows("SELECT * FROM (SELECT * FROM labyrinth_battles WHERE attacker = ?1 AND is_end "
                     "UNION ALL SELECT * FROM labyrinth_battles WHERE defender = ?1 AND is_end) WHERE "
                     "season = ?2 ORDER BY ended DESC, uuid LIMIT ?3 OFFSET ?4",
                     {call.characterId, season.id, page.count, page.offset}),
        call.db
            .One("SELECT count(*) AS n FROM labyrinth_battles WHERE (attacker = ?1 OR defender = ?1) "
                 "AND season = ?2 AND is_end",
                 {call.characterId, season.id})
            .Int("n"));
}

/// The window of places that the query asks for; a negative stop runs to the end of the page's bound.
Page WindowOf(Call& call) {
    const int start = call.QueryInt("start");
    const int stop = call.QueryInt("stop");
    Require(start >= 0 && stop >= -1 && (stop < 0 || stop >= start), "No such window");
    // Both ends belong to the window: start 0 and stop 9 give 10 places. A stop of -1 asks for
    // 5000 places from the start on.
    const int count = stop < 0 ? MAX_RANKING_PAGE : stop - start + 1;
    Require(count <= MAX_RANKING_PAGE, "The window is too long");
    return {.count = count, .offset = start};
}

// Ranks count from 0; callers pass -1 for a character that has none.
DemonTownLabyrinthRankinData EntryOf(Context& context, int characterId, int score, int rank) {
    const DemonTownLabyrinthProfileDto profile = ProfileOf(context, characterId);
    return {.characterId = characterId,
            .score = score,
            .rank = rank,
            .nickname = profile.nickname,
            .languageDivisionServerId = profile.languageDivisionServerId};
}

// One handler for both boards. The flag picks between two whole statements, since a column's name
// cannot be bound as a parameter the way a value can.
template <bool ATTACK>
DemonTownLabyrinthRankingDto CharacterRanking(Call& call) {
    const Season season = CurrentSeason(call);
    const Page window = WindowOf(call);
    DemonTownLabyrinthRankingDto answer;
    answer.seasonStatus = SeasonInfo(season);
    const std::vector<Row> rows =
        ATTACK ? call.db.Rows(
                     "SELECT character, attack AS score FROM labyrinth_scores WHERE season = ? AND attack > "
                     "0 ORDER BY attack DESC, character LIMIT ? OFFSET ?",
                     {season.id, window.count, window.offset})
               : call.db.Rows(
                     "SELECT character, defense AS score FROM labyrinth_scores WHERE season = ? AND defense "
                     "> 0 ORDER BY defense DESC, character LIMIT ? OFFSET ?",
                     {season.id, window.count, window.offset});
    for (size_t place = 0; place < rows.size(); ++place) {
        // The place within the page is added to the page's offset: the third row of a page that
        // starts at 10 has rank 12.
        answer.rankings.push_back(EntryOf(call, rows[place].Int("character"), rows[place].Int("score"),
                                          window.offset + static_cast<int>(place)));
    }
    const std::optional<Row> own =
        call.db.First("SELECT attack, defense FROM labyrinth_scores WHERE season = ? AND character = ?",
                      {season.id, call.characterId});
    // Stands when the character has no score row this season. PlaceOn needs such a row, so it is
    // called only when one was found.
    answer.myRanking = EntryOf(call, call.characterId, 0, -1);
    if (own) {
        answer.myRanking.score = own->Int(ATTACK ? "attack" : "defense");
        answer.myRanking.rank = PlaceOn(call, season.id, call.characterId, ATTACK);
    }
    return answer;
}

DemonTownLabyrinthRankingDto CoinRanking(Call& call) {
    const Season season = CurrentSeason(call);
    const Page window = WindowOf(call);
    const int own = World::ServerOf(call, call.characterId);
    DemonTownLabyrinthRankingDto answer;
    answer.seasonStatus = SeasonInfo(season);
    // All the servers are read and the window is applied in the loop, because the player's own
    // server has to be found even when it lies outside the window.
    const std::vector<Row> servers = call.db.Rows(
        "SELECT server, sum(coins) AS coins FROM labyrinth_scores WHERE "
        "season = ? GROUP BY server ORDER BY coins DESC, server",
        {season.id});
    for (size_t place = 0; place < servers.size(); ++place) {
        // An entry of this board stands for a server, so it has no character and no nickname.
        DemonTownLabyrinthRankinData entry{.score = servers[place].Int("coins"),
                                           .rank = static_cast<int>(place),
                                           .languageDivisionServerId = servers[place].Int("server")};
        const auto rank = static_cast<int>(place);
        if (rank >= window.offset && rank < window.offset + window.count) {
            answer.rankings.push_back(entry);
        }
        if (entry.languageDivisionServerId == own) {
            answer.myRanking = entry;
        }
    }
    return answer;
}

// The handlers act for `call.characterId`; the bodies carry gates, amounts and fight ids, but no
// character to act for. The two boards of CharacterRanking appear as two routes with the flag set
// differently.
const Route ROUTES[] = {
    {GET, "/demon-town/{character}/labyrinth/gate/battle/defense/list", Access::OwnCharacter, DefenseList},
    {POST, "/demon-town/{character}/labyrinth/gate/battle/start", Access::OwnCharacter, BattleStart},
    {POST, "/demon-town/{character}/labyrinth/gate/battle/finish", Access::OwnCharacter, BattleFinish},
    {POST, "/demon-town/{character}/labyrinth/gate/battle/defense/join", Access::OwnCharacter, DefenseJoin},
    {POST, "/demon-town/{character}/labyrinth/gate/battle/defense/cancel", Access::OwnCharacter,
     DefenseCancel},
    {POST, "/demon-town/{character}/labyrinth/gate/battle/defense-order/increase", Access::OwnCharacter,
     DefenseOrder},
    {POST, "/demon-town/{character}/labyrinth/gate/resurrection-elixir/use", Access::OwnCharacter, UseElixir},
    {GET, "/demon-town/{character}/labyrinth/gate/history", Access::OwnCharacter, History},
    {GET, "/demon-town/{character}/labyrinth/gate/battle/record", Access::OwnCharacter, GateRecords},
    {GET, "/demon-town/{character}/labyrinth/gate/battle/record/me", Access::OwnCharacter, MyRecords},
    {GET, "/demon-town/{character}/labyrinth/rank/coin", Access::OwnCharacter, CoinRanking},
    {GET, "/demon-town/{character}/labyrinth/rank/attacker", Access::OwnCharacter, CharacterRanking<true>},
    {GET, "/demon-town/{character}/labyrinth/rank/defender", Access::OwnCharacter, CharacterRanking<false>},
};

ResponseGetLabyrinthGateAll DefenseCancel(Call& call, const GateBody& body) {
    const Season season = CurrentSeason(call);
    const Gate gate = OpenGate(call, season, body.gateId);
    RequireDefenseAction(call);
    const std::optional<Row> own = DefenderRowOf(call, season.id, call.characterId);
    if (!own || own->Int("gate") != gate.id) {
        throw Refusal::WithCode(NOT_DEFENDING, "The character does not defend this gate");
    }
    // The places behind are not moved up. The gap does no harm, since defenders are compared by
    // place and a new one joins after the highest. A fight still open against this character will
    // find no defender row when it ends.
    call.db.Run("DELETE FROM labyrinth_defenders WHERE id = ?", {own->Int("id")});
    MarkDefenseAction(call, call.characterId);
    return Labyrinth::GateAll(call);
}

/// One fight of the world's: a generated character of another server against the gate's first standing
/// defender, at the hour given.
void WorldFight(Context& context, const Season& season, DateTime at) {
    const std::vector<Row> gates =
        context.db.Rows("SELECT * FROM labyrinth_gates WHERE season = ? ORDER BY id", {season.id});
    if (gates.empty()) {
        return;
    }
    // One gate is drawn from the whole season for each hour, and if that gate cannot be attacked
    // the hour passes without a fight; no other gate is tried.
    const Row& gate = gates[static_cast<size_t>(context.random.Range(0, static_cast<int>(gates.size())))];
    // Compared with the fight's own hour and not with now: a barrier that ended at 14:00 still
    // stops a fight of 13:00 that is played at 18:00.
    if (at < gate.Time("barrier_end")) {
        return;
    }
    std::optional<Row> defender;
    for (const Row& row : context.db.Rows(
             "SELECT * FROM labyrinth_defenders WHERE gate = ? ORDER BY place, id", {gate.Int("id")})) {
        // IsWaiting would do with `at` in place of now; the point is that the defender had to
        // stand at that hour.
        if (row.Time("revive_at") <= at) {
            defender = row;
            break;
        }
    }
    // Counted first so that one offset can be drawn among them; the fixed order by character makes
    // the same draw pick the same attacker.
    const int others =
        context.db.One("SELECT count(*) AS n FROM world_characters WHERE server != ?", {gate.Int("server")})
            .Int("n");
    if (!defender || others == 0) {
        return;
    }
    const int attacker =
        context.db
            .One(
                "SELECT character FROM world_characters WHERE server != ? ORDER BY character "
                "LIMIT 1 OFFSET ?",
                {gate.Int("server"), context.random.Range(0, others)})
            .Int("character");
    const double hpStart = DefenderHp(*defender, at);
    // With 45 hit points and a draw of 60 the defender ends at 0 and falls; with 100 and the same
    // draw it holds with 40.
    const double hpEnd = std::max(0.0, hpStart - context.random.Range(WORLD_DAMAGE_MIN, WORLD_DAMAGE_MAX));
    const bool attackerWon = hpEnd <= 0;
    // The fight goes in closed and ended at its own hour, so it shows up in the records but does
    // not count as going on and cannot be finished by anyone.
    context.db.Run(
        "INSERT INTO labyrinth_battles (uuid, season, gate, attacker, defender, attacker_debuff, "
        "defender_debuff, hp_start, started, closed, is_end, ended, attacker_won, hp_end, "
        "attacker_hp_end) VALUES (?, ?, ?, ?, ?, 0, ?, ?, ?, 1, 1, ?, ?, ?, ?)",
        {NewUuid(context), season.id, gate.Int("id"), attacker, defender->Int("character"),
         defender->Int("debuff"), hpStart, at, at, attackerWon, hpEnd, attackerWon ? FULL_HP : 0.0});
    const DemonTownLabyrinthConstData& rules = Rules(context);
    // Simpler than Score: a win gives the defeat's points without any for damage, the attacker
    // gets no stack and no rest, and nobody asks whether the gate still has a standing defender.
    if (attackerWon) {
        Fell(context, *defender, at);
        AddScore(context, season.id, attacker, rules.defeatRewardScore, 0, 0);
    } else {
        context.db.Run("UPDATE labyrinth_defenders SET hp = ? WHERE id = ?", {hpEnd, defender->Int("id")});
        AddScore(context, season.id, defender->Int("character"), 0, rules.defenderBonusRewardScore, 0);
    }
}

}  // namespace

void Labyrinth::AttackByWorld(Context& callContext, const Season& season) {
    const Row row =
        callContext.db.One("SELECT attacked_until FROM labyrinth_seasons WHERE id = ?", {season.id});
    // A new season's mark is 0, so the start is taken until the first hours have been played.
    const DateTime from = std::max(season.start, row.Time("attacked_until"));
    const DateTime until = std::min(callContext.now, season.end);
    // Only whole hours count: from 10:00 to 13:40 there are 3 fights, at 11:00, 12:00 and 13:00.
    // The limit is applied before the cast. A season that has not started, or whose hours are used
    // up, gives 0 or less and ends the call here.
    const auto hours = static_cast<int>(std::min<double>((until - from).TotalHours(), MAX_WORLD_FIGHTS));
    if (hours <= 0) {
        return;
    }
    // The world's hours draw from a stream of their own, as the flag fights do, so that the same world plays
    // the same fights however many calls drew before.
    SeededRandom worldRandom(FieldRules::MapSeedOf(callContext, WORLD_FIGHT_SALT, season.id, from));
    // The same context as the call's but for its random numbers, so that the fights draw nothing
    // from the call's own stream.
    Context context{callContext.db,       callContext.publication, callContext.service, worldRandom,
                    callContext.settings, callContext.baseUrl,     callContext.now};
    // Played in the order of the clock, because each fight reads the hit points and revival times
    // that the ones before it wrote.
    for (int hour = 1; hour <= hours; ++hour) {
        WorldFight(context, season, from.AddHours(hour));
    }
    // The mark moves by the hours played and not to now, so the 40 minutes left over in a call at
    // 13:40 count towards the fight of 14:00. It is also part of the next seed, through `from`.
    context.db.Run("UPDATE labyrinth_seasons SET attacked_until = ? WHERE id = ?",
                   {from.AddHours(hours), season.id});
}

// Joins the character's two sides in the season. They are independent: a character may defend one
// gate and attack others, and its defender's fall does not stop it from attacking.
DemonTownLabyrinthMyStatusDto Labyrinth::MyStatus(Context& context, const Season& season, int characterId) {
    DemonTownLabyrinthMyStatusDto status;
    const std::optional<Row> own = DefenderRowOf(context, season.id, characterId);
    status.defenderStatus = own ? DefenderOf(context, season, *own) : NoDefender(characterId);
    status.attackerStatus = AttackerOf(context, season, characterId);
    status.lastIncreasingOrderTime = LastOrderRaise(context, characterId);
    return status;
}

}  // namespace ember::backend
