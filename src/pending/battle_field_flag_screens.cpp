#include "screens/battle_field/UIBattleFieldFlagInfoPopup.h"
#include "screens/battle_field/UIFlagBattleRecordListPopup.h"

namespace ember {

void UIBattleFieldFlagInfoPopup::Open(int /*region*/, bool /*isWorldBattleField*/) {}

void UIFlagBattleRecordListPopup::Open(int /*region*/, bool /*isWorldBattleField*/) {}

}  // namespace ember
