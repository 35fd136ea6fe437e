#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// Which stages are cleared, and where the adventure stands.
class StageRules : public Rules {
public:
    using Rules::Rules;

    bool IsClearStage(int64_t stageId) const;
    void AddClearStage(int64_t stageId);
    int64_t GetLastAdventureStageId() const;
    int GetNormalStageClearCount() const;
};

}  // namespace ember
