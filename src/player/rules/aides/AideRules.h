#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The aides, and the artifacts that they wear.
class AideRules : public Rules {
public:
    using Rules::Rules;

    void UpdateAideAndArtifactStat();
};

}  // namespace ember
