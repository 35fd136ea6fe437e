#include "screens/battle_field/UIFlagBattleRecordListPopup.h"

namespace ember {

void UIFlagBattleRecordListPopup::Open(int /*region*/, bool /*isWorldBattleField*/) {}

}  // namespace ember
