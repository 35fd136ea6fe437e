#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The phantoms.
class PhantomRules : public Rules {
public:
    using Rules::Rules;

    void UpdateActivatedPhantomList();
    void UpdatePhantomStat();
};

}  // namespace ember
