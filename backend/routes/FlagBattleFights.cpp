/*
 * Moves a flag fight from its open row to its effects on both fighters and on the flag. Start
 * picks a defender and opens a row in `flag_battles`, and Finish or Forfeit closes it; WorldFight
 * writes its row closed from the outset. The attacker's side then goes through Fought and, except
 * in a forfeit, the defender's through Settle, which may hand the flag over. Both sides' standing
 * lives in `flag_fighters`, read whole by FighterOf and written whole by Store, so a copy read
 * before another step's Store is out of date. Records and Board read the ended rows.
 */
#include <algorithm>
#include <cmath>

#include "backend/common/Progress.h"
#include "backend/framework/Call.h"
#include "backend/framework/SqlText.h"
#include "backend/routes/FlagBattleShared.h"
#include "backend/routes/FlagBattles.h"
#include "backend/routes/Labyrinth.h"
#include "backend/routes/ShockTroopShared.h"
#include "backend/routes/ShockTroops.h"
#include "backend/world/World.h"
#include "engine/base/Random.h"
#include "tables/shared/FlagBattleRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

// The fights for the flags: a player's start, finish and forfeit, the world's fights by the clock, the wounds
// and rests they leave, and the records and boards of what ended.

namespace ember::backend {
namespace {

using namespace vantel;
using namespace FlagBattles;
using PairedFights::FULL_HP;
using PairedFights::RevivalSeconds;

/// The flag fights' row, for the fights' shared steps.
using FlagFight = PairedFights::AttackerFight<"flag_battles", "uuid">;

/// What a world's fight takes off its defender, in percent, before the two sides' power weighs it.
constexpr double WORLD_DAMAGE_MIN = 20;
// With equal power the draw stays between 20 and 70, so a defender at 100 outlives one such fight
// but may fall in the next.
constexpr double WORLD_DAMAGE_MAX = 70;
/// How far the power of the two sides stretches a world fight's damage.
constexpr double POWER_WEIGHT_MIN = 0.5;
// Together with the draw, these bounds put a world fight's damage between 20 * 0.5 = 10 and 70 * 2
// = 140 percent; what exceeds the defender's health is cut off in WorldFight.
constexpr double POWER_WEIGHT_MAX = 2;

// Fighters

const Table<BattleFieldFlagAttackerRevivalData>& AttackerRevivals(Context& context, const Field& field) {
    // The two kinds of field share a row type but keep separate tables, so the field's kind has to
    // pick the table before a stack count is looked up.
    return field.kind == FieldKind::WorldBattleField
               ? context.Shared().worldBattleFieldFlagAttackerRevivalData
               : context.Shared().battleFieldFlagAttackerRevivalData;
}

// Chosen by the field's kind as for attackers, but from the defenders' own pair of tables.
const Table<BattleFieldFlagDefenderRevivalData>& DefenderRevivals(Context& context, const Field& field) {
    const SharedStaticDataWrapper& shared = context.Shared();
    return field.kind == FieldKind::WorldBattleField ? shared.worldBattleFieldFlagDefenderRevivalData
                                                     : shared.battleFieldFlagDefenderRevivalData;
}

/// The defender fell: it waits for its revival with one more debuff stack.
void Fell(Context& context, const Field& field, int characterId, DateTime at) {
    // The time passed in counts here, not the call's: the world's fights are played for hours
    // already past, and the wait must run from that hour.
    Fighter fighter = FighterOf(context, field, characterId);
    // Stacks that have fallen off by then are taken out before the new one is added. With 3 stored
    // and one of them gone, the result is 2 + 1 = 3, and the rules' maximum caps it.
    fighter.defenderDebuff = std::min(DefenderStacks(fighter, at) + 1, RulesOf(field).maxDefenderDebuffCount);
    fighter.defenderDebuffAt = at;
    // The zero stays in the row after the revival time as well; DefenderHp reads it as full health
    // from then on, so no later write has to revive the defender.
    fighter.hp = 0;
    // The wait is looked up with the count raised above, so this has to follow that assignment.
    fighter.reviveAt = at.AddSeconds(RevivalSeconds(DefenderRevivals(context, field), fighter.defenderDebuff,
                                                    RulesOf(field).defenderRestSeconds));
    Store(context, field, characterId, fighter);
}

// Changes the health alone, leaving stacks and revival time as they were. Settle calls it for
// health above 0; a 0 stored here with a revival time in the past would read as a whole defender.
void Wounded(Context& context, const Field& field, int characterId, double hp) {
    Fighter fighter = FighterOf(context, field, characterId);
    fighter.hp = hp;
    Store(context, field, characterId, fighter);
}

/// After each fight the attacker waits its rest; one that fell rests as long as its debuff's revival.
void Fought(Context& context, const Field& field, int characterId, bool fell, DateTime at) {
    // Runs after a win as well as after a loss, so a winning attacker also gains a stack and a
    // cool-down.
    const BattleFieldFlagConstData& rules = RulesOf(field);
    Fighter fighter = FighterOf(context, field, characterId);
    fighter.attackerDebuff = std::min(AttackerStacks(fighter, at) + 1, rules.maxAttackerDebuffCount);
    fighter.attackerDebuffAt = at;
    // The cool-down follows every fight, while `restEnd` moves only on a fall. Start checks the
    // two separately and answers each with its own code.
    fighter.nextAttack = at.AddSeconds(rules.attackRestSeconds);
    if (fell) {
        // Uses the stack count just raised, so an attacker that keeps losing is looked up at a
        // higher stack each time until the cap.
        fighter.restEnd = at.AddSeconds(RevivalSeconds(AttackerRevivals(context, field),
                                                       fighter.attackerDebuff, rules.attackRestSeconds));
    }
    Store(context, field, characterId, fighter);
}

// Fights

DateTime StaleBefore(const Field& field, DateTime now) {
    // The dividing line between live and dropped fights: the open-fight queries take `started >=`
    // this time and Finish forfeits `started <` it, so a fight falls on exactly one side.
    return PairedFights::StaleBefore(now, RulesOf(field).flagBattleLimitedTimeSeconds);
}

/// The attacker's open fights of the field that started before the time given count as lost, as a losing
/// fight that was dropped would have been: each ends when its time ran out, or now if sooner, leaving its
/// defender as it stood, and the attacker falls and rests as after any fall.
void Forfeit(Context& context, const Field& field, int characterId, DateTime startedBefore) {
    // Oldest first, so that with several open fights the stacks and rests are added in the order
    // the fights were begun.
    const std::vector<Row> open = context.db.Rows(
        "SELECT uuid, started, hp_start FROM flag_battles WHERE attacker = ? AND kind = ? AND field = ? "
        "AND NOT closed AND started < ? ORDER BY started",
        {characterId, KindOf(field), field.id, startedBefore});
    for (const Row& fight : open) {
        // With a limit of 300 seconds, a fight started at 12:00 and found at 12:20 was lost at
        // 12:05; one given up by a new start at 12:02 is lost at 12:02.
        const DateTime lost = std::min(
            context.now, fight.Time("started").AddSeconds(RulesOf(field).flagBattleLimitedTimeSeconds));
        // Ending at the health it started with gives the attacker no damage on the board, while
        // the unset `attacker_won` counts the fight as a defence held.
        context.db.Run(
            "UPDATE flag_battles SET closed = 1, is_end = 1, ended = ?, attacker_won = 0, hp_end = ?, "
            "attacker_hp_end = 0 WHERE uuid = ?",
            {lost, fight.Real("hp_start"), fight.Text("uuid")});
        // The rest runs from the moment of the loss, so for a fight dropped long ago it may be
        // over already.
        Fought(context, field, characterId, true, lost);
    }
}

/// The field's open fights that have not gone stale whose column holds the value.
template <SqlPart COLUMN>
int OpenFightCount(Context& context, const Field& field, int value) {
    // The column name is built into the statement's text as a template argument, while the value
    // is bound. Callers therefore name the column in code, and nothing from a request reaches the
    // text.
    return context.db
        .One(JOINED_SQL<"SELECT count(*) AS n FROM flag_battles WHERE ", COLUMN,
                        " = ? AND NOT closed AND kind = ? AND field = ? AND started >= ?">,
             {value, KindOf(field), field.id, StaleBefore(field, context.now)})
        .Int("n");
}

/// A refusal that keeps what the call did before it, as a forfeit.
BattleFieldFlagBattleStatusDto RefusedStart(RefusalCode code) {
    // Handed back as an answer instead of thrown; the other fields keep their defaults, so the
    // code is what tells the caller that no fight was opened.
    BattleFieldFlagBattleStatusDto refused;
    refused.successCode = code;
    return refused;
}

/// The first of the holder's members in the defence order who stands and fights nobody else, at the time
/// given.
std::optional<int> NextDefender(Context& context, const Field& field, int troopId, DateTime at) {
    // The time given decides who is still down, but whether a fight is open is judged by the
    // call's own time. A world fight for a past hour thus passes over a defender whom a player is
    // fighting now.
    for (const int member : ShockTroops::Members(context, troopId)) {
        if (!IsWaitingRevival(FighterOf(context, field, member), at) &&
            !OpenFightAgainst(context, field, member)) {
            return member;
        }
    }
    // Reached when each member is down or busy, and also when the troop has no members.
    return std::nullopt;
}

// A wounded member or one in a fight still counts as standing here, unlike in NextDefender, so a
// flag is not lost merely because its defenders are busy. A troop without members has nobody
// standing.
bool AnyStands(Context& context, const Field& field, int troopId, DateTime at) {
    return std::ranges::any_of(ShockTroops::Members(context, troopId), [&](int member) {
        return !IsWaitingRevival(FighterOf(context, field, member), at);
    });
}

/// The defender falls or is wounded; when none of its troop stands, the flag goes to the attacker's troop.
void Settle(Context& context, const Field& field, const Holder& holder, int defenderId, double defenderHp,
            int attackerTroop, DateTime at) {
    // Health above 0 ends the matter: the flag can change hands only through a fall.
    if (defenderHp > 0) {
        Wounded(context, field, defenderId, defenderHp);
        return;
    }
    // The fall has to be stored first, since AnyStands reads each member's row again and would
    // otherwise find this defender on its feet.
    Fell(context, field, defenderId, at);
    // An attacker without a troop can fell the last defender, but there is nobody to give the flag
    // to, so the holder keeps it.
    if (attackerTroop != ShockTroops::NONE && !AnyStands(context, field, holder.troopId, at)) {
        GiveFlag(context, field, holder, attackerTroop, at);
    }
}

// Puts a fighter's card together from two sources: the server comes from the world, the name and
// look from the troop profile.
FlagBattleProfileDto ProfileOf(Context& context, int characterId) {
    const ShockTroopMemberUnitDto profile = ShockTroops::ProfileOf(context, characterId);
    return {.characterId = characterId,
            .languageDivisionServerId = World::ServerOf(context, characterId),
            .nickName = profile.characterNickname,
            .appearanceType = profile.appearanceType};
}

// The shared step builds the record and calls back for the fighters' profiles; the region is a
// flag fight's own column and is added afterwards.
FlagBattleRecordDto RecordOf(Context& context, const Row& fight) {
    FlagBattleRecordDto record = PairedFights::RecordOf<FlagBattleRecordDto>(
        fight, [&context](int characterId) { return ProfileOf(context, characterId); });
    record.region = fight.Int("region");
    return record;
}

// The world

/// A generated troop of the field's servers other than the holder, or `NONE`.
int DrawWorldTroop(Context& context, const Field& field, int holderTroop) {
    // Candidates are gathered in the order of the field's servers and then by id, so that the same
    // state and the same draw give the same troop.
    std::vector<int> troops;
    for (const int server : field.servers) {
        for (const Row& row : context.db.Rows(
                 "SELECT id FROM shock_troops WHERE is_world = 1 AND server = ? AND id != ? ORDER BY id",
                 {server, holderTroop})) {
            troops.push_back(row.Int("id"));
        }
    }
    // Leaves before drawing, because an empty list offers no index to pick.
    if (troops.empty()) {
        return ShockTroops::NONE;
    }
    // The upper bound is left out of the range, as its use as an index requires: three troops give
    // 0, 1 or 2.
    return troops[static_cast<size_t>(context.random.Range(0, static_cast<int>(troops.size())))];
}

// Attacker's power over defender's, held within the two bounds: 3000 against 1000 is 3 and becomes
// 2, while 900 against 1000 stays 0.9. The defender's power is raised to `LEAST_POWER` first,
// which keeps a tiny divisor out.
double PowerWeight(Context& context, int attackerId, int defenderId) {
    const double defender = std::max(Progress::PowerOf(context, defenderId), Progress::LEAST_POWER);
    return std::clamp(Progress::PowerOf(context, attackerId) / defender, POWER_WEIGHT_MIN, POWER_WEIGHT_MAX);
}

}  // namespace

// A character without a row gets the defaults: full health, no stacks and times that are long
// past, so it can attack and defend at once. Its row appears with the first Store.
Fighter FlagBattles::FighterOf(Context& context, const Field& field, int characterId) {
    const std::optional<Row> row =
        context.db.First("SELECT * FROM flag_fighters WHERE kind = ? AND field = ? AND character = ?",
                         {KindOf(field), field.id, characterId});
    if (!row) {
        return {};
    }
    return {.hp = row->Real("hp"),
            .defenderDebuff = row->Int("defender_debuff"),
            .defenderDebuffAt = row->Time("defender_debuff_at"),
            .reviveAt = row->Time("revive_at"),
            .attackerDebuff = row->Int("attacker_debuff"),
            .attackerDebuffAt = row->Time("attacker_debuff_at"),
            .restEnd = row->Time("rest_end"),
            .nextAttack = row->Time("next_attack"),
            .orderAt = row->Time("order_at")};
}

// Writes every column, on insert and on conflict alike. The fighter passed in should therefore
// come from FighterOf with a few fields changed; a freshly built one would wipe the other side's
// stacks and waits.
void FlagBattles::Store(Context& context, const Field& field, int characterId, const Fighter& fighter) {
    context.db.Run(
        "INSERT INTO flag_fighters (kind, field, character, hp, defender_debuff, defender_debuff_at, "
        "revive_at, "
        "attacker_debuff, attacker_debuff_at, rest_end, next_attack, order_at) VALUES (?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, "
        "?, ?) ON CONFLICT (kind, field, character) DO UPDATE SET hp = excluded.hp, defender_debuff = "
        "excluded.defender_debuff, defender_debuff_at = excluded.defender_debuff_at, revive_at = "
        "excluded.revive_at, "
        "attacker_debuff = excluded.attacker_debuff, attacker_debuff_at = excluded.attacker_debuff_at, "
        "rest_end = "
        "excluded.rest_end, next_attack = excluded.next_attack, order_at = excluded.order_at",
        {KindOf(field), field.id, characterId, fighter.hp, fighter.defenderDebuff, fighter.defenderDebuffAt,
         fighter.reviveAt, fighter.attackerDebuff, fighter.attackerDebuffAt, fighter.restEnd,
         fighter.nextAttack, fighter.orderAt});
}

// At the very second of `reviveAt` the fighter already stands, and an unset time never holds
// anyone back.
bool FlagBattles::IsWaitingRevival(const Fighter& fighter, DateTime at) {
    return fighter.reviveAt > at;
}

// With 0 stored and a revival at 13:00, this gives 0 at 12:59 and full health at 13:00. A wound
// such as 40 stays 40, as time alone does not heal it.
double FlagBattles::DefenderHp(const Fighter& fighter, DateTime at) {
    return fighter.hp <= 0 && !IsWaitingRevival(fighter, at) ? FULL_HP : fighter.hp;
}

// The row keeps the count as it was at `defenderDebuffAt`, and the fall since then is worked out
// on reading. At one stack per 1800 seconds, 3 stacks set at 12:00 have come down to 1 by 13:10.
int FlagBattles::DefenderStacks(const Fighter& fighter, DateTime at) {
    return Labyrinth::StacksNow(fighter.defenderDebuff, fighter.defenderDebuffAt, DEBUFF_DECREASE_SECONDS,
                                at);
}

// Attack stacks have a count and a time of their own, so defending does not slow down their fall.
int FlagBattles::AttackerStacks(const Fighter& fighter, DateTime at) {
    return Labyrinth::StacksNow(fighter.attackerDebuff, fighter.attackerDebuffAt, DEBUFF_DECREASE_SECONDS,
                                at);
}

// A dropped fight stays unclosed until its attacker's next forfeit; the bound on `started` keeps
// it from tying up the defender in the meantime.
std::optional<Row> FlagBattles::OpenFightAgainst(Context& context, const Field& field, int defenderId) {
    return context.db.First(
        "SELECT * FROM flag_battles WHERE defender = ? AND NOT closed AND kind = ? AND field = ? AND started "
        ">= ? "
        "LIMIT 1",
        {defenderId, KindOf(field), field.id, StaleBefore(field, context.now)});
}

int FlagBattles::OpenFightsAgainst(Context& context, const Field& field, int defenderId) {
    return OpenFightCount<"defender">(context, field, defenderId);
}

// Matches the troop written into the row when the fight began, so a fight begun against an earlier
// holder does not count against the present one.
bool FlagBattles::HasOpenFightOn(Context& context, const Field& field, int troopId) {
    return OpenFightCount<"defender_troop">(context, field, troopId) > 0;
}

void FlagBattles::WorldFight(Context& context, const Field& field, const Holder& holder, DateTime at) {
    // The holder's own troop is left out of the draw, so a generated holder is not attacked by
    // itself.
    const int troop = DrawWorldTroop(context, field, holder.troopId);
    const std::vector<int> members =
        troop == ShockTroops::NONE ? std::vector<int>{} : ShockTroops::Members(context, troop);
    const std::optional<int> defender = NextDefender(context, field, holder.troopId, at);
    // With no attackers or no defender free, the hour passes without a fight and without a row.
    if (members.empty() || !defender) {
        return;
    }
    const int attacker =
        members[static_cast<size_t>(context.random.Range(0, static_cast<int>(members.size())))];
    // Read once before anything is stored: the starting health and the defender's stacks in the
    // row describe the moment before the fight.
    const Fighter standing = FighterOf(context, field, *defender);
    const double hpStart = DefenderHp(standing, at);
    // Whole percents, as a fight's report reads.
    const double damage = std::round(context.random.Range(WORLD_DAMAGE_MIN, WORLD_DAMAGE_MAX) *
                                     PowerWeight(context, attacker, *defender));
    // From a health of 35, a draw of 30 with a weight of 1.5 takes 45, which is cut to 0 and makes
    // the attacker the winner; from 80 it leaves 35 and the attacker has lost.
    const double hpEnd = std::max(0.0, hpStart - damage);
    const bool attackerWon = hpEnd <= 0;
    // Begins and ends at the same time and is stored closed, so the open-fight queries do not see
    // it. The insert comes before Fought, which would already have added a stack to the attacker's
    // count.
    context.db.Run(
        "INSERT INTO flag_battles (uuid, kind, field, region, attacker, defender, defender_troop, "
        "attacker_debuff, "
        "defender_debuff, hp_start, started, closed, is_end, ended, attacker_won, hp_end, attacker_hp_end) "
        "VALUES (?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 1, ?, ?, ?, ?)",
        {PairedFights::NewUuid(context), KindOf(field), field.id, holder.region, attacker, *defender,
         holder.troopId, AttackerStacks(FighterOf(context, field, attacker), at),
         DefenderStacks(standing, at), hpStart, at, at, attackerWon, hpEnd, attackerWon ? FULL_HP : 0.0});
    // A world fight leaves no half-hurt attacker: it either keeps full health or falls, and a fall
    // brings the longer rest.
    Fought(context, field, attacker, !attackerWon, at);
    // The drawn troop goes along as the one to receive the flag, should this have been the last
    // defender standing.
    Settle(context, field, holder, *defender, hpEnd, troop, at);
}

BattleFieldFlagBattleStatusDto FlagBattles::Start(Context& context, const Field& field, int characterId,
                                                  int region) {
    // The checks down to the holder's troop write nothing of the fight, so they can throw; the
    // refusals for rest and cool-down come after the forfeit and are returned instead.
    Require(IsRegion(region), "No such region");
    RequireOpen(field);
    const int troop = ShockTroops::TroopOf(context, characterId);
    if (troop == ShockTroops::NONE) {
        throw Refusal::WithCode(NO_TROOP, "The character belongs to no troop");
    }
    const std::optional<Holder> holder = HolderIn(context, field, region);
    if (!holder) {
        throw Refusal::WithCode(NOT_HELD, "Nobody holds the region's flag");
    }
    if (holder->troopId == troop) {
        throw Refusal::WithCode(OWN_FLAG, "The character's own troop holds the flag");
    }
    // An unfinished fight is lost, and its rest holds up this start; the refusal keeps the loss.
    Forfeit(context, field, characterId, DateTime::MaxValue());
    // Has to be read after the forfeit, which may have just stored a new rest and cool-down for
    // this character.
    const Fighter attacker = FighterOf(context, field, characterId);
    if (attacker.restEnd > context.now) {
        return RefusedStart(ATTACKER_RESTS);
    }
    if (attacker.nextAttack > context.now) {
        return RefusedStart(ATTACK_COOLING);
    }
    // The opponent is the defence order's choice, not the player's. The row inserted below then
    // keeps this defender from being picked again until the fight is closed or goes stale.
    const std::optional<int> defender = NextDefender(context, field, holder->troopId, context.now);
    if (!defender) {
        throw Refusal::WithCode(NO_DEFENDER, "No defender of the flag can fight now");
    }
    const Fighter standing = FighterOf(context, field, *defender);
    BattleFieldFlagBattleStatusDto answer;
    answer.attackerDebuffCount = AttackerStacks(attacker, context.now);
    answer.defenderCharacterId = *defender;
    answer.defenderDebuffCount = DefenderStacks(standing, context.now);
    // The rounded float is also what goes into `hp_start`, so Finish reckons from the very figure
    // the player was given.
    answer.currentHpRatio = static_cast<float>(DefenderHp(standing, context.now));
    answer.recordUuid = PairedFights::NewUuid(context);
    // The closing columns are left to their defaults, which is what makes the fight open. The
    // defender's own row is not touched until the fight is settled.
    context.db.Run(
        "INSERT INTO flag_battles (uuid, kind, field, region, attacker, defender, defender_troop, "
        "attacker_debuff, "
        "defender_debuff, hp_start, started) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {answer.recordUuid, KindOf(field), field.id, region, characterId, *defender, holder->troopId,
         answer.attackerDebuffCount, answer.defenderDebuffCount, static_cast<double>(answer.currentHpRatio),
         context.now});
    // Cancel reads this time to keep a troop from giving up a flag soon after an attack on it.
    context.db.Run("UPDATE flag_holders SET attacked = ? WHERE kind = ? AND field = ? AND region = ?",
                   {context.now, KindOf(field), field.id, region});
    return answer;
}

ResponseBase FlagBattles::Finish(Context& context, const Field& field, int characterId,
                                 const PairedFights::RecordFinishBody& body) {
    const PairedFights::Report reported = PairedFights::ReportOf(body.currentHpRatio, body.attackerHpRatio);
    // Runs before the lookup, so a fight that has outlived its time limit is closed by then and
    // its report finds nothing to finish.
    Forfeit(context, field, characterId, StaleBefore(field, context.now));
    // The fight must belong to this attacker and this field and still be open, so a report sent a
    // second time finds no row.
    const std::optional<Row> fight = context.db.First(
        "SELECT * FROM flag_battles WHERE uuid = ? AND attacker = ? AND kind = ? AND field = ? AND NOT "
        "closed",
        {body.recordUuid, characterId, KindOf(field), field.id});
    if (!fight) {
        throw Refusal::ByRule("The character has no such flag fight open");
    }
    const int defenderId = fight->Int("defender");
    // The ending is worked out from the report together with the health and time stored at the
    // start. From here on the ending is used and not the raw report; `firstHp` is the defender's
    // side, `secondHp` the attacker's.
    const PairedFights::Ending ending = PairedFights::BelievedEnding(
        context, reported, fight->Real("hp_start"), fight->Time("started"), characterId, defenderId);
    PairedFights::Take<FlagFight>(context, body.recordUuid, ending);
    Fought(context, field, characterId, ending.secondHp <= 0, context.now);
    // Looked up anew, because the holder may have given up or lost the flag since the fight began.
    const std::optional<Holder> holder = HolderIn(context, field, fight->Int("region"));
    // The flag may have changed hands meanwhile; the fight then moves nothing on it.
    if (holder && holder->troopId == fight->Int("defender_troop")) {
        // Takes the attacker's troop as it is now: one who has left its troop since the start
        // still fells the defender but wins no flag.
        Settle(context, field, *holder, defenderId, ending.firstHp,
               ShockTroops::TroopOf(context, characterId), context.now);
    }
    return {};
}

ResponseGetFlagBattleRecord FlagBattles::Records(Call& call, const Field& field, int region) {
    Require(region == NO_REGION || IsRegion(region), "No such region");
    const PairedFights::Page page = PairedFights::PageOf(call);
    ResponseGetFlagBattleRecord answer;
    // A region of -1 makes `? < 0` true and lets each region through; with 2, only rows of region
    // 2 remain. Ordering by `uuid` after the time keeps pages steady when fights end at the same
    // moment.
    for (const Row& row : call.db.Rows("SELECT * FROM flag_battles WHERE kind = ? AND field = ? AND is_end "
                                       "AND (? < 0 OR region = ?) ORDER BY "
                                       "ended DESC, uuid LIMIT ? OFFSET ?",
                                       {KindOf(field), field.id, region, region, page.count, page.offset})) {
        answer.records.push_back(RecordOf(call, row));
    }
    return answer;
}

std::vector<Standing> FlagBattles::Board(Context& context, const Field& field, Side side, DateTime from,
                                         DateTime until) {
    // Scores the health taken off defenders: fights from 100 to 60 and from 60 to 0 give 40 + 60 =
    // 100. Attackers whose total rounds to 0 are left out. The end of the period is excluded, so
    // back-to-back periods do not count a fight twice.
    const Sql attackers{
        "SELECT attacker AS character, CAST(round(total(hp_start - hp_end)) AS INTEGER) AS score FROM "
        "flag_battles WHERE kind = ? AND field = ? AND is_end AND ended >= ? AND ended < ? GROUP BY attacker "
        "HAVING score > 0 ORDER BY score DESC, character"};
    // Counts the fights in which the defender held, forfeited ones included, whatever health was
    // left.
    const Sql defenders{
        "SELECT defender AS character, count(*) AS score FROM flag_battles WHERE kind = ? AND field = ? AND "
        "is_end AND ended >= ? AND ended < ? AND NOT attacker_won GROUP BY defender ORDER BY score DESC, "
        "character"};
    std::vector<Standing> board;
    // Both statements take the same four values in the same order, which lets one list serve
    // either side.
    for (const Row& row : context.db.Rows(side == Side::Attacker ? attackers : defenders,
                                          {KindOf(field), field.id, from, until})) {
        board.push_back({.characterId = row.Int("character"), .score = row.Int("score")});
    }
    return board;
}

// Looks at both sides of a fight and gives the earliest end within the period, or nothing if the
// character fought none that ended in it.
std::optional<DateTime> FlagBattles::FirstFought(Context& context, const Field& field, int characterId,
                                                 DateTime from, DateTime until) {
    const std::optional<Row> first = context.db.First(
        "SELECT ended FROM flag_battles WHERE kind = ? AND field = ? AND is_end AND ended >= ? AND ended < ? "
        "AND (attacker = ? OR defender = ?) ORDER BY ended LIMIT 1",
        {KindOf(field), field.id, from, until, characterId, characterId});
    return first ? std::optional(first->Time("ended")) : std::nullopt;
}

}  // namespace ember::backend
