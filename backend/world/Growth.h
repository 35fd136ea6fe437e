#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/DateTime.h"

namespace ember::backend {

/// How one generated character plays: when it began and how fast it goes.
struct GrowthPlan {
    DateTime born;
    /// 1 plays as fast as a steady player; the world draws from half to twice that.
    double pace = 1;
};

/// Where a generated character stands at one time. Each figure follows from the stage, so that a character
/// whose stage has not moved needs no update.
struct GrowthProgress {
    int stage = 0;
    int level = 0;
    double power = 0;
    /// The best score on each boss raid board; 0 where the raid is not open yet.
    double bossRaidScores[6] = {};

    bool operator==(const GrowthProgress&) const = default;
};

/// The one curve that every generated character follows: fast at first, slower the further it goes, and never
/// back.
namespace Growth {

/// Where a late player levels off.
constexpr int LATE_STAGE = 3000;

/// The power that a character has at a stage.
using PowerOfStage = std::function<double(int stage)>;

/// What the gear and skills of a steady player give, where no save says better.
double PowerAt(int stage);

GrowthProgress At(const GrowthPlan& plan, DateTime now, const PowerOfStage& powerOf = PowerAt);
/// The same for a stage and the power at it, such as a character's stored ones.
GrowthProgress AtStage(int stage, double power);
/// The stage alone, which needs no power: the world asks it of every character to find those that moved.
int StageAt(const GrowthPlan& plan, DateTime now);
/// When a character at the stage moves on: never later, and at most a minute sooner, so that the world need
/// read only those that are due. Never for one that can go no further.
DateTime NextMoveAt(const GrowthPlan& plan, int stage);

/// The level that a character has at a stage.
int LevelAt(int stage);

/// The stage from which each boss raid board counts.
int RaidOpeningStage(int board);

}  // namespace Growth

}  // namespace ember::backend
