#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The collection of equipment.
class CollectionRules : public Rules {
public:
    using Rules::Rules;

    void UpdateCollectionStat();
};

}  // namespace ember
