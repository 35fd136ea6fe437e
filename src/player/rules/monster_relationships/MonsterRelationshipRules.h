#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The bonds with monsters.
class MonsterRelationshipRules : public Rules {
public:
    using Rules::Rules;

    void UpdateMonsterRelationshipStat();
};

}  // namespace ember
