#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The bird that now and then offers a reward for an ad.
class AdBirdRules : public Rules {
public:
    using Rules::Rules;

    void InitADbird();
    void ShowADbirdCheckOpenTime();
};

}  // namespace ember
