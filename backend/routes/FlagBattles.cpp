#include "backend/routes/FlagBattles.h"

#include <algorithm>
#include <cmath>

#include "backend/common/Contenders.h"
#include "backend/common/Progress.h"
#include "backend/framework/Call.h"
#include "backend/framework/Schema.h"
#include "backend/routes/BattleFields.h"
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

namespace ember::backend {
namespace {

using namespace vantel;
using namespace FlagBattles;
using PairedFights::FULL_HP;
using PairedFights::RevivalSeconds;
using PairedFights::TimeText;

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

/// The flag fights' row, for the fights' shared steps.
struct FlagFight {
    static constexpr SqlPart TABLE{"flag_battles"};
    static constexpr SqlPart KEY{"uuid"};
    static constexpr SqlPart WON{"attacker_won"};
    static constexpr SqlPart FIRST_HP_END{"hp_end"};
    static constexpr SqlPart SECOND_HP_END{"attacker_hp_end"};
};

constexpr int REGION_COUNT = 4;
/// The flag's rules keep no pace of their own for a debuff's fall: one stack every half hour, as the gates.
constexpr int DEBUFF_DECREASE_SECONDS = 1800;
/// The world attacks each held flag once an hour of the clock; a longer gap plays only its last day.
constexpr int MAX_WORLD_HOURS = 24;
/// Storage entries expire after a week, so a longer absence yields no more than a week's hours.
constexpr int MAX_YIELD_HOURS = 7 * 24;
/// What a world's fight takes off its defender, in percent, before the two sides' power weighs it.
constexpr double WORLD_DAMAGE_MIN = 20;
constexpr double WORLD_DAMAGE_MAX = 70;
/// How far the power of the two sides stretches a world fight's damage.
constexpr double POWER_WEIGHT_MIN = 0.5;
constexpr double POWER_WEIGHT_MAX = 2;
constexpr int NO_REGION = -1;
constexpr int NO_BUNDLE = -1;

int KindOf(const Field& field) {
    return static_cast<int>(field.kind);
}

const BattleFieldFlagConstData& RulesOf(const Field& field) {
    return *field.rules;
}

bool IsRegion(int region) {
    return region >= 0 && region < REGION_COUNT;
}

void RequireOpen(const Field& field) {
    if (!field.isOpen) {
        throw Refusal::WithCode(FLAG_BATTLE_CLOSED, "The flag battle is closed");
    }
}

// Holders

struct Holder {
    int region = 0;
    int troopId = 0;
    DateTime taken;
    DateTime yielded;
    DateTime attacked;
};

Holder HolderOf(const Row& row) {
    return {.region = row.Int("region"),
            .troopId = row.Int("troop"),
            .taken = row.Time("taken"),
            .yielded = row.Time("yielded"),
            .attacked = row.Time("attacked")};
}

/// A holder whose troop has ended holds nothing: its row goes with it.
std::vector<Holder> Holders(Context& context, const Field& field) {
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

std::optional<Holder> HolderIn(Context& context, const Field& field, int region) {
    for (const Holder& holder : Holders(context, field)) {
        if (holder.region == region) {
            return holder;
        }
    }
    return std::nullopt;
}

std::vector<Holder> HeldBy(Context& context, const Field& field, int troopId) {
    std::vector<Holder> held;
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
        if (monster.region != region || monster.grade != BattleFieldMonsterDto::BOSS_GRADE ||
            monster.rewardGroupIds.empty() || shared.battleFieldRewardGroupData.empty() ||
            shared.battleFieldRewardData.empty()) {
            continue;
        }
        const BattleFieldRewardGroupData& group =
            shared.battleFieldRewardGroupData.Clamped(monster.rewardGroupIds[0]);
        if (!group.rewardIds.empty()) {
            return shared.battleFieldRewardData.Clamped(group.rewardIds[0]).shockTroopMailBundleId;
        }
    }
    return NO_BUNDLE;
}

/// The flag fills its holder's storage with each whole hour held up to the time given, one entry for each
/// reward.
void Yield(Context& context, const Field& field, const Holder& holder, DateTime until) {
    const auto hours = static_cast<int>((until - holder.yielded).TotalHours());
    if (hours <= 0) {
        return;
    }
    const int bundle = YieldBundleOf(context, holder.region);
    const std::vector<MailBundleDto> items =
        bundle == NO_BUNDLE ? std::vector<MailBundleDto>{} : Contenders::BundleItems(context, bundle);
    const int paid = std::min(hours, MAX_YIELD_HOURS);
    for (const MailBundleDto& item : items) {
        if (item.itemCount > 0) {
            ShockTroops::AddToStorage(context, holder.troopId,
                                      {.objectType = item.mailType,
                                       .objectId = item.itemId,
                                       .amount = static_cast<int>(item.itemCount * paid),
                                       .upgrade = item.itemUpgrade});
        }
    }
    context.db.Run("UPDATE flag_holders SET yielded = ? WHERE kind = ? AND field = ? AND region = ?",
                   {holder.yielded.AddHours(hours), KindOf(field), field.id, holder.region});
}

/// The flag changes hands: the old holder is paid up to now and the new one starts afresh.
void GiveFlag(Context& context, const Field& field, const Holder& from, int troopId, DateTime at) {
    Yield(context, field, from, at);
    context.db.Run(
        "UPDATE flag_holders SET troop = ?, taken = ?, yielded = ?, attacked = ? WHERE kind = ? AND field = "
        "? AND "
        "region = ?",
        {troopId, at, at, at, KindOf(field), field.id, from.region});
}

// Fighters

struct Fighter {
    double hp = FULL_HP;
    int defenderDebuff = 0;
    DateTime defenderDebuffAt;
    DateTime reviveAt;
    int attackerDebuff = 0;
    DateTime attackerDebuffAt;
    DateTime restEnd;
    DateTime nextAttack;
    DateTime orderAt;
};

Fighter FighterOf(Context& context, const Field& field, int characterId) {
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

void Store(Context& context, const Field& field, int characterId, const Fighter& fighter) {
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

bool IsWaitingRevival(const Fighter& fighter, DateTime at) {
    return fighter.reviveAt > at;
}

/// A fallen defender is whole again once its revival time has come.
double DefenderHp(const Fighter& fighter, DateTime at) {
    return fighter.hp <= 0 && !IsWaitingRevival(fighter, at) ? FULL_HP : fighter.hp;
}

int DefenderStacks(const Fighter& fighter, DateTime at) {
    return Labyrinth::StacksNow(fighter.defenderDebuff, fighter.defenderDebuffAt, DEBUFF_DECREASE_SECONDS,
                                at);
}

int AttackerStacks(const Fighter& fighter, DateTime at) {
    return Labyrinth::StacksNow(fighter.attackerDebuff, fighter.attackerDebuffAt, DEBUFF_DECREASE_SECONDS,
                                at);
}

const Table<BattleFieldFlagAttackerRevivalData>& AttackerRevivals(Context& context, const Field& field) {
    return field.kind == FieldKind::WorldBattleField
               ? context.Shared().worldBattleFieldFlagAttackerRevivalData
               : context.Shared().battleFieldFlagAttackerRevivalData;
}

const Table<BattleFieldFlagDefenderRevivalData>& DefenderRevivals(Context& context, const Field& field) {
    const SharedStaticDataWrapper& shared = context.Shared();
    return field.kind == FieldKind::WorldBattleField ? shared.worldBattleFieldFlagDefenderRevivalData
                                                     : shared.battleFieldFlagDefenderRevivalData;
}

/// The defender fell: it waits for its revival with one more debuff stack.
void Fell(Context& context, const Field& field, int characterId, DateTime at) {
    Fighter fighter = FighterOf(context, field, characterId);
    fighter.defenderDebuff = std::min(DefenderStacks(fighter, at) + 1, RulesOf(field).maxDefenderDebuffCount);
    fighter.defenderDebuffAt = at;
    fighter.hp = 0;
    fighter.reviveAt = at.AddSeconds(RevivalSeconds(DefenderRevivals(context, field), fighter.defenderDebuff,
                                                    RulesOf(field).defenderRestSeconds));
    Store(context, field, characterId, fighter);
}

void Wounded(Context& context, const Field& field, int characterId, double hp) {
    Fighter fighter = FighterOf(context, field, characterId);
    fighter.hp = hp;
    Store(context, field, characterId, fighter);
}

/// After each fight the attacker waits its rest; one that fell rests as long as its debuff's revival.
void Fought(Context& context, const Field& field, int characterId, bool fell, DateTime at) {
    const BattleFieldFlagConstData& rules = RulesOf(field);
    Fighter fighter = FighterOf(context, field, characterId);
    fighter.attackerDebuff = std::min(AttackerStacks(fighter, at) + 1, rules.maxAttackerDebuffCount);
    fighter.attackerDebuffAt = at;
    fighter.nextAttack = at.AddSeconds(rules.attackRestSeconds);
    if (fell) {
        fighter.restEnd = at.AddSeconds(RevivalSeconds(AttackerRevivals(context, field),
                                                       fighter.attackerDebuff, rules.attackRestSeconds));
    }
    Store(context, field, characterId, fighter);
}

// Fights

DateTime StaleBefore(const Field& field, DateTime now) {
    return PairedFights::StaleBefore(now, RulesOf(field).flagBattleLimitedTimeSeconds);
}

/// The attacker's open fights of the field that started before the time given count as lost, as a losing
/// fight that was dropped would have been: each ends when its time ran out, or now if sooner, leaving its
/// defender as it stood, and the attacker falls and rests as after any fall.
void Forfeit(Context& context, const Field& field, int characterId, DateTime startedBefore) {
    const std::vector<Row> open = context.db.Rows(
        "SELECT uuid, started, hp_start FROM flag_battles WHERE attacker = ? AND kind = ? AND field = ? "
        "AND NOT closed AND started < ? ORDER BY started",
        {characterId, KindOf(field), field.id, startedBefore});
    for (const Row& fight : open) {
        const DateTime lost = std::min(
            context.now, fight.Time("started").AddSeconds(RulesOf(field).flagBattleLimitedTimeSeconds));
        context.db.Run(
            "UPDATE flag_battles SET closed = 1, is_end = 1, ended = ?, attacker_won = 0, hp_end = ?, "
            "attacker_hp_end = 0 WHERE uuid = ?",
            {lost, fight.Real("hp_start"), fight.Text("uuid")});
        Fought(context, field, characterId, true, lost);
    }
}

/// A refusal that keeps what the call did before it, as a forfeit.
BattleFieldFlagBattleStatusDto RefusedStart(RefusalCode code) {
    BattleFieldFlagBattleStatusDto refused;
    refused.successCode = code;
    return refused;
}

std::optional<Row> OpenFightAgainst(Context& context, const Field& field, int defenderId) {
    return context.db.First(
        "SELECT * FROM flag_battles WHERE defender = ? AND NOT closed AND kind = ? AND field = ? AND started "
        ">= ? "
        "LIMIT 1",
        {defenderId, KindOf(field), field.id, StaleBefore(field, context.now)});
}

int OpenFightsAgainst(Context& context, const Field& field, int defenderId) {
    return context.db
        .One(
            "SELECT count(*) AS n FROM flag_battles WHERE defender = ? AND NOT closed AND kind = ? AND field "
            "= ? AND "
            "started >= ?",
            {defenderId, KindOf(field), field.id, StaleBefore(field, context.now)})
        .Int("n");
}

bool HasOpenFightOn(Context& context, const Field& field, int troopId) {
    return context.db
        .First(
            "SELECT 1 FROM flag_battles WHERE defender_troop = ? AND NOT closed AND kind = ? AND field = ? "
            "AND "
            "started >= ?",
            {troopId, KindOf(field), field.id, StaleBefore(field, context.now)})
        .has_value();
}

/// The first of the holder's members in the defence order who stands and fights nobody else, at the time
/// given.
std::optional<int> NextDefender(Context& context, const Field& field, int troopId, DateTime at) {
    for (const int member : ShockTroops::Members(context, troopId)) {
        if (!IsWaitingRevival(FighterOf(context, field, member), at) &&
            !OpenFightAgainst(context, field, member)) {
            return member;
        }
    }
    return std::nullopt;
}

bool AnyStands(Context& context, const Field& field, int troopId, DateTime at) {
    return std::ranges::any_of(ShockTroops::Members(context, troopId), [&](int member) {
        return !IsWaitingRevival(FighterOf(context, field, member), at);
    });
}

/// The defender falls or is wounded; when none of its troop stands, the flag goes to the attacker's troop.
void Settle(Context& context, const Field& field, const Holder& holder, int defenderId, double defenderHp,
            int attackerTroop, DateTime at) {
    if (defenderHp > 0) {
        Wounded(context, field, defenderId, defenderHp);
        return;
    }
    Fell(context, field, defenderId, at);
    if (attackerTroop != ShockTroops::NONE && !AnyStands(context, field, holder.troopId, at)) {
        GiveFlag(context, field, holder, attackerTroop, at);
    }
}

// The answers

BattleFieldFlagAttackerStatusDto AttackerOf(Context& context, const Field& field, int characterId) {
    const Fighter fighter = FighterOf(context, field, characterId);
    const ShockTroopMemberUnitDto profile = ShockTroops::ProfileOf(context, characterId);
    BattleFieldFlagAttackerStatusDto status;
    status.attackerCharacterId = characterId;
    status.attackerDebuffCount = AttackerStacks(fighter, context.now);
    status.debuffDecreaseTime = Labyrinth::NextStackFall(fighter.attackerDebuff, fighter.attackerDebuffAt,
                                                         DEBUFF_DECREASE_SECONDS, context.now);
    status.isInRest = fighter.restEnd > context.now;
    status.restEndTime = status.isInRest ? TimeText(fighter.restEnd) : "";
    const DateTime next = std::max(fighter.restEnd, fighter.nextAttack);
    status.nextAttackPossibleTime = next > context.now ? TimeText(next) : "";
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
    const Fighter fighter = FighterOf(context, field, characterId);
    const ShockTroopMemberUnitDto profile = ShockTroops::ProfileOf(context, characterId);
    BattleFieldFlagDefenderStatusDto status;
    status.battlefieldFlagDefenderId = characterId;
    status.defenderCharacterId = characterId;
    status.isWaitRevival = IsWaitingRevival(fighter, context.now);
    status.activeBattleCount = OpenFightsAgainst(context, field, characterId);
    status.defenderDebuffCount = DefenderStacks(fighter, context.now);
    status.currentHpRatio = static_cast<float>(DefenderHp(fighter, context.now));
    // A defender stands from the flag's taking, or from its last revival.
    status.birthTime = TimeText(std::max(fighter.reviveAt, holder.taken));
    status.defenseOrder = place;
    status.nickName = profile.characterNickname;
    status.appearanceType = profile.appearanceType;
    status.languageDivisionServerId = World::ServerOf(context, characterId);
    status.bestStage = profile.stage;
    status.debuffDecreaseTime = Labyrinth::NextStackFall(fighter.defenderDebuff, fighter.defenderDebuffAt,
                                                         DEBUFF_DECREASE_SECONDS, context.now);
    status.region = holder.region;
    status.isInRest = status.isWaitRevival;
    status.restEndTime = status.isWaitRevival ? TimeText(fighter.reviveAt) : "";
    if (const std::optional<Row> fight = OpenFightAgainst(context, field, characterId)) {
        status.opponent = AttackerOf(context, field, fight->Int("attacker"));
    }
    return status;
}

std::string LastOrderRaise(Context& context, const Field& field, int characterId) {
    const Fighter fighter = FighterOf(context, field, characterId);
    return fighter.orderAt.Ticks() > 0 ? TimeText(fighter.orderAt) : "";
}

/// The player on no flag: no region and no birth time.
BattleFieldFlagDefenderStatusDto NoDefender(int characterId) {
    BattleFieldFlagDefenderStatusDto status;
    status.defenderCharacterId = characterId;
    status.region = NO_REGION;
    return status;
}

BattleFieldFlagDefenderStatusDto OwnDefender(Context& context, const Field& field, int characterId) {
    const std::vector<Holder> held = HeldBy(context, field, ShockTroops::TroopOf(context, characterId));
    if (held.empty()) {
        return NoDefender(characterId);
    }
    const std::vector<int> members = ShockTroops::Members(context, held.front().troopId);
    const auto place = static_cast<int>(std::ranges::find(members, characterId) - members.begin());
    return DefenderOf(context, field, held.front(), characterId, place);
}

FlagBattleProfileDto ProfileOf(Context& context, int characterId) {
    const ShockTroopMemberUnitDto profile = ShockTroops::ProfileOf(context, characterId);
    return {.characterId = characterId,
            .languageDivisionServerId = World::ServerOf(context, characterId),
            .nickName = profile.characterNickname,
            .appearanceType = profile.appearanceType};
}

FlagBattleRecordDto RecordOf(Context& context, const Row& fight) {
    FlagBattleRecordDto record = PairedFights::RecordOf<FlagBattleRecordDto>(
        fight, [&context](int characterId) { return ProfileOf(context, characterId); });
    record.region = fight.Int("region");
    return record;
}

// The world

/// A generated troop of the field's servers other than the holder, or `NONE`.
int DrawWorldTroop(Context& context, const Field& field, int holderTroop) {
    std::vector<int> troops;
    for (const int server : field.servers) {
        for (const Row& row : context.db.Rows(
                 "SELECT id FROM shock_troops WHERE is_world = 1 AND server = ? AND id != ? ORDER BY id",
                 {server, holderTroop})) {
            troops.push_back(row.Int("id"));
        }
    }
    if (troops.empty()) {
        return ShockTroops::NONE;
    }
    return troops[static_cast<size_t>(context.random.Range(0, static_cast<int>(troops.size())))];
}

double PowerWeight(Context& context, int attackerId, int defenderId) {
    const double defender = std::max(Progress::PowerOf(context, defenderId), Progress::LEAST_POWER);
    return std::clamp(Progress::PowerOf(context, attackerId) / defender, POWER_WEIGHT_MIN, POWER_WEIGHT_MAX);
}

/// One fight of the world's: a member of a generated troop against the flag's next defender, at the hour
/// given.
void WorldFight(Context& context, const Field& field, const Holder& holder, DateTime at) {
    const int troop = DrawWorldTroop(context, field, holder.troopId);
    const std::vector<int> members =
        troop == ShockTroops::NONE ? std::vector<int>{} : ShockTroops::Members(context, troop);
    const std::optional<int> defender = NextDefender(context, field, holder.troopId, at);
    if (members.empty() || !defender) {
        return;
    }
    const int attacker =
        members[static_cast<size_t>(context.random.Range(0, static_cast<int>(members.size())))];
    const Fighter standing = FighterOf(context, field, *defender);
    const double hpStart = DefenderHp(standing, at);
    // Whole percents, as a fight's report reads.
    const double damage = std::round(context.random.Range(WORLD_DAMAGE_MIN, WORLD_DAMAGE_MAX) *
                                     PowerWeight(context, attacker, *defender));
    const double hpEnd = std::max(0.0, hpStart - damage);
    const bool attackerWon = hpEnd <= 0;
    context.db.Run(
        "INSERT INTO flag_battles (uuid, kind, field, region, attacker, defender, defender_troop, "
        "attacker_debuff, "
        "defender_debuff, hp_start, started, closed, is_end, ended, attacker_won, hp_end, attacker_hp_end) "
        "VALUES (?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 1, ?, ?, ?, ?)",
        {PairedFights::NewUuid(context), KindOf(field), field.id, holder.region, attacker, *defender,
         holder.troopId, AttackerStacks(FighterOf(context, field, attacker), at),
         DefenderStacks(standing, at), hpStart, at, at, attackerWon, hpEnd, attackerWon ? FULL_HP : 0.0});
    Fought(context, field, attacker, !attackerWon, at);
    Settle(context, field, holder, *defender, hpEnd, troop, at);
}

bool IsWorldTroop(Context& context, int troopId) {
    return context.db.First("SELECT 1 FROM shock_troops WHERE id = ? AND is_world = 1", {troopId})
        .has_value();
}

/// A member of a generated holder moves up in the defence order now and then, as its cool-down allows.
void WorldOrderRaise(Context& context, const Field& field, const Holder& holder, DateTime at) {
    if (!IsWorldTroop(context, holder.troopId)) {
        return;
    }
    const std::vector<int> members = ShockTroops::Members(context, holder.troopId);
    if (members.size() < 2) {
        return;
    }
    const int member =
        members[static_cast<size_t>(context.random.Range(1, static_cast<int>(members.size())))];
    Fighter fighter = FighterOf(context, field, member);
    const bool cooling = fighter.orderAt.Ticks() > 0 &&
                         at < fighter.orderAt.AddSeconds(RulesOf(field).increasingDefenseOrderCoolDownSecond);
    if (cooling || IsWaitingRevival(fighter, at) ||
        !ShockTroops::MoveUpInDefence(context, holder.troopId, member)) {
        return;
    }
    fighter.orderAt = at;
    Store(context, field, member, fighter);
}

DateTime ClockOf(Context& context, const Field& field) {
    const std::optional<Row> clock = context.db.First(
        "SELECT until FROM flag_clock WHERE kind = ? AND field = ?", {KindOf(field), field.id});
    return clock ? clock->Time("until") : context.now;
}

}  // namespace

Field FlagBattles::BattleFieldOf(Context& context, int server) {
    return {.kind = FieldKind::BattleField,
            .id = server,
            .servers = {server},
            .rules = &*context.Shared().battleFieldFlagConstData,
            .isOpen = BattleFields::Rules(context).enableFlag};
}

Field FlagBattles::WorldBattleFieldOf(Context& context, int group) {
    const SharedStaticDataWrapper& shared = context.Shared();
    return {.kind = FieldKind::WorldBattleField,
            .id = group,
            .servers = WorldBattleFields::ServersOf(group),
            .rules = &*shared.worldBattleFieldFlagConstData,
            .isOpen = shared.worldBattleFieldConstData->enableFlag};
}

void FlagBattles::Advance(Context& context, const Field& field) {
    const DateTime from = std::max(ClockOf(context, field), context.now.AddHours(-MAX_WORLD_HOURS));
    const auto hours = static_cast<int>((context.now - from).TotalHours());
    for (int hour = 1; hour <= hours && field.isOpen; ++hour) {
        const DateTime at = from.AddHours(hour);
        for (const Holder& holder : Holders(context, field)) {
            // A flag offered since the clock last ran is not fought for before it was held.
            if (holder.taken > at) {
                continue;
            }
            WorldOrderRaise(context, field, holder, at);
            WorldFight(context, field, holder, at);
        }
    }
    for (const Holder& holder : Holders(context, field)) {
        Yield(context, field, holder, context.now);
    }
    context.db.Run(
        "INSERT INTO flag_clock (kind, field, until) VALUES (?, ?, ?) ON CONFLICT (kind, field) DO UPDATE "
        "SET until = "
        "excluded.until",
        {KindOf(field), field.id, from.AddHours(hours)});
}

void FlagBattles::OfferFreeFlag(Context& context, const Field& field, int region, int troopId, DateTime at) {
    if (!field.isOpen || !IsRegion(region) || troopId == ShockTroops::NONE ||
        HolderIn(context, field, region)) {
        return;
    }
    context.db.Run(
        "INSERT INTO flag_holders (kind, field, region, troop, taken, yielded) VALUES (?, ?, ?, ?, ?, ?)",
        {KindOf(field), field.id, region, troopId, at, at});
    // The world fights for the field's flags from the first one held.
    context.db.Run("INSERT OR IGNORE INTO flag_clock (kind, field, until) VALUES (?, ?, ?)",
                   {KindOf(field), field.id, at});
}

int FlagBattles::DefendedRegion(Context& context, const Field& field, int characterId) {
    const std::vector<Holder> held = HeldBy(context, field, ShockTroops::TroopOf(context, characterId));
    return held.empty() ? NO_REGION : held.front().region;
}

ResponseGetBattleFieldFlagDetailAll FlagBattles::DetailAll(Context& context, const Field& field,
                                                           int characterId) {
    ResponseGetBattleFieldFlagDetailAll answer;
    for (const Holder& holder : Holders(context, field)) {
        BattleFieldFlagStatus status;
        status.region = holder.region;
        status.shockTroopInfo = TroopInfoOf(context, holder.troopId);
        answer.regionStatus.push_back(std::move(status));
    }
    BattleFieldFlagUserStatusDto mine;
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

BattleFieldFlagBattleStatusDto FlagBattles::Start(Context& context, const Field& field, int characterId,
                                                  int region) {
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
    const Fighter attacker = FighterOf(context, field, characterId);
    if (attacker.restEnd > context.now) {
        return RefusedStart(ATTACKER_RESTS);
    }
    if (attacker.nextAttack > context.now) {
        return RefusedStart(ATTACK_COOLING);
    }
    const std::optional<int> defender = NextDefender(context, field, holder->troopId, context.now);
    if (!defender) {
        throw Refusal::WithCode(NO_DEFENDER, "No defender of the flag can fight now");
    }
    const Fighter standing = FighterOf(context, field, *defender);
    BattleFieldFlagBattleStatusDto answer;
    answer.attackerDebuffCount = AttackerStacks(attacker, context.now);
    answer.defenderCharacterId = *defender;
    answer.defenderDebuffCount = DefenderStacks(standing, context.now);
    answer.currentHpRatio = static_cast<float>(DefenderHp(standing, context.now));
    answer.recordUuid = PairedFights::NewUuid(context);
    context.db.Run(
        "INSERT INTO flag_battles (uuid, kind, field, region, attacker, defender, defender_troop, "
        "attacker_debuff, "
        "defender_debuff, hp_start, started) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {answer.recordUuid, KindOf(field), field.id, region, characterId, *defender, holder->troopId,
         answer.attackerDebuffCount, answer.defenderDebuffCount, static_cast<double>(answer.currentHpRatio),
         context.now});
    context.db.Run("UPDATE flag_holders SET attacked = ? WHERE kind = ? AND field = ? AND region = ?",
                   {context.now, KindOf(field), field.id, region});
    return answer;
}

ResponseBase FlagBattles::Finish(Context& context, const Field& field, int characterId,
                                 const PairedFights::RecordFinishBody& body) {
    const PairedFights::Report reported = PairedFights::ReportOf(body.currentHpRatio, body.attackerHpRatio);
    Forfeit(context, field, characterId, StaleBefore(field, context.now));
    const std::optional<Row> fight = context.db.First(
        "SELECT * FROM flag_battles WHERE uuid = ? AND attacker = ? AND kind = ? AND field = ? AND NOT "
        "closed",
        {body.recordUuid, characterId, KindOf(field), field.id});
    if (!fight) {
        throw Refusal::ByRule("The character has no such flag fight open");
    }
    const int defenderId = fight->Int("defender");
    const PairedFights::Ending ending = PairedFights::BelievedEnding(
        context, reported, fight->Real("hp_start"), fight->Time("started"), characterId, defenderId);
    PairedFights::Take<FlagFight>(context, body.recordUuid, ending);
    Fought(context, field, characterId, ending.secondHp <= 0, context.now);
    const std::optional<Holder> holder = HolderIn(context, field, fight->Int("region"));
    // The flag may have changed hands meanwhile; the fight then moves nothing on it.
    if (holder && holder->troopId == fight->Int("defender_troop")) {
        Settle(context, field, *holder, defenderId, ending.firstHp,
               ShockTroops::TroopOf(context, characterId), context.now);
    }
    return {};
}

ResponseBase FlagBattles::Cancel(Context& context, const Field& field, int characterId) {
    RequireOpen(field);
    const std::optional<TroopMembership> membership = ShockTroops::MembershipOf(context, characterId);
    const std::vector<Holder> held =
        HeldBy(context, field, membership ? membership->troopId : ShockTroops::NONE);
    if (held.empty()) {
        throw Refusal::ByRule("The character's troop holds no flag");
    }
    if (membership->role != GuildMemberRole::Master && membership->role != GuildMemberRole::ViceMaster) {
        throw Refusal::WithCode(NOT_A_LEADER, "Only the leaders give a flag up");
    }
    if (HasOpenFightOn(context, field, membership->troopId)) {
        throw Refusal::WithCode(BATTLE_ON, "A fight for the flag is on");
    }
    const BattleFieldFlagConstData& rules = RulesOf(field);
    for (const Holder& holder : held) {
        if (context.now < holder.taken.AddSeconds(rules.cancelCreatedLimitSeconds) ||
            context.now < holder.attacked.AddSeconds(rules.cancelAttackedLimitSeconds)) {
            throw Refusal::WithCode(NOT_GIVABLE_NOW, "The flag was taken or attacked too lately");
        }
    }
    for (const Holder& holder : held) {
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
    if (IsWaitingRevival(fighter, context.now) || fighter.restEnd > context.now) {
        throw Refusal::WithCode(DEFENDER_DOWN, "The character waits for its revival or rests");
    }
    // A character that never moved up has no cool-down to wait for.
    if (fighter.orderAt.Ticks() > 0 &&
        context.now < fighter.orderAt.AddSeconds(RulesOf(field).increasingDefenseOrderCoolDownSecond)) {
        throw Refusal::WithCode(ORDER_COOLING, "The order cool-down has not passed");
    }
    if (!ShockTroops::MoveUpInDefence(context, ShockTroops::TroopOf(context, characterId), characterId)) {
        throw Refusal::ByRule("The character defends first already");
    }
    fighter.orderAt = context.now;
    Store(context, field, characterId, fighter);
    return Detail(context, field, characterId, region);
}

ResponseGetFlagBattleRecord FlagBattles::Records(Call& call, const Field& field, int region) {
    Require(region == NO_REGION || IsRegion(region), "No such region");
    const PairedFights::Page page = PairedFights::PageOf(call);
    ResponseGetFlagBattleRecord answer;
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
    const Sql attackers{
        "SELECT attacker AS character, CAST(round(total(hp_start - hp_end)) AS INTEGER) AS score FROM "
        "flag_battles WHERE kind = ? AND field = ? AND is_end AND ended >= ? AND ended < ? GROUP BY attacker "
        "HAVING score > 0 ORDER BY score DESC, character"};
    const Sql defenders{
        "SELECT defender AS character, count(*) AS score FROM flag_battles WHERE kind = ? AND field = ? AND "
        "is_end AND ended >= ? AND ended < ? AND NOT attacker_won GROUP BY defender ORDER BY score DESC, "
        "character"};
    std::vector<Standing> board;
    for (const Row& row : context.db.Rows(side == Side::Attacker ? attackers : defenders,
                                          {KindOf(field), field.id, from, until})) {
        board.push_back({.characterId = row.Int("character"), .score = row.Int("score")});
    }
    return board;
}

std::optional<DateTime> FlagBattles::FirstFought(Context& context, const Field& field, int characterId,
                                                 DateTime from, DateTime until) {
    const std::optional<Row> first = context.db.First(
        "SELECT ended FROM flag_battles WHERE kind = ? AND field = ? AND is_end AND ended >= ? AND ended < ? "
        "AND (attacker = ? OR defender = ?) ORDER BY ended LIMIT 1",
        {KindOf(field), field.id, from, until, characterId, characterId});
    return first ? std::optional(first->Time("ended")) : std::nullopt;
}

}  // namespace ember::backend
