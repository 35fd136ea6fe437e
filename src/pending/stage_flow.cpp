#include "player/ports/StageFlow.h"

namespace ember {

void TurnOnAutoStageBossMode() {}

void PostNormalStageClearMission(int, int) {}

void CheckTimeAttackPopupOnClearStage() {}

}  // namespace ember
