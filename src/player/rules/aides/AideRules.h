#pragma once

#include "player/rules/Rules.h"
#include "tables/values/StatData.h"

namespace ember {

/// The aides, and the artifacts that they wear.
class AideRules : public Rules {
public:
    using Rules::Rules;

    bool GetArtifactStatData(int64_t id, int addedLevel, int addedPolishing,
                             std::vector<StatData>& equipStats, std::vector<StatData>& endowmentStats) const;
    void UpdateAideAndArtifactStat();
    void InitAideData();
    void InitEquippedArtifactMap();
};

}  // namespace ember
