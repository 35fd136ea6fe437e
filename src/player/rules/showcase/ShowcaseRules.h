#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The equipment that is on show.
class ShowcaseRules : public Rules {
public:
    using Rules::Rules;

    bool IsEquippedShowcaseByDBKey(int64_t dbKey) const;

    void UpdateShowcaseStatValue();
};

}  // namespace ember
