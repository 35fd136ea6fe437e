#pragma once

#include "sdk/cloud/soul/SoulRecords.h"

namespace ember::Player {

/// How the next soul tower floor is paid: a free try, an advertised try or an entry item.
enum class DungeonPlayType {
    Free = 0,
    AD = 1,
    Currency = 2
};

/// The soul tower as the server last said: the day's tries left and the highest floor cleared, with the day's
/// limits from the tables.
class SoulDungeonCache {
public:
    SoulDungeonCache(const vantel::SoulDungeonDto& data, int maxFreeTryCount, int maxAdTryCount)
        : _data(data), _maxFreeTryCount(maxFreeTryCount), _maxAdTryCount(maxAdTryCount) {}

    int DailyFreePlayCount() const { return _data.dailyFreePlayCount; }
    int DailyAdPlayCount() const { return _data.dailyAdPlayCount; }
    int maxClearDungeonId() const { return _data.maxClearDungeonId; }
    void SetMaxClearDungeonId(int id) { _data.maxClearDungeonId = id; }
    int MaxFreeTryCount() const { return _maxFreeTryCount; }
    int MaxAdTryCount() const { return _maxAdTryCount; }

private:
    vantel::SoulDungeonDto _data;
    int _maxFreeTryCount = 0;
    int _maxAdTryCount = 0;
};

}  // namespace ember::Player
