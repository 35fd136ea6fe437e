#pragma once

#include "player/rules/Rules.h"
#include "tables/values/SummonData.h"

namespace ember {

/// The artifacts that aides carry.
class ArtifactRules : public Rules {
public:
    using Rules::Rules;

    std::optional<SummonData> UseGachaArtifactBox(int64_t boxItemId);
};

}  // namespace ember
