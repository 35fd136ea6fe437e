#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The climb of the ordeal dungeon, and the buffs bought there.
class OrdealDungeonRules : public Rules {
public:
    using Rules::Rules;

    void UpdateOrdealDungeonBuffStat();
};

}  // namespace ember
