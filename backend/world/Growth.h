#pragma once

#include <cstdint>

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

GrowthProgress At(const GrowthPlan& plan, DateTime now);

/// The power that goes with a stage, for a generated character or a player alike.
double PowerAt(int stage);

/// The stage from which each boss raid board counts.
int RaidOpeningStage(int board);

}  // namespace Growth

}  // namespace ember::backend
