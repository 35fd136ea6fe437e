/*
 * Keeps the server's own belief about a character's stage and derives its power, level and damage
 * bounds from it. `See` lets a claim raise the stored stage only as far as the time since the last
 * rise allows, while `Vouch` stores a stage without that test. Generated characters have their
 * stage and power read from the world instead. The bounds go through `StageOf` or `PowerOf`, so a
 * stored rise counts in all of them at once.
 */
#include "backend/common/Progress.h"

#include <algorithm>

#include "backend/common/Contenders.h"
#include "backend/common/Rankings.h"
#include "backend/framework/Schema.h"
#include "backend/world/Growth.h"
#include "backend/world/World.h"
#include "backend/world/WorldSaves.h"

namespace ember::backend {
namespace {

/// Played saves stand within a few levels of the steady curve at their stage; twice the curve leaves room for
/// a player who farms one stage for days.
constexpr int LEVEL_REACH_FACTOR = 2;

const Schema SCHEMA{"progress", {R"(
    -- The stage that the server believes, and when it last rose, which bounds how far the next save may take it.
    CREATE TABLE seen_stages (
        character INTEGER PRIMARY KEY REFERENCES characters,
        stage INTEGER NOT NULL,
        risen INTEGER NOT NULL
    ) STRICT
)"}};

struct SeenStage {
    int stage = 0;
    DateTime risen;
};

/// A database from before this table believed the stage board, which then read the saves.
SeenStage Seen(Context& context, int characterId) {
    // The sources are tried in order: this table, the stage board, then the character's creation
    // at stage 0. Nothing is written here, so the fallbacks serve until `Store` makes a row.
    if (const std::optional<Row> row =
            context.db.First("SELECT stage, risen FROM seen_stages WHERE character = ?", {characterId})) {
        return {.stage = row->Int("stage"), .risen = row->Time("risen")};
    }
    if (const std::optional<Row> board =
            context.db.First("SELECT score, reached FROM scores WHERE board = ? AND character = ?",
                             {Rankings::STAGE_BOARD, characterId})) {
        return {.stage = static_cast<int>(board->Real("score")), .risen = board->Time("reached")};
    }
    const Row character = context.db.One("SELECT created FROM characters WHERE id = ?", {characterId});
    return {.stage = 0, .risen = character.Time("created")};
}

// Restarts the clock as well as setting the stage, even when the stage stays the same or falls.
void Store(Context& context, int characterId, int stage) {
    context.db.Run(
        "INSERT INTO seen_stages VALUES (?, ?, ?) "
        "ON CONFLICT DO UPDATE SET stage = excluded.stage, risen = excluded.risen",
        {characterId, stage, context.now});
}

}  // namespace

int Progress::StageOf(Context& context, int characterId) {
    if (Contenders::IsGenerated(characterId)) {
        const std::optional<WorldCharacter> character = World::Find(context, characterId);
        return character ? character->progress.stage : 0;
    }
    return Seen(context, characterId).stage;
}

double Progress::PowerOf(Context& context, int characterId) {
    if (Contenders::IsGenerated(characterId)) {
        // A generated character's power is that of the save it has reached.
        const std::optional<WorldCharacter> character = World::Find(context, characterId);
        return character ? character->progress.power : 0;
    }
    // A player's power is what the steady curve gives at the believed stage, so nothing the client
    // claims about its power enters here.
    return WorldSaves::SteadyPowerAt(context, StageOf(context, characterId));
}

int Progress::LevelReach(Context& context, int characterId) {
    return Growth::LevelAt(StageOf(context, characterId)) * LEVEL_REACH_FACTOR;
}

// The level stays 64 bits wide, so a huge claim is compared as it is. Where the curve gives level
// 40, 80 passes and 81 is refused.
void Progress::RequireLevel(Context& context, int characterId, int64_t level) {
    if (LevelReach(context, characterId) < level) {
        throw Refusal::ByRule("The character is not of that level");
    }
}

double Progress::DamageReach(Context& context, int characterId, double seconds) {
    const double power = std::max(PowerOf(context, characterId), LEAST_POWER);
    return power * std::max(seconds, 0.0) * DAMAGE_PER_POWER_SECOND;
}

int Progress::See(Context& context, int characterId, int claimed) {
    const SeenStage seen = Seen(context, characterId);
    // A lower claim neither lowers the stored stage nor restarts the clock.
    if (claimed <= seen.stage) {
        return seen.stage;
    }
    const TimeSpan credited = std::min(context.now - seen.risen, LONGEST_CREDIT);
    // Only whole stages count. From stage 100 with time for five, a claim of 120 is believed as
    // 105. A claim of 103 is believed in full, but the time left over is lost, as the clock
    // restarts.
    const int64_t fights = credited.Ticks() / SHORTEST_STAGE.Ticks();
    // A last rise later than `now` would give a negative count, which must not pull the stage
    // down.
    const int64_t reachable = seen.stage + std::max<int64_t>(fights, 0);
    const int believed = static_cast<int>(std::min<int64_t>(claimed, reachable));
    // When the time covers no whole stage, nothing is stored, so the clock keeps running towards
    // the next claim.
    if (believed > seen.stage) {
        Store(context, characterId, believed);
    }
    return believed;
}

void Progress::Vouch(Context& context, int characterId, int64_t stage) {
    // The range is tested before the cast to int; a stage outside it is ignored without an error.
    // Unlike `See`, this can also lower the stage.
    if (stage >= 0 && stage <= MAX_STAGE) {
        Store(context, characterId, static_cast<int>(stage));
    }
}

}  // namespace ember::backend
