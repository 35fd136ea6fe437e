/*
 * Does the part of the field rules that needs no table name. The templates of the header read a
 * field's own rows and pass them in as a Row, or as an empty optional when there is none, which
 * the functions here treat as a new map, an unused day or a monster not yet tried. One group of
 * functions sets where a map's play resumes and with which seed, another tests whether a fight may
 * start, and ScoreOf bounds what a finished fight reports. Apart from reading the world's tables
 * they store nothing; the callers do the writing.
 */
#include "backend/routes/FieldRules.h"

#include "backend/common/PairedFights.h"
#include "backend/common/Progress.h"
#include "backend/routes/BattleFields.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::backend {

using namespace vantel;

namespace {

/// A new map begins at the start of its step, so that two games of one world that open it within a step meet
/// the same map.
DateTime StepStartOf(DateTime time) {
    // Drops the remainder of the step: with steps of ten minutes, 12:37 becomes 12:30.
    return DateTime(time.Ticks() - time.Ticks() % FieldRules::STEP.Ticks(), time.Kind());
}

}  // namespace

int FieldRules::RegionOf(Call& call) {
    const int region = call.QueryInt("region");
    // The regions are 0 to 3.
    Require(region >= 0 && region < REGION_COUNT, "No such region");
    return region;
}

DateTime FieldRules::StepAfter(Context& context, const std::optional<Row>& clock) {
    // 144 steps of ten minutes are 24 hours. A clock that stands at 12:30 resumes at 12:40, while
    // one left three days ago resumes a day before now, which bounds the work of one request.
    const DateTime earliest = context.now - STEP * MAX_STEPS;
    return clock ? std::max(clock->Time("until") + STEP, earliest) : StepStartOf(context.now);
}

uint64_t FieldRules::MapSeedOf(Context& context, uint64_t salt, int key, DateTime from) {
    const std::optional<Row> world = context.db.First("SELECT seed FROM world");
    // A world without a row counts as seed 0. The mixing is done on unsigned values, where a sum
    // that overflows wraps around in a defined way.
    const uint64_t seed = world ? static_cast<uint64_t>(world->Int64("seed")) : 0;
    return seed ^ (salt + static_cast<uint64_t>(key)) ^ static_cast<uint64_t>(from.Ticks());
}

FieldRules::Population FieldRules::PopulationOf(Context& context, int firstServer, int lastServer) {
    // Without characters, min and max give null; the fallbacks 0 and -1 then make a span whose end
    // lies before its start, which IsEmpty recognises.
    const Row span = context.db.One(
        "SELECT coalesce(min(character), 0) AS low, coalesce(max(character), -1) AS high FROM "
        "world_characters WHERE server BETWEEN ? AND ?",
        {firstServer, lastServer});
    return {.low = span.Int("low"),
            .high = span.Int("high"),
            .firstServer = firstServer,
            .lastServer = lastServer};
}

void FieldRules::NextTry(Context& context, const std::optional<Row>& lastFight,
                         BattleFieldMonsterDto& monster) {
    if (!lastFight) {
        return;
    }
    const DateTime next = lastFight->Time("ended") +
                          TimeSpan::FromSeconds(BattleFields::Rules(context).monsterTryCoolDownTimeSecond);
    // The empty text means that the wait is over, and RequireEnterable relies on it. A fight ended
    // at 12:00:00 with a wait of 30 seconds blocks until 12:00:30, and at that very moment the
    // monster is free again.
    monster.nextCanTryTime = next > context.now ? PairedFights::TimeText(next) : std::string();
}

// Expects a monster already filled by FillMonster, since `hasAttacked` and `nextCanTryTime` are
// read from it. The order of the tests decides which code is sent when several apply: leaving
// comes before fought, and fought before cooling.
void FieldRules::RequireEnterable(Context& context, const Row& row, const BattleFieldMonsterDto& monster) {
    // Entry closes ahead of the departure: with an offset of 60 seconds, a monster that disappears
    // at 13:00 refuses from 12:59 on.
    const DateTime lastEntry =
        row.Time("disappears") - TimeSpan::FromSeconds(BattleFields::Rules(context).monsterExtinctionOffset);
    if (row.Bool("settled") || lastEntry <= context.now) {
        throw Refusal::WithCode(BattleFields::MONSTER_GONE, "The monster is leaving the map");
    }
    if (monster.hasAttacked) {
        throw Refusal::WithCode(BattleFields::ALREADY_ATTACKED, "The character has fought the monster");
    }
    if (!monster.nextCanTryTime.empty()) {
        throw Refusal::WithCode(BattleFields::TRY_COOLING, "The monster cannot be tried again yet");
    }
}

BattleFieldStatusDto FieldRules::DayStatusOf(Context& context, int characterId,
                                             const std::optional<Row>& used) {
    const BattleFieldConstData& rules = BattleFields::Rules(context);
    const BattleFields::PassEffects pass = BattleFields::PassEffectsOf(context, characterId);
    BattleFieldStatusDto status;
    status.dailyMaxPlayableCount = rules.dailyLimit + pass.entries;
    status.dailyMaxPlayableSeconds = rules.userTimeLimit + pass.seconds;
    // With a limit of 3, 2 more from the pass and 4 used, 1 is left. The floor of 0 covers a day
    // on which more was used than is now allowed, as when the pass's extra entries are gone.
    status.dailyPlayableCount = std::max(status.dailyMaxPlayableCount - (used ? used->Int("entries") : 0), 0);
    status.dailyPlayableSeconds =
        std::max(status.dailyMaxPlayableSeconds - (used ? used->Int("seconds") : 0), 0);
    return status;
}

// What was already used today is not subtracted, so this is an upper limit for any fight of the
// day.
int FieldRules::LongestFight(Context& context, int characterId) {
    return BattleFields::Rules(context).userTimeLimit +
           BattleFields::PassEffectsOf(context, characterId).seconds;
}

void FieldRules::RequireDayLeft(const BattleFieldStatusDto& day) {
    if (day.dailyPlayableCount <= 0) {
        throw Refusal::WithCode(BattleFields::NO_ENTRIES, "No entries are left today");
    }
    if (day.dailyPlayableSeconds <= 0) {
        throw Refusal::WithCode(BattleFields::NO_SECONDS, "No seconds are left today");
    }
}

FieldRules::FinishScore FieldRules::ScoreOf(Call& call, const Row& fight, double reported,
                                            int consumedSeconds) {
    const double elapsed = (call.now - fight.Time("started")).TotalSeconds();
    FinishScore result;
    // The shortest of three spans counts: the reported seconds, the time since the start and what
    // the day had left then. A report of 90 after 80.5 seconds with 60 granted counts as 60.
    result.seconds =
        std::min({static_cast<double>(consumedSeconds), elapsed, static_cast<double>(fight.Int("granted"))});
    const double bound =
        BattleFields::ScoreBound(call, Progress::PowerOf(call, call.characterId), result.seconds);
    result.original = std::min(reported, bound);
    // The bonus is taken from the bounded score and added on top, so the total may exceed the
    // bound: 1000 with 20 percent adds 200 and gives 1200.
    result.added =
        result.original * BattleFields::PassEffectsOf(call, call.characterId).scorePercent / PERCENT;
    result.updated = result.original + result.added;
    return result;
}

}  // namespace ember::backend
