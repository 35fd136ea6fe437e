/*
 * Runs the seasons, groups, fights and rewards of the arena from its tables, with no timer of its
 * own. What depends on the season goes through CurrentSeason first, which settles a finished
 * season and starts the next, so reads can write too. AddSeason turns join requests into players
 * and fills their groups; BattleStart then opens a fight, and BattleEnd or a later start ends it
 * and moves points. Settle reads the final places, sets the tiers for the next season and leaves
 * rewards, which ReceiveReward pays out.
 */
#include "backend/routes/Arena.h"

#include <algorithm>
#include <cmath>

#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/common/Integrated.h"
#include "backend/common/Nicknames.h"
#include "backend/common/Progress.h"
#include "backend/common/ReportedActions.h"
#include "backend/framework/Call.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/world/World.h"
#include "sdk/cloud/arena/ArenaRecords.h"
#include "tables/shared/ArenaRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

// The arena: seasons of a fixed length that follow the clock, each ending in a settlement that moves the
// players between tiers and leaves them a reward; within a tier, groups of players and generated characters
// of like power who challenge each other. The clock turns the seasons at the next call, whatever the gap.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

// The one currency that pays for a further try. PayTry refuses other keys.
constexpr int RED_GEM = 102;
// Sent in place of a currency key to ask for a free try.
constexpr int FREE_TRY = -1;
/// Every member starts a season with this much, so that a loss early on still has something to take.
constexpr int START_POINT = 1000;
/// The last hour of a season's days settles it.
constexpr TimeSpan SETTLEMENT = TimeSpan::FromHours(1);
/// A season whose table gives no length.
constexpr int FALLBACK_SEASON_DAYS = 7;
/// A group whose tier row gives no size.
constexpr int FALLBACK_GROUP_SIZE = 10;
/// More than the record list asks for.
constexpr int MAX_RECORD_PAGE = 100;
// Groups are numbered from 0, so this never meets a real one.
constexpr int NO_GROUP = -1;
constexpr const char* REWARD_TAG = "arena season reward";

/// The arena's tables up to its fights' own columns, which those of every arena follow.
constexpr SqlPart TABLES_TO_FIGHT_COLUMNS{R"(
    CREATE TABLE arena_seasons (
        id INTEGER PRIMARY KEY,
        start INTEGER NOT NULL,
        end INTEGER NOT NULL,
        next_start INTEGER NOT NULL,
        settled INTEGER NOT NULL DEFAULT 0
    ) STRICT;

    -- The players who take part from season to season, and the tier that each has reached.
    CREATE TABLE arena_players (
        character INTEGER PRIMARY KEY REFERENCES characters,
        tier INTEGER NOT NULL,
        tier_change INTEGER NOT NULL DEFAULT 0
    ) STRICT;

    CREATE TABLE arena_join_requests (
        character INTEGER PRIMARY KEY REFERENCES characters
    ) STRICT;

    CREATE TABLE arena_members (
        season INTEGER NOT NULL REFERENCES arena_seasons,
        character INTEGER NOT NULL REFERENCES characters,
        tier INTEGER NOT NULL,
        group_id INTEGER NOT NULL,
        point INTEGER NOT NULL,
        tier_change INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (season, character)
    ) STRICT;
    CREATE INDEX arena_group_order ON arena_members (season, group_id, point DESC, character);

    -- A fight is open from its start until its end; a new start ends an open one as lost.
    CREATE TABLE arena_fights (
        id INTEGER PRIMARY KEY,
        season INTEGER NOT NULL REFERENCES arena_seasons,
        attacker INTEGER NOT NULL REFERENCES characters,
        defender INTEGER NOT NULL REFERENCES characters,
        paid INTEGER NOT NULL,
        )"};

// The fights' shared columns are spliced in first, so this text has to begin by closing that
// table. Both fight indexes end in `started`, which serves the queries for today's fights. The key
// of arena_rewards allows a character one reward a season.
const Schema SCHEMA{"arena", {JOINED_SQL<TABLES_TO_FIGHT_COLUMNS, Contenders::FIGHT_COLUMNS, R"(
    ) STRICT;
    CREATE INDEX arena_fights_attacker ON arena_fights (attacker, started);
    CREATE INDEX arena_fights_defender ON arena_fights (defender, started);

    CREATE TABLE arena_rewards (
        character INTEGER NOT NULL REFERENCES characters,
        season INTEGER NOT NULL REFERENCES arena_seasons,
        mail_bundle INTEGER NOT NULL,
        received INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (character, season)
    ) STRICT
)">}};

// A season's dates are fixed when it is added. From `end` to `nextStart` it is still the current
// season, but no fight can start.
struct Season {
    int id = 0;
    DateTime start;
    DateTime end;
    DateTime nextStart;
    bool settled = false;

    // Both bounds count. CurrentSeason settles only when the time is past `end`, so no moment is
    // both running and due for settlement.
    bool IsRunning(DateTime now) const { return start <= now && now <= end; }
};

// A character's place in one season. `tier` is the one it plays in for that season, while
// arena_players holds the one that the next season will read. `tierChange` is the step of the
// settlement before.
struct Member {
    int characterId = 0;
    int tier = 0;
    int groupId = NO_GROUP;
    int point = 0;
    int tierChange = 0;
};

struct StartBody {
    int targetCharacterId = 0;
    int currencyKey = FREE_TRY;

    void Describe(Fields& f) {
        f.Required("targetCharacterId", targetCharacterId);
        f.Required("currencyKey", currencyKey);
    }
};

// The winner is the caller's word. BattleEnd hands it to Contenders::AttackerWon together with the
// fight's start, and goes by the answer.
struct EndBody {
    int targetCharacterId = 0;
    int winnerCharacterId = 0;

    void Describe(Fields& f) {
        f.Required("targetCharacterId", targetCharacterId);
        f.Required("winnerCharacterId", winnerCharacterId);
    }
};

Season SeasonOf(const Row& row) {
    return {.id = row.Int("id"),
            .start = row.Time("start"),
            .end = row.Time("end"),
            .nextStart = row.Time("next_start"),
            .settled = row.Bool("settled")};
}

Member MemberOf(const Row& row) {
    return {.characterId = row.Int("character"),
            .tier = row.Int("tier"),
            .groupId = row.Int("group_id"),
            .point = row.Int("point"),
            .tierChange = row.Int("tier_change")};
}

// Always more than zero, which CurrentSeason needs when it divides by the length. A new length in
// the table applies from the next season added.
TimeSpan SeasonLength(Context& context) {
    const int days = context.Shared().arenaConstData->seasonDurationDay;
    return TimeSpan::FromDays(days > 0 ? days : FALLBACK_SEASON_DAYS);
}

// Tiers are positions in the table, from 0: five rows make 4 the top. An empty table still gives
// tier 0, so that groups are made even then.
int TopTier(Context& context) {
    return std::max(0, static_cast<int>(context.Shared().arenaTierData.size()) - 1);
}

// Null for a tier outside the table, which each caller has to handle.
const ArenaTierData* TierRow(Context& context, int tier) {
    const auto& tiers = context.Shared().arenaTierData;
    return tier >= 0 && static_cast<size_t>(tier) < tiers.size() ? &tiers[tier] : nullptr;
}

// Never zero or less, since MakeGroups advances by this size and would not come to an end
// otherwise.
int GroupSize(Context& context, int tier) {
    const ArenaTierData* row = TierRow(context, tier);
    return row && row->maxGroupPeopleCount > 0 ? row->maxGroupPeopleCount : FALLBACK_GROUP_SIZE;
}

// The member's own `point` is ignored, for everyone begins at START_POINT. The values follow the
// table's column order. A character already in the season breaks the primary key, so callers must
// not add one twice.
void AddMember(Context& context, int seasonId, const Member& member) {
    context.db.Run(
        "INSERT INTO arena_members VALUES (?, ?, ?, ?, ?, ?)",
        {seasonId, member.characterId, member.tier, member.groupId, START_POINT, member.tierChange});
}

bool IsMember(Context& context, int seasonId, int characterId) {
    return context.db
        .First("SELECT 1 FROM arena_members WHERE season = ? AND character = ?", {seasonId, characterId})
        .has_value();
}

/// Generated characters of like power fill the group up to its size, none twice in one season.
void FillGroup(Context& context, int seasonId, const std::vector<Member>& players, int groupSize) {
    // The group must hold at least one player: the mean power is divided by their number, and the
    // first lends its tier and group to those added.
    double power = 0;
    for (const Member& player : players) {
        power += Progress::PowerOf(context, player.characterId);
    }
    power /= static_cast<double>(players.size());

    const Member& first = players.front();
    int missing = groupSize - static_cast<int>(players.size());
    // Some of those near may be in the season already, so twice the missing number is asked for,
    // and twice as many again each round. With 3 players in a group of 10, 7 are missing: 14 are
    // asked for, then 28. Characters added in an earlier round come up again and are passed over
    // by IsMember.
    for (int asked = missing * 2; missing > 0; asked *= 2) {
        const std::vector<int> near = World::OpponentsNear(context, power, asked);
        for (const int characterId : near) {
            if (missing > 0 && !IsMember(context, seasonId, characterId)) {
                AddMember(context, seasonId,
                          {.characterId = characterId, .tier = first.tier, .groupId = first.groupId});
                --missing;
            }
        }
        // Fewer than asked for means that the world has no more to offer. The group then stays
        // short, where a further round would bring nobody new.
        if (static_cast<int>(near.size()) < asked) {
            break;
        }
    }
}

/// Each tier's players are cut into groups in the order they came, so that players who joined together
/// meet each other.
void MakeGroups(Context& context, int seasonId) {
    // Applicants become players of tier 0 before the groups are cut, so they take part in this
    // very season. One who is a player already keeps its tier.
    context.db.Run(
        "INSERT OR IGNORE INTO arena_players (character, tier) SELECT character, 0 FROM arena_join_requests");
    context.db.Run("DELETE FROM arena_join_requests");

    // The number runs on through all tiers and is unique in a season, so the season and the
    // group's number are enough to find a group without its tier.
    int nextGroup = 0;
    for (int tier = 0; tier <= TopTier(context); ++tier) {
        const int groupSize = GroupSize(context, tier);
        const std::vector<Row> rows = context.db.Rows(
            "SELECT character, tier, tier_change FROM arena_players WHERE tier = ? ORDER BY rowid", {tier});
        // With 23 players and a size of 10, groups begin at 0, 10 and 20. The last has 3 players,
        // and FillGroup looks for 7 more.
        for (size_t first = 0; first < rows.size(); first += static_cast<size_t>(groupSize)) {
            std::vector<Member> group;
            for (size_t index = first; index < std::min(rows.size(), first + groupSize); ++index) {
                group.push_back({.characterId = rows[index].Int("character"),
                                 .tier = tier,
                                 .groupId = nextGroup,
                                 .tierChange = rows[index].Int("tier_change")});
                AddMember(context, seasonId, group.back());
            }
            FillGroup(context, seasonId, group, groupSize);
            ++nextGroup;
        }
    }
}

Season AddSeason(Context& context, DateTime start) {
    // With 7 days from a Monday's midnight, the season ends on Sunday at 23:00 and the next starts
    // at Monday's midnight.
    const DateTime nextStart = start + SeasonLength(context);
    const Row row =
        context.db.One("INSERT INTO arena_seasons (start, end, next_start) VALUES (?, ?, ?) RETURNING *",
                       {start, nextStart - SETTLEMENT, nextStart});
    const Season season = SeasonOf(row);
    // The members refer to the season's row, so it has to exist before them.
    MakeGroups(context, season.id);
    return season;
}

/// The change of a player's tier at a settlement, from its place in the group.
int TierStep(Context& context, int tier, size_t place, size_t groupCount) {
    const ArenaTierData* row = TierRow(context, tier);
    if (!row) {
        return 0;
    }
    // Shares are rounded down, and the generated characters count towards the group. With 10
    // members and a ratio of 0.25 for both, places 0 and 1 rise and places 8 and 9 fall. A group
    // too small for a whole place moves nobody.
    const auto promoted =
        static_cast<size_t>(std::floor(row->promotionRatio * static_cast<float>(groupCount)));
    const auto demoted = static_cast<size_t>(std::floor(row->demotionRatio * static_cast<float>(groupCount)));
    // Promotion is asked first, so a place within both shares rises, except in the top tier, which
    // has nothing above it.
    if (place < promoted && tier < TopTier(context)) {
        return 1;
    }
    // The cap keeps the unsigned subtraction from wrapping round if the table's ratio demotes more
    // than the whole group.
    if (place >= groupCount - std::min(demoted, groupCount) && tier > 0) {
        return -1;
    }
    return 0;
}

/// Moves the players between tiers by their places, and leaves each the reward of the tier it ends in. The
/// generated characters who fill the groups have no tier of their own.
void Settle(Context& context, const Season& season) {
    const std::vector<Row> groups =
        context.db.Rows("SELECT DISTINCT group_id FROM arena_members WHERE season = ?", {season.id});
    for (const Row& group : groups) {
        // Generated characters stay in the list because they hold places, though only players are
        // moved. The order is that of GroupRanking, ties by the lower character id included, so
        // the places settled are those that the players were shown.
        const std::vector<Row> members = context.db.Rows(
            "SELECT arena_members.*, arena_players.character IS NOT NULL AS is_player FROM arena_members "
            "LEFT JOIN arena_players USING (character) WHERE season = ? AND group_id = ? "
            "ORDER BY point DESC, character",
            {season.id, group.Int("group_id")});
        for (size_t place = 0; place < members.size(); ++place) {
            if (!members[place].Bool("is_player")) {
                continue;
            }
            const Member member = MemberOf(members[place]);
            const int step = TierStep(context, member.tier, place, members.size());
            // Written from the season's own tier and not added to the stored one, so the same
            // settlement gives the same result if it is repeated.
            context.db.Run("UPDATE arena_players SET tier = ?, tier_change = ? WHERE character = ?",
                           {member.tier + step, step, member.characterId});
            // The bundle is that of the tier played in during the season, before the step: a
            // player who rises from 2 to 3 gets the bundle of 2. A tier without a row leaves 0.
            const ArenaTierData* tier = TierRow(context, member.tier);
            context.db.Run(
                "INSERT OR IGNORE INTO arena_rewards (character, season, mail_bundle) VALUES (?, ?, ?)",
                {member.characterId, season.id, tier ? tier->mailBundleId : 0});
        }
    }
    // Fights still open are closed without moving points, since the places have just been counted.
    // A BattleEnd that comes later finds no open fight and is refused.
    context.db.Run("UPDATE arena_fights SET closed = 1 WHERE season = ? AND closed = 0", {season.id});
    context.db.Run("UPDATE arena_seasons SET settled = 1 WHERE id = ?", {season.id});
}

/// Settles a season once its days are over, and starts the next at its time. Seasons that passed with nobody
/// calling are skipped, since nobody fought in them.
Season CurrentSeason(Context& context) {
    const std::optional<Row> last = context.db.First("SELECT * FROM arena_seasons ORDER BY id DESC LIMIT 1");
    if (!last) {
        // The very first season starts at the midnight before the call, so it is running at once.
        return AddSeason(context, Contenders::KoreanDayStart(context.now));
    }
    Season season = SeasonOf(*last);
    // Settling has to come before AddSeason below, because the new groups are cut from the tiers
    // that it writes.
    if (context.now > season.end && !season.settled) {
        Settle(context, season);
        season.settled = true;
    }
    if (context.now < season.nextStart) {
        return season;
    }
    const TimeSpan length = SeasonLength(context);
    // Whole seasons missed are counted by integer division, which keeps the starts on the same
    // rhythm. With 7 days, a next start on day 7 and a call on day 24, (24 - 7) / 7 gives 2, and
    // the new season starts on day 21.
    const int64_t skipped = (context.now - season.nextStart).Ticks() / length.Ticks();
    return AddSeason(context, season.nextStart + TimeSpan(skipped * length.Ticks()));
}

std::optional<Member> FindMember(Context& context, int seasonId, int characterId) {
    const std::optional<Row> row = context.db.First(
        "SELECT * FROM arena_members WHERE season = ? AND character = ?", {seasonId, characterId});
    return row ? std::optional(MemberOf(*row)) : std::nullopt;
}

struct TriesUsed {
    int free = 0;
    int paid = 0;
};

// Tries are counted from the fights themselves, so there is no counter to reset at Korean
// midnight. A fight counts from its start, however it ends.
TriesUsed TriesToday(Context& context, int characterId) {
    const Row row = context.db.One(
        "SELECT count(*) FILTER (WHERE NOT paid) AS free, count(*) FILTER (WHERE paid) AS paid "
        "FROM arena_fights WHERE attacker = ? AND started >= ?",
        {characterId, Contenders::KoreanDayStart(context.now)});
    return {.free = row.Int("free"), .paid = row.Int("paid")};
}

// Looks one way only: having been challenged by a character does not stop one from challenging it
// back.
bool FoughtToday(Context& context, int attacker, int defender) {
    return context.db
        .First("SELECT 1 FROM arena_fights WHERE attacker = ? AND started >= ? AND defender = ?",
               {attacker, Contenders::KoreanDayStart(context.now), defender})
        .has_value();
}

ArenaStatusDto StatusOf(Context& context, const Season& season, int characterId) {
    const ArenaConstData& rules = *context.Shared().arenaConstData;
    const TriesUsed used = TriesToday(context, characterId);
    ArenaStatusDto status{
        .groupId = NO_GROUP,
        .leftFreeTryCount = std::max(0, rules.dailyFreeTryCount - used.free),
        .leftRedGemTryCount = std::max(0, static_cast<int>(rules.dailyRedGemTryCosts.size()) - used.paid)};
    if (const std::optional<Member> member = FindMember(context, season.id, characterId)) {
        status.groupId = member->groupId;
        status.tier = member->tier;
        status.point = member->point;
    }
    return status;
}

ResponseGetArenaStatus StatusAnswer(Context& context, int characterId) {
    const Season season = CurrentSeason(context);
    return {
        .seasonInfo = ArenaSeasonStatusDto{.arenaSeasonId = season.id,
                                           .startTime = season.start.ToString("o"),
                                           .endTime = season.end.ToString("o"),
                                           .isEnd = context.now > season.end,
                                           .settlementStartTime = season.end.ToString("o"),
                                           .nextSeasonStartTime = season.nextStart.ToString("o")},
        .myInfo = StatusOf(context, season, characterId),
        .isJoinSeason = IsMember(context, season.id, characterId),
        .canReceiveReward =
            context.db
                .First("SELECT 1 FROM arena_rewards WHERE character = ? AND NOT received", {characterId})
                .has_value(),
        .isRequestJoin =
            context.db.First("SELECT 1 FROM arena_join_requests WHERE character = ?", {characterId})
                .has_value(),
    };
}

/// Only an expelled player is offered the join button, so a player who has never taken part is put down for
/// the next season on first looking at the arena.
void EnrolNewcomer(Context& context, int characterId) {
    if (!context.db.First("SELECT 1 FROM arena_players WHERE character = ?", {characterId})) {
        context.db.Run("INSERT OR IGNORE INTO arena_join_requests VALUES (?)", {characterId});
    }
}

ResponseGetArenaStatus GetStatus(Call& call) {
    // The season turns before the newcomer is put down. In the other order, a turn in this call
    // would place the newcomer in the season that is just starting.
    CurrentSeason(call);
    EnrolNewcomer(call, call.characterId);
    return StatusAnswer(call, call.characterId);
}

Member RunningMember(Call& call, const Season& season) {
    if (!season.IsRunning(call.now)) {
        throw Refusal::ByRule("The arena's season is not running");
    }
    const std::optional<Member> member = FindMember(call, season.id, call.characterId);
    if (!member) {
        throw Refusal::ByRule("The character takes no part in this season");
    }
    return *member;
}

void PayTry(Call& call, int currencyKey) {
    const ArenaConstData& rules = *call.Shared().arenaConstData;
    const TriesUsed used = TriesToday(call, call.characterId);
    // A free try writes nothing here. It is the fight's row, added later by BattleStart, that uses
    // it up.
    if (currencyKey == FREE_TRY) {
        if (used.free >= rules.dailyFreeTryCount) {
            throw Refusal::ByRule("No free try is left today");
        }
        return;
    }
    const auto& costs = rules.dailyRedGemTryCosts;
    // The list of costs is also the limit: with costs of 10, 20 and 30, the third paid try costs
    // 30 and a fourth is refused. Paying does not require the free tries to be used up.
    if (currencyKey != RED_GEM || used.paid >= static_cast<int>(costs.size())) {
        throw Refusal::ByRule("No paid try is left today");
    }
    Currencies::Spend(call, call.characterId, RED_GEM, costs[static_cast<size_t>(used.paid)]);
}

int MovePoints(Context& context, int seasonId, const Member& member, int change) {
    // Points stop at 0: a member with 15 who loses 20 ends at 0. The result is returned so that
    // the fight's record shows what was really stored.
    const int point = std::max(0, member.point + change);
    context.db.Run("UPDATE arena_members SET point = ? WHERE season = ? AND character = ?",
                   {point, seasonId, member.characterId});
    return point;
}

/// Moves both sides' points by the fight's outcome, ends it and answers with its record.
vantel::ArenaBattleRecordDto EndFight(Call& call, const Season& season, const Row& fight, bool attackerWon) {
    // Both lookups are taken to succeed, which holds only for a fight of the season given. Both
    // callers check that first.
    const Member attacker = *FindMember(call, season.id, fight.Int("attacker"));
    const Member defender = *FindMember(call, season.id, fight.Int("defender"));
    const int change = Contenders::AttackerChange(call.Shared().arenaScoreRuleData, attacker.point,
                                                  defender.point, attackerWon);
    // The two members were read before either moves, so the change rests on the points of both
    // before the fight. The defender gets the opposite change, but the floor can make it smaller:
    // for a change of 12, a defender with 5 loses 5 while the attacker still gains 12.
    const Contenders::PointsMoved points{.attackerBefore = attacker.point,
                                         .attackerAfter = MovePoints(call, season.id, attacker, change),
                                         .defenderBefore = defender.point,
                                         .defenderAfter = MovePoints(call, season.id, defender, -change)};
    return Contenders::EndFight<"arena_fights", "id">(call, fight.Int("id"), attackerWon, points);
}

/// A fight left unfinished when the next one starts is lost, as a losing fight that was dropped would have
/// been; one of a past season only closes.
void ForfeitOpen(Call& call, const Season& season) {
    for (const Row& open :
         call.db.Rows("SELECT * FROM arena_fights WHERE attacker = ? AND closed = 0", {call.characterId})) {
        // Only a fight of this season can go through EndFight, which looks up both sides among
        // this season's members.
        if (open.Int("season") == season.id) {
            EndFight(call, season, open, false);
        } else {
            call.db.Run("UPDATE arena_fights SET closed = 1, ended = ? WHERE id = ?",
                        {call.now, open.Int("id")});
        }
    }
}

// Every rule is checked before anything is taken. PayTry has to precede the insert, or the new
// fight would count in its own price; ForfeitOpen has to as well, or it would end the new fight as
// lost.
ResponseBase BattleStart(Call& call, const StartBody& body) {
    const Season season = CurrentSeason(call);
    const Member member = RunningMember(call, season);
    const std::optional<Member> target = FindMember(call, season.id, body.targetCharacterId);
    if (!target || target->groupId != member.groupId || target->characterId == call.characterId) {
        throw Refusal::ByRule("The opponent is not in the character's group");
    }
    if (FoughtToday(call, call.characterId, target->characterId)) {
        throw Refusal::ByRule("The opponent was challenged today already");
    }
    PayTry(call, body.currencyKey);
    ForfeitOpen(call, season);
    call.db.Run("INSERT INTO arena_fights (season, attacker, defender, paid, started) VALUES (?, ?, ?, ?, ?)",
                {season.id, call.characterId, target->characterId, body.currencyKey != FREE_TRY, call.now});
    // Counted at the start, so the mission moves on whether the fight is won, lost or dropped.
    Announce(call, ActionSeen{call.characterId, MissionPassMissionType::ChallengeArena, 1});
    return {};
}

ResponseArenaBattleEnd BattleEnd(Call& call, const EndBody& body) {
    // Has to run before the fight is looked up. If this call settles the season, the fight is
    // closed by then: one started at 22:59 on the last day and reported at 23:01 is refused.
    const Season season = CurrentSeason(call);
    const std::optional<Row> fight =
        call.db.First("SELECT * FROM arena_fights WHERE attacker = ? AND closed = 0 AND defender = ?",
                      {call.characterId, body.targetCharacterId});
    if (!fight || fight->Int("season") != season.id) {
        throw Refusal::ByRule("No fight against that character is running");
    }
    const bool attackerWon =
        Contenders::AttackerWon(call, fight->Time("started"), body.targetCharacterId, body.winnerCharacterId);
    return {.result = EndFight(call, season, *fight, attackerWon)};
}

ResponseGetArenaBattleRecord GetRecords(Call& call) {
    // BattleStart lets nobody challenge itself, so no fight is in both halves and joining them
    // gives no duplicates. Each half has an index for its side. Settle sets only `closed`, not
    // `is_end`, on the fights it cuts off.
    return {.records = Contenders::RecordPage(
                call,
                "SELECT * FROM (SELECT * FROM arena_fights WHERE attacker = ? AND is_end "
                "UNION ALL SELECT * FROM arena_fights WHERE defender = ? AND is_end) "
                "ORDER BY ended DESC, id DESC LIMIT ? OFFSET ?",
                MAX_RECORD_PAGE)};
}

// `isTodayMatched` is told from the viewer's side, and for the viewer's own entry it is false.
ArenaRankingData RankingOf(Context& context, int viewer, const Member& member, int rank) {
    return {.characterId = member.characterId,
            .point = member.point,
            .rank = rank,
            .nickName = Nicknames::Of(context, member.characterId).name,
            .languageDivisionServerId = World::ServerOf(context, member.characterId),
            .tierChange = member.tierChange,
            .bestStage = Progress::StageOf(context, member.characterId),
            .isTodayMatched = FoughtToday(context, viewer, member.characterId)};
}

ResponseGetArenaRank GetRanking(Call& call) {
    const int start = call.QueryInt("start");
    const int stop = call.QueryInt("stop");
    // A stop of -1 asks for everything from the start on.
    Require(start >= 0 && stop >= -1, "The places are out of range");
    return Arena::GroupRanking(call, call.characterId, start, stop);
}

ResponseBase Join(Call& call) {
    Arena::Apply(call, call.characterId);
    return {};
}

/// Pays each settled season's reward once, by mail.
ResponseArenaRewardReceive ReceiveReward(Call& call) {
    // A season that has just ended is settled here, so its reward is there to be received in the
    // same call.
    CurrentSeason(call);
    const std::vector<Contenders::ReceivedReward> rewards = Contenders::ReceiveRewards(
        call,
        "UPDATE arena_rewards SET received = 1 WHERE character = ? AND NOT received RETURNING mail_bundle",
        [](const Row&) { return std::string(REWARD_TAG); });
    if (rewards.empty()) {
        throw Refusal::ByRule("No arena reward is waiting");
    }
    ResponseArenaRewardReceive answer;
    for (const Contenders::ReceivedReward& reward : rewards) {
        answer.rewardedMailBundleIds.push_back(reward.mailBundleId);
    }
    return answer;
}

// Gives the status with the character's load. Unlike GetStatus it does not enrol a newcomer,
// though it can turn the season.
void AddStatus(Context& context, const IntegratedLoad& load) {
    load.answer.arena = JsonValue(StatusAnswer(context, load.characterId));
}

const Listener<IntegratedLoad> ON_LOAD{AddStatus};

const Route ROUTES[] = {
    {GET, "/arena/{character}/season", Access::OwnCharacter, GetStatus},
    {POST, "/arena/{character}/battle-start", Access::OwnCharacter, BattleStart},
    {POST, "/arena/{character}/battle-end", Access::OwnCharacter, BattleEnd},
    {GET, "/arena/{character}/match-record", Access::OwnCharacter, GetRecords},
    {GET, "/arena/{character}/ranking", Access::OwnCharacter, GetRanking},
    {POST, "/arena/{character}/join-request", Access::OwnCharacter, Join},
    {POST, "/arena/{character}/reward/receive", Access::OwnCharacter, ReceiveReward},
};

}  // namespace

void Arena::Apply(Context& context, int characterId) {
    // A turn makes players of those who have applied, so it comes before both checks: an
    // application from last season is then refused as taking part, not as a second one.
    CurrentSeason(context);
    if (context.db.First("SELECT 1 FROM arena_players WHERE character = ?", {characterId})) {
        throw Refusal::ByRule("The character takes part already");
    }
    // No row changed means that the application was there already.
    if (context.db.Run("INSERT OR IGNORE INTO arena_join_requests VALUES (?)", {characterId}) == 0) {
        throw Refusal::ByRule("The character has applied already");
    }
}

// For a caller that needs the seasons up to date and nothing else from the arena.
void Arena::TurnSeasons(Context& context) {
    CurrentSeason(context);
}

ResponseGetArenaRank Arena::GroupRanking(Context& context, int characterId, int start, int stop) {
    const Season season = CurrentSeason(context);
    const std::optional<Member> own = FindMember(context, season.id, characterId);
    if (!own) {
        throw Refusal::ByRule("The character takes no part in this season");
    }
    const std::vector<Row> rows = context.db.Rows(
        "SELECT * FROM arena_members WHERE season = ? AND group_id = ? ORDER BY point DESC, character",
        {season.id, own->groupId});
    const int count = static_cast<int>(rows.size());
    // The last place is included and held to the group's size. In a group of 10, a stop of 2 ends
    // at the third place, and -1 or 50 both end at place 9.
    const int last = stop < 0 ? count - 1 : std::min(stop, count - 1);
    ResponseGetArenaRank answer;
    // Goes through the whole group and not just the range, so that the character's own place is
    // found even when it lies outside. Places count from 0.
    for (int place = 0; place < count; ++place) {
        const Member member = MemberOf(rows[static_cast<size_t>(place)]);
        if (place >= start && place <= last) {
            answer.ranking.push_back(RankingOf(context, characterId, member, place));
        }
        if (member.characterId == characterId) {
            answer.myRanking = RankingOf(context, characterId, member, place);
        }
    }
    return answer;
}

}  // namespace ember::backend
