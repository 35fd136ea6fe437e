/*
 * Keeps the labyrinth's seasons, gates and scores in tables of its own and builds the records that
 * its routes answer with. CurrentSeason is the way in: it plays the world's due fights, settles a
 * season that has ended and opens the next one once its start has come, so the state moves on when
 * a call arrives. Opening a season puts generated defenders on the gates and gives the generated
 * characters scores; Settle later ranks players among those scores and leaves reward rows. The
 * remaining functions are steps that other routes share, such as stack counts that fade by the
 * clock.
 */
#include "backend/routes/Labyrinth.h"

#include <algorithm>
#include <cmath>

#include "backend/common/Contenders.h"
#include "backend/common/Nicknames.h"
#include "backend/common/PairedFights.h"
#include "backend/common/Progress.h"
#include "backend/common/Server.h"
#include "backend/framework/Call.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/world/World.h"
#include "engine/base/Random.h"
#include "tables/shared/BattleFieldRows.h"
#include "tables/shared/LabyrinthRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::backend::Labyrinth {

using PairedFights::TimeText;

namespace {

using namespace vantel;

/// The one group of a season: every server of the world.
constexpr int GROUP_ID = 1;
/// Generated characters that stand on each gate when its season starts.
constexpr int GENERATED_DEFENDERS_PER_GATE = 5;
/// The highest score that a generated character brings into a season, drawn once.
constexpr int GENERATED_SCORE_SPAN = 2000;
// Both spans are used as moduli, so the highest coin count drawn is 4999 and the highest score
// 1999.
constexpr int GENERATED_COIN_SPAN = 5000;
/// A season whose table gives no length.
constexpr int FALLBACK_SEASON_DAYS = 6;

// Hit points are percentages, 100 for a whole defender. A `debuff` is the count as it stood at
// `debuff_at`, so readers pass it through StacksNow rather than use it as it is. UNIQUE (season,
// character) keeps a character on one gate at a time. The two board indexes end in `character`
// because equal scores are ordered by it, both in PlaceOn and in the ranking pages.
const Schema SCHEMA{"labyrinth", {R"(
    CREATE TABLE labyrinth_seasons (
        id INTEGER PRIMARY KEY,
        start INTEGER NOT NULL,
        end INTEGER NOT NULL,
        next_start INTEGER NOT NULL,
        settled INTEGER NOT NULL DEFAULT 0,
        -- The world's own attacks are played up to here.
        attacked_until INTEGER NOT NULL DEFAULT 0
    ) STRICT;

    -- A gate is numbered within the server that it began on; the server that holds it now defends it.
    CREATE TABLE labyrinth_gates (
        id INTEGER PRIMARY KEY,
        season INTEGER NOT NULL REFERENCES labyrinth_seasons,
        number INTEGER NOT NULL,
        server INTEGER NOT NULL,
        barrier_end INTEGER NOT NULL
    ) STRICT;
    CREATE INDEX labyrinth_gates_season ON labyrinth_gates (season, id);

    -- The defence order is `place`, lowest first. A defender at 0 hit points waits until `revive_at`.
    CREATE TABLE labyrinth_defenders (
        id INTEGER PRIMARY KEY,
        season INTEGER NOT NULL,
        gate INTEGER NOT NULL REFERENCES labyrinth_gates,
        character INTEGER NOT NULL REFERENCES characters,
        place INTEGER NOT NULL,
        hp REAL NOT NULL,
        debuff INTEGER NOT NULL DEFAULT 0,
        debuff_at INTEGER NOT NULL,
        revive_at INTEGER NOT NULL,
        UNIQUE (season, character)
    ) STRICT;
    CREATE INDEX labyrinth_defenders_gate ON labyrinth_defenders (gate, place);

    CREATE TABLE labyrinth_attackers (
        season INTEGER NOT NULL,
        character INTEGER NOT NULL REFERENCES characters,
        debuff INTEGER NOT NULL DEFAULT 0,
        debuff_at INTEGER NOT NULL,
        rest_end INTEGER NOT NULL,
        PRIMARY KEY (season, character)
    ) STRICT;

    -- When each character last took a defence action, raised its order or sent a soul.
    CREATE TABLE labyrinth_actions (
        character INTEGER PRIMARY KEY REFERENCES characters,
        defense_at INTEGER NOT NULL DEFAULT 0,
        order_at INTEGER NOT NULL DEFAULT 0,
        expedition_at INTEGER NOT NULL DEFAULT 0,
        subslots INTEGER NOT NULL DEFAULT 0
    ) STRICT;

    -- Stamina in seconds as it stood at `stamina_at`; it fills while the soul is away and falls while it rests.
    CREATE TABLE labyrinth_souls (
        character INTEGER NOT NULL REFERENCES characters,
        soul INTEGER NOT NULL,
        stamina INTEGER NOT NULL DEFAULT 0,
        stamina_at INTEGER NOT NULL,
        level INTEGER NOT NULL DEFAULT 0,
        exp INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (character, soul)
    ) STRICT;

    -- A main expedition has no `main`; a sub-expedition names its main's uuid and ends with it.
    CREATE TABLE labyrinth_expeditions (
        id INTEGER PRIMARY KEY,
        uuid TEXT NOT NULL UNIQUE,
        season INTEGER NOT NULL,
        character INTEGER NOT NULL REFERENCES characters,
        soul INTEGER NOT NULL,
        gate INTEGER NOT NULL REFERENCES labyrinth_gates,
        slot INTEGER NOT NULL,
        main TEXT,
        started INTEGER NOT NULL,
        ends INTEGER NOT NULL,
        stamina INTEGER NOT NULL,
        paid INTEGER NOT NULL DEFAULT 0
    ) STRICT;
    CREATE INDEX labyrinth_expeditions_character ON labyrinth_expeditions (character, paid);
    CREATE INDEX labyrinth_expeditions_gate ON labyrinth_expeditions (gate, paid);

    CREATE TABLE labyrinth_scores (
        season INTEGER NOT NULL,
        character INTEGER NOT NULL,
        server INTEGER NOT NULL,
        attack INTEGER NOT NULL DEFAULT 0,
        defense INTEGER NOT NULL DEFAULT 0,
        coins INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (season, character)
    ) STRICT;
    CREATE INDEX labyrinth_attack_board ON labyrinth_scores (season, attack DESC, character);
    CREATE INDEX labyrinth_defense_board ON labyrinth_scores (season, defense DESC, character);
    CREATE INDEX labyrinth_server_coins ON labyrinth_scores (season, server, coins);

    -- A fight is open from its start until its finish, which it takes once; a new start closes an open one.
    CREATE TABLE labyrinth_battles (
        uuid TEXT PRIMARY KEY,
        season INTEGER NOT NULL,
        gate INTEGER NOT NULL REFERENCES labyrinth_gates,
        attacker INTEGER NOT NULL REFERENCES characters,
        defender INTEGER NOT NULL REFERENCES characters,
        attacker_debuff INTEGER NOT NULL,
        defender_debuff INTEGER NOT NULL,
        hp_start REAL NOT NULL,
        started INTEGER NOT NULL,
        closed INTEGER NOT NULL DEFAULT 0,
        is_end INTEGER NOT NULL DEFAULT 0,
        ended INTEGER NOT NULL DEFAULT 0,
        attacker_won INTEGER NOT NULL DEFAULT 0,
        hp_end REAL NOT NULL DEFAULT 0,
        attacker_hp_end REAL NOT NULL DEFAULT 0
    ) STRICT;
    CREATE INDEX labyrinth_battles_gate ON labyrinth_battles (gate, ended);
    CREATE INDEX labyrinth_battles_attacker ON labyrinth_battles (attacker, ended);
    CREATE INDEX labyrinth_battles_defender ON labyrinth_battles (defender, ended);

    CREATE TABLE labyrinth_history (
        id INTEGER PRIMARY KEY,
        season INTEGER NOT NULL,
        gate INTEGER NOT NULL,
        number INTEGER NOT NULL,
        type INTEGER NOT NULL,
        from_server INTEGER NOT NULL,
        to_server INTEGER NOT NULL,
        attacker INTEGER NOT NULL,
        created INTEGER NOT NULL
    ) STRICT;
    CREATE INDEX labyrinth_history_season ON labyrinth_history (season, id);

    CREATE TABLE labyrinth_rewards (
        character INTEGER NOT NULL REFERENCES characters,
        season INTEGER NOT NULL,
        kind INTEGER NOT NULL,
        mail_bundle INTEGER NOT NULL,
        received INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (character, season, kind, mail_bundle)
    ) STRICT
)"}};

// Reads its columns by name, so the row has to come from `SELECT *` or `RETURNING *` on
// labyrinth_seasons.
Season SeasonOf(const Row& row) {
    return {.id = row.Int("id"),
            .start = row.Time("start"),
            .end = row.Time("end"),
            .nextStart = row.Time("next_start"),
            .settled = row.Bool("settled")};
}

// Is at least one day, whatever the table holds. CurrentSeason divides by the time from one start
// to the next, and a season of no length with no interval after it would make that zero.
TimeSpan SeasonLength(Context& context) {
    const int days = Rules(context).seasonDurationDay;
    return TimeSpan::FromDays(days > 0 ? days : FALLBACK_SEASON_DAYS);
}

/// Each server's gates, and on each the strongest generated characters of its server, a different few each.
void AddGates(Context& context, const Season& season) {
    const DemonTownLabyrinthConstData& rules = Rules(context);
    // One barrier end serves all the gates, counted from the season's start and not from the call
    // that opens the season. A season opened late therefore has less of its barrier left.
    const DateTime barrierEnd = season.start.AddHours(rules.gateBarrierHourAtSeasonStart);
    for (int server = Server::ID; server < Server::ID + World::SERVER_COUNT; ++server) {
        for (int number = 0; number < rules.serverGateCount; ++number) {
            const int gateId = context.db
                                   .One(
                                       "INSERT INTO labyrinth_gates (season, number, server, barrier_end) "
                                       "VALUES (?, ?, ?, ?) RETURNING id",
                                       {season.id, number, server, barrierEnd})
                                   .Int("id");
            // The offset walks down the server's list by power: gate 0 takes the characters at 0
            // to 4, gate 1 those at 5 to 9. The slices do not overlap, which the unique season and
            // character pair requires. A server with too few characters leaves its later gates
            // with fewer defenders, or none.
            const std::vector<Row> defenders = context.db.Rows(
                "SELECT character FROM world_characters WHERE server = ? ORDER BY power DESC, character "
                "LIMIT ? OFFSET ?",
                {server, GENERATED_DEFENDERS_PER_GATE, number * GENERATED_DEFENDERS_PER_GATE});
            for (size_t place = 0; place < defenders.size(); ++place) {
                // `revive_at` is the season's start, a time already reached when the season runs,
                // so these defenders count as standing from the first moment.
                context.db.Run(
                    "INSERT INTO labyrinth_defenders (season, gate, character, place, hp, debuff_at, "
                    "revive_at) "
                    "VALUES (?, ?, ?, ?, 100, ?, ?)",
                    {season.id, gateId, defenders[place].Int("character"), static_cast<int>(place),
                     season.start, season.start});
            }
        }
    }
}

/// The generated characters bring scores of their own, drawn from one seeded salt in a single statement.
void AddGeneratedScores(Context& context, const Season& season) {
    const int salt = context.random.Range(1, 1 << 20);
    // Worked through for character 10 and salt 5: attack is 79195 % 2000 = 1195, defence 1047295 %
    // 2000 = 1295 and coins 154858635 % 5000 = 3635. The different multipliers keep one character
    // from getting the same number on both boards as a matter of course, and one salt for the
    // whole statement saves a draw per character.
    context.db.Run(
        "INSERT INTO labyrinth_scores (season, character, server, attack, defense, coins) "
        "SELECT ?, character, server, (character * 7919 + ?) % ?, (character * 104729 + ?) % ?, "
        "(character * 15485863 + ?) % ? FROM world_characters",
        {season.id, salt, GENERATED_SCORE_SPAN, salt, GENERATED_SCORE_SPAN, salt, GENERATED_COIN_SPAN});
}

// The season's row goes in first, since the gates and scores carry the id that it returns. With a
// length of 6 days and an interval of 1, a season that starts on day 0 ends on day 6 and the next
// starts on day 7.
Season AddSeason(Context& context, DateTime start) {
    const DemonTownLabyrinthConstData& rules = Rules(context);
    const DateTime end = start + SeasonLength(context);
    // A negative interval counts as none, so the next season cannot start before this one ends.
    const DateTime nextStart = end.AddDays(std::max(0, rules.seasonIntervalDay));
    Season season = SeasonOf(
        context.db.One("INSERT INTO labyrinth_seasons (start, end, next_start) VALUES (?, ?, ?) RETURNING *",
                       {start, end, nextStart}));
    AddGates(context, season);
    AddGeneratedScores(context, season);
    return season;
}

/// The reward row whose range of places holds the place, counted from 0. A table without one gives nothing.
const RewardByRankData* RewardRow(const Table<RewardByRankData>& rows, int place) {
    for (const RewardByRankData& row : rows) {
        // Both ends of a range belong to it, and a negative `rangeEnd` leaves it open. With rows 0
        // to 0, 1 to 9 and 10 to -1, place 9 takes the second row and place 250 the third. Where
        // ranges overlap, the first row in the table wins.
        if (place >= row.rangeStart && (row.rangeEnd < 0 || place <= row.rangeEnd)) {
            return &row;
        }
    }
    return nullptr;
}

// The numbers are stored in `labyrinth_rewards.kind`, so changing one would give rewards already
// left another meaning.
enum RewardKind {
    COIN_REWARD = 0,
    ATTACK_REWARD = 1,
    DEFENSE_REWARD = 2
};

void LeaveReward(Context& context, const Season& season, int characterId, RewardKind kind,
                 const Table<RewardByRankData>& rows, int place) {
    const RewardByRankData* row = RewardRow(rows, place);
    if (!row) {
        return;
    }
    // Only records what is due: a row starts with `received` at 0. The kind is part of the key, so
    // the same bundle may be left once for coins and once for attacks in one season.
    for (const int bundle : row->mailBundleIds) {
        context.db.Run(
            "INSERT OR IGNORE INTO labyrinth_rewards (character, season, kind, mail_bundle) VALUES "
            "(?, ?, ?, ?)",
            {characterId, season.id, static_cast<int>(kind), bundle});
    }
}

/// Places of the servers by the coins that their characters brought back, the most first.
std::vector<int> ServersByCoins(Context& context, int seasonId) {
    std::vector<int> servers;
    // Servers with equal coins are ordered by their number, so the result does not depend on the
    // order in which the database groups them. A server without a score row does not appear.
    for (const Row& row : context.db.Rows("SELECT server, sum(coins) AS coins FROM labyrinth_scores WHERE "
                                          "season = ? GROUP BY server ORDER BY coins DESC, server",
                                          {seasonId})) {
        servers.push_back(row.Int("server"));
    }
    return servers;
}

}  // namespace

const DemonTownLabyrinthConstData& Rules(Context& context) {
    return *context.Shared().demonTownLabyrinthConstData;
}

void Settle(Context& context, const Season& season) {
    // The update is also the guard. It changes a row only for a season that is not settled yet, so
    // a second call, even one holding an old Season whose `settled` is still false, counts 0
    // changed rows and leaves before any reward is written.
    if (context.db.Run("UPDATE labyrinth_seasons SET settled = 1 WHERE id = ? AND NOT settled",
                       {season.id}) == 0) {
        return;
    }
    const SharedStaticDataWrapper& shared = context.Shared();
    const std::vector<int> servers = ServersByCoins(context, season.id);
    // Ids from FIRST_CHARACTER_ID up are left out here, so the world's generated characters get no
    // rewards. They still hold their places on the boards, and a player behind three of them is at
    // place 3.
    const std::vector<Row> players = context.db.Rows(
        "SELECT character, server, attack, defense FROM labyrinth_scores WHERE season = ? AND "
        "character < ?",
        {season.id, World::FIRST_CHARACTER_ID});
    for (const Row& player : players) {
        const int characterId = player.Int("character");
        // The search finds its server, because ServersByCoins groups the same score rows that the
        // players come from. The distance from the beginning is the place, 0 for the server with
        // the most coins.
        const auto server = std::find(servers.begin(), servers.end(), player.Int("server"));
        LeaveReward(context, season, characterId, COIN_REWARD, shared.demonTownLabyrinthRewardByCoinRankData,
                    static_cast<int>(server - servers.begin()));
        // A player with a score row gets its server's coin reward whatever its own scores are, but
        // a place on a board counts only with something scored on it. Without this check a player
        // with 0 attacks could still fall in an open last range.
        if (player.Int("attack") > 0) {
            LeaveReward(context, season, characterId, ATTACK_REWARD,
                        shared.demonTownLabyrinthRewardByAttackRankData,
                        PlaceOn(context, season.id, characterId, true));
        }
        if (player.Int("defense") > 0) {
            LeaveReward(context, season, characterId, DEFENSE_REWARD,
                        shared.demonTownLabyrinthRewardByDefenseRankData,
                        PlaceOn(context, season.id, characterId, false));
        }
    }
}

/// 0 for the first place; two ranges of the board's index, since an OR of them would walk the season.
int PlaceOn(Context& context, int seasonId, int characterId, bool attack) {
    // The place is the number of characters ahead: those with a higher score, plus those with the
    // same score and a lower id. With scores of 50 for character 3 and 40 for characters 7 and 9,
    // character 9 has 1 + 1 = 2 ahead. The character needs a score row in the season, which both
    // Settle and the ranking pages see to first.
    if (attack) {
        return context.db
            .One(
                "SELECT (SELECT count(*) FROM labyrinth_scores WHERE season = ?1 AND attack > s.attack) + "
                "(SELECT count(*) FROM labyrinth_scores WHERE season = ?1 AND attack = s.attack AND "
                "character < s.character) AS ahead FROM labyrinth_scores s WHERE season = ?1 AND character = "
                "?2",
                {seasonId, characterId})
            .Int("ahead");
    }
    return context.db
        .One(
            "SELECT (SELECT count(*) FROM labyrinth_scores WHERE season = ?1 AND defense > s.defense) + "
            "(SELECT count(*) FROM labyrinth_scores WHERE season = ?1 AND defense = s.defense AND "
            "character < s.character) AS ahead FROM labyrinth_scores s WHERE season = ?1 AND character = ?2",
            {seasonId, characterId})
        .Int("ahead");
}

// The season returned may be over, when the clock is between its end and the next start. Callers
// that change something have to ask IsRunning; callers that only show something need not.
Season CurrentSeason(Context& context) {
    const std::optional<Row> last =
        context.db.First("SELECT * FROM labyrinth_seasons ORDER BY id DESC LIMIT 1");
    if (!last) {
        return AddSeason(context, Contenders::KoreanDayStart(context.now));
    }
    Season season = SeasonOf(*last);
    // Runs before the settling, so that the scores its fights add are there when the places are
    // counted.
    AttackByWorld(context, season);
    if (context.now >= season.end && !season.settled) {
        Settle(context, season);
        // `season` is a copy read before the update, so it is marked here for the caller.
        season.settled = true;
    }
    if (context.now < season.nextStart) {
        return season;
    }
    // Seasons that passed with nobody calling are skipped, since nobody played in them.
    const TimeSpan period = season.nextStart - season.start;
    // Whole periods since the missed start are stepped over, so the new season keeps to the old
    // rhythm and holds the clock. With a period of 7 days and a call 16 days after `nextStart`, 16
    // / 7 gives 2, and the season starts 14 days after it, 2 days before the call.
    const int64_t skipped = (context.now - season.nextStart).Ticks() / period.Ticks();
    return AddSeason(context, season.nextStart + TimeSpan(skipped * period.Ticks()));
}

std::optional<Gate> FindGate(Context& context, int seasonId, int gateId) {
    // The season is part of the condition because gate ids run on across seasons; an id remembered
    // from an earlier one finds nothing.
    const std::optional<Row> row =
        context.db.First("SELECT * FROM labyrinth_gates WHERE season = ? AND id = ?", {seasonId, gateId});
    if (!row) {
        return std::nullopt;
    }
    return Gate{.id = row->Int("id"),
                .number = row->Int("number"),
                .server = row->Int("server"),
                .barrierEnd = row->Time("barrier_end")};
}

DemonTownLabyrinthSeasonDto SeasonInfo(const Season& season) {
    DemonTownLabyrinthSeasonDto info;
    info.seasonId = season.id;
    info.startTime = TimeText(season.start);
    info.endTime = TimeText(season.end);
    info.groupId = GROUP_ID;
    for (int server = Server::ID; server < Server::ID + World::SERVER_COUNT; ++server) {
        info.groupServers.push_back(server);
    }
    return info;
}

DemonTownLabyrinthGateDto GateInfo(Context& context, const Gate& gate) {
    DemonTownLabyrinthGateDto info;
    info.gateId = gate.id;
    info.gateNumber = gate.number;
    info.languageDivisionServerId = gate.server;
    // Counts fallen defenders that wait for their revival too, since they keep their row and their
    // place on the gate.
    info.defenderCount =
        context.db.One("SELECT count(*) AS n FROM labyrinth_defenders WHERE gate = ?", {gate.id}).Int("n");
    // Counts characters, not fights, and takes a fight as going on until something closes it.
    info.attackerCount = context.db
                             .One(
                                 "SELECT count(DISTINCT attacker) AS n FROM labyrinth_battles WHERE gate = ? "
                                 "AND NOT closed",
                                 {gate.id})
                             .Int("n");
    // The barrier is open from the very second of its end, the same comparison that starting a
    // fight uses.
    info.isInBarrier = context.now < gate.barrierEnd;
    info.barrierEndTime = TimeText(gate.barrierEnd);
    // Sub-expeditions are left out by `main IS NULL`, so an expedition with two of them counts as
    // one.
    info.gateExpeditionCount = context.db
                                   .One(
                                       "SELECT count(*) AS n FROM labyrinth_expeditions WHERE gate = ? AND "
                                       "NOT paid AND main IS NULL",
                                       {gate.id})
                                   .Int("n");
    return info;
}

DemonTownLabyrinthProfileDto ProfileOf(Context& context, int characterId) {
    DemonTownLabyrinthProfileDto profile;
    profile.characterId = characterId;
    profile.languageDivisionServerId = World::ServerOf(context, characterId);
    profile.nickname = Nicknames::Of(context, characterId).name;
    profile.bestStage = Progress::StageOf(context, characterId);
    return profile;
}

DemonTownLabyrinthHistoryDto HistoryOf(Context& context, const Row& entry) {
    DemonTownLabyrinthHistoryDto history;
    history.gateId = entry.Int("gate");
    history.gateNumber = entry.Int("number");
    history.type = entry.Int("type");
    history.fromLanguageDivisionServerId = entry.Int("from_server");
    history.toLanguageDivisionServerId = entry.Int("to_server");
    history.lastAttackerProfile = ProfileOf(context, entry.Int("attacker"));
    history.createdTime = entry.IsoTime("created");
    return history;
}

// Nothing is written when a stack falls; the count is worked out from the time of the last raise.
// With 3 stacks, 600 seconds each and 1300 seconds gone, 2 have fallen and 1 is left. A decrease
// time of 0 or less means that stacks do not fall.
int StacksNow(int stacks, DateTime raised, int decreaseSeconds, DateTime now) {
    if (decreaseSeconds <= 0 || stacks <= 0) {
        return std::max(stacks, 0);
    }
    const auto fallen = static_cast<int>((now - raised).TotalSeconds() / decreaseSeconds);
    // The inner bound keeps a clock that stands before `raised` from adding stacks, the outer one
    // keeps a long wait from going below 0.
    return std::max(0, stacks - std::max(fallen, 0));
}

std::string NextStackFall(int stacks, DateTime raised, int decreaseSeconds, DateTime now) {
    const int left = StacksNow(stacks, raised, decreaseSeconds, now);
    if (left <= 0 || decreaseSeconds <= 0) {
        return "";
    }
    // Counted from the raise, not from now, so repeated calls give the same time until a stack
    // falls. In the case of 3 stacks with 1 left at 600 seconds each, it is (3 - 1 + 1) * 600 =
    // 1800 seconds after the raise.
    return TimeText(raised.AddSeconds(static_cast<double>(stacks - left + 1) * decreaseSeconds));
}

DateTime DefenseCoolDownEnd(Context& context, int characterId) {
    const std::optional<Row> row =
        context.db.First("SELECT defense_at FROM labyrinth_actions WHERE character = ?", {characterId});
    // A character without a row has taken no action yet, and the earliest time there is lets it
    // act at once.
    if (!row) {
        return DateTime::MinValue();
    }
    return row->Time("defense_at").AddSeconds(Rules(context).gateDefenseActionCoolDownSecond);
}

void AddScore(Context& context, int seasonId, int characterId, int attack, int defense, int coins) {
    // The first score makes the row and later ones add to it, so callers pass the gain and 0 for
    // the scores that do not move. The server is written with the row and not changed afterwards.
    // A call with three zeros still makes a row, which is enough for a player to share in its
    // server's coin reward.
    context.db.Run(
        "INSERT INTO labyrinth_scores (season, character, server, attack, defense, coins) VALUES (?, ?, ?, "
        "?, ?, "
        "?) ON CONFLICT (season, character) DO UPDATE SET attack = attack + excluded.attack, defense = "
        "defense + "
        "excluded.defense, coins = coins + excluded.coins",
        {seasonId, characterId, World::ServerOf(context, characterId), attack, defense, coins});
}

}  // namespace ember::backend::Labyrinth
