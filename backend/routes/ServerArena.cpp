/*
 * Answers the arena's routes from a score board in the database that is settled on demand. No
 * timer runs here: each route calls CurrentSeason, which settles the days gone by and opens the
 * next season, and this must come before a score is read or moved. Drawn opponents are stored,
 * BattleStart accepts only those, and BattleFinish or a forfeit moves both scores through
 * EndFight. Settling leaves reward rows for ReceiveReward to take. CountsOf must likewise run
 * before a day's counter is raised, as it resets the row on a new day.
 */
#include "backend/routes/ServerArena.h"

#include <algorithm>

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
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "sdk/cloud/arena/ArenaRecords.h"
#include "tables/shared/ArenaRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

// The server arena: one board across the servers for a season of Korean days, each day settled on its own.
// Every character is on the board from the season's start, the generated ones by their stage, so the
// proposed opponents are always near. Each day has its free tries, tickets and refreshes, counted here.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

// Season rows store only their start, so changing this also moves the end of seasons already in
// the database.
constexpr int SEASON_DAYS = 7;
constexpr TimeSpan DAY = TimeSpan::FromDays(1);
/// The last half hour of a day settles it, and takes no fights.
constexpr TimeSpan DAILY_SETTLEMENT = TimeSpan::FromMinutes(30);
constexpr int START_SCORE = 1000;
/// A character starts a season a point ahead for every so many stages, so that the board begins in order.
constexpr int STAGES_PER_POINT = 10;
constexpr int OPPONENT_COUNT = 5;
/// Opponents are drawn from this many on either side of the player's score.
constexpr int DRAW_POOL = 10;
constexpr int PAGE_LIMIT = 100;
/// The paid refreshes and tickets of a day; their prices past the table's last repeat it.
constexpr int CURRENCY_REFRESH_LIMIT = 5;
constexpr int CURRENCY_TICKET_LIMIT = 5;
// Handled through Currencies like any currency: ObtainTicket adds it and BattleStart spends it.
constexpr int TICKET_ITEM = 20239;
constexpr int UUID_BYTES = 16;

// The values here and in the next two enums are compared with plain integers from the request
// bodies, so they must keep their numbers. A value that matches none is refused by the route.
enum RefreshType {
    FREE_REFRESH = 0,
    CURRENCY_REFRESH = 1
};
enum BattleType {
    FREE_BATTLE = 0,
    TICKET_BATTLE = 1
};
enum ObtainType {
    AD_TICKET = 0,
    CURRENCY_TICKET = 1
};
// Stored in the kind column of server_arena_rewards, so renumbering would change what rows already
// written mean.
enum RewardKind {
    DAILY_REWARD = 0,
    SEASON_REWARD = 1
};

/// The server arena's tables up to its fights' own columns, which those of every arena follow.
constexpr SqlPart TABLES_TO_FIGHT_COLUMNS{R"(
    CREATE TABLE server_arena_seasons (
        id INTEGER PRIMARY KEY,
        start INTEGER NOT NULL,
        settled INTEGER NOT NULL DEFAULT 0
    ) STRICT;

    CREATE TABLE server_arena_settled_days (
        season INTEGER NOT NULL REFERENCES server_arena_seasons,
        day INTEGER NOT NULL,
        PRIMARY KEY (season, day)
    ) STRICT;

    CREATE TABLE server_arena_scores (
        season INTEGER NOT NULL REFERENCES server_arena_seasons,
        character INTEGER NOT NULL REFERENCES characters,
        score INTEGER NOT NULL,
        PRIMARY KEY (season, character)
    ) STRICT;
    CREATE INDEX server_arena_board ON server_arena_scores (season, score DESC, character);

    CREATE TABLE server_arena_days (
        character INTEGER PRIMARY KEY REFERENCES characters,
        day INTEGER NOT NULL,
        free_refresh INTEGER NOT NULL DEFAULT 0,
        currency_refresh INTEGER NOT NULL DEFAULT 0,
        currency_ticket INTEGER NOT NULL DEFAULT 0,
        ad_ticket INTEGER NOT NULL DEFAULT 0,
        free_try INTEGER NOT NULL DEFAULT 0
    ) STRICT;

    CREATE TABLE server_arena_opponents (
        character INTEGER NOT NULL REFERENCES characters,
        opponent INTEGER NOT NULL REFERENCES characters,
        PRIMARY KEY (character, opponent)
    ) STRICT;

    CREATE TABLE server_arena_fights (
        uuid TEXT PRIMARY KEY,
        season INTEGER NOT NULL REFERENCES server_arena_seasons,
        attacker INTEGER NOT NULL REFERENCES characters,
        defender INTEGER NOT NULL REFERENCES characters,
        )"};

// The first part stops inside the CREATE TABLE of the fights, so the three parts only make valid
// SQL in this order. The UNIQUE key of the rewards allows one reward of a kind per character,
// season and day, which LeaveRewards relies on.
const Schema SCHEMA{"server_arena", {JOINED_SQL<TABLES_TO_FIGHT_COLUMNS, Contenders::FIGHT_COLUMNS, R"(
    ) STRICT;
    CREATE INDEX server_arena_fights_attacker ON server_arena_fights (attacker, ended);
    CREATE INDEX server_arena_fights_defender ON server_arena_fights (defender, ended);

    CREATE TABLE server_arena_rewards (
        id INTEGER PRIMARY KEY,
        character INTEGER NOT NULL REFERENCES characters,
        kind INTEGER NOT NULL,
        season INTEGER NOT NULL,
        day INTEGER NOT NULL,
        mail_bundle INTEGER NOT NULL,
        received INTEGER NOT NULL DEFAULT 0,
        UNIQUE (character, kind, season, day)
    ) STRICT
)">}};

struct Season {
    int id = 0;
    DateTime start;
    bool settled = false;

    DateTime End() const { return start + TimeSpan::FromDays(SEASON_DAYS); }
    // Days count from 0, and DayStart(SEASON_DAYS) equals End(), which SeasonInfo uses for the end
    // of the last day.
    DateTime DayStart(int day) const { return start + TimeSpan::FromDays(day); }
    DateTime Settlement(int day) const { return DayStart(day) + DAY - DAILY_SETTLEMENT; }
    /// The day that holds the time, which may lie past the season's last.
    int DayOf(DateTime now) const { return static_cast<int>((now - start).Ticks() / DAY.Ticks()); }
};

// What has been used today, not what is left. The routes compare it with the limits.
struct DayCounts {
    int freeRefresh = 0;
    int currencyRefresh = 0;
    int currencyTicket = 0;
    int adTicket = 0;
    int freeTry = 0;
};

struct RefreshBody {
    int refreshType = FREE_REFRESH;

    void Describe(Fields& f) { f.Required("refreshType", refreshType); }
};

struct StartBody {
    int targetCharacterId = 0;
    int battleType = FREE_BATTLE;

    void Describe(Fields& f) {
        f.Required("targetCharacterId", targetCharacterId);
        f.Required("battleType", battleType);
    }
};

struct FinishBody {
    std::string recordUuid;
    int winnerCharacterId = 0;

    void Describe(Fields& f) {
        f.Required("recordUuid", recordUuid);
        f.Required("winnerCharacterId", winnerCharacterId);
    }
};

struct ObtainBody {
    int obtainType = AD_TICKET;
    int count = 1;

    void Describe(Fields& f) {
        f.Required("obtainType", obtainType);
        f.Required("count", count);
    }
};

Season SeasonOf(const Row& row) {
    return {.id = row.Int("id"), .start = row.Time("start"), .settled = row.Bool("settled")};
}

Season AddSeason(Context& context, DateTime start) {
    // The database assigns the id, and the score rows below need it, so the new row is read back
    // from the insert.
    const Season season =
        SeasonOf(context.db.One("INSERT INTO server_arena_seasons (start) VALUES (?) RETURNING *", {start}));
    // One statement puts the whole world on the board, which keeps a new season cheap.
    context.db.Run("INSERT INTO server_arena_scores SELECT ?, character, ? + stage / ? FROM world_characters",
                   {season.id, START_SCORE, STAGES_PER_POINT});
    return season;
}

/// 0 for the first place.
int PlaceOf(Context& context, int seasonId, int characterId, int score) {
    // Two ranges of the board's index: an OR of them would walk the whole season.
    return context.db
        .One(
            "SELECT (SELECT count(*) FROM server_arena_scores WHERE season = ? AND score > ?) + "
            "(SELECT count(*) FROM server_arena_scores WHERE season = ? AND score = ? AND character < ?) AS "
            "ahead",
            {seasonId, score, seasonId, score, characterId})
        .Int("ahead");
}

/// The reward row whose range of places holds the place; the tables count places from 0, as the game does.
template <class Rewards>
int RewardBundle(const Rewards& rewards, int place) {
    // Both ends of a range are inclusive, a negative maxRank leaves it open, and the first match
    // wins. With ranges 0 to 0, 1 to 9 and 10 to -1, place 12 takes the third. The result -1 means
    // that the place earns nothing, and LeaveRewards then writes no row.
    for (const auto& reward : rewards) {
        if (place >= reward.minRank && (reward.maxRank < 0 || place <= reward.maxRank)) {
            return reward.mailBundleId;
        }
    }
    return -1;
}

/// Leaves every player on the board the reward of its place. Generated characters take none.
template <class Rewards>
void LeaveRewards(Context& context, const Season& season, RewardKind kind, int day, const Rewards& rewards) {
    const std::vector<Row> players =
        context.db.Rows("SELECT character, score FROM server_arena_scores WHERE season = ? AND character < ?",
                        {season.id, World::FIRST_CHARACTER_ID});
    for (const Row& player : players) {
        const int characterId = player.Int("character");
        // Places are counted over the whole board, generated characters included. A player with
        // four of them ahead and no one else is at place 4, although those four take no reward.
        const int bundle =
            RewardBundle(rewards, PlaceOf(context, season.id, characterId, player.Int("score")));
        if (bundle >= 0) {
            // A reward that is already there is left untouched, so settling again can neither
            // double it nor make a received one wait anew.
            context.db.Run(
                "INSERT OR IGNORE INTO server_arena_rewards (character, kind, season, day, mail_bundle) "
                "VALUES (?, ?, ?, ?, ?)",
                {characterId, static_cast<int>(kind), season.id, day, bundle});
        }
    }
}

/// Each day is settled at the first call after it, before any fight of the next day can move the board.
void SettleDays(Context& context, const Season& season) {
    // After the season's end DayOf goes beyond its days, hence the cap. On day 3 the loop covers
    // days 0, 1 and 2; after the end it covers all seven.
    const int lastDone = std::min(SEASON_DAYS, season.DayOf(context.now));
    for (int day = 0; day < lastDone; ++day) {
        // The insert claims the day: it changes a row the first time and none later. When several
        // days went by without a call, they all settle on the same board, which is right because a
        // fight also passes through CurrentSeason before it can move a score.
        if (context.db.Run("INSERT OR IGNORE INTO server_arena_settled_days VALUES (?, ?)",
                           {season.id, day}) > 0) {
            LeaveRewards(context, season, DAILY_REWARD, day,
                         context.Shared().serverArenaDailyRankingRewardData);
        }
    }
    // This follows the loop, so the last day's own rewards are left as well. Season rewards use
    // day 0 throughout. Closing the fights keeps BattleFinish from moving scores on a board that
    // has been paid out.
    if (context.now >= season.End() && !season.settled) {
        LeaveRewards(context, season, SEASON_REWARD, 0, context.Shared().serverArenaSeasonRankingRewardData);
        context.db.Run("UPDATE server_arena_fights SET closed = 1 WHERE season = ?", {season.id});
        context.db.Run("UPDATE server_arena_seasons SET settled = 1 WHERE id = ?", {season.id});
    }
}

Season CurrentSeason(Context& context) {
    const std::optional<Row> last =
        context.db.First("SELECT * FROM server_arena_seasons ORDER BY id DESC LIMIT 1");
    // The very first season starts with the present Korean day. Later starts lie whole seasons
    // after it, so season days and Korean days stay in step.
    if (!last) {
        return AddSeason(context, Contenders::KoreanDayStart(context.now));
    }
    const Season season = SeasonOf(*last);
    // An ended season must be settled before the next is added: only the newest row is looked at,
    // so afterwards nothing would come back to this one.
    SettleDays(context, season);
    if (context.now < season.End()) {
        return season;
    }
    const TimeSpan length = TimeSpan::FromDays(SEASON_DAYS);
    // Seasons that passed without any call get no row. If the last one ended 17 days ago, 17 / 7
    // gives 2 skipped, the new season starts 14 days after that end, and now falls on its day 3.
    const int64_t skipped = (context.now - season.End()).Ticks() / length.Ticks();
    return AddSeason(context, season.End() + TimeSpan(skipped * length.Ticks()));
}

/// A player comes onto the board at its first look.
int ScoreOf(Context& context, const Season& season, int characterId) {
    if (const std::optional<Row> row =
            context.db.First("SELECT score FROM server_arena_scores WHERE season = ? AND character = ?",
                             {season.id, characterId})) {
        return row->Int("score");
    }
    // The same formula as in AddSeason, with the division rounding down: stage 57 starts at 1000 +
    // 5 = 1005. The two must change together, or players and generated characters would start on
    // different scales.
    const int score = START_SCORE + Progress::StageOf(context, characterId) / STAGES_PER_POINT;
    context.db.Run("INSERT INTO server_arena_scores VALUES (?, ?, ?)", {season.id, characterId, score});
    return score;
}

ServerArenaSeasonStatusDto SeasonInfo(const Season& season) {
    // The season settles together with its last day, and the next one starts at the moment this
    // one ends.
    ServerArenaSeasonStatusDto info{.seasonId = season.id,
                                    .startTime = season.start.ToString("o"),
                                    .settlementStartTime = season.Settlement(SEASON_DAYS - 1).ToString("o"),
                                    .endTime = season.End().ToString("o"),
                                    .nextSeasonStartTime = season.End().ToString("o")};
    for (int day = 0; day < SEASON_DAYS; ++day) {
        info.dailySeasons.push_back({.dailySeasonId = day,
                                     .startTime = season.DayStart(day).ToString("o"),
                                     .settlementStartTime = season.Settlement(day).ToString("o"),
                                     .endTime = season.DayStart(day + 1).ToString("o")});
    }
    return info;
}

ServerArenaProfileDto ProfileOf(Context& context, const Season& season, int characterId) {
    // ScoreOf may insert the character, so reading a profile can write to the board. That happens,
    // for example, to a stored opponent that was drawn last season and has not been seen in this
    // one.
    const int score = ScoreOf(context, season, characterId);
    return {.characterId = characterId,
            .languageDivisionServerId = World::ServerOf(context, characterId),
            .nickname = Nicknames::Of(context, characterId).name,
            .stage = Progress::StageOf(context, characterId),
            .score = score,
            .rank = PlaceOf(context, season.id, characterId, score)};
}

DayCounts CountsOf(Context& context, int characterId) {
    // Korean days start 24 hours apart, so each gets its own number here.
    const int today = static_cast<int>(Contenders::KoreanDayStart(context.now).Ticks() / DAY.Ticks());
    // One statement covers three cases: a missing row is inserted with zero counts, a row of
    // another day is reset, and the WHERE leaves today's row alone. The statements that raise a
    // counter are plain updates, so they need this to have run first.
    context.db.Run(
        "INSERT INTO server_arena_days (character, day) VALUES (?, ?) ON CONFLICT DO UPDATE SET "
        "day = excluded.day, free_refresh = 0, currency_refresh = 0, currency_ticket = 0, ad_ticket = 0, "
        "free_try = 0 WHERE day != excluded.day",
        {characterId, today});
    const Row row = context.db.One("SELECT * FROM server_arena_days WHERE character = ?", {characterId});
    return {.freeRefresh = row.Int("free_refresh"),
            .currencyRefresh = row.Int("currency_refresh"),
            .currencyTicket = row.Int("currency_ticket"),
            .adTicket = row.Int("ad_ticket"),
            .freeTry = row.Int("free_try")};
}

/// Draws new opponents from those nearest the player's score on either side.
void DrawOpponents(Context& context, const Season& season, int characterId) {
    const int score = ScoreOf(context, season, characterId);
    std::vector<int> pool;
    // Takes the player's own score and upwards, nearest first, so the player has to be left out by
    // id. The second query wants strictly lower scores and cannot meet the player. Together they
    // give up to 20 candidates, and fewer near the top or bottom of the board.
    for (const Row& row : context.db.Rows(
             "SELECT character FROM server_arena_scores WHERE season = ? AND score >= ? AND character != ? "
             "ORDER BY score, character LIMIT ?",
             {season.id, score, characterId, DRAW_POOL})) {
        pool.push_back(row.Int("character"));
    }
    for (const Row& row :
         context.db.Rows("SELECT character FROM server_arena_scores WHERE season = ? AND score < ? "
                         "ORDER BY score DESC, character LIMIT ?",
                         {season.id, score, DRAW_POOL})) {
        pool.push_back(row.Int("character"));
    }
    context.db.Run("DELETE FROM server_arena_opponents WHERE character = ?", {characterId});
    for (int drawn = 0; drawn < OPPONENT_COUNT && !pool.empty(); ++drawn) {
        // The index relies on Range leaving out its upper bound. A drawn character leaves the
        // pool, since inserting it twice would break the table's primary key. A pool of fewer than
        // five gives that many opponents.
        const auto index = static_cast<size_t>(context.random.Range(0, static_cast<int>(pool.size())));
        context.db.Run("INSERT INTO server_arena_opponents VALUES (?, ?)", {characterId, pool[index]});
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

ResponseGetServerArenaRecommend RecommendOf(Context& context, const Season& season, int characterId) {
    const ServerArenaConstData& rules = *context.Shared().serverArenaConstData;
    const DayCounts counts = CountsOf(context, characterId);
    // Ordering by rowid returns the opponents as they were drawn, so the list does not reshuffle
    // between calls.
    std::vector<Row> opponents = context.db.Rows(
        "SELECT opponent FROM server_arena_opponents WHERE character = ? ORDER BY rowid", {characterId});
    // A character with no stored opponents gets a draw here that counts as no refresh and costs
    // nothing. Otherwise the stored list is shown again until something redraws it.
    if (opponents.empty()) {
        DrawOpponents(context, season, characterId);
        opponents = context.db.Rows(
            "SELECT opponent FROM server_arena_opponents WHERE character = ? ORDER BY rowid", {characterId});
    }
    ResponseGetServerArenaRecommend answer{.freeRefreshCount = counts.freeRefresh,
                                           .freeRefreshCountLimit = rules.freeRefreshCountLimit,
                                           .currencyRefreshCount = counts.currencyRefresh,
                                           .currencyRefreshCountLimit = CURRENCY_REFRESH_LIMIT,
                                           .currencyTicketCount = counts.currencyTicket,
                                           .currencyTicketCountLimit = CURRENCY_TICKET_LIMIT,
                                           .adTicketCount = counts.adTicket,
                                           .adTicketCountLimit = rules.adTicketCountLimit,
                                           .dailyFreeTryCount = counts.freeTry,
                                           .dailyFreeTryCountLimit = rules.dailyFreeTryCountLimit};
    for (const Row& row : opponents) {
        answer.opponent.push_back(ProfileOf(context, season, row.Int("opponent")));
    }
    return answer;
}

/// The price at the position of the count, the last repeating.
void SpendPrice(Call& call, const std::vector<int>& keys, const std::vector<int>& amounts, int count) {
    // Without keys or amounts nothing is charged. The test also protects size() - 1 below, which
    // would wrap around on an empty list.
    if (keys.empty() || amounts.empty()) {
        return;
    }
    // For amounts 50 and 100, count 0 pays 50, and counts 1, 2 and beyond pay 100. Each list is
    // capped by its own length, so a single key can serve several amounts.
    const auto at = [count](const std::vector<int>& list) {
        return list[std::min(static_cast<size_t>(count), list.size() - 1)];
    };
    Currencies::Spend(call, call.characterId, at(keys), at(amounts));
}

void Count(Call& call, Sql statement) {
    call.db.Run(statement, {call.characterId});
}

ResponseGetServerArenaRanking GetRanking(Call& call) {
    const int start = call.QueryInt("start");
    const int stop = call.QueryInt("stop");
    // Both ends are inclusive: start 0 and stop 99 ask for 100 rows, the most allowed. With
    // neither end negative, the subtraction cannot overflow.
    Require(start >= 0 && stop >= start && stop - start < PAGE_LIMIT, "The page is out of range");
    const Season season = CurrentSeason(call);
    // The player's own profile is built before the page is read, so a player who comes onto the
    // board with this call can already appear in the page.
    ResponseGetServerArenaRanking answer{.seasonInfo = SeasonInfo(season),
                                         .myRanking = ProfileOf(call, season, call.characterId)};
    // The order must match the one PlaceOf counts by, highest score first and then the lower
    // character id. Only then do the ranks in a page run on from start without gaps or repeats.
    const std::vector<Row> rows = call.db.Rows(
        "SELECT character FROM server_arena_scores WHERE season = ? ORDER BY score DESC, character LIMIT ? "
        "OFFSET ?",
        {season.id, stop - start + 1, start});
    for (const Row& row : rows) {
        answer.ranking.push_back(ProfileOf(call, season, row.Int("character")));
    }
    // The season is not part of the condition, so a reward left in an earlier one keeps the flag
    // up until it is received.
    answer.canReceiveDailyReward =
        call.db
            .First("SELECT 1 FROM server_arena_rewards WHERE character = ? AND kind = ? AND NOT received",
                   {call.characterId, static_cast<int>(DAILY_REWARD)})
            .has_value();
    answer.canReceiveSeasonReward =
        call.db
            .First("SELECT 1 FROM server_arena_rewards WHERE character = ? AND kind = ? AND NOT received",
                   {call.characterId, static_cast<int>(SEASON_REWARD)})
            .has_value();
    return answer;
}

ResponseGetServerArenaRecommend GetRecommend(Call& call) {
    return RecommendOf(call, CurrentSeason(call), call.characterId);
}

/// Spends only once the day's counts allow it, and draws anew.
ResponseGetServerArenaRecommend Refresh(Call& call, const RefreshBody& body) {
    const Season season = CurrentSeason(call);
    const ServerArenaConstData& rules = *call.Shared().serverArenaConstData;
    const DayCounts counts = CountsOf(call, call.characterId);
    if (body.refreshType == FREE_REFRESH) {
        if (counts.freeRefresh >= rules.freeRefreshCountLimit) {
            throw Refusal::ByRule("No free refresh is left today");
        }
        Count(call, "UPDATE server_arena_days SET free_refresh = free_refresh + 1 WHERE character = ?");
    } else if (body.refreshType == CURRENCY_REFRESH) {
        if (counts.currencyRefresh >= CURRENCY_REFRESH_LIMIT) {
            throw Refusal::ByRule("No paid refresh is left today");
        }
        // The count before this refresh is the position of its price, so the day's first paid
        // refresh costs the first price.
        SpendPrice(call, rules.refreshCurrencyKeys, rules.refreshCurrencyAmounts, counts.currencyRefresh);
        Count(call,
              "UPDATE server_arena_days SET currency_refresh = currency_refresh + 1 WHERE character = ?");
    } else {
        throw Refusal::ByRule("No such refresh");
    }
    // Reached only after one of the branches has counted a refresh. RecommendOf reads the counts
    // again, so the answer includes this one.
    DrawOpponents(call, season, call.characterId);
    return RecommendOf(call, season, call.characterId);
}

std::string NewUuid(RandomSource& random) {
    std::string uuid;
    for (int index = 0; index < UUID_BYTES; ++index) {
        // Each byte becomes two hexadecimal digits, 10 giving 0a, so the id is 32 characters long
        // and has no dashes.
        uuid += Format("{0:x2}", random.Range(0, 256));
    }
    return uuid;
}

int MoveScore(Context& context, const Season& season, int characterId, int score, int change) {
    // A score never falls below 0: 5 with a change of -12 becomes 0. The two sides of a fight may
    // therefore move by different amounts, and the value returned is the one actually stored.
    const int moved = std::max(0, score + change);
    context.db.Run("UPDATE server_arena_scores SET score = ? WHERE season = ? AND character = ?",
                   {moved, season.id, characterId});
    return moved;
}

/// Moves both sides' scores by the fight's outcome, ends it and answers with its record.
vantel::ArenaBattleRecordDto EndFight(Call& call, const Season& season, const Row& fight, bool attackerWon) {
    const int attackerId = fight.Int("attacker");
    const int defenderId = fight.Int("defender");
    // These are the scores at the end of the fight, not at its start, as other fights may have
    // moved them meanwhile. Both are read before either is changed, so the change is worked out
    // from an untouched pair.
    const int attackerScore = ScoreOf(call, season, attackerId);
    const int defenderScore = ScoreOf(call, season, defenderId);
    const int change = Contenders::AttackerChange(call.Shared().serverArenaScoreRuleData, attackerScore,
                                                  defenderScore, attackerWon);
    // The defender moves by the negated change: +12 for the attacker is -12 for the defender,
    // before the floor at 0.
    const Contenders::PointsMoved points{
        .attackerBefore = attackerScore,
        .attackerAfter = MoveScore(call, season, attackerId, attackerScore, change),
        .defenderBefore = defenderScore,
        .defenderAfter = MoveScore(call, season, defenderId, defenderScore, -change)};
    return Contenders::EndFight<"server_arena_fights", "uuid">(call, fight.Text("uuid"), attackerWon, points);
}

/// A fight left unfinished when the next one starts is lost, as a losing fight that was dropped would have
/// been; one of a past season only closes.
void ForfeitOpen(Call& call, const Season& season) {
    for (const Row& open : call.db.Rows("SELECT * FROM server_arena_fights WHERE attacker = ? AND closed = 0",
                                        {call.characterId})) {
        if (open.Int("season") == season.id) {
            // A forfeit takes the same path as a fight reported lost, so the defender's score
            // moves and a record is made as well.
            EndFight(call, season, open, false);
        } else {
            call.db.Run("UPDATE server_arena_fights SET closed = 1, ended = ? WHERE uuid = ?",
                        {call.now, open.Text("uuid")});
        }
    }
}

ResponseServerArenaBattleStart BattleStart(Call& call, const StartBody& body) {
    const Season season = CurrentSeason(call);
    const int day = season.DayOf(call.now);
    // Only the start of a fight is barred during the settlement. BattleFinish has no such test, so
    // a fight begun in time can still be ended.
    if (day >= SEASON_DAYS || call.now >= season.Settlement(day)) {
        throw Refusal::ByRule("The day is settling");
    }
    // The target comes from the request, so it is checked against the stored draw rather than
    // against the board.
    if (!call.db.First("SELECT 1 FROM server_arena_opponents WHERE character = ? AND opponent = ?",
                       {call.characterId, body.targetCharacterId})) {
        throw Refusal::ByRule("The opponent was not proposed");
    }
    const DayCounts counts = CountsOf(call, call.characterId);
    if (body.battleType == FREE_BATTLE) {
        if (counts.freeTry >= call.Shared().serverArenaConstData->dailyFreeTryCountLimit) {
            throw Refusal::ByRule("No free try is left today");
        }
        // The try is used up at the start, not at the finish, so a fight that is dropped has still
        // cost it.
        Count(call, "UPDATE server_arena_days SET free_try = free_try + 1 WHERE character = ?");
    } else if (body.battleType == TICKET_BATTLE) {
        Currencies::Spend(call, call.characterId, TICKET_ITEM, 1);
    } else {
        throw Refusal::ByRule("No such try");
    }
    // This must come before the insert below, or the new fight would itself be found open and
    // lost. It comes after the checks and the payment, so a start refused above does not forfeit
    // the fight still open.
    ForfeitOpen(call, season);
    ResponseServerArenaBattleStart answer{.recordUuid = NewUuid(call.random)};
    call.db.Run(
        "INSERT INTO server_arena_fights (uuid, season, attacker, defender, started) VALUES (?, ?, ?, ?, ?)",
        {answer.recordUuid, season.id, call.characterId, body.targetCharacterId, call.now});
    // Announced when the fight starts, so its outcome plays no part.
    Announce(call, ActionSeen{call.characterId, MissionPassMissionType::ChallengeArena, 1});
    return answer;
}

ResponseArenaBattleEnd BattleFinish(Call& call, const FinishBody& body) {
    // If the day ended during the fight, it is settled here before the scores move, and the result
    // counts for the new day. If the season ended, its fights are closed here, and the lookup
    // below finds none.
    const Season season = CurrentSeason(call);
    // The attacker condition limits the call to fights that this character started, whatever id
    // the request carries.
    const std::optional<Row> fight =
        call.db.First("SELECT * FROM server_arena_fights WHERE uuid = ? AND attacker = ? AND closed = 0",
                      {body.recordUuid, call.characterId});
    if (!fight || fight->Int("season") != season.id) {
        throw Refusal::ByRule("No such fight is running");
    }
    const int defenderId = fight->Int("defender");
    // The winner named in the request is not used directly: AttackerWon decides, given the start
    // time and the defender as well.
    const bool attackerWon =
        Contenders::AttackerWon(call, fight->Time("started"), defenderId, body.winnerCharacterId);
    return {.result = EndFight(call, season, *fight, attackerWon)};
}

/// The screen asks at every refresh, so nothing waiting is no refusal.
bool IsDaily(const Row& reward) {
    return reward.Int("kind") == DAILY_REWARD;
}

ResponseServerArenaRewardReceive ReceiveReward(Call& call) {
    // Called for its settling alone, so that rewards of a day or season that has just ended are
    // there to be taken.
    CurrentSeason(call);
    // One statement marks the rows and returns them, so the rows handed out are exactly those
    // marked, and a repeated call finds them already received. Both kinds of reward are taken
    // together.
    const std::vector<Contenders::ReceivedReward> rewards = Contenders::ReceiveRewards(
        call,
        "UPDATE server_arena_rewards SET received = 1 WHERE character = ? AND NOT received "
        "RETURNING kind, mail_bundle",
        [](const Row& row) {
            return std::string(IsDaily(row) ? "server arena daily reward" : "server arena season reward");
        });
    ResponseServerArenaRewardReceive answer;
    for (const Contenders::ReceivedReward& reward : rewards) {
        (IsDaily(reward.row) ? answer.receivedDailyRewardBundleIds : answer.receivedSeasonRewardBundleIds)
            .push_back(reward.mailBundleId);
    }
    return answer;
}

ResponseGetServerArenaStatus ObtainTicket(Call& call, const ObtainBody& body) {
    CurrentSeason(call);
    const ServerArenaConstData& rules = *call.Shared().serverArenaConstData;
    const DayCounts counts = CountsOf(call, call.characterId);
    Require(body.count > 0, "No ticket is asked for");
    // Against what is left, since the day's count plus a caller's count could overflow.
    if (body.obtainType == AD_TICKET) {
        if (body.count > rules.adTicketCountLimit - counts.adTicket) {
            throw Refusal::ByRule("No advertisement ticket is left today");
        }
        call.db.Run("UPDATE server_arena_days SET ad_ticket = ad_ticket + ? WHERE character = ?",
                    {body.count, call.characterId});
    } else if (body.obtainType == CURRENCY_TICKET) {
        if (body.count > CURRENCY_TICKET_LIMIT - counts.currencyTicket) {
            throw Refusal::ByRule("No ticket is left to buy today");
        }
        for (int bought = 0; bought < body.count; ++bought) {
            // Each ticket is paid at its own position: with 1 bought earlier today and a count of
            // 2, positions 1 and 2 are charged.
            SpendPrice(call, rules.ticketPriceKeys, rules.ticketPriceAmounts, counts.currencyTicket + bought);
        }
        call.db.Run("UPDATE server_arena_days SET currency_ticket = currency_ticket + ? WHERE character = ?",
                    {body.count, call.characterId});
    } else {
        throw Refusal::ByRule("No such way to a ticket");
    }
    Currencies::Add(call, call.characterId, TICKET_ITEM, body.count);
    // Read again because counts was taken before the update and would report the old numbers.
    const DayCounts after = CountsOf(call, call.characterId);
    return {.obtainTicketAmount = body.count,
            .adTicketCount = after.adTicket,
            .adTicketCountLimit = rules.adTicketCountLimit,
            .currencyTicketCount = after.currencyTicket,
            .currencyTicketCountLimit = CURRENCY_TICKET_LIMIT};
}

ResponseGetServerArenaBattleRecord GetRecords(Call& call) {
    const Season season = CurrentSeason(call);
    // DrawOpponents never proposes the player to itself, so no fight has one character on both
    // sides and UNION ALL lists none twice. Each half filters by one side, which has an index of
    // its own. The uuid breaks ties in the end time, so pages keep a steady order.
    return {.seasonInfo = SeasonInfo(season),
            .record = Contenders::RecordPage(
                call,
                "SELECT * FROM (SELECT * FROM server_arena_fights WHERE attacker = ? AND is_end "
                "UNION ALL SELECT * FROM server_arena_fights WHERE defender = ? AND is_end) "
                "ORDER BY ended DESC, uuid LIMIT ? OFFSET ?",
                PAGE_LIMIT)};
}

void AddRanking(Context& context, const IntegratedLoad& load) {
    const Season season = CurrentSeason(context);
    // Only the season and the player's own place are filled in, without a page of the board. As
    // CurrentSeason runs first, loading a character can also settle past days.
    load.answer.serverArena = JsonValue(ResponseGetServerArenaRanking{
        .seasonInfo = SeasonInfo(season), .myRanking = ProfileOf(context, season, load.characterId)});
}

const Listener<IntegratedLoad> ON_LOAD{AddRanking};

const Route ROUTES[] = {
    {GET, "/server-arena/{character}/ranking", Access::OwnCharacter, GetRanking},
    {GET, "/server-arena/{character}/recommend", Access::OwnCharacter, GetRecommend},
    {POST, "/server-arena/{character}/recommend/refresh", Access::OwnCharacter, Refresh},
    {POST, "/server-arena/{character}/battle/start", Access::OwnCharacter, BattleStart},
    {POST, "/server-arena/{character}/battle/finish", Access::OwnCharacter, BattleFinish},
    {POST, "/server-arena/{character}/receive/reward", Access::OwnCharacter, ReceiveReward},
    {POST, "/server-arena/{character}/obtain/ticket", Access::OwnCharacter, ObtainTicket},
    {GET, "/server-arena/{character}/battle/record", Access::OwnCharacter, GetRecords},
};

}  // namespace

ResponseGetServerArenaRecommend ServerArena::Redraw(Context& context, int characterId) {
    // Unlike the Refresh route, this raises no counter and takes no price, so any limit or payment
    // is up to the caller.
    const Season season = CurrentSeason(context);
    DrawOpponents(context, season, characterId);
    return RecommendOf(context, season, characterId);
}

}  // namespace ember::backend
