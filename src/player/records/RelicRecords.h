#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/json/Fields.h"

namespace ember {

/// The relic that is held of one type.
struct UserRelicData {
    int RelicType = 0;
    int64_t RelicId = 0;

    void Describe(Fields& f);
};

/// One page of special relics. A run lasts from one reset to the next.
struct UserSpecialRelicData {
    static constexpr int RELIC_COUNT = 7;

    int TotalUpgradeCount = 0;          // Over all runs.
    int UsedUpgradeCount = 0;           // Also the position of the next result.
    std::vector<int> CachedResultList;  // The level gains of this run, drawn beforehand.
    std::vector<int> RelicLevels = std::vector<int>(RELIC_COUNT);  // By the relic's order on the page.

    void Describe(Fields& f);
};

/// The pages of special relics, by number.
struct UserSpecialRelicDatabase {
    OrderedMap<int, UserSpecialRelicData> dataMap;

    bool IsValidData() const { return !dataMap.empty(); }
    void AfterLoad();

    void Describe(Fields& f);
};

}  // namespace ember
