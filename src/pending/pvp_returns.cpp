#include "screens/pvp/UIPvpResultPopup.h"

namespace ember::PvpReturns {

void ReopenContentScreen(ThemeContentsType) {}

void ClearBattleFieldMarks() {}

}  // namespace ember::PvpReturns
