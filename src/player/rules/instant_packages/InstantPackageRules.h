#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The packages that are offered for a short while.
class InstantPackageRules : public Rules {
public:
    using Rules::Rules;

    void InitList();
};

}  // namespace ember
