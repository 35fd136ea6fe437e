#pragma once

#include <functional>
#include <vector>

namespace ember {

class Object;

/// The soul tower's tries left today, as the server last said.
struct SoulTowerTries {
    int free = 0;
    int maxFree = 0;
    int ad = 0;
    int maxAd = 0;
    int maxClear = -1;
};

/// How a sweep of the soul tower is paid.
struct SweepChoice {
    enum class Kind {
        BATCH,
        ONE_FREE,
        ONE_AD,
        NONE
    };

    Kind kind = Kind::NONE;
    /// Free tries, ad tries and keys, for a batch.
    std::vector<int> counts;
};

namespace SoulTowerSweeps {

SoulTowerTries TriesLeft();

/// A batch of every try whose box is on; one try when no box gives one, an ad try before a free one when a
/// box is on, a free try before an ad try when none is. No ad is shown for a batch: its box needs the ad
/// pass.
SweepChoice ChooseSweep(const SoulTowerTries& tries, bool freeBatch, bool adBatch);

/// Settles the floor set in the soul model that many times; `onDone` runs when the result closes.
void Send(std::vector<int> counts, std::function<void()> onDone);

}  // namespace SoulTowerSweeps
}  // namespace ember
