#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The players whose chat is hidden.
class ChatBlockRules : public Rules {
public:
    using Rules::Rules;

    void InitChatBlock();
};

}  // namespace ember
