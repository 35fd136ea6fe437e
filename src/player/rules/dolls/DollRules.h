#pragma once

#include "player/rules/Rules.h"
#include "tables/values/StatData.h"

namespace ember {

/// The dolls, and the one that is equipped.
class DollRules : public Rules {
public:
    using Rules::Rules;

    static std::vector<StatData> GetEquipDollStat(int64_t dollId, int level);
    void UpdateDollStat();
};

}  // namespace ember
