/*
 * Routes callers to the contents popup rules through Rule, where initialising and showing have
 * empty bodies. Showing before initialising therefore makes no difference.
 */
#include "player/PlayerState.h"
#include "player/rules/contents/ContentsPopupRules.h"

namespace ember {

ContentsPopupRules& PlayerState::ContentsPopups() {
    return Rule<ContentsPopupRules>();
}

void ContentsPopupRules::InitContentsPopup() {}

void ContentsPopupRules::ShowContentsOpenPopups() {}

void ContentsPopupRules::ShowWorldBattleFieldContentsPopupCheckOpenTime() {}

}  // namespace ember
