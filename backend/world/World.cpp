#include "backend/world/World.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "backend/common/Rankings.h"
#include "backend/common/Server.h"
#include "backend/framework/Schema.h"
#include "backend/routes/FinalTower.h"
#include "backend/routes/Guilds.h"
#include "backend/routes/ShockTroops.h"
#include "backend/world/WorldNames.h"
#include "backend/world/WorldSaves.h"
#include "engine/base/Random.h"
#include "engine/base/Version.h"

namespace ember::backend {
namespace {

constexpr int WORLD_ROW = 1;
/// Below the players' accounts, which count from 1. No provider leads to it.
constexpr int WORLD_ACCOUNT_ID = World::ACCOUNT_ID;
/// Stands where a player's account has its UUID.
constexpr const char* WORLD_ACCOUNT_UUID = "world";

/// The oldest characters started this long before the first start, so some are late players already.
constexpr double OLDEST_DAYS = 180;
/// Paces lie between half and twice a steady player's.
constexpr double PACE_OCTAVES = 1;
/// How far the clock moves before the world grows again.
constexpr TimeSpan GROWTH_STEP = TimeSpan::FromMinutes(10);

const Schema SCHEMA{"world",
                    {R"(
    CREATE TABLE world (
        id INTEGER PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES accounts,
        seed INTEGER NOT NULL,
        grown INTEGER NOT NULL
    ) STRICT;

    CREATE TABLE world_characters (
        character INTEGER PRIMARY KEY REFERENCES characters,
        server INTEGER NOT NULL,
        born INTEGER NOT NULL,
        pace REAL NOT NULL,
        stage INTEGER NOT NULL,
        power REAL NOT NULL
    ) STRICT;

    CREATE INDEX world_power ON world_characters (power)
)",
                     // A random character of a server is drawn by its place in this order.
                     R"(
    CREATE INDEX world_server ON world_characters (server, character)
)",
                     // When the stage next moves, so that a growth reads only those that are due. An older
                     // world's are all due at its next growth, which stores them.
                     R"(
    ALTER TABLE world_characters ADD COLUMN moves INTEGER NOT NULL DEFAULT 0;
    CREATE INDEX world_moves ON world_characters (moves)
)"}};

/// Writes only the scores that differ from those `before`, which the boards already hold; all without it.
void PutOnBoards(Context& context, int characterId, const GrowthProgress& progress,
                 const std::optional<GrowthProgress>& before = std::nullopt) {
    const auto put = [&](const char* board, double score, double scoreBefore) {
        if (!before || score != scoreBefore) {
            Rankings::SetScore(context, board, characterId, score);
        }
    };
    const auto floorsAt = [&](int stage) { return FinalTower::SweepableFloors(context, stage); };
    put(Rankings::STAGE_BOARD, progress.stage, before ? before->stage : 0);
    for (size_t board = 0; board < std::size(Rankings::BOSS_RAID_BOARDS); ++board) {
        put(Rankings::BOSS_RAID_BOARDS[board], progress.bossRaidScores[board],
            before ? before->bossRaidScores[board] : 0);
    }
    put(FinalTower::BOARD, floorsAt(progress.stage), before ? floorsAt(before->stage) : 0);
}

std::vector<std::string> NamesTaken(Context& context) {
    std::vector<std::string> names;
    for (const Row& row : context.db.Rows("SELECT name FROM nicknames")) {
        names.push_back(row.Text("name"));
    }
    return names;
}

GrowthPlan DrawPlan(RandomSource& random, DateTime now) {
    return {.born = now - TimeSpan::FromDays(random.Range(0.0, OLDEST_DAYS)),
            .pace = std::exp2(random.Range(-PACE_OCTAVES, PACE_OCTAVES))};
}

void AddCharacter(Context& context, int characterId, int serverId, const GrowthPlan& plan,
                  const std::string& name) {
    context.db.Run(
        "INSERT INTO characters (id, account, start_version, created, updated) VALUES (?, ?, ?, ?, ?)",
        {characterId, WORLD_ACCOUNT_ID, std::string(AppVersion()), plan.born, context.now});
    context.db.Run("INSERT INTO nicknames (character, name, is_chosen) VALUES (?, ?, 1)",
                   {characterId, name});

    const GrowthProgress progress =
        Growth::At(plan, context.now, WorldSaves::PowerCurve(context, characterId));
    context.db.Run("INSERT INTO world_characters VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {characterId, serverId, plan.born, plan.pace, progress.stage, progress.power,
                    Growth::NextMoveAt(plan, progress.stage)});
    PutOnBoards(context, characterId, progress);
}

/// A character whose stage may have moved, as the world stored it.
struct DueCharacter {
    int characterId;
    GrowthPlan plan;
    GrowthProgress before;
    DateTime moves;
};

DueCharacter DueCharacterOf(const Row& row) {
    return {.characterId = row.Int("character"),
            .plan = {.born = row.Time("born"), .pace = row.Real("pace")},
            .before = Growth::AtStage(row.Int("stage"), row.Real("power")),
            .moves = row.Time("moves")};
}

/// Only a character whose stage moved changes, since all else follows from it: only those look up the power
/// of their build, and only the scores that moved are written. One that the margin found due a little early
/// keeps its time, and one of an older world learns it. True where the stage moved.
bool MoveOn(Context& context, const DueCharacter& character) {
    const int stage = Growth::StageAt(character.plan, context.now);
    const DateTime moves = Growth::NextMoveAt(character.plan, stage);
    if (stage == character.before.stage) {
        if (moves != character.moves) {
            context.db.Run("UPDATE world_characters SET moves = ? WHERE character = ?",
                           {moves, character.characterId});
        }
        return false;
    }
    const double power = WorldSaves::PowerCurve(context, character.characterId)(stage);
    const GrowthProgress progress = Growth::AtStage(stage, power);
    context.db.Run("UPDATE world_characters SET stage = ?, power = ?, moves = ? WHERE character = ?",
                   {stage, power, moves, character.characterId});
    PutOnBoards(context, character.characterId, progress, character.before);
    return true;
}

WorldCharacter CharacterOf(const Row& row) {
    const GrowthPlan plan{.born = row.Time("born"), .pace = row.Real("pace")};
    return {.characterId = row.Int("character"),
            .serverId = row.Int("server"),
            .plan = plan,
            .progress = {.stage = row.Int("stage"), .power = row.Real("power")}};
}

}  // namespace

void World::Populate(Context& context, const WorldOptions& options) {
    // A world made before the guilds and troops were gets them at its next start.
    if (const std::optional<Row> world = context.db.First("SELECT seed FROM world")) {
        Guilds::PopulateWorld(context, static_cast<uint64_t>(world->Int64("seed")));
        ShockTroops::PopulateWorld(context, static_cast<uint64_t>(world->Int64("seed")));
        return;
    }
    context.db.Run("INSERT INTO accounts (id, uuid) VALUES (?, ?)", {WORLD_ACCOUNT_ID, WORLD_ACCOUNT_UUID});
    context.db.Run("INSERT INTO world VALUES (?, ?, ?, ?)",
                   {WORLD_ROW, WORLD_ACCOUNT_ID, static_cast<int64_t>(options.seed), context.now});

    SeededRandom random(options.seed);
    WorldNames names(NamesTaken(context));
    for (int count = 0; count < options.size; ++count) {
        const int serverId = random.Range(Server::ID, Server::ID + SERVER_COUNT);
        const GrowthPlan plan = DrawPlan(random, context.now);
        AddCharacter(context, FIRST_CHARACTER_ID + count, serverId, plan, names.Draw(random));
    }
    Guilds::PopulateWorld(context, options.seed);
    ShockTroops::PopulateWorld(context, options.seed);
}

void World::Grow(Context& context) {
    const std::optional<Row> world = context.db.First("SELECT grown FROM world");
    if (!world || context.now - world->Time("grown") < GROWTH_STEP) {
        return;
    }
    // Read first and written after, since a statement must not change the rows that it reads.
    std::vector<DueCharacter> due;
    context.db.Each(
        "SELECT character, born, pace, stage, power, moves FROM world_characters WHERE moves <= ?",
        {context.now}, [&](const Row& row) { due.push_back(DueCharacterOf(row)); });
    Guilds::WorldMoves moves{.since = world->Time("grown")};
    for (const DueCharacter& character : due) {
        if (MoveOn(context, character)) {
            moves.characters.push_back(character.characterId);
        }
    }
    Guilds::GrowWorld(context, moves);
    ShockTroops::GrowWorld(context, moves);
    Chatter(context);
    context.db.Run("UPDATE world SET grown = ?", {context.now});
}

std::optional<int> World::RandomCharacterOf(Context& context, RandomSource& random, int serverId) {
    const int count =
        context.db.One("SELECT count(*) AS n FROM world_characters WHERE server = ?", {serverId}).Int("n");
    if (count == 0) {
        return std::nullopt;
    }
    return context.db
        .One("SELECT character FROM world_characters WHERE server = ? ORDER BY character LIMIT 1 OFFSET ?",
             {serverId, random.Range(0, count)})
        .Int("character");
}

uint64_t World::Seed(Context& context) {
    const std::optional<Row> world = context.db.First("SELECT seed FROM world");
    return world ? static_cast<uint64_t>(world->Int64("seed")) : 0;
}

std::optional<WorldCharacter> World::Find(Context& context, int characterId) {
    const std::optional<Row> row =
        context.db.First("SELECT * FROM world_characters WHERE character = ?", {characterId});
    if (!row) {
        return std::nullopt;
    }
    WorldCharacter character = CharacterOf(*row);
    character.progress =
        Growth::At(character.plan, context.now, WorldSaves::PowerCurve(context, characterId));
    return character;
}

int World::ServerOf(Context& context, int characterId) {
    const std::optional<Row> row =
        context.db.First("SELECT server FROM world_characters WHERE character = ?", {characterId});
    return row ? row->Int("server") : Server::ID;
}

/// The nearest lie on either side of the power, so each side's nearest few are enough to choose from.
std::vector<int> World::OpponentsNear(Context& context, double power, int count) {
    struct Candidate {
        int characterId;
        double distance;
    };
    std::vector<Candidate> candidates;
    const auto add = [&](const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            candidates.push_back({row.Int("character"), std::abs(row.Real("power") - power)});
        }
    };
    add(context.db.Rows(
        "SELECT character, power FROM world_characters WHERE power >= ? ORDER BY power, character LIMIT ?",
        {power, count}));
    add(
        context.db.Rows("SELECT character, power FROM world_characters WHERE power < ? "
                        "ORDER BY power DESC, character LIMIT ?",
                        {power, count}));

    std::ranges::stable_sort(candidates, {}, &Candidate::distance);
    std::vector<int> nearest;
    for (const Candidate& candidate : candidates | std::views::take(count)) {
        nearest.push_back(candidate.characterId);
    }
    return nearest;
}

}  // namespace ember::backend
