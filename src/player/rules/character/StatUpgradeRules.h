#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The stat upgrades that are bought one level at a time.
class StatUpgradeRules : public Rules {
public:
    using Rules::Rules;

    void UpdateStatUpgradeTotalStat();
};

}  // namespace ember
