#pragma once

#include "engine/scene/Routine.h"
#include "player/rules/Rules.h"

namespace ember {

/// What goes on for as long as the game is up. Nothing starts these for a snapshot.
class TimerRules : public Rules {
public:
    using Rules::Rules;

    /// Counts play time and runs the buffs, at once and then every second of real time.
    Routine TimerPerSecond();

    /// Looks at one showcase group a frame, since a look at all would show as a stutter.
    Routine UpdateShowcaseReddotRoutine();

    /// Whether the last full round found a piece that would improve the showcase.
    bool ShowsShowcaseReddot() const { return showShowcaseReddot; }

private:
    size_t PiecesForShowcaseReddot() const { return services.IsSnapshot() ? 2 : 1; }

    void CountPlayTime();
    void UpdateBuffs();
    bool CanImproveShowcase(int groupNo) const;

    bool showShowcaseReddot = false;
};

}  // namespace ember
