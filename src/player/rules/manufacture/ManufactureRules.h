#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// Making items and equipment from materials.
class ManufactureRules : public Rules {
public:
    using Rules::Rules;

    void MakeUpgradeMap();
};

}  // namespace ember
