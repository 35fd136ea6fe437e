#pragma once

#include "engine/async/Signal.h"
#include "engine/async/Task.h"
#include "engine/base/Resettable.h"
#include "sdk/cloud/final_tower/FinalTowerRecords.h"

namespace ember::Player {

/// The final tower: the floor being played, the best floor cleared and the day's ad plays, which the user
/// state keeps, and the server's global ranking of the best floors. A new best floor is reported to the
/// ranking without waiting, so a failed report changes nothing here and the next clear sends it again.
class FinalTower {
public:
    /// The 0-based floor that is played, or that the next run enters.
    static inline Resettable<int> CurentDungeonId{0};
    /// Raised after a tower result, so the tower's screen draws itself again.
    static inline Resettable<Signal<>> OnDungeonChange;
    static inline Resettable<Signal<>> OnChange;

    /// The floors cleared, which is also the index of the next floor.
    static int GetMaxClearDungeonId();
    static void SetMaxClearDungeonId(int pStage);

    /// The ad plays left today, never below 0.
    static int GetDailyAdPlayCount();
    static int GetDailyAdPlayMaxCount();
    static void UseDailyAdPlayCount();

    /// Both ends count from 0.
    static Task<vantel::ResponseFinalTowerRank> AsyncFinalTowerRank(int start, int end);
    static Task<vantel::ResponseFinalTowerRank> AsyncSaveFinalTowerRank(int floor);
};

}  // namespace ember::Player
