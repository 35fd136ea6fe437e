/*
 * Keeps the holders of the flags and brings a field forward in time. Advance plays the whole hours
 * missed since the field's clock, with fights that may move flags, and then fills the holders'
 * storage; the answers below do not call it and show the state it last left. A flag is first held
 * through OfferFreeFlag, passes on through GiveFlag and is dropped by Cancel, and the latter two
 * pay the old holder before its row changes. Reads of holders go through Holders, which also
 * deletes the rows of ended troops, so even a query may write.
 */
#include "backend/routes/FlagBattles.h"

#include <algorithm>
#include <limits>

#include "backend/common/Contenders.h"
#include "backend/framework/Call.h"
#include "backend/framework/Schema.h"
#include "backend/routes/BattleFields.h"
#include "backend/routes/FieldRules.h"
#include "backend/routes/FlagBattleShared.h"
#include "backend/routes/Labyrinth.h"
#include "backend/routes/ShockTroopShared.h"
#include "backend/routes/ShockTroops.h"
#include "backend/routes/WorldBattleFieldShared.h"
#include "backend/world/World.h"
#include "engine/base/Random.h"
#include "tables/shared/BattleFieldRows.h"
#include "tables/shared/FlagBattleRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/WorldBattleFieldRows.h"

// The flags' map: who holds each region's flag, what a held flag yields, how the world plays the field by
// the clock, and what a player sees of it.

namespace ember::backend {
namespace {

using namespace vantel;
using namespace FlagBattles;
using PairedFights::TimeText;

// Rows are keyed by kind as well as field, since a server and a group of servers may bear the same
// number. In `flag_battles`, `closed` takes a fight out of the open ones and `is_end` puts it
// among the records and scores; `ended` stays null while a fight is open.
const Schema SCHEMA{"flag_battles", {R"(
    -- The troop that holds a region's flag; `yielded` is when the flag last filled its storage.
    CREATE TABLE flag_holders (
        kind INTEGER NOT NULL,
        field INTEGER NOT NULL,
        region INTEGER NOT NULL,
        troop INTEGER NOT NULL,
        taken INTEGER NOT NULL,
        yielded INTEGER NOT NULL,
        attacked INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (kind, field, region)
    ) STRICT;
    CREATE INDEX flag_holders_troop ON flag_holders (troop);

    -- A character's standing in a field's flag battles, as defender and as attacker.
    CREATE TABLE flag_fighters (
        kind INTEGER NOT NULL,
        field INTEGER NOT NULL,
        character INTEGER NOT NULL,
        hp REAL NOT NULL DEFAULT 100,
        defender_debuff INTEGER NOT NULL DEFAULT 0,
        defender_debuff_at INTEGER NOT NULL DEFAULT 0,
        revive_at INTEGER NOT NULL DEFAULT 0,
        attacker_debuff INTEGER NOT NULL DEFAULT 0,
        attacker_debuff_at INTEGER NOT NULL DEFAULT 0,
        rest_end INTEGER NOT NULL DEFAULT 0,
        next_attack INTEGER NOT NULL DEFAULT 0,
        order_at INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (kind, field, character)
    ) STRICT;

    CREATE TABLE flag_battles (
        uuid TEXT PRIMARY KEY,
        kind INTEGER NOT NULL,
        field INTEGER NOT NULL,
        region INTEGER NOT NULL,
        attacker INTEGER NOT NULL,
        defender INTEGER NOT NULL,
        defender_troop INTEGER NOT NULL,
        attacker_debuff INTEGER NOT NULL,
        defender_debuff INTEGER NOT NULL,
        hp_start REAL NOT NULL,
        started INTEGER NOT NULL,
        closed INTEGER NOT NULL DEFAULT 0,
        is_end INTEGER NOT NULL DEFAULT 0,
        ended INTEGER,
        attacker_won INTEGER NOT NULL DEFAULT 0,
        hp_end REAL NOT NULL DEFAULT 0,
        attacker_hp_end REAL NOT NULL DEFAULT 0
    ) STRICT;
    CREATE INDEX flag_battles_attacker ON flag_battles (attacker, closed);
    CREATE INDEX flag_battles_defender ON flag_battles (defender, closed);
    CREATE INDEX flag_battles_ended ON flag_battles (kind, field, is_end, ended);

    -- Each field's flags are played up to here.
    CREATE TABLE flag_clock (
        kind INTEGER NOT NULL,
        field INTEGER NOT NULL,
        until INTEGER NOT NULL,
        PRIMARY KEY (kind, field)
    ) STRICT;
)"}};

// Regions are numbered 0 to 3.
constexpr int REGION_COUNT = 4;
/// The world attacks each held flag once an hour of the clock; a longer gap plays only its last day.
constexpr int MAX_WORLD_HOURS = 24;
/// Keeps the flags' streams apart from the maps' of the same seed, and each kind of field's from the other's.
constexpr uint64_t FLAG_SALT = 0x666c6167626174;
// Lifts the kind clear of the low 32 bits of the salt: a kind of 1 adds 4294967296. The kind is
// widened to 64 bits before the shift, because a 32-bit value cannot be shifted that far.
constexpr int KIND_SHIFT = 32;
/// Storage entries expire after a week, so a longer absence yields no more than a week's hours.
constexpr int MAX_YIELD_HOURS = 7 * 24;
// Stands for a region without a boss reward; Yield then fills nothing but still moves the time
// forward.
constexpr int NO_BUNDLE = -1;

// Holders

Holder HolderOf(const Row& row) {
    return {.region = row.Int("region"),
            .troopId = row.Int("troop"),
            .taken = row.Time("taken"),
            .yielded = row.Time("yielded"),
            .attacked = row.Time("attacked")};
}

/// A holder whose troop has ended holds nothing: its row goes with it.
std::vector<Holder> Holders(Context& context, const Field& field) {
    // The rows are fetched as a list before the loop, so deleting one inside it does not disturb
    // the walk. What a deleted holder had not yet been paid goes with it.
    std::vector<Holder> holders;
    for (const Row& row :
         context.db.Rows("SELECT * FROM flag_holders WHERE kind = ? AND field = ? ORDER BY region",
                         {KindOf(field), field.id})) {
        const Holder holder = HolderOf(row);
        if (ShockTroops::Find(context, holder.troopId)) {
            holders.push_back(holder);
            continue;
        }
        context.db.Run("DELETE FROM flag_holders WHERE kind = ? AND field = ? AND region = ?",
                       {KindOf(field), field.id, holder.region});
    }
    return holders;
}

// A troop may hold several regions at once. They come in order of region, so callers that take the
// front get the lowest one.
std::vector<Holder> HeldBy(Context& context, const Field& field, int troopId) {
    std::vector<Holder> held;
    // A character without a troop holds nothing, and the answer comes without touching the
    // holders.
    if (troopId == ShockTroops::NONE) {
        return held;
    }
    for (const Holder& holder : Holders(context, field)) {
        if (holder.troopId == troopId) {
            held.push_back(holder);
        }
    }
    return held;
}

// Name and marks come from the troop's card, the server from its row. Whatever is not found keeps
// its default, and the id is filled in either case.
BattleFieldFlagShockTroopDto TroopInfoOf(Context& context, int troopId) {
    BattleFieldFlagShockTroopDto info;
    info.shockTroopId = troopId;
    if (const std::optional<TroopCard> card = ShockTroops::Find(context, troopId)) {
        info.shockTroopName = card->name;
        info.shockTroopMarks = card->marks;
    }
    if (const std::optional<Row> troop =
            context.db.First("SELECT server FROM shock_troops WHERE id = ?", {troopId})) {
        info.languageDivisionId = troop->Int("server");
    }
    return info;
}

// What a held flag yields

/// The troop reward of the region's boss, its first place's.
int YieldBundleOf(Context& context, int region) {
    const SharedStaticDataWrapper& shared = context.Shared();
    for (const BattleFieldMonsterData& monster : shared.battleFieldMonsterData) {
        // The lists are checked for being empty here because the first entry is taken below; a
        // boss without rewards is passed over and the search goes on to the next monster.
        if (monster.region != region || monster.grade != BattleFieldMonsterDto::BOSS_GRADE ||
            monster.rewardGroupIds.empty() || shared.battleFieldRewardGroupData.empty() ||
            shared.battleFieldRewardData.empty()) {
            continue;
        }
        // Entry 0 of the boss's groups and entry 0 of that group's rewards make the first place's
        // reward, of which the troop's mail bundle is used.
        const BattleFieldRewardGroupData& group =
            shared.battleFieldRewardGroupData.Clamped(monster.rewardGroupIds[0]);
        if (!group.rewardIds.empty()) {
            return shared.battleFieldRewardData.Clamped(group.rewardIds[0]).shockTroopMailBundleId;
        }
    }
    return NO_BUNDLE;
}

/// An entry's amount is a 32-bit count, so a yield beyond it fills the entry to the full and no more.
int YieldAmount(int64_t itemCount, int hours) {
    // Dividing the limit instead of multiplying the count avoids an overflow in the check itself.
    // For 168 hours the turning point is 2147483647 / 168 = 12782640: one item more per hour and
    // the entry is filled to the limit. The hours must be above 0, which Yield sees to.
    constexpr int64_t MOST = std::numeric_limits<int>::max();
    return static_cast<int>(itemCount > MOST / hours ? MOST : itemCount * hours);
}

/// The flag fills its holder's storage with each whole hour held up to the time given, one entry for each
/// reward.
void Yield(Context& context, const Field& field, const Holder& holder, DateTime until) {
    // Part hours are cut off: held from 10:00 to 12:50 gives 2.
    const auto hours = static_cast<int>((until - holder.yielded).TotalHours());
    // Also covers a time before the last yield, which would otherwise move the mark backwards.
    if (hours <= 0) {
        return;
    }
    const int bundle = YieldBundleOf(context, holder.region);
    const std::vector<MailBundleDto> items =
        bundle == NO_BUNDLE ? std::vector<MailBundleDto>{} : Contenders::BundleItems(context, bundle);
    // After 200 hours, 168 are paid.
    const int paid = std::min(hours, MAX_YIELD_HOURS);
    for (const MailBundleDto& item : items) {
        // An item without a positive count would make an empty entry, so it is skipped.
        if (item.itemCount > 0) {
            ShockTroops::AddToStorage(context, holder.troopId,
                                      {.objectType = item.mailType,
                                       .objectId = item.itemId,
                                       .amount = YieldAmount(item.itemCount, paid),
                                       .upgrade = item.itemUpgrade});
        }
    }
    // Moves on by the whole hours and not to the time given, so the 50 minutes after 12:00 count
    // towards the next yield. It uses all the hours and not the capped number, so hours beyond the
    // week lapse instead of being paid next time.
    context.db.Run("UPDATE flag_holders SET yielded = ? WHERE kind = ? AND field = ? AND region = ?",
                   {holder.yielded.AddHours(hours), KindOf(field), field.id, holder.region});
}

// The answers

BattleFieldFlagAttackerStatusDto AttackerOf(Context& context, const Field& field, int characterId) {
    // The same answer serves for the player's own status and for the opponent shown beside a
    // defender.
    const Fighter fighter = FighterOf(context, field, characterId);
    const ShockTroopMemberUnitDto profile = ShockTroops::ProfileOf(context, characterId);
    BattleFieldFlagAttackerStatusDto status;
    status.attackerCharacterId = characterId;
    status.attackerDebuffCount = AttackerStacks(fighter, context.now);
    status.debuffDecreaseTime = Labyrinth::NextStackFall(fighter.attackerDebuff, fighter.attackerDebuffAt,
                                                         DEBUFF_DECREASE_SECONDS, context.now);
    status.isInRest = fighter.restEnd > context.now;
    // An empty text stands for no wait, here and in the other time fields that do not apply.
    status.restEndTime = status.isInRest ? TimeText(fighter.restEnd) : "";
    // The later of the two waits counts: a rest until 12:10 with a cool-down until 12:05 allows
    // the next attack at 12:10.
    const DateTime next = std::max(fighter.restEnd, fighter.nextAttack);
    status.nextAttackPossibleTime = next > context.now ? TimeText(next) : "";
    // Tells the player ahead of time about refusals Start would give for the field, the troop and
    // the waits. Whether a given region has a flag to fight for is not part of it.
    status.canAttack = field.isOpen && next <= context.now &&
                       ShockTroops::TroopOf(context, characterId) != ShockTroops::NONE;
    status.nickName = profile.characterNickname;
    status.appearanceType = profile.appearanceType;
    status.languageDivisionServerId = World::ServerOf(context, characterId);
    status.bestStage = profile.stage;
    return status;
}

BattleFieldFlagDefenderStatusDto DefenderOf(Context& context, const Field& field, const Holder& holder,
                                            int characterId, int place) {
    // Health and stacks are worked out for the present moment; the row itself may still show the
    // state of the last fight.
    const Fighter fighter = FighterOf(context, field, characterId);
    const ShockTroopMemberUnitDto profile = ShockTroops::ProfileOf(context, characterId);
    BattleFieldFlagDefenderStatusDto status;
    // A defender has no id apart from the character's, so both fields carry the same one.
    status.battlefieldFlagDefenderId = characterId;
    status.defenderCharacterId = characterId;
    status.isWaitRevival = IsWaitingRevival(fighter, context.now);
    status.activeBattleCount = OpenFightsAgainst(context, field, characterId);
    status.defenderDebuffCount = DefenderStacks(fighter, context.now);
    status.currentHpRatio = static_cast<float>(DefenderHp(fighter, context.now));
    // A defender stands from the flag's taking, or from its last revival.
    status.birthTime = TimeText(std::max(fighter.reviveAt, holder.taken));
    // Counted from 0, as the place in the troop's list of members.
    status.defenseOrder = place;
    status.nickName = profile.characterNickname;
    status.appearanceType = profile.appearanceType;
    status.languageDivisionServerId = World::ServerOf(context, characterId);
    status.bestStage = profile.stage;
    status.debuffDecreaseTime = Labyrinth::NextStackFall(fighter.defenderDebuff, fighter.defenderDebuffAt,
                                                         DEBUFF_DECREASE_SECONDS, context.now);
    status.region = holder.region;
    // For a defender, resting means waiting for revival; the rest after its own attacks does not
    // show here.
    status.isInRest = status.isWaitRevival;
    status.restEndTime = status.isWaitRevival ? TimeText(fighter.reviveAt) : "";
    // The opponent is filled in while a live fight is on and otherwise keeps its default.
    if (const std::optional<Row> fight = OpenFightAgainst(context, field, characterId)) {
        status.opponent = AttackerOf(context, field, fight->Int("attacker"));
    }
    return status;
}

// Zero ticks mean that the character has not moved up yet, which is given as an empty text and not
// as a date.
std::string LastOrderRaise(Context& context, const Field& field, int characterId) {
    const Fighter fighter = FighterOf(context, field, characterId);
    return fighter.orderAt.Ticks() > 0 ? TimeText(fighter.orderAt) : "";
}

/// The player on no flag: no region and no birth time.
BattleFieldFlagDefenderStatusDto NoDefender(int characterId) {
    // The region has to be set explicitly, because 0 is a real region and could not stand for
    // none.
    BattleFieldFlagDefenderStatusDto status;
    status.defenderCharacterId = characterId;
    status.region = NO_REGION;
    return status;
}

BattleFieldFlagDefenderStatusDto OwnDefender(Context& context, const Field& field, int characterId) {
    // When the troop holds several flags, the player is shown as defender of the lowest region.
    const std::vector<Holder> held = HeldBy(context, field, ShockTroops::TroopOf(context, characterId));
    if (held.empty()) {
        return NoDefender(characterId);
    }
    const std::vector<int> members = ShockTroops::Members(context, held.front().troopId);
    // The distance from the start is the place in the defence order, so the third member gets 2.
    const auto place = static_cast<int>(std::ranges::find(members, characterId) - members.begin());
    return DefenderOf(context, field, held.front(), characterId, place);
}

// The world

bool IsWorldTroop(Context& context, int troopId) {
    // Asks whether a row exists; an unknown troop therefore counts as no world troop.
    return context.db.First("SELECT 1 FROM shock_troops WHERE id = ? AND is_world = 1", {troopId})
        .has_value();
}

/// A member of a generated holder moves up in the defence order now and then, as its cool-down allows.
void WorldOrderRaise(Context& context, const Field& field, const Holder& holder, DateTime at) {
    // Troops led by players order their own defence, so the world leaves them alone.
    if (!IsWorldTroop(context, holder.troopId)) {
        return;
    }
    const std::vector<int> members = ShockTroops::Members(context, holder.troopId);
    // A single member has nobody to pass, and the draw below, which starts at 1, would have no
    // index to give.
    if (members.size() < 2) {
        return;
    }
    // Starts at 1 because the member at 0 already defends first.
    const int member =
        members[static_cast<size_t>(context.random.Range(1, static_cast<int>(members.size())))];
    Fighter fighter = FighterOf(context, field, member);
    const bool cooling = fighter.orderAt.Ticks() > 0 &&
                         at < fighter.orderAt.AddSeconds(RulesOf(field).increasingDefenseOrderCoolDownSecond);
    // The move comes last because it changes the order: the checks before it stop the evaluation
    // when the member is cooling down or waits for its revival. If the move is not made, no
    // cool-down is stored.
    if (cooling || IsWaitingRevival(fighter, at) ||
        !ShockTroops::MoveUpInDefence(context, holder.troopId, member)) {
        return;
    }
    // The cool-down runs from the hour being played and not from the call, so later hours in the
    // same catch-up can see it run out.
    fighter.orderAt = at;
    Store(context, field, member, fighter);
}

// A field without a clock starts now, so Advance has no hours to play for it and just sets the
// clock.
DateTime ClockOf(Context& context, const Field& field) {
    const std::optional<Row> clock = context.db.First(
        "SELECT until FROM flag_clock WHERE kind = ? AND field = ?", {KindOf(field), field.id});
    return clock ? clock->Time("until") : context.now;
}

}  // namespace

// The number goes into each table's key and into the seed of the world's hours, so changing the
// enum's values would cut existing rows off from their field.
int FlagBattles::KindOf(const Field& field) {
    return static_cast<int>(field.kind);
}

// Needs a field whose `rules` is set, as both makers of fields below do; the pointer is followed
// without a check.
const BattleFieldFlagConstData& FlagBattles::RulesOf(const Field& field) {
    return *field.rules;
}

// Also turns away `NO_REGION`, so a caller that allows it, as Records does, has to test for it
// separately.
bool FlagBattles::IsRegion(int region) {
    return region >= 0 && region < REGION_COUNT;
}

void FlagBattles::RequireOpen(const Field& field) {
    if (!field.isOpen) {
        throw Refusal::WithCode(FLAG_BATTLE_CLOSED, "The flag battle is closed");
    }
}

// Goes through Holders, so a region whose troop has ended comes back as free, its row already
// deleted.
std::optional<Holder> FlagBattles::HolderIn(Context& context, const Field& field, int region) {
    for (const Holder& holder : Holders(context, field)) {
        if (holder.region == region) {
            return holder;
        }
    }
    return std::nullopt;
}

void FlagBattles::GiveFlag(Context& context, const Field& field, const Holder& from, int troopId,
                           DateTime at) {
    // Has to come before the update, which replaces both the troop and the yield mark. The old
    // holder's unfinished hour lapses, because the mark restarts at this time.
    Yield(context, field, from, at);
    // The attack time is set along with the taking, so both of Cancel's waiting periods start anew
    // for the new holder.
    context.db.Run(
        "UPDATE flag_holders SET troop = ?, taken = ?, yielded = ?, attacked = ? WHERE kind = ? AND field = "
        "? AND "
        "region = ?",
        {troopId, at, at, at, KindOf(field), field.id, from.region});
}

// A field of a single server, with the server's number as its id. The rules are pointed to and not
// copied, so the shared data must outlive the field.
Field FlagBattles::BattleFieldOf(Context& context, int server) {
    return {.kind = FieldKind::BattleField,
            .id = server,
            .servers = {server},
            .rules = &*context.Shared().battleFieldFlagConstData,
            .isOpen = BattleFields::Rules(context).enableFlag};
}

// Here the id is the group's number and the servers are the group's, from all of which
// DrawWorldTroop may pick an attacker.
Field FlagBattles::WorldBattleFieldOf(Context& context, int group) {
    const SharedStaticDataWrapper& shared = context.Shared();
    return {.kind = FieldKind::WorldBattleField,
            .id = group,
            .servers = WorldBattleFields::ServersOf(group),
            .rules = &*shared.worldBattleFieldFlagConstData,
            .isOpen = shared.worldBattleFieldConstData->enableFlag};
}

void FlagBattles::Advance(Context& callContext, const Field& field) {
    // With a clock 30 hours behind, play starts 24 hours back and the first 6 hours are skipped
    // for good.
    const DateTime from = std::max(ClockOf(callContext, field), callContext.now.AddHours(-MAX_WORLD_HOURS));
    // The world's hours draw from a stream of their own, as the maps' steps do, so that the same world plays
    // the same fights however many calls drew before.
    const uint64_t salt = FLAG_SALT + (static_cast<uint64_t>(KindOf(field)) << KIND_SHIFT);
    // The starting time is part of the seed, so a field brought forward from the same moment gets
    // the same stream, and the next stretch gets another.
    SeededRandom flagRandom(FieldRules::MapSeedOf(callContext, salt, field.id, from));
    // The same call in all but its random source. The steps below must be given this context,
    // since `callContext` would draw from the call's own stream.
    Context context{callContext.db,       callContext.publication, callContext.service, flagRandom,
                    callContext.settings, callContext.baseUrl,     callContext.now};
    const auto hours = static_cast<int>((context.now - from).TotalHours());
    // A closed field plays no hours, yet the yields and the clock below still move on, so
    // reopening it does not bring a backlog of fights.
    for (int hour = 1; hour <= hours && field.isOpen; ++hour) {
        const DateTime at = from.AddHours(hour);
        // Read again for each hour, because a fight in the hour before may have given a flag to
        // another troop.
        for (const Holder& holder : Holders(context, field)) {
            // A flag offered since the clock last ran is not fought for before it was held.
            if (holder.taken > at) {
                continue;
            }
            // The move comes before the fight, so the new order already decides who meets this
            // hour's attacker.
            WorldOrderRaise(context, field, holder, at);
            WorldFight(context, field, holder, at);
        }
    }
    // Pays what is still due after the fights. Flags that changed hands were paid up by GiveFlag,
    // and their new holders are paid from the taking.
    for (const Holder& holder : Holders(context, field)) {
        Yield(context, field, holder, context.now);
    }
    // The clock stops at the last whole hour played, not at the present: from 10:00 at 12:40 it
    // moves to 12:00, and the 40 minutes stay for the next call.
    context.db.Run(
        "INSERT INTO flag_clock (kind, field, until) VALUES (?, ?, ?) ON CONFLICT (kind, field) DO UPDATE "
        "SET until = "
        "excluded.until",
        {KindOf(field), field.id, from.AddHours(hours)});
}

void FlagBattles::OfferFreeFlag(Context& context, const Field& field, int region, int troopId, DateTime at) {
    // An offer that does not fit is passed over without an error, and a flag already held stays
    // with its holder.
    if (!field.isOpen || !IsRegion(region) || troopId == ShockTroops::NONE ||
        HolderIn(context, field, region)) {
        return;
    }
    // `attacked` keeps its default of 0, so at first only the time of taking holds up a Cancel.
    context.db.Run(
        "INSERT INTO flag_holders (kind, field, region, troop, taken, yielded) VALUES (?, ?, ?, ?, ?, ?)",
        {KindOf(field), field.id, region, troopId, at, at});
    // The world fights for the field's flags from the first one held.
    context.db.Run("INSERT OR IGNORE INTO flag_clock (kind, field, until) VALUES (?, ?, ?)",
                   {KindOf(field), field.id, at});
}

// A troop with several flags is taken to defend the lowest region, the same choice that
// OwnDefender makes.
int FlagBattles::DefendedRegion(Context& context, const Field& field, int characterId) {
    const std::vector<Holder> held = HeldBy(context, field, ShockTroops::TroopOf(context, characterId));
    return held.empty() ? NO_REGION : held.front().region;
}

ResponseGetBattleFieldFlagDetailAll FlagBattles::DetailAll(Context& context, const Field& field,
                                                           int characterId) {
    ResponseGetBattleFieldFlagDetailAll answer;
    // Regions that nobody holds are missing from the list, so an entry is known by its region and
    // not by its position.
    for (const Holder& holder : Holders(context, field)) {
        BattleFieldFlagStatus status;
        status.region = holder.region;
        status.shockTroopInfo = TroopInfoOf(context, holder.troopId);
        answer.regionStatus.push_back(std::move(status));
    }
    BattleFieldFlagUserStatusDto mine;
    // The player's status is filled in whether or not the troop holds a flag; without one, the
    // defender part carries `NO_REGION`.
    mine.defenderStatus = OwnDefender(context, field, characterId);
    mine.attackerStatus = AttackerOf(context, field, characterId);
    mine.lastIncreasingOrderTime = LastOrderRaise(context, field, characterId);
    answer.myStatus = std::move(mine);
    return answer;
}

ResponseGetBattleFieldFlagDetail FlagBattles::Detail(Context& context, const Field& field, int characterId,
                                                     int region) {
    Require(IsRegion(region), "No such region");
    ResponseGetBattleFieldFlagDetail answer;
    // For a free region the troop keeps its defaults and the defenders stay empty, while the
    // player's own part below is filled all the same.
    if (const std::optional<Holder> holder = HolderIn(context, field, region)) {
        answer.shockTroopInfo = TroopInfoOf(context, holder->troopId);
        const std::vector<int> members = ShockTroops::Members(context, holder->troopId);
        for (size_t place = 0; place < members.size(); ++place) {
            answer.defenderStatus.push_back(
                DefenderOf(context, field, *holder, members[place], static_cast<int>(place)));
        }
    }
    answer.attackerStatus = AttackerOf(context, field, characterId);
    answer.lastIncreasingOrderTime = LastOrderRaise(context, field, characterId);
    return answer;
}

ResponseBase FlagBattles::Cancel(Context& context, const Field& field, int characterId) {
    RequireOpen(field);
    // Fetched as a whole and not just as a troop id, because the role is needed further down.
    const std::optional<TroopMembership> membership = ShockTroops::MembershipOf(context, characterId);
    const std::vector<Holder> held =
        HeldBy(context, field, membership ? membership->troopId : ShockTroops::NONE);
    // Also catches a character without a troop, since `NONE` holds nothing. Past this point the
    // membership has a value, which the role check relies on.
    if (held.empty()) {
        throw Refusal::ByRule("The character's troop holds no flag");
    }
    if (membership->role != GuildMemberRole::Master && membership->role != GuildMemberRole::ViceMaster) {
        throw Refusal::WithCode(NOT_A_LEADER, "Only the leaders give a flag up");
    }
    // A live fight blocks the giving up; one that has gone stale does not count.
    if (HasOpenFightOn(context, field, membership->troopId)) {
        throw Refusal::WithCode(BATTLE_ON, "A fight for the flag is on");
    }
    const BattleFieldFlagConstData& rules = RulesOf(field);
    // Goes through all the flags before one is given up, so a single flag taken or attacked too
    // lately keeps the others as well.
    for (const Holder& holder : held) {
        // Both periods must have passed: with limits of 3600 and 600 seconds, a flag taken at
        // 12:00 and attacked at 12:55 can be given up from 13:05 on.
        if (context.now < holder.taken.AddSeconds(rules.cancelCreatedLimitSeconds) ||
            context.now < holder.attacked.AddSeconds(rules.cancelAttackedLimitSeconds)) {
            throw Refusal::WithCode(NOT_GIVABLE_NOW, "The flag was taken or attacked too lately");
        }
    }
    for (const Holder& holder : held) {
        // The whole hours are paid while the row still exists; the part hour begun since then is
        // lost with it.
        Yield(context, field, holder, context.now);
        context.db.Run("DELETE FROM flag_holders WHERE kind = ? AND field = ? AND region = ?",
                       {KindOf(field), field.id, holder.region});
    }
    return {};
}

ResponseGetBattleFieldFlagDetail FlagBattles::RaiseOrder(Context& context, const Field& field,
                                                         int characterId) {
    RequireOpen(field);
    const int region = DefendedRegion(context, field, characterId);
    if (region == NO_REGION) {
        throw Refusal::WithCode(NOT_DEFENDING, "The character defends no flag");
    }
    Fighter fighter = FighterOf(context, field, characterId);
    // An attacker's rest counts here too, so a character that fell while attacking cannot move up
    // until the rest is over.
    if (IsWaitingRevival(fighter, context.now) || fighter.restEnd > context.now) {
        throw Refusal::WithCode(DEFENDER_DOWN, "The character waits for its revival or rests");
    }
    // A character that never moved up has no cool-down to wait for.
    if (fighter.orderAt.Ticks() > 0 &&
        context.now < fighter.orderAt.AddSeconds(RulesOf(field).increasingDefenseOrderCoolDownSecond)) {
        throw Refusal::WithCode(ORDER_COOLING, "The order cool-down has not passed");
    }
    // Left until after the other checks because it changes the stored order; it reports false when
    // there was no place to gain.
    if (!ShockTroops::MoveUpInDefence(context, ShockTroops::TroopOf(context, characterId), characterId)) {
        throw Refusal::ByRule("The character defends first already");
    }
    // Stored only after a successful move, so a refused one costs no cool-down.
    fighter.orderAt = context.now;
    Store(context, field, characterId, fighter);
    // Built after the move, so the answer already shows the new order and the new cool-down time.
    return Detail(context, field, characterId, region);
}

}  // namespace ember::backend
