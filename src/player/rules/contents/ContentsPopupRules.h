#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The popups that announce a content when it opens.
class ContentsPopupRules : public Rules {
public:
    using Rules::Rules;

    void InitContentsPopup();
    void ShowContentsOpenPopups();
    void ShowWorldBattleFieldContentsPopupCheckOpenTime();
};

}  // namespace ember
