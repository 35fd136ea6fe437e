#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The draw board of the seasonal event.
class DrawEventRules : public Rules {
public:
    using Rules::Rules;

    void InitDrawEvent();
    void MakeDrawEventResultDataList();
};

}  // namespace ember
