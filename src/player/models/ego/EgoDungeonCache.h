#pragma once

#include "sdk/cloud/ego/EgoRecords.h"

namespace ember::Player {

/// The ego dungeon as the server last said: the levels cleared and the day's daily rewards taken.
class EgoDungeonCache {
public:
    EgoDungeonCache() = default;
    explicit EgoDungeonCache(const vantel::EgoDungeonDto& data) : _data(data) {}

    int MaxClearLevel() const { return _data.maxClearLevel; }
    void SetMaxClearLevel(int level) { _data.maxClearLevel = level; }
    int LastClearLevel() const { return _data.lastClearLevel; }
    int FreeRewardedCount() const { return _data.freeRewardedCount; }
    int AdRewardedCount() const { return _data.adRewardedCount; }

    /// After a daily reward. A won level is recorded by the game flow as it moves on, and the dungeon window
    /// reads the record again whenever it opens.
    void Update(const vantel::ResponseEgoDungeonClear& res);

private:
    vantel::EgoDungeonDto _data;
};

/// The handicap of playing an ego dungeon level some days before the server age it is meant for.
struct CreatedTimeDebuffCache {
    int DifferenceDay = 0;
    double HpDebuffValue = 1;
    double PowerDebuffValue = 1;
};

}  // namespace ember::Player
