#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The groups of mysteric powers.
class MystericPowerRules : public Rules {
public:
    using Rules::Rules;

    void UpdateMystericPowerStat();
    void AddMystericPowerOpenRewardTrigger();
};

}  // namespace ember
