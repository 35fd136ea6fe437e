#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The seasonal event that rewards spending an item.
class UseItemEventRules : public Rules {
public:
    using Rules::Rules;

    void TriggerUseItemEvent(int64_t costItemId, Decimal cost);
};

}  // namespace ember
