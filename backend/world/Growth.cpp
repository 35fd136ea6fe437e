#include "backend/world/Growth.h"

#include <algorithm>
#include <cmath>

namespace ember::backend {
namespace {

constexpr int FIRST_STAGE = 1;
/// A steady player reaches two thirds of the late stage in this many days.
constexpr double STAGE_DAYS = 60;
/// Levels come fast while the first stages' monsters fall at a blow and slower later, as played saves show:
/// about level 9 at stage 11, 22 at stage 35 and 33 at stage 43. Level = LEVEL_SCALE x stage ^
/// LEVEL_EXPONENT, which reaches the late player's level at the late stage.
constexpr double LEVEL_SCALE = 1.31;
constexpr double LEVEL_EXPONENT = 0.83;
constexpr int MAX_LEVEL = 1000;
/// A move is looked for this much sooner than the curve says, so that rounding never hides one.
constexpr TimeSpan MOVE_MARGIN = TimeSpan::FromMinutes(1);

constexpr double FIRST_POWER = 100;
/// Power doubles every so many stages, as the gear and skills of a steady player do.
constexpr double STAGES_PER_DOUBLING = 250;

/// The stage counts at which the adventure opens each raid: Gallows Moor 13 and 15, then Sunscar Desert 3, 6,
/// 9 and 12. A generated character scores where a player could, so the boards are not empty when they open.
constexpr int RAID_OPENING_STAGES[] = {43, 45, 48, 51, 54, 57};
/// A raid's score is this many times the power, less for the later and harder raids.
constexpr double RAID_SCORE_PER_POWER = 40;
constexpr double LATER_RAID_SHARE = 0.8;

constexpr int RAID_BOARDS = std::size(GrowthProgress{}.bossRaidScores);
static_assert(std::size(RAID_OPENING_STAGES) == RAID_BOARDS);

}  // namespace

int Growth::LevelAt(int stage) {
    const double level = LEVEL_SCALE * std::pow(std::max(stage, FIRST_STAGE), LEVEL_EXPONENT);
    return std::clamp(static_cast<int>(std::lround(level)), 1, MAX_LEVEL);
}

int Growth::RaidOpeningStage(int board) {
    return RAID_OPENING_STAGES[board];
}

double Growth::PowerAt(int stage) {
    return std::round(FIRST_POWER * std::exp2(stage / STAGES_PER_DOUBLING));
}

int Growth::StageAt(const GrowthPlan& plan, DateTime now) {
    const double days = std::max(0.0, (now - plan.born).TotalDays()) * plan.pace;
    const double share = 1 - std::exp(-days / STAGE_DAYS);
    return FIRST_STAGE + static_cast<int>((Growth::LATE_STAGE - FIRST_STAGE) * share);
}

/// The inverse of `StageAt`: the days after which the share of the late stage reaches the next stage's.
DateTime Growth::NextMoveAt(const GrowthPlan& plan, int stage) {
    if (stage >= Growth::LATE_STAGE) {
        return DateTime::MaxValue();
    }
    const double share = static_cast<double>(stage + 1 - FIRST_STAGE) / (Growth::LATE_STAGE - FIRST_STAGE);
    // The late stage comes only once the share rounds up to a whole, after the nearest share below it.
    const double reachable = std::min(share, std::nextafter(1.0, 0.0));
    const double days = -STAGE_DAYS * std::log1p(-reachable) / plan.pace;
    return plan.born + TimeSpan::FromDays(days) - MOVE_MARGIN;
}

GrowthProgress Growth::At(const GrowthPlan& plan, DateTime now, const PowerOfStage& powerOf) {
    const int stage = StageAt(plan, now);
    return AtStage(stage, powerOf(stage));
}

GrowthProgress Growth::AtStage(int stage, double power) {
    GrowthProgress progress;
    progress.stage = stage;
    progress.level = LevelAt(stage);
    progress.power = power;
    for (int board = 0; board < RAID_BOARDS; ++board) {
        if (stage >= RaidOpeningStage(board)) {
            const double score = power * RAID_SCORE_PER_POWER * std::pow(LATER_RAID_SHARE, board);
            progress.bossRaidScores[board] = std::round(score);
        }
    }
    return progress;
}

}  // namespace ember::backend
