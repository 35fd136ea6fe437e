#pragma once

#include "player/rules/Rules.h"
#include "tables/types/AchievementType.h"

namespace ember {

/// The achievements, whose counters only ever rise.
class AchievementRules : public Rules {
public:
    using Rules::Rules;

    void AddAchievementValue(AchievementType type, int64_t addValue);
    void SetAchievementValue(AchievementType type, int64_t value);
    int64_t GetAchievementValue(AchievementType type) const;
    void RefreshAchievementValue();
};

}  // namespace ember
