#include "screens/pvp/UIPvpResultPopup.h"

namespace ember::PvpReturns {

void ReopenFlagBattleMap() {}

void ReopenCovenantofBlood() {}

void ClearBattleFieldMarks() {}

}  // namespace ember::PvpReturns
