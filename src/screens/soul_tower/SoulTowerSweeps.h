#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace ember {

class Image;
class Node;
class Object;
class Text;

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

/// The markers that tell how the next entry of the soul tower is paid, and its cost.
struct SoulEntryMarkers {
    Node& freeText;
    Node& adImage;
    Node& costImage;
    Image& costIcon;
    Text& cost;
};

/// How the next entry is paid: a free try first, then an ad try, then a key.
struct SoulEntryPay {
    bool isFree = false;
    bool isAd = false;
};

namespace SoulTowerSweeps {

/// The key that pays for an entry or a sweep without a try.
constexpr int64_t KEY_ITEM_ID = 20130;

SoulTowerTries TriesLeft();

/// Shows the free tries left, else the ad tries left, else the key and its one.
SoulEntryPay ShowEntryCost(const SoulTowerTries& tries, const SoulEntryMarkers& markers);

/// Whether the dungeon window comes back when the stage or the settlement ends.
void SetEndPanelOn(bool isOn);

/// A batch of every try whose box is on; one try when no box gives one, an ad try before a free one when a
/// box is on, a free try before an ad try when none is. No ad is shown for a batch: its box needs the ad
/// pass.
SweepChoice ChooseSweep(const SoulTowerTries& tries, bool freeBatch, bool adBatch);

/// Settles the floor set in the soul model that many times; `onDone` runs when the result closes.
void Send(std::vector<int> counts, std::function<void()> onDone);

/// Settles the floor once, paid as the soul model's play type says; `onDone` runs when the result closes.
void SendOne(std::function<void()> onDone);

}  // namespace SoulTowerSweeps
}  // namespace ember
