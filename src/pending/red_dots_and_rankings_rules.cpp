#include "player/PlayerState.h"
#include "player/rules/contents/ContentsPopupRules.h"
#include "player/rules/spirit_blessing/SpiritBlessingRules.h"

namespace ember {

ContentsPopupRules& PlayerState::ContentsPopups() {
    return Rule<ContentsPopupRules>();
}

void ContentsPopupRules::InitContentsPopup() {}

void ContentsPopupRules::ShowContentsOpenPopups() {}

void ContentsPopupRules::ShowWorldBattleFieldContentsPopupCheckOpenTime() {}

void SpiritBlessingRules::InitSpiritBlessing() {}

}  // namespace ember
