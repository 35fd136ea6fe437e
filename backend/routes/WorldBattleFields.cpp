/*
 * Keeps one monster map per group of servers and brings it up to the clock on request, replaying
 * the steps missed since it was last played. In each step departed monsters are settled and, while
 * a season runs, free places are filled and generated characters fight. The detail and battle
 * start handlers play the map before they read it, while the status answer reads without playing.
 * Scores of players and generated characters meet in RecordScore, which feeds a best per monster
 * and a sum per season. Seasons themselves are computed from the clock and the rules, and the
 * season rows remember which ones were collected.
 */
#include "backend/routes/WorldBattleFields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "backend/common/Contenders.h"
#include "backend/common/Integrated.h"
#include "backend/common/PairedFights.h"
#include "backend/common/Progress.h"
#include "backend/common/Server.h"
#include "backend/framework/Call.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/BattleFields.h"
#include "backend/routes/FieldRules.h"
#include "backend/routes/FlagBattles.h"
#include "backend/routes/ShockTroops.h"
#include "backend/routes/WorldBattleFieldShared.h"
#include "backend/world/World.h"
#include "engine/base/Random.h"
#include "engine/json/Json.h"
#include "tables/shared/BattleFieldRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/WorldBattleFieldRows.h"

namespace ember::backend {
namespace {

using namespace vantel;
using namespace WorldBattleFields;
using enum HttpMethod;

using Field = FieldRules::Field<"world_battle_field", "group_id">;

/// A monster's columns that place it on a map.
constexpr SqlPart MAP_COLUMNS{R"(group_id INTEGER NOT NULL,
        season INTEGER NOT NULL,)"};

// The season key is (season, character) without the group, so a character has one row per season.
// The board index on scores follows the order in which Settle reads its places, score first and
// then the lower character id, and the index on leaving monsters serves the query that opens each
// step of PlaySteps.
const Schema SCHEMA{"world_battle_field", {FieldRules::TABLES<Field, MAP_COLUMNS, R"(
    CREATE INDEX world_battle_field_monsters_alive ON world_battle_field_monsters (group_id, disappears);
    CREATE INDEX world_battle_field_monsters_leaving ON world_battle_field_monsters (group_id, settled, disappears);

    -- A character's best fight against a monster; a fight that scored no more than an attempt keeps none.
    CREATE TABLE world_battle_field_scores (
        monster INTEGER NOT NULL REFERENCES world_battle_field_monsters,
        character INTEGER NOT NULL,
        score INTEGER NOT NULL,
        created INTEGER NOT NULL,
        PRIMARY KEY (monster, character)
    ) STRICT;
    CREATE INDEX world_battle_field_scores_board ON world_battle_field_scores (monster, score DESC, character);
    CREATE INDEX world_battle_field_scores_character ON world_battle_field_scores (character, created);

    -- What a character's best fights add up to in a season, with its server and troop when it last scored.
    CREATE TABLE world_battle_field_seasons (
        season INTEGER NOT NULL,
        group_id INTEGER NOT NULL,
        character INTEGER NOT NULL,
        server INTEGER NOT NULL,
        troop INTEGER NOT NULL,
        score INTEGER NOT NULL,
        rewarded INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (season, character)
    ) STRICT;
    CREATE INDEX world_battle_field_seasons_board ON world_battle_field_seasons (season, group_id, score DESC, character);
    CREATE INDEX world_battle_field_seasons_waiting ON world_battle_field_seasons (character, rewarded, season);
)">}};

using FieldRules::REGION_COUNT;

/// Keeps the map's stream apart from the world's other streams of the same seed.
constexpr uint64_t MAP_SALT = 0x776f726c64626673;
/// Generated characters of the group who fight each monster in a step.
constexpr int WORLD_FIGHTERS_PER_STEP = 3;
// Places count from 0, so -1 cannot be mistaken for a first place.
constexpr int NO_PLACE = -1;
// Stands in when the rules give an interval of zero or less; SeasonAt divides by the length, which
// must therefore stay above zero.
constexpr int DEFAULT_SEASON_DAYS = 7;
/// A Sunday, Korean midnight: seasons count in whole intervals from its week's opening.
const DateTime SEASON_EPOCH_KST(2024, 1, 7);

const WorldBattleFieldConstData& WorldRules(Context& context) {
    return *context.Shared().worldBattleFieldConstData;
}

/// A season of the clock: it runs from its start to its end, then the group settles until the next.
struct Season {
    // Whole season lengths since the first start: 0 is the first season, and a time before it
    // gives a negative id.
    int id = 0;
    DateTime start;
    // The first moment of the settlement, no longer part of the running season; the next season
    // starts one full length after `start`, not here.
    DateTime end;
};

// An opening time that does not parse as "HH:mm" counts as midnight.
TimeSpan OpenTimeOfDay(const WorldBattleFieldConstData& rules) {
    const std::optional<DateTime> open = DateTime::TryParseExact(rules.openTime, "HH:mm");
    return open ? open->TimeOfDay() : TimeSpan::Zero();
}

TimeSpan SeasonLength(const WorldBattleFieldConstData& rules) {
    return TimeSpan::FromDays(rules.seasonIntervalDay > 0 ? rules.seasonIntervalDay : DEFAULT_SEASON_DAYS);
}

// The rules give weekday and time in Korean time, and the offset is subtracted to get UTC, in
// which the clock is compared. Weekday 1 with "10:00" is Monday 10:00 in Korea, which is 01:00
// UTC. A weekday outside 0 to 6 is clamped to Sunday or Saturday.
DateTime FirstSeasonStart(const WorldBattleFieldConstData& rules) {
    return SEASON_EPOCH_KST + TimeSpan::FromDays(std::clamp(rules.openWeekDay, 0, 6)) + OpenTimeOfDay(rules) -
           FieldRules::KOREAN_OFFSET;
}

// The settlement is cut from the tail of the interval, so starts stay exactly one length apart.
// With 7 days and an offset of 3600 seconds, season 2 starts 14 days after the first start and
// ends 6 days and 23 hours later. The offset is held between zero and the length, so the end never
// falls before the start; at the full length the two are equal and the season never runs.
Season SeasonById(Context& context, int id) {
    const WorldBattleFieldConstData& rules = WorldRules(context);
    const TimeSpan length = SeasonLength(rules);
    const DateTime start = FirstSeasonStart(rules) + TimeSpan(length.Ticks() * id);
    const TimeSpan settlement = TimeSpan::FromSeconds(std::max(rules.seasonSettlementOffset, 0));
    return {.id = id, .start = start, .end = start + length - std::min(settlement, length)};
}

// The id changes only at a season's start, so during the settlement this still returns the season
// that has just ended; callers that need a live season must also ask IsRunning. The floor matters
// before the first start: half a length earlier gives -0.5 and so season -1, where a plain cast
// would give 0.
Season SeasonAt(Context& context, DateTime utc) {
    const WorldBattleFieldConstData& rules = WorldRules(context);
    const TimeSpan length = SeasonLength(rules);
    const auto id = static_cast<int>(std::floor(static_cast<double>((utc - FirstSeasonStart(rules)).Ticks()) /
                                                static_cast<double>(length.Ticks())));
    return SeasonById(context, id);
}

bool IsRunning(const Season& season, DateTime now) {
    return season.start <= now && now < season.end;
}

void Spawn(Context& context, int group, int season, int region, bool boss, int position, DateTime at) {
    const SharedStaticDataWrapper& shared = context.Shared();
    const std::optional<FieldRules::SpawnDraw> drawn =
        FieldRules::DrawSpawn(context, shared.worldBattleFieldMonsterData,
                              shared.worldBattleFieldMonsterDeleteTimeData, region, boss);
    // Without a draw no row is written and the place stays free, so FillRegion tries it again in
    // the next step.
    if (!drawn) {
        return;
    }
    context.db.Run(
        "INSERT INTO world_battle_field_monsters (group_id, season, kind, region, grade, level, position, "
        "style, reward_group, appeared, disappears) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {group, season, drawn->kind, region, drawn->grade, drawn->level, position, drawn->style,
         drawn->rewardGroup, at, at + drawn->stay});
}

/// Fills the region's free places: a monster on each of the map's slots, and a boss at the boss place.
void FillRegion(Context& context, int group, int season, int region, DateTime at) {
    // A monster whose `disappears` equals `at` no longer counts as alive, so its place is filled
    // again in the very step that settles it. The season is not part of the test: a monster left
    // over from the previous season keeps its place until its own time is up.
    const WorldBattleFieldConstData& rules = WorldRules(context);
    const std::vector<Row> alive = context.db.Rows(
        "SELECT position, grade FROM world_battle_field_monsters WHERE group_id = ? AND region = ? AND "
        "disappears > ?",
        {group, region, at});
    FieldRules::FillFreePlaces(rules, alive, [&](bool boss, int position) {
        Spawn(context, group, season, region, boss, position, at);
    });
}

/// Keeps the character's best against the monster, and adds what it gained to the monster's season.
void RecordScore(Context& context, const Row& monster, int characterId, int score) {
    // The earlier best must be read before the upsert below replaces it, or the gain would always
    // come out as 0. With a best of 300, a score of 500 adds 200 to the season; a later 250 adds
    // nothing and leaves the best at 500, though it still renews `created`.
    const std::optional<Row> earlier =
        context.db.First("SELECT score FROM world_battle_field_scores WHERE monster = ? AND character = ?",
                         {monster.Int("id"), characterId});
    const int gained = std::max(score - (earlier ? earlier->Int("score") : 0), 0);
    context.db.Run(
        "INSERT INTO world_battle_field_scores (monster, character, score, created) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (monster, character) DO UPDATE SET score = max(score, excluded.score), created = "
        "excluded.created",
        {monster.Int("id"), characterId, score, context.now});
    // The season is the monster's own, not the clock's, so a fight finished after the season's end
    // still counts where it belongs. On a later score the troop follows the character, while
    // server and group stay as the first row wrote them. The sum stops at the largest int because
    // it is read back as one.
    context.db.Run(
        "INSERT INTO world_battle_field_seasons (season, group_id, character, server, troop, score) VALUES "
        "(?, ?, ?, ?, ?, ?) ON CONFLICT (season, character) DO UPDATE SET score = min(score + "
        "excluded.score, ?), troop = excluded.troop",
        {monster.Int("season"), monster.Int("group_id"), characterId, ServerOf(context, characterId),
         ShockTroops::TroopOf(context, characterId), gained, std::numeric_limits<int>::max()});
}

using FieldRules::Population;

// The servers of a group are consecutive, so the first and last describe them all. A group past
// the world's last server has none and gets the default population.
Population PopulationOf(Context& context, int group) {
    const std::vector<int> servers = ServersOf(group);
    return servers.empty() ? Population{}
                           : FieldRules::PopulationOf(context, servers.front(), servers.back());
}

// Draws an id and takes the first character of the group at or above it, so ids that belong to
// other servers are stepped over. When no such character follows, the highest id of the population
// is used.
int DrawFighter(Context& context, const Population& population) {
    const int from = context.random.Range(population.low, population.high + 1);
    // The + keeps the servers' index out: walking the characters from `from` stops at the first of the group,
    // where the index would sort every character of its servers.
    const std::optional<Row> row = context.db.First(
        "SELECT character FROM world_characters WHERE character >= ? AND +server BETWEEN ? AND ? ORDER BY "
        "character LIMIT 1",
        {from, population.firstServer, population.lastServer});
    return row ? row->Int("character") : population.high;
}

/// Generated characters of the group fight the monsters that stand at the time, within what their power and a
/// day's seconds allow.
void WorldFights(Context& context, int group, const Population& population, DateTime at) {
    if (population.IsEmpty()) {
        return;
    }
    const std::vector<Row> standing = context.db.Rows(
        "SELECT * FROM world_battle_field_monsters WHERE group_id = ? AND appeared <= ? AND disappears > ?",
        {group, at, at});
    FieldRules::WorldFights(
        context, standing, WORLD_FIGHTERS_PER_STEP, [&] { return DrawFighter(context, population); },
        [&](const Row& monster, int characterId, double score) {
            RecordScore(context, monster, characterId, BoardScore(score));
        });
}

/// Mails each player among the departed monster's fighters the reward of its place, once.
void Settle(Context& context, const Row& monster) {
    // Marked before anything can return early: PlaySteps picks up every unsettled monster that has
    // left, and one without reward tables would otherwise come back in each step.
    context.db.Run("UPDATE world_battle_field_monsters SET settled = 1 WHERE id = ?", {monster.Int("id")});
    const SharedStaticDataWrapper& shared = context.Shared();
    const Table<BattleFieldRewardData>& rewards =
        FieldRules::IsEventOn(*shared.worldBattleFieldEventData, context.now)
            ? shared.battleFieldEventRewardData
            : shared.battleFieldRewardData;
    // Tested before the clamped lookup, which needs at least one row to land on.
    if (shared.worldBattleFieldRewardGroupData.empty() || rewards.empty()) {
        return;
    }
    const WorldBattleFieldRewardGroupData& group =
        shared.worldBattleFieldRewardGroupData.Clamped(monster.Int("reward_group"));
    const std::vector<Row> board = context.db.Rows(
        "SELECT character FROM world_battle_field_scores WHERE monster = ? ORDER BY score DESC, character",
        {monster.Int("id")});
    FieldRules::MailPlaces(context, board, shared.worldBattleFieldRewardByRankData, group, rewards,
                           "worldBattleFieldMonster");
}

/// A boss that leaves hands its region's flag, when nobody holds it, to the troop first on its board; a
/// players' troop comes before the world's, as on the battle field.
void OfferFlag(Context& context, int group, const Row& monster) {
    // Only bosses carry a flag to hand on; other monsters just settle.
    if (monster.Int("grade") != BattleFieldMonsterDto::BOSS_GRADE) {
        return;
    }
    // Scores are summed per troop, using the troop kept in the row of the monster's season rather
    // than the one the character is in now. Fighters whose troop is not in shock_troops drop out
    // of the join. Sorting by is_world first means that a players' troop with 100 beats a world
    // troop with 900; after that the higher total wins, then the lower troop id.
    const std::optional<Row> first = context.db.First(
        "SELECT t.troop FROM world_battle_field_scores s JOIN world_battle_field_seasons t ON t.character = "
        "s.character AND t.season = ? JOIN shock_troops k ON k.id = t.troop WHERE s.monster = ? GROUP BY "
        "t.troop ORDER BY max(k.is_world), total(s.score) DESC, t.troop LIMIT 1",
        {monster.Int("season"), monster.Int("id")});
    if (first) {
        FlagBattles::OfferFreeFlag(context, FlagBattles::WorldBattleFieldOf(context, group),
                                   monster.Int("region"), first->Int("troop"), monster.Time("disappears"));
    }
}

/// Plays the group's map from the step on, up to the clock.
void PlaySteps(Context& context, int group, DateTime from) {
    const Population population = PopulationOf(context, group);
    for (DateTime at = from; at <= context.now; at += FieldRules::STEP) {
        // Leaving monsters are handled whether or not a season runs, because their stay can reach
        // into the settlement and their fighters still get their rewards. Filling and fighting
        // below wait for a running season.
        const std::vector<Row> gone = context.db.Rows(
            "SELECT * FROM world_battle_field_monsters WHERE group_id = ? AND NOT settled AND disappears <= "
            "?",
            {group, at});
        for (const Row& monster : gone) {
            Settle(context, monster);
            OfferFlag(context, group, monster);
        }
        const Season season = SeasonAt(context, at);
        if (IsRunning(season, at)) {
            // Places are filled before the fights, so a monster that appears in this step can
            // already be fought in it.
            for (int region = 0; region < REGION_COUNT; ++region) {
                FillRegion(context, group, season.id, region, at);
            }
            WorldFights(context, group, population, at);
        }
        // Noted after every step, once all of its work is done, so that the next play goes on
        // behind it.
        FieldRules::PlayedUntil<Field>(context, group, at);
    }
}

/// Plays the group's map up to the clock, at most the last day of it; only a running season has monsters.
void PlayMap(Context& context, int group) {
    // PlaySteps must work on `mapContext`, not on the outer context, so that its draws come from
    // the map's own stream.
    FieldRules::PlayOnOwnStream<Field>(context, MAP_SALT, group, [&](Context& mapContext, DateTime from) {
        PlaySteps(mapContext, group, from);
    });
}

// Each side's board is built in full to look for the character; the defenders' is only built when
// the attackers' does not hold it.
bool IsOnAFlagBoard(Context& context, int characterId, int group, int season) {
    return std::ranges::any_of(std::array{FlagBattles::Side::Attacker, FlagBattles::Side::Defender},
                               [&](FlagBattles::Side side) {
                                   return FlagPlaceOf(context, characterId, group, season, side) != NO_PLACE;
                               });
}

/// The oldest season before `before` and after the last one collected in which the character took a place
/// on a side of its group's flag fights and which it has not collected.
std::optional<int> FlagSeasonBefore(Context& context, int characterId, int before) {
    const int group = GroupOfCharacter(context, characterId);
    const FlagBattles::Field field = FlagBattles::WorldBattleFieldOf(context, group);
    const std::optional<Row> collected = context.db.First(
        "SELECT season FROM world_battle_field_seasons WHERE character = ? AND rewarded AND season < ? ORDER "
        "BY season DESC LIMIT 1",
        {characterId, before});
    // Rewards are collected oldest first, so everything up to the last collected season is done
    // with. If 3 was collected and `before` is 8, the search runs from the start of season 4 to
    // the start of season 8.
    DateTime from = collected ? SeasonById(context, collected->Int("season") + 1).start
                              : FirstSeasonStart(WorldRules(context));
    const DateTime until = SeasonById(context, before).start;
    // Jumps from fight to fight instead of building the boards of every season. A fight alone is
    // not enough: one during the settlement lies outside the board's times, so its season may hold
    // no place. Then the search moves to the start of the next season, which is later than the
    // fight just found, so the loop comes to an end.
    while (const std::optional<DateTime> fought =
               FlagBattles::FirstFought(context, field, characterId, from, until)) {
        const int season = SeasonAt(context, *fought).id;
        if (IsOnAFlagBoard(context, characterId, group, season)) {
            return season;
        }
        from = SeasonById(context, season + 1).start;
    }
    return std::nullopt;
}

/// The group that the caller names must be its own; -1 is a game that holds no season yet.
int GroupFrom(Call& call, int asked) {
    // Returns the character's own group even when -1 was asked, so callers never work with the -1.
    const int own = GroupOfCharacter(call, call.characterId);
    Require(asked == own || asked == -1, "Another group's world battle field");
    return own;
}

std::vector<WorldBattleFieldMonsterDto> RegionMonsters(Call& call, int group, int region) {
    std::vector<WorldBattleFieldMonsterDto> monsters;
    const std::vector<Row> rows = call.db.Rows(
        "SELECT * FROM world_battle_field_monsters WHERE group_id = ? AND region = ? AND disappears > ? "
        "ORDER BY position, id",
        {group, region, call.now});
    for (const Row& row : rows) {
        monsters.push_back(MonsterOf(call, row, call.characterId));
    }
    return monsters;
}

BattleFieldStatusDto DayOf(Context& context, int characterId) {
    return FieldRules::DayStatus<Field::DAYS>(context, characterId);
}

ResponseGetWorldBattleFieldStatus GetStatus(Call& call) {
    return StatusAnswer(call, call.characterId);
}

using FieldRules::RegionOf;

ResponseGetWorldBattleFieldRegionDetail GetDetail(Call& call) {
    const int group = QueryGroup(call);
    const int region = RegionOf(call);
    // Played only after the group has been checked, and before the rows are read, so the answer
    // shows the monsters that stand now.
    PlayMap(call, group);
    ResponseGetWorldBattleFieldRegionDetail answer;
    answer.worldBattlefields = RegionMonsters(call, group, region);
    return answer;
}

ResponseGetWorldBattleFieldAllDetail GetAllDetail(Call& call) {
    const int group = QueryGroup(call);
    // One play serves all regions.
    PlayMap(call, group);
    return FieldRules::AllRegions<ResponseGetWorldBattleFieldAllDetail>(
        [&](WorldBattleFieldRegionDto& entry) {
            entry.worldBattlefields = RegionMonsters(call, group, entry.region);
        });
}

// A string literal cannot be a template argument, but a named array with static storage can, hence
// this constant for the two body types.
constexpr char WORLD_BATTLEFIELD_KEY[] = "worldBattlefieldId";
using MonsterBody = FieldRules::MonsterBody<WORLD_BATTLEFIELD_KEY>;
using FinishBody = FieldRules::FinishBody<WORLD_BATTLEFIELD_KEY>;

/// The monster that the character may enter now, or the refusal of the first test that fails.
Row EnterableMonster(Call& call, int monsterId) {
    // Looked up within the character's own group, so a monster of another group is refused just
    // like an id that does not exist. The map must have been played up to the clock before this.
    const std::optional<Row> row = MonsterRowOf(call, GroupOfCharacter(call, call.characterId), monsterId);
    if (!row) {
        throw Refusal::WithCode(NO_SUCH_MONSTER, "No such monster in the character's group");
    }
    FieldRules::RequireEnterable(call, *row, MonsterOf(call, *row, call.characterId));
    return *row;
}

ResponseGetWorldBattleFieldStatus BattleStart(Call& call, const MonsterBody& body) {
    // Played first so that the monster is judged by the map as it stands now. The season test is
    // still needed, since monsters can outstay their season and be standing during the settlement.
    AdvanceFor(call);
    if (!IsRunning(SeasonAt(call, call.now), call.now)) {
        throw Refusal::WithCode(SETTLING, "The season is being settled");
    }
    const Row monster = EnterableMonster(call, body.monsterId);
    FieldRules::StartFight<Field::FIGHTS, Field::DAYS>(call, monster);
    return StatusAnswer(call, call.characterId);
}

ResponseGetWorldBattleFieldStatus BattleFinish(Call& call, const FinishBody& body) {
    const FieldRules::FinishScore score = FieldRules::FinishFight<Field::FIGHTS, Field::DAYS>(
        call, body.monsterId, body.score, body.consumedSeconds);
    // Neither the season nor the monster's departure is tested here, so a fight that outlasts them
    // can still score. When the group has no such monster nothing is recorded, but the status is
    // still answered.
    const std::optional<Row> monster =
        MonsterRowOf(call, GroupOfCharacter(call, call.characterId), body.monsterId);
    if (monster && score.Counts()) {
        RecordScore(call, *monster, call.characterId, BoardScore(score.updated));
    }
    return score.Into(StatusAnswer(call, call.characterId));
}

const Listener<IntegratedLoad> ON_LOAD{
    FieldRules::AddToLoad<&ResponseGetIntegrated::worldBattlefield, StatusAnswer>};

const Route ROUTES[] = {
    {GET, "/world-battlefield/{character}/season", Access::OwnCharacter, GetStatus},
    {GET, "/world-battlefield/{character}/detail", Access::OwnCharacter, GetDetail},
    {GET, "/world-battlefield/{character}/detail/all", Access::OwnCharacter, GetAllDetail},
    {POST, "/world-battlefield/{character}/battle/start", Access::OwnCharacter, BattleStart},
    {POST, "/world-battlefield/{character}/battle/check", Access::OwnCharacter,
     FieldRules::CheckFight<Field::FIGHTS, StatusAnswer, MonsterBody>},
    {POST, "/world-battlefield/{character}/battle/finish", Access::OwnCharacter, BattleFinish},
};

}  // namespace

// Groups count from 1, and a server below Server::ID falls into the first one. If Server::ID were
// 1 and GROUP_SIZE 4, servers 1 to 4 would be group 1 and server 5 would open group 2.
int WorldBattleFields::GroupOf(int server) {
    return (std::max(server, Server::ID) - Server::ID) / GROUP_SIZE + 1;
}

ResponseGetWorldBattleFieldStatus WorldBattleFields::StatusAnswer(Context& context, int characterId) {
    const Season season = SeasonAt(context, context.now);
    const int group = GroupOfCharacter(context, characterId);
    ResponseGetWorldBattleFieldStatus answer;
    answer.seasonStatus = WorldBattleFieldSeasonStatusDto{.seasonId = season.id,
                                                          .startTime = PairedFights::TimeText(season.start),
                                                          .endTime = PairedFights::TimeText(season.end),
                                                          .groupId = group,
                                                          .groupServers = ServersOf(group)};
    WorldBattleFieldStatusDto day;
    // Only the part shared with the ordinary battle field is assigned; what the world's own type
    // adds keeps its defaults.
    static_cast<BattleFieldStatusDto&>(day) = DayOf(context, characterId);
    answer.userStatus = day;
    answer.canReceiveReward = WaitingSeason(context, characterId).has_value();
    return answer;
}

int WorldBattleFields::ServerOf(Context& context, int characterId) {
    return World::ServerOf(context, characterId);
}

// The reverse of GroupOf, for groups from 1 up. The last group is shorter when the world's servers
// do not fill it, and a group beyond them gives an empty list.
std::vector<int> WorldBattleFields::ServersOf(int group) {
    std::vector<int> servers;
    const int first = Server::ID + (group - 1) * GROUP_SIZE;
    for (int server = first; server < first + GROUP_SIZE && server < Server::ID + World::SERVER_COUNT;
         ++server) {
        servers.push_back(server);
    }
    return servers;
}

int WorldBattleFields::GroupOfCharacter(Context& context, int characterId) {
    return GroupOf(ServerOf(context, characterId));
}

// Clamped before the cast, since converting a double outside the range of int is undefined. 3e9
// becomes 2147483647, -5 becomes 0 and 99.9 becomes 99.
int WorldBattleFields::BoardScore(double score) {
    return static_cast<int>(std::clamp(score, 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}

int WorldBattleFields::RankOf(Context& context, int monster, int characterId, int score) {
    return FieldRules::RankOf<Field::SCORES>(context, monster, characterId, score);
}

BattleFields::OwnPlace WorldBattleFields::OwnPlaceOf(Context& context, int monster, int characterId) {
    return FieldRules::OwnPlaceAmongAll<Field::SCORES>(context, monster, characterId);
}

void WorldBattleFields::Advance(Context& context, int group) {
    PlayMap(context, group);
}

void WorldBattleFields::AdvanceFor(Call& call) {
    PlayMap(call, GroupOfCharacter(call, call.characterId));
}

int WorldBattleFields::QueryGroup(Call& call) {
    return GroupFrom(call, call.QueryInt("groupId"));
}

// Finds departed monsters too, as `disappears` is not tested; BattleFinish relies on this for
// fights that end late.
std::optional<Row> WorldBattleFields::MonsterRowOf(Context& context, int group, int monster) {
    return context.db.First("SELECT * FROM world_battle_field_monsters WHERE id = ? AND group_id = ?",
                            {monster, group});
}

WorldBattleFieldMonsterDto WorldBattleFields::MonsterOf(Context& context, const Row& row, int characterId) {
    WorldBattleFieldMonsterDto monster;
    FieldRules::FillMonster<Field::SCORES, Field::FIGHTS>(context, row, characterId, monster);
    monster.groupId = row.Int("group_id");
    return monster;
}

std::optional<WaitingReward> WorldBattleFields::WaitingSeason(Context& context, int characterId) {
    const Season current = SeasonAt(context, context.now);
    // With season 5 running the last ended one is 4; during its settlement it is 5 itself, so
    // rewards can be collected as soon as the settlement begins.
    const int lastEnded = IsRunning(current, context.now) ? current.id - 1 : current.id;
    const std::optional<Row> scored = context.db.First(
        "SELECT season FROM world_battle_field_seasons WHERE character = ? AND NOT rewarded AND season <= ? "
        "AND score > 0 ORDER BY season LIMIT 1",
        {characterId, lastEnded});
    // The flag search covers only seasons older than the oldest scored one, so whatever it finds
    // comes first. With a score waiting in season 6 and a flag place in 4, this returns 4, and 6
    // once 4 is marked. While season 0 runs `before` is 0 and there is nothing to search.
    const int before = scored ? scored->Int("season") : lastEnded + 1;
    std::optional<int> season = FlagSeasonBefore(context, characterId, before);
    if (!season && scored) {
        season = scored->Int("season");
    }
    if (!season) {
        return std::nullopt;
    }
    const std::optional<Row> row =
        context.db.First("SELECT * FROM world_battle_field_seasons WHERE season = ? AND character = ?",
                         {*season, characterId});
    // A row tells the group and server the character had in that season; without one, its present
    // ones are used and the score stays 0.
    if (row) {
        return WaitingReward{.season = *season,
                             .group = row->Int("group_id"),
                             .server = row->Int("server"),
                             .score = row->Int("score")};
    }
    return WaitingReward{.season = *season,
                         .group = GroupOfCharacter(context, characterId),
                         .server = ServerOf(context, characterId)};
}

// The row is needed even without a score, because FlagSeasonBefore finds the last collected season
// here and would otherwise offer the same one again. An existing row keeps its score, and marking
// it twice changes nothing.
void WorldBattleFields::MarkRewarded(Context& context, int characterId, const WaitingReward& reward) {
    context.db.Run(
        "INSERT INTO world_battle_field_seasons (season, group_id, character, server, troop, score, "
        "rewarded) VALUES (?, ?, ?, ?, ?, 0, 1) ON CONFLICT (season, character) DO UPDATE SET rewarded = 1",
        {reward.season, reward.group, characterId, reward.server,
         ShockTroops::TroopOf(context, characterId)});
}

std::vector<FlagBattles::Standing> WorldBattleFields::FlagStandings(Context& context, int group, int season,
                                                                    FlagBattles::Side side) {
    // The board is limited to the time from the season's start to its end, which leaves out the
    // settlement.
    const Season found = SeasonById(context, season);
    return FlagBattles::Board(context, FlagBattles::WorldBattleFieldOf(context, group), side, found.start,
                              found.end);
}

int WorldBattleFields::FlagPlaceOf(Context& context, int characterId, int group, int season,
                                   FlagBattles::Side side) {
    const std::vector<FlagBattles::Standing> standings = FlagStandings(context, group, season, side);
    const auto own = std::ranges::find(standings, characterId, &FlagBattles::Standing::characterId);
    return own == standings.end() ? NO_PLACE : static_cast<int>(own - standings.begin());
}

WorldBattleFields::SeasonTimes WorldBattleFields::TimesOf(Context& context, int season) {
    const Season found = SeasonById(context, season);
    return {.start = found.start, .end = found.end};
}

// Needs no test for the settlement, because SeasonAt keeps the old id until the next season
// starts.
int WorldBattleFields::ShownSeason(Context& context) {
    return SeasonAt(context, context.now).id;
}

}  // namespace ember::backend
