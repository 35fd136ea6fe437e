#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// Where there is something new for the player to do.
class ReddotRules : public Rules {
public:
    using Rules::Rules;

    void BuildReddotTree();
    void InitReddotOption();
};

}  // namespace ember
