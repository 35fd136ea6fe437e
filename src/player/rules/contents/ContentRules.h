#pragma once

#include "player/rules/Rules.h"
#include "tables/types/ContentsLockType.h"

namespace ember {

/// Which contents are open to the player.
class ContentRules : public Rules {
public:
    using Rules::Rules;

    bool IsLockedContents(ContentsLockType lockType, bool showNotice);
    bool CheckContentsActivate(ContentsLockType type, bool showNotice);
};

}  // namespace ember
