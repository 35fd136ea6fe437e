/*
 * Returns from a PvP result without reopening the flag battle map or clearing battlefield marks.
 */
#include "screens/pvp/UIPvpResultPopup.h"

namespace ember::PvpReturns {

void ReopenFlagBattleMap() {}

void ClearBattleFieldMarks() {}

}  // namespace ember::PvpReturns
