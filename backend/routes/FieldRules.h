#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "backend/common/Contenders.h"
#include "backend/common/Integrated.h"
#include "backend/common/PairedFights.h"
#include "backend/common/Progress.h"
#include "backend/framework/Call.h"
#include "backend/framework/Refusal.h"
#include "backend/framework/SqlText.h"
#include "backend/routes/BattleFields.h"
#include "engine/base/Random.h"
#include "engine/json/Fields.h"
#include "tables/shared/BattleFieldRows.h"
#include "tables/shared/SharedTable.h"

// What the battle field and the world battle field do alike, each on its own tables and rows.

namespace ember::backend::FieldRules {

constexpr TimeSpan KOREAN_OFFSET = TimeSpan::FromHours(9);

/// Draws a position by the rows' chances; -1 when no row has any.
template <class Data, class Matches>
int DrawByChance(Context& context, const std::vector<Data>& rows, Matches matches) {
    int total = 0;
    for (const Data& row : rows) {
        total += matches(row) ? std::max(row.appearanceChance, 0) : 0;
    }
    if (total <= 0) {
        return -1;
    }
    int roll = context.random.Range(0, total);
    for (size_t index = 0; index < rows.size(); ++index) {
        if (!matches(rows[index])) {
            continue;
        }
        roll -= std::max(rows[index].appearanceChance, 0);
        if (roll < 0) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

/// The event's times are Korean, as the game compares them.
template <class EventData>
bool IsEventOn(const EventData& event, DateTime now) {
    const std::optional<DateTime> start = DateTime::TryParse(event.startEventTime);
    const std::optional<DateTime> end = DateTime::TryParse(event.endEventTime);
    const DateTime koreanNow = now + KOREAN_OFFSET;
    return event.isEventActivate && start && end && *start <= koreanNow && koreanNow <= *end;
}

/// The character's place among the monster's fighters on the scores table, counted from 0.
template <SqlPart SCORES>
int RankOf(Context& context, int monster, int characterId, int score) {
    return context.db
        .One(JOINED_SQL<"SELECT count(*) AS n FROM ", SCORES,
                        " WHERE monster = ? AND (score > ? OR (score = ? AND character < ?))">,
             {monster, score, score, characterId})
        .Int("n");
}

/// The character's score among all the monster's fighters on the scores table, and its place there.
template <SqlPart SCORES>
BattleFields::OwnPlace OwnPlaceAmongAll(Context& context, int monster, int characterId) {
    const std::optional<Row> own =
        context.db.First(JOINED_SQL<"SELECT score FROM ", SCORES, " WHERE monster = ? AND character = ?">,
                         {monster, characterId});
    if (!own) {
        return {};
    }
    const int score = own->Int("score");
    return {score, RankOf<SCORES>(context, monster, characterId, score)};
}

/// Adds to what the character used of today's entries and seconds on the days table.
template <SqlPart DAYS>
void UseDay(Context& context, int characterId, int entries, int seconds) {
    context.db.Run(
        JOINED_SQL<"INSERT INTO ", DAYS,
                   " (character, day, entries, seconds) VALUES (?, ?, ?, ?) ON CONFLICT (character, "
                   "day) DO UPDATE SET entries = entries + excluded.entries, seconds = seconds + "
                   "excluded.seconds">,
        {characterId, Contenders::KoreanDayStart(context.now), entries, seconds});
}

constexpr int REGION_COUNT = 4;
/// A map moves in steps of the clock: spawns, departures and the world's fights.
constexpr TimeSpan STEP = TimeSpan::FromMinutes(10);
/// A longer absence plays only the last day, whose monsters are the only ones still there.
constexpr int MAX_STEPS = 144;
/// A generated character scores between this share of what it could and all of it.
constexpr double WORLD_SHARE_MIN = 0.2;
/// A fight that scored no more than this was an attempt: the monster stays open to the character.
constexpr double ATTEMPT_SCORE = 1;
constexpr int PERCENT = 100;
constexpr const char* NO_FIGHT_OPEN = "The character has no such fight open";

/// A table's name: the field's prefix and the table's own suffix.
template <SqlPart PREFIX, SqlPart SUFFIX>
constexpr auto TABLE_NAME = [] {
    char name[PREFIX.LENGTH + SUFFIX.LENGTH + 1]{};
    std::copy_n(SUFFIX.text, SUFFIX.LENGTH, std::copy_n(PREFIX.text, PREFIX.LENGTH, name));
    return SqlPart<sizeof(name)>(name);
}();

/// The tables of a field whose names begin with `PREFIX`, and the column `MAP_KEY` that names one of its
/// maps.
template <SqlPart PREFIX, SqlPart MAP_KEY>
struct Field {
    static constexpr SqlPart MAP = MAP_KEY;
    static constexpr auto MONSTERS = TABLE_NAME<PREFIX, "_monsters">;
    static constexpr auto CLOCK = TABLE_NAME<PREFIX, "_clock">;
    static constexpr auto SCORES = TABLE_NAME<PREFIX, "_scores">;
    static constexpr auto FIGHTS = TABLE_NAME<PREFIX, "_fights">;
    static constexpr auto DAYS = TABLE_NAME<PREFIX, "_days">;
};

/// A field's tables: its monsters with the columns that place them on a map (`MAP_COLUMNS`) and those that
/// `FillMonster` reads, the field's own tables (`OWN_TABLES`), and the clock, fights and days tables that the
/// steps below read.
// clang-format off: the statement reads as the tables that it makes.
template <class Field, SqlPart MAP_COLUMNS, SqlPart OWN_TABLES>
constexpr Sql TABLES = JOINED_SQL<R"(
    -- A monster of one of the field's maps. `kind` is the position of its row of the field's monster table.
    CREATE TABLE )", Field::MONSTERS, R"( (
        id INTEGER PRIMARY KEY,
        )", MAP_COLUMNS, R"(
        kind INTEGER NOT NULL,
        region INTEGER NOT NULL,
        grade INTEGER NOT NULL,
        level INTEGER NOT NULL,
        position INTEGER NOT NULL,
        style INTEGER NOT NULL,
        reward_group INTEGER NOT NULL,
        appeared INTEGER NOT NULL,
        disappears INTEGER NOT NULL,
        -- Its fighters were mailed the rewards of their places.
        settled INTEGER NOT NULL DEFAULT 0
    ) STRICT;)", OWN_TABLES, R"(
    -- Each map is played up to here.
    CREATE TABLE )", Field::CLOCK, R"( (
        )", Field::MAP, R"( INTEGER PRIMARY KEY,
        until INTEGER NOT NULL
    ) STRICT;

    -- `granted` is what was left of the day's seconds at the start.
    CREATE TABLE )", Field::FIGHTS, R"( (
        id INTEGER PRIMARY KEY,
        character INTEGER NOT NULL,
        monster INTEGER NOT NULL,
        granted INTEGER NOT NULL,
        started INTEGER NOT NULL,
        closed INTEGER NOT NULL DEFAULT 0,
        is_end INTEGER NOT NULL DEFAULT 0,
        ended INTEGER,
        scored INTEGER NOT NULL DEFAULT 0,
        score REAL NOT NULL DEFAULT 0,
        seconds REAL NOT NULL DEFAULT 0
    ) STRICT;
    CREATE INDEX )", Field::FIGHTS, "_open ON ", Field::FIGHTS, R"( (character, closed, monster);

    -- What a character used of a Korean day.
    CREATE TABLE )", Field::DAYS, R"( (
        character INTEGER NOT NULL,
        day INTEGER NOT NULL,
        entries INTEGER NOT NULL DEFAULT 0,
        seconds INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (character, day)
    ) STRICT;
)">;
// clang-format on

/// A fights table, for the fights' shared steps.
template <SqlPart FIGHTS>
struct FightRow {
    static constexpr SqlPart TABLE = FIGHTS;
    static constexpr SqlPart KEY{"id"};
    static constexpr SqlPart OWNER{"character"};
    static constexpr SqlPart WON{"scored"};
    static constexpr SqlPart FIRST_HP_END{"score"};
    static constexpr SqlPart SECOND_HP_END{"seconds"};
};

/// The region that the query names.
int RegionOf(Call& call);

/// The first step to play after the clock's last: at most a day back, or the start of the step of now on a
/// new map.
DateTime StepAfter(Context& context, const std::optional<Row>& clock);

/// The world's seed, the map's salt and key and the first step to take: the same world replays the same map.
uint64_t MapSeedOf(Context& context, uint64_t salt, int key, DateTime from);

/// Plays the map that `key` names from its first step to take on, as `play(context, from)`, on a context that
/// draws from a stream of its own, so that a map's steps change no other feature's draws. `salt` keeps the
/// field's stream apart from the world's other streams of the same seed.
template <class Field, class Play>
void PlayOnOwnStream(Context& callContext, uint64_t salt, int key, Play play) {
    const std::optional<Row> clock = callContext.db.First(
        JOINED_SQL<"SELECT until FROM ", Field::CLOCK, " WHERE ", Field::MAP, " = ?">, {key});
    const DateTime from = StepAfter(callContext, clock);
    SeededRandom mapRandom(MapSeedOf(callContext, salt, key, from));
    Context context{callContext.db,       callContext.publication, callContext.service, mapRandom,
                    callContext.settings, callContext.baseUrl,     callContext.now};
    play(context, from);
}

/// Marks the map that `key` names as played up to the step.
template <class Field>
void PlayedUntil(Context& context, int key, DateTime step) {
    context.db.Run(
        JOINED_SQL<"INSERT INTO ", Field::CLOCK, " (", Field::MAP, ", until) VALUES (?, ?) ON CONFLICT (",
                   Field::MAP, ") DO UPDATE SET until = excluded.until">,
        {key, step});
}

/// What a spawn drew from a monster table and a table of stays.
struct SpawnDraw {
    int kind = 0;
    int style = 0;
    int grade = 0;
    int level = 0;
    int rewardGroup = 0;
    TimeSpan stay;
};

/// Draws a monster of the region, a boss or not, and how long it stays; none when a table has no chances.
template <class Monsters, class Stays>
std::optional<SpawnDraw> DrawSpawn(Context& context, const Monsters& monsters, const Stays& stays, int region,
                                   bool boss) {
    const int kind = DrawByChance(context, monsters.Rows(), [&](const vantel::BattleFieldMonsterData& row) {
        return row.region == region && (row.grade == vantel::BattleFieldMonsterDto::BOSS_GRADE) == boss;
    });
    const int style = DrawByChance(context, stays.Rows(),
                                   [](const vantel::BattleFieldMonsterDeleteTimeData&) { return true; });
    if (kind < 0 || style < 0) {
        return std::nullopt;
    }
    const vantel::BattleFieldMonsterData& row = monsters[kind];
    const vantel::BattleFieldMonsterDeleteTimeData& stay = stays[style];
    const int seconds = context.random.Range(stay.minSeconds, std::max(stay.minSeconds, stay.maxSeconds) + 1);
    const int level = context.random.Range(row.minLevel, std::max(row.minLevel, row.maxLevel) + 1);
    return SpawnDraw{.kind = kind,
                     .style = style,
                     .grade = row.grade,
                     .level = level,
                     .rewardGroup = row.rewardGroupIds.empty() ? 0 : row.rewardGroupIds.front(),
                     .stay = TimeSpan::FromSeconds(seconds)};
}

/// Calls `spawn(boss, position)` for each of a region's free places: a monster on each of the map's slots,
/// and a boss at the boss place while the rules enable one.
template <class Rules, class Spawn>
void FillFreePlaces(const Rules& rules, const std::vector<Row>& alive, Spawn spawn) {
    const int slots = std::max(rules.monsterViewCount - 1, 0);
    for (int position = 0; position < slots; ++position) {
        if (std::ranges::none_of(alive, [&](const Row& row) { return row.Int("position") == position; })) {
            spawn(false, position);
        }
    }
    const bool hasBoss = std::ranges::any_of(
        alive, [](const Row& row) { return row.Int("grade") == vantel::BattleFieldMonsterDto::BOSS_GRADE; });
    if (rules.enableBoss && !hasBoss) {
        spawn(true, -1);
    }
}

/// The span of the ids of some servers' generated characters, from which fighters are drawn.
struct Population {
    int low = 0;
    int high = -1;
    int firstServer = 0;
    int lastServer = 0;

    bool IsEmpty() const { return high < low; }
};

Population PopulationOf(Context& context, int firstServer, int lastServer);

/// Generated characters fight each standing monster, each scoring a drawn share of what its power and a
/// day's seconds allow: `record(monster, characterId, score)`.
template <class Draw, class Record>
void WorldFights(Context& context, const std::vector<Row>& standing, int fightersPerStep, Draw draw,
                 Record record) {
    const int daySeconds = BattleFields::Rules(context).userTimeLimit;
    for (const Row& monster : standing) {
        for (int fighter = 0; fighter < fightersPerStep; ++fighter) {
            const int characterId = draw();
            const double bound =
                BattleFields::ScoreBound(context, Progress::PowerOf(context, characterId), daySeconds);
            record(monster, characterId, bound * context.random.Range(WORLD_SHARE_MIN, 1.0));
        }
    }
}

/// The range of the rank table that holds the place, counted from 0; -1 when none does.
template <class Ranks>
int RangeOf(const Ranks& ranks, int place) {
    for (size_t range = 0; range < ranks.size(); ++range) {
        const vantel::RankRange& rank = ranks[static_cast<int64_t>(range)];
        if (place >= rank.rangeStart && (rank.rangeEnd < 0 || place <= rank.rangeEnd)) {
            return static_cast<int>(range);
        }
    }
    return -1;
}

/// Mails each player of a departed monster's board, best first, the reward that the group gives its place.
template <class Ranks>
void MailPlaces(Context& context, const std::vector<Row>& board, const Ranks& ranks,
                const vantel::BattleFieldRewardGroupData& group,
                const vantel::Table<vantel::BattleFieldRewardData>& rewards, const std::string& reason) {
    for (size_t place = 0; place < board.size(); ++place) {
        const int characterId = board[place].Int("character");
        const int range = RangeOf(ranks, static_cast<int>(place));
        if (Contenders::IsGenerated(characterId) || range < 0 ||
            static_cast<size_t>(range) >= group.rewardIds.size() || rewards.empty()) {
            continue;
        }
        const vantel::BattleFieldRewardData& reward =
            rewards.Clamped(group.rewardIds[static_cast<size_t>(range)]);
        Contenders::MailBundle(context, characterId, reward.mailBundleId, reason);
    }
}

/// When the monster may be tried again after the character's last fight against it; empty: now.
void NextTry(Context& context, const std::optional<Row>& lastFight, vantel::BattleFieldMonsterDto& monster);

/// Fills what a monster's row and the character's fights on the scores and fights tables tell.
template <SqlPart SCORES, SqlPart FIGHTS>
void FillMonster(Context& context, const Row& row, int characterId, vantel::BattleFieldMonsterDto& monster) {
    monster.id = row.Int("id");
    monster.monsterId = row.Int("kind");
    monster.region = row.Int("region");
    monster.attbute = row.Int("region");
    monster.grade = row.Int("grade");
    monster.level = row.Int("level");
    monster.position = row.Int("position");
    monster.disappearedTime = row.IsoTime("disappears");
    monster.disappearedTimeStyle = row.Int("style");
    monster.rewardGroupId = row.Int("reward_group");
    monster.hasAttacked =
        context.db
            .First(JOINED_SQL<"SELECT 1 FROM ", SCORES, " WHERE monster = ? AND character = ?">,
                   {monster.id, characterId})
            .has_value();
    const std::optional<Row> last = context.db.First(
        JOINED_SQL<"SELECT ended FROM ", FIGHTS,
                   " WHERE character = ? AND monster = ? AND is_end ORDER BY id DESC LIMIT 1">,
        {characterId, monster.id});
    NextTry(context, last, monster);
}

/// Refuses a monster that is leaving, that the character has fought or that is cooling.
void RequireEnterable(Context& context, const Row& row, const vantel::BattleFieldMonsterDto& monster);

vantel::BattleFieldStatusDto DayStatusOf(Context& context, int characterId, const std::optional<Row>& used);

/// What the day allows the character and what is left of it by the days table, with the battle pass's
/// effects.
template <SqlPart DAYS>
vantel::BattleFieldStatusDto DayStatus(Context& context, int characterId) {
    const std::optional<Row> used = context.db.First(
        JOINED_SQL<"SELECT entries, seconds FROM ", DAYS, " WHERE character = ? AND day = ?">,
        {characterId, Contenders::KoreanDayStart(context.now)});
    return DayStatusOf(context, characterId, used);
}

/// The day's highest allowance; an open fight is closed unfinished once this has passed since its start.
int LongestFight(Context& context, int characterId);

/// Refuses a start when the day has no entries or seconds left.
void RequireDayLeft(const vantel::BattleFieldStatusDto& day);

/// Opens a fight against the monster on the fights table, after the day's tests; a new start closes the open
/// one unfinished, as a client that lost its fight would.
template <SqlPart FIGHTS, SqlPart DAYS>
void StartFight(Call& call, const Row& monster) {
    const vantel::BattleFieldStatusDto day = DayStatus<DAYS>(call, call.characterId);
    RequireDayLeft(day);
    call.db.Run(JOINED_SQL<"UPDATE ", FIGHTS, " SET closed = 1 WHERE character = ? AND NOT closed">,
                {call.characterId});
    call.db.Run(
        JOINED_SQL<"INSERT INTO ", FIGHTS, " (character, monster, granted, started) VALUES (?, ?, ?, ?)">,
        {call.characterId, monster.Int("id"), day.dailyPlayableSeconds, call.now});
    UseDay<DAYS>(call, call.characterId, 1, 0);
}

/// The character's open fight against the monster, after the stale ones are closed.
template <SqlPart FIGHTS>
std::optional<Row> OpenFight(Call& call, int monster) {
    PairedFights::CloseStale<FightRow<FIGHTS>>(call, call.characterId, LongestFight(call, call.characterId));
    return call.db.First(
        JOINED_SQL<"SELECT * FROM ", FIGHTS, " WHERE character = ? AND monster = ? AND NOT closed">,
        {call.characterId, monster});
}

/// What a finished fight scored: the report within the bound of the power and the seconds, and the battle
/// pass's bonus on it.
struct FinishScore {
    double seconds = 0;
    double original = 0;
    double added = 0;
    double updated = 0;

    /// More than an attempt: the score is kept.
    bool Counts() const { return updated > ATTEMPT_SCORE; }

    /// The status answer of a finish, with the score.
    template <class Answer>
    Answer Into(Answer answer) const {
        answer.originalScore = original;
        answer.addedScore = added;
        answer.updatedScore = updated;
        return answer;
    }
};

/// Bounds the reported score of the open fight; the grace is for the reply's way back, and adds no time to
/// fight in.
FinishScore ScoreOf(Call& call, const Row& fight, double reported, int consumedSeconds);

/// Takes the report of the character's open fight against the monster once, and counts its seconds on the
/// day.
template <SqlPart FIGHTS, SqlPart DAYS>
FinishScore FinishFight(Call& call, int monster, const std::string& score, int consumedSeconds) {
    const double reported = Contenders::HpRatioOf(score);
    Require(std::isfinite(reported) && reported >= 0, "The score is no number");
    Require(consumedSeconds >= 0, "The seconds are negative");
    const std::optional<Row> fight = OpenFight<FIGHTS>(call, monster);
    if (!fight) {
        throw Refusal::WithCode(BattleFields::NO_FIGHT, NO_FIGHT_OPEN);
    }
    const FinishScore result = ScoreOf(call, *fight, reported, consumedSeconds);
    PairedFights::Take<FightRow<FIGHTS>>(
        call, fight->Int("id"),
        {.won = result.Counts(), .firstHp = result.updated, .secondHp = result.seconds});
    UseDay<DAYS>(call, call.characterId, 0, static_cast<int>(result.seconds));
    return result;
}

/// The answer of all regions, each filled by `fill(region)`.
template <class Answer, class Fill>
Answer AllRegions(Fill fill) {
    Answer answer;
    for (int region = 0; region < REGION_COUNT; ++region) {
        typename decltype(Answer::regions)::value_type entry;
        entry.region = region;
        fill(entry);
        answer.regions.push_back(std::move(entry));
    }
    return answer;
}

/// A request that names a monster, under the field's own key.
template <const char* KEY>
struct MonsterBody {
    int monsterId = 0;

    void Describe(Fields& f) { f.Required(KEY, monsterId); }
};

template <const char* KEY>
struct FinishBody : MonsterBody<KEY> {
    std::string score;
    int consumedSeconds = 0;

    void Describe(Fields& f) {
        MonsterBody<KEY>::Describe(f);
        f.Required("score", score);
        f.Required("consumedSeconds", consumedSeconds);
    }
};

/// The check of a fight: the field's status answer, or a refusal when the character has no fight open against
/// the monster.
template <SqlPart FIGHTS, auto STATUS_ANSWER, class Body>
auto CheckFight(Call& call, const Body& body) {
    if (!OpenFight<FIGHTS>(call, body.monsterId)) {
        throw Refusal::WithCode(BattleFields::NO_FIGHT, NO_FIGHT_OPEN);
    }
    return STATUS_ANSWER(call, call.characterId);
}

/// Puts the field's status answer in its member of the load at login.
template <auto MEMBER, auto STATUS_ANSWER>
void AddToLoad(Context& context, const IntegratedLoad& load) {
    load.answer.*MEMBER = JsonValue(STATUS_ANSWER(context, load.characterId));
}

}  // namespace ember::backend::FieldRules
