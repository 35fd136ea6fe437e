#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The collection of dolls.
class DollCollectionRules : public Rules {
public:
    using Rules::Rules;

    void UpdateDollCollectionStat();
};

}  // namespace ember
