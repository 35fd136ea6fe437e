#pragma once

#include "player/rules/Rules.h"
#include "tables/types/QuestType.h"

namespace ember {

/// The repeating quest.
class QuestRules : public Rules {
public:
    using Rules::Rules;

    void AddQuest(QuestType type, int addValue);
    void RefreshQuest();
};

}  // namespace ember
